/*
 * Builds and runs the modal condition-sheet dialog. The constructor lays out a strip of checkable
 * tabs over a stacked page per sheet, plus the three command buttons. Each sheet builder records
 * its controls in spunte_, combo_ and caselle_, bound to fields of stato_. A control event writes
 * into stato_, directly or through a sheet function, and AggiornaVista then copies stato_ back
 * into every control with signals held off, so the view always follows stato_. Mostra runs the
 * dialog in a loop, so a reset or a suggestion can unload the window and show it again.
 */
#include "Form28.h"

#include "AccettazioneSchede.h"
#include "ControlliSchede.h"
#include "EditoriListeSchede.h"
#include "Form29.h"
#include "Preimpostazioni.h"
#include "archive/qt/ArchivioDb.h"
#include "common/TestoNumeri.h"
#include "platform/FontVb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

namespace {
constexpr std::uint32_t ColoreFinestra = 0x0030B1EF; // orange
constexpr std::uint32_t ColoreBlu = 0x00FF0000;
constexpr std::uint32_t ColoreSpuntato = 0x0000FFFF; // yellow

// Client area of the 10860 x 7845 twips window.
constexpr int Larghezza = 718;
constexpr int Altezza = 496;
// The tab strip: three rows of five tabs above the sheets.
constexpr int LarghezzaSchede = 702;
constexpr int AltezzaLinguetta = 22;
// The sheet area is 3 * 22 + 352 = 418 high. Placed at y 8, it ends at 426, above the command
// buttons at 444.
constexpr int AltezzaPagina = 352;

QString Testo(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QPushButton *Pulsante(QWidget *genitore, const QString &nome, const QString &testo, int x, int y,
                      int l, int a) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    // Not auto-default, so Enter never presses the button that holds the focus.
    b->setAutoDefault(false);
    b->setGeometry(x, y, l, a);
    return b;
}

} // namespace

Form28::Form28() {
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Impostazione delle condizioni"));
    // Fixed border, title only: no close box, no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Larghezza, Altezza);
    // Modal, and Mostra runs it through exec, so the windows below are blocked until it closes.
    setModal(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, ColoreVb(ColoreFinestra));
    setPalette(tavolozza);
    setAutoFillBackground(true);

    // The focus sink: the toggle boxes hand the focus to it after a click, so that no focus
    // frame stays on them. It lies under the tab control, out of sight.
    text1_ = new QLineEdit(QStringLiteral("Text1"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // A 1 x 1 box at (10, 10), inside the area SSTab1 covers from (8, 8). Lowering it at the end
    // of the constructor keeps it beneath.
    text1_->setGeometry(10, 10, 1, 1);

    auto *sstab = new QWidget(this);
    sstab->setObjectName(QStringLiteral("SSTab1"));
    // The height holds three rows of tabs above one page: 3 * 22 + 352 = 418.
    sstab->setGeometry(8, 8, LarghezzaSchede, 3 * AltezzaLinguetta + AltezzaPagina);
    auto *cornice = new QFrame(sstab);
    cornice->setFrameShape(QFrame::StyledPanel);
    cornice->setGeometry(0, 3 * AltezzaLinguetta, LarghezzaSchede, AltezzaPagina);
    QPalette facciata = cornice->palette();
    // The page face takes the application's button colour, not the window colour set above.
    facciata.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    cornice->setPalette(facciata);
    cornice->setAutoFillBackground(true);
    pagine_ = new QStackedWidget(cornice);
    pagine_->setObjectName(QStringLiteral("SSTab1_Pagine"));
    pagine_->setGeometry(1, 1, LarghezzaSchede - 2, AltezzaPagina - 2);

    gruppoSchede_ = new QButtonGroup(this);
    gruppoSchede_->setExclusive(true);
    for (int s = 0; s < NumeroSchede; ++s) {
        // The tab edges come from integer division, so each row fills 702 exactly. Column 1 runs
        // from 140 to 280 (140 wide), and column 4 from 561 to 702 (141 wide).
        const int x0 = (s % 5) * LarghezzaSchede / 5;
        const int x1 = (s % 5 + 1) * LarghezzaSchede / 5;
        auto *linguetta = Pulsante(sstab, QStringLiteral("SSTab1_Tab%1").arg(s),
                                   Testo(TitoliSchede[static_cast<std::size_t>(s)]), x0,
                                   (s / 5) * AltezzaLinguetta, x1 - x0, AltezzaLinguetta);
        linguetta->setCheckable(true);
        // The id s ties each tab to its sheet. The group keeps one tab pressed, and AggiornaVista
        // sets which one from schedaMostrata.
        gruppoSchede_->addButton(linguetta, s);
        schede_[static_cast<std::size_t>(s)] = linguetta;
        // Pages are added in the same order as the tabs, so index s of pagine_ is sheet s.
        pagine_->addWidget(CreaPagina(s));
        connect(linguetta, &QPushButton::clicked, this, [this, s] {
            // The click only records the sheet. AggiornaVista then switches the page and sets the
            // pressed tab.
            stato_.schedaMostrata = s;
            AggiornaVista();
        });
    }

    const QFont carattere = FontVb(QStringLiteral("Arial"), 10.5, true);
    QPalette testoBlu = palette();
    // Blue text in the active and inactive states. Disabled buttons keep the default text colour.
    testoBlu.setColor(QPalette::Active, QPalette::ButtonText, ColoreVb(ColoreBlu));
    testoBlu.setColor(QPalette::Inactive, QPalette::ButtonText, ColoreVb(ColoreBlu));
    testoBlu.setColor(QPalette::Button, ColoreVb(ColoreFinestra));
    const std::array<const char *, 3> titoli = {"Accetta", "Resetta", "Suggerisci"};
    std::array<QPushButton *, 3> comandi{};
    for (int i = 0; i < 3; ++i) {
        comandi[static_cast<std::size_t>(i)] =
            Pulsante(this, QStringLiteral("axButton%1").arg(i + 1), QString::fromUtf8(titoli[i]),
                     84 + 200 * i, 444, 150, 38);
        comandi[static_cast<std::size_t>(i)]->setFont(carattere);
        comandi[static_cast<std::size_t>(i)]->setPalette(testoBlu);
    }
    connect(comandi[0], &QPushButton::clicked, this, &Form28::CliccaAccetta);
    connect(comandi[1], &QPushButton::clicked, this, &Form28::CliccaResetta);
    connect(comandi[2], &QPushButton::clicked, this, &Form28::CliccaSuggerisci);

    // Lowered beneath the tab area, so the focus sink stays out of sight.
    text1_->lower();
    // Called after every page exists, because the editors find their buttons by name and stop the
    // program if one is missing.
    CollegaEditoriListe(*this);
    AggiornaVista();
}

void Form28::Form_Load() {
    // Fills the sheet state from the accepted conditions, then shows it.
    CaricaSchede(stato_, Area().Condizioni);
    AggiornaVista();
}

void Form28::Mostra() {
    for (;;) {
        // Each pass takes the current Form28 and runs it modally. The result code decides what
        // follows.
        const int esito = Finestre::Prendi<Form28>()->exec();
        // A reset discards the window and presets the conditions, and the loop shows the fresh
        // window.
        if (esito == RichiestaReset) {
            Finestre::Scarica<Form28>();
            PreimpostaCondizioni(); // loads the window again, at its opening state
            continue;
        }
        if (esito == RichiestaSuggerimento) {
            // Straight on to the analysis, with no window events in between: nothing needs
            // them (the window is gone at once), and a timer's reaction there would find no
            // window open (the version check's question, whose Yes closes the archive).
            Finestre::Scarica<Form28>();
            PreimpostaCondizioni();
            // The archive analysis; after its results were applied, the sheets again.
            if (Form29::Mostra()) continue;
        }
        // Acceptance, or an analysis that does not ask to come back, ends the loop. So does any
        // result code not checked above.
        return;
    }
}

QWidget *Form28::CreaPagina(int scheda) {
    // Made without a parent: addWidget in the constructor gives it pagine_ as its parent.
    auto *p = new QWidget;
    p->setObjectName(NomeIndice(QStringLiteral("Scheda"), scheda));
    // EtichettaScheda and AttivoScheda give the help-label index and the active-flag index of a
    // sheet. These need not equal the sheet index, and the object names use them.
    const int etichetta = EtichettaScheda[static_cast<std::size_t>(scheda)];
    QLabel *aiuto = Etichetta(p, Testo(TestiAiuto[static_cast<std::size_t>(etichetta)]), 12, 8,
                              LarghezzaSchede - 26, 66);
    aiuto->setObjectName(NomeIndice(QStringLiteral("Label1"), etichetta));
    aiuto->setWordWrap(true);
    aiuto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int attivo = AttivoScheda[static_cast<std::size_t>(scheda)];
    QPushButton *attiva =
        Spunta(p, NomeIndice(QStringLiteral("chkAttivo"), attivo), QStringLiteral("attiva"),
               &stato_.chkAttivo[static_cast<std::size_t>(attivo)], true);
    // The toggle sits in the bottom-right corner of the page: x 702 - 112 = 590, y 352 - 44 = 308.
    attiva->setGeometry(LarghezzaSchede - 112, AltezzaPagina - 44, 96, 30);
    switch (scheda) {
    case 0:
        CostruisciNumeriFissi(p);
        break;
    case 1:
        CostruisciConsecutivita(p);
        break;
    case 2:
        CostruisciInterruzioni(p);
        break;
    case 3:
        CostruisciColonneFiltro(p);
        break;
    case 4:
        CostruisciSezioni(p);
        break;
    case 5:
        CostruisciSomma(p);
        break;
    case 6:
        CostruisciPariDispari(p);
        break;
    case 7:
        CostruisciDistanza(p);
        break;
    case 8:
        CostruisciGruppi(p);
        break;
    case 9:
        CostruisciInterruzioniPD(p);
        break;
    case 10:
        CostruisciPosizione(p);
        break;
    case 11:
        CostruisciSequelePD(p);
        break;
    case 12:
        CostruisciPuntiColonne(p);
        break;
    case 13:
        CostruisciRitFrq(p);
        break;
    // Every sheet index past 13 builds the recovery sheet.
    default:
        CostruisciRecupero(p);
        break;
    }
    return p;
}

// --- building blocks ---

QPushButton *Form28::Spunta(QWidget *genitore, const QString &nome, const QString &testo,
                            bool *valore, bool fuoco, bool numero) {
    // Recorded in spunte_, so AggiornaVista can set its pressed state, and for numbers its
    // enabling and colour, from *valore.
    QPushButton *b = CreaSpunta(genitore, nome, testo);
    spunte_.push_back({b, valore, numero, fuoco});
    connect(b, &QPushButton::clicked, this, [this, valore, fuoco](bool spuntata) {
        *valore = spuntata;
        AggiornaVista();
        // Only toggles made with fuoco hand the focus to Text1, so no focus frame stays on them.
        if (fuoco) SpostaFuoco();
    });
    return b;
}

void Form28::Spunte(QWidget *genitore, const QString &nome, bool *valori, int quante, int x, int y,
                    int passo, bool fuoco) {
    // Box i is labelled i and bound to valori[i]. Boxes are passo apart with a 4-pixel gap: with
    // passo 40 from x 90, box 2 sits at x 170, 36 wide.
    for (int i = 0; i < quante; ++i)
        Spunta(genitore, NomeIndice(nome, i), QString::number(i), valori + i, fuoco)
            ->setGeometry(x + passo * i, y, passo - 4, 28);
}

void Form28::GrigliaNumeri(QWidget *genitore, const QString &nome, std::array<bool, 90> &valori,
                           int x, int y) {
    // Nine per row. Number i + 1 sits in column i % 9 and row i / 9, so number 90 (i = 89) is in
    // column 8, row 9, and the grid is 270 x 250.
    for (int i = 0; i < 90; ++i)
        Spunta(genitore, NomeIndice(nome, i), QString::number(i + 1),
               &valori[static_cast<std::size_t>(i)], true, true)
            ->setGeometry(x + 30 * (i % 9), y + 25 * (i / 9), 30, 25);
}

QComboBox *Form28::Combo(QWidget *genitore, const QString &nome, const std::string_view *voci,
                         int quante, int *valore, void (*scelta)(StatoSchede &, int)) {
    auto *c = new QComboBox(genitore);
    c->setObjectName(nome);
    c->setEditable(false);
    for (int i = 0; i < quante; ++i)
        c->addItem(Testo(voci[i]));
    combo_.push_back({c, valore, scelta});
    // activated fires only on a choice by the user, never on setCurrentIndex, so the redraw does
    // not feed back into this handler.
    connect(c, &QComboBox::activated, this, [this, valore, scelta](int voce) {
        // With a scelta function the sheet logic handles the choice and may change other fields.
        // Without one, the index goes straight into *valore.
        if (scelta)
            scelta(stato_, voce);
        else
            *valore = voce;
        AggiornaVista();
    });
    return c;
}

void Form28::CasellaConSpin(QWidget *genitore, Casella c, int x, int y, int larghezza) {
    auto *casella = new CasellaNumero(c, genitore);
    casella->setGeometry(x, y, larghezza, 22);
    // Stored at Indice(c). AggiornaVista reads every slot of caselle_, so each Casella must have
    // its box built by some sheet.
    caselle_[static_cast<std::size_t>(Indice(c))] = casella;
    auto *spin = new FrecceSpin(Testo(Regola(c).spin), genitore);
    spin->setGeometry(x + larghezza, y, 16, 22);
    // textEdited fires only for edits by the user, not for setText, so the redraw writing the text
    // back does not call ScriviTesto again.
    connect(casella, &QLineEdit::textEdited, this, [this, c](const QString &testo) {
        ScriviTesto(stato_, c, testo.toStdString(), Area().Condizioni);
        AggiornaVista();
    });
    // Leaving the box lets the sheet logic complete or correct its value, then the view shows the
    // result.
    connect(casella, &CasellaNumero::lasciata, this, [this, c] {
        LasciaCasella(stato_, c);
        AggiornaVista();
    });
    // su is true for the upper arrow. The step and its limits are left to PremiSpin.
    connect(spin, &FrecceSpin::premuta, this, [this, c](bool su) {
        PremiSpin(stato_, c, su ? Freccia::Su : Freccia::Giu, Area().Condizioni);
        AggiornaVista();
    });
}

QListWidget *Form28::Lista(QWidget *genitore, const QString &nome, int *selezionata) {
    auto *l = new QListWidget(genitore);
    l->setObjectName(nome);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(l, &QListWidget::currentRowChanged, this, [this, selezionata](int riga) {
        // The redraw clears and reselects rows. The aggiornando_ guard keeps those changes,
        // clear's row -1 included, from overwriting the stored selection.
        if (!aggiornando_) *selezionata = riga;
    });
    return l;
}

// The five buttons of a list editor, from top to bottom: add, modify, delete, reset, clear.
// The list editors connect them.
void Form28::PulsantiEditore(QWidget *genitore, const std::array<const char *, 5> &nomi, int x,
                             int y) {
    const std::array<const char *, 5> titoli = {"-> aggiungi ->", "-> modifica <-", "elimina <-",
                                                "resetta <-*", "azzera"};
    // Stacked 36 apart and 30 high. From y 124 the fifth button spans 268 to 298.
    for (int i = 0; i < 5; ++i)
        Pulsante(genitore, QString::fromUtf8(nomi[static_cast<std::size_t>(i)]),
                 QString::fromUtf8(titoli[static_cast<std::size_t>(i)]), x, y + 36 * i, 120, 30);
}

// --- the sheets ---

void Form28::CostruisciNumeriFissi(QWidget *p) {
    list1_ = new QListWidget(p);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(12, 84, 160, 250);
    // itemChanged also fires when the redraw adds rows or sets their checks. The aggiornando_
    // guard drops those.
    connect(list1_, &QListWidget::itemChanged, this, [this](QListWidgetItem *riga) {
        if (aggiornando_) return;
        // The row index matches the index in stato_.list1, because the redraw builds one row per
        // entry in the same order.
        SpuntaNumeroFisso(stato_, list1_->row(riga), riga->checkState() == Qt::Checked,
                          Area().aFisse);
        AggiornaVista();
    });
}

void Form28::CostruisciConsecutivita(QWidget *p) {
    QGroupBox *intervallo = Cornice(p, QStringLiteral("INTERVALLO"), 12, 84, 240, 100);
    Etichetta(intervallo, QStringLiteral("Minimo"), 16, 30, 70, 24);
    // Combo1 and Combo2 go through their sheet functions, which may adjust other fields. Combo3
    // writes its index directly.
    Combo(intervallo, QStringLiteral("Combo1"), VociCombo1.data(), 6, &stato_.combo1, &ScegliCombo1)
        ->setGeometry(100, 30, 70, 24);
    Etichetta(intervallo, QStringLiteral("Massimo"), 16, 64, 70, 24);
    Combo(intervallo, QStringLiteral("Combo2"), VociCombo2.data(), 5, &stato_.combo2, &ScegliCombo2)
        ->setGeometry(100, 64, 70, 24);
    QGroupBox *modalita = Cornice(p, QStringLiteral("MODALITA'"), 272, 84, 220, 100);
    Etichetta(modalita, QStringLiteral("Tipo"), 16, 30, 50, 24);
    Combo(modalita, QStringLiteral("Combo3"), VociCombo3.data(), 2, &stato_.combo3)
        ->setGeometry(70, 30, 120, 24);
}

void Form28::CostruisciInterruzioni(QWidget *p) {
    Etichetta(p, QStringLiteral("Presenze"), 16, 100, 70, 24);
    // Six presence boxes, 0 to 5, from x 90 and 40 apart. Each one moves the focus to Text1 after
    // a click.
    Spunte(p, QStringLiteral("Check1"), stato_.check1.data(), 6, 90, 96, 40, true);
    Etichetta(p, QStringLiteral("Interruzioni massime consecutive"), 16, 150, 220, 24);
    Combo(p, QStringLiteral("Combo5"), VociCombo5.data(), 5, &stato_.combo5)
        ->setGeometry(240, 150, 60, 24);
}

void Form28::CostruisciColonneFiltro(QWidget *p) {
    GrigliaNumeri(p, QStringLiteral("chkNumeriCF"), stato_.chkNumeriCF, 12, 80);
    Etichetta(p, QStringLiteral("punti"), 292, 84, 40, 28);
    Spunte(p, QStringLiteral("chkPuntiCF"), stato_.chkPuntiCF.data(), 6, 332, 84, 30, true);
    PulsantiEditore(p, {"Command1", "Command2", "Command3", "Command4", "Command5"}, 292, 124);
    Etichetta(p, QStringLiteral("Colonne filtro attive"), 428, 118, 200, 20);
    list2_ = Lista(p, QStringLiteral("List2"), &stato_.list2Selezionata);
    list2_->setGeometry(428, 140, 260, 152);
}

void Form28::CostruisciSezioni(QWidget *p) {
    const std::array<const char *, 3> titoli = {"Intervallo", "Presenze", "Consecutivi"};
    const std::array<std::array<const char *, 2>, 3> etichette = {
        {{"da", "a"}, {"min", "max"}, {"min", "max"}}};
    // Each frame holds the pair of boxes for one row: "da" and "a" for the interval, "min" and
    // "max" for the other two.
    const std::array<std::array<Casella, 2>, 3> caselle = {
        {{Casella::SezioneDa, Casella::SezioneA},
         {Casella::SezioneMin, Casella::SezioneMax},
         {Casella::SezioneCMin, Casella::SezioneCMax}}};
    for (std::size_t f = 0; f < 3; ++f) {
        QGroupBox *c =
            Cornice(p, QString::fromUtf8(titoli[f]), 12, 80 + 76 * static_cast<int>(f), 180, 68);
        for (std::size_t i = 0; i < 2; ++i) {
            // Inside each frame the labels sit at x 10 and 96. Each box starts 28 further on and
            // is 34 wide, with its spin arrows right after it.
            const int x = 10 + 86 * static_cast<int>(i);
            Etichetta(c, QString::fromUtf8(etichette[f][i]), x, 30, 28, 22);
            CasellaConSpin(c, caselle[f][i], x + 28, 30, 34);
        }
    }
    PulsantiEditore(p, {"Command10", "Command9", "Command8", "Command7", "Command6"}, 210, 88);
    Etichetta(p, QStringLiteral("Sezioni attive"), 348, 84, 200, 20);
    list3_ = Lista(p, QStringLiteral("List3"), &stato_.list3Selezionata);
    list3_->setGeometry(348, 106, 340, 186);
}

void Form28::CostruisciSomma(QWidget *p) {
    Etichetta(p, QStringLiteral("Somma globale minima"), 60, 120, 180, 22);
    CasellaConSpin(p, Casella::Somma0, 250, 120, 46);
    Etichetta(p, QStringLiteral("Somma globale massima"), 60, 160, 180, 22);
    CasellaConSpin(p, Casella::Somma1, 250, 160, 46);
}

void Form28::CostruisciPariDispari(QWidget *p) {
    const std::array<const char *, 2> titoli = {"Numeri Pari", "Numeri Dispari"};
    const std::array<std::array<Casella, 3>, 2> caselle = {
        {{Casella::PariMin, Casella::PariMax, Casella::PariCons},
         {Casella::DispariMin, Casella::DispariMax, Casella::DispariCons}}};
    for (std::size_t f = 0; f < 2; ++f) {
        // The two frames sit side by side at x 12 and 352, each 326 wide.
        QGroupBox *c =
            Cornice(p, QString::fromUtf8(titoli[f]), 12 + 340 * static_cast<int>(f), 84, 326, 110);
        Etichetta(c, QStringLiteral("Presenze"), 12, 24, 150, 20);
        Etichetta(c, QStringLiteral("min"), 12, 54, 30, 22);
        CasellaConSpin(c, caselle[f][0], 42, 54, 34);
        Etichetta(c, QStringLiteral("max"), 100, 54, 30, 22);
        CasellaConSpin(c, caselle[f][1], 130, 54, 34);
        Etichetta(c, QStringLiteral("Consecutivi max"), 196, 24, 120, 20);
        CasellaConSpin(c, caselle[f][2], 210, 54, 34);
    }
}

void Form28::CostruisciDistanza(QWidget *p) {
    QGroupBox *c = Cornice(p, QStringLiteral("Distanza tra i numeri in colonna"), 12, 84, 300, 76);
    Etichetta(c, QStringLiteral("min"), 16, 34, 30, 22);
    CasellaConSpin(c, Casella::DistanzaMin, 46, 34, 34);
    Etichetta(c, QStringLiteral("max"), 130, 34, 30, 22);
    CasellaConSpin(c, Casella::DistanzaMax, 160, 34, 34);
    Etichetta(p, QStringLiteral("Tipo"), 340, 118, 40, 24);
    Combo(p, QStringLiteral("Combo6"), VociCombo6.data(), 2, &stato_.combo6)
        ->setGeometry(384, 118, 100, 24);
}

void Form28::CostruisciGruppi(QWidget *p) {
    // These boxes have no reaction of their own: the focus stays where the click left it.
    QGroupBox *pari = Cornice(p, QStringLiteral("Gruppi Pari di segni PD"), 12, 84, 320, 72);
    Spunte(pari, QStringLiteral("chkGruppiPari"), stato_.chkGruppiPari.data(), 4, 14, 30, 40,
           false);
    QGroupBox *dispari = Cornice(p, QStringLiteral("Gruppi Dispari di segni PD"), 12, 168, 320, 72);
    Spunte(dispari, QStringLiteral("chkGruppiDispari"), stato_.chkGruppiDispari.data(), 7, 14, 30,
           40, false);
}

void Form28::CostruisciInterruzioniPD(QWidget *p) {
    Etichetta(p, QStringLiteral("Presenze"), 16, 100, 70, 24);
    Spunte(p, QStringLiteral("chkInterruzioniPD"), stato_.chkInterruzioniPD.data(), 6, 90, 96, 40,
           true);
    Etichetta(p, QStringLiteral("InterruzioniPD massime consecutive"), 16, 150, 230, 24);
    Combo(p, QStringLiteral("Combo7"), VociCombo7.data(), 5, &stato_.combo7)
        ->setGeometry(250, 150, 60, 24);
}

void Form28::CostruisciPosizione(QWidget *p) {
    GrigliaNumeri(p, QStringLiteral("Check18"), stato_.check18, 12, 80);
    Etichetta(p, QStringLiteral("Posizione in colonna"), 312, 96, 150, 22);
    CasellaConSpin(p, Casella::Posizioni, 464, 96, 34);
    Etichetta(p, QStringLiteral("Stato"), 312, 140, 150, 22);
    Spunta(p, QStringLiteral("Check20"), QStringLiteral("attivo"), &stato_.check20, true)
        ->setGeometry(464, 136, 80, 30);
}

void Form28::CostruisciSequelePD(QWidget *p) {
    Etichetta(p, QStringLiteral("Combinazione"), 16, 88, 100, 22);
    for (int i = 0; i < 3; ++i)
        command11_[static_cast<std::size_t>(i)] = Pulsante(
            p, NomeIndice(QStringLiteral("Command11"), i), QString(), 110 + 34 * i, 84, 32, 30);
    Etichetta(p, QStringLiteral("Passo"), 16, 128, 100, 22);
    Combo(p, QStringLiteral("Combo8"), VociCombo8.data(), 4, &stato_.combo8)
        ->setGeometry(110, 128, 60, 24);
    Etichetta(p, QStringLiteral("Presenze"), 16, 172, 100, 22);
    Spunte(p, QStringLiteral("Check2"), stato_.check2.data(), 6, 110, 168, 32, true);
    PulsantiEditore(p, {"Command15", "Command14", "Command13", "Command12", "Command16"}, 322, 88);
    Etichetta(p, QStringLiteral("SequelePD attive"), 458, 84, 200, 20);
    list4_ = Lista(p, QStringLiteral("List4"), &stato_.list4Selezionata);
    list4_->setGeometry(458, 106, 230, 186);
}

void Form28::CostruisciPuntiColonne(QWidget *p) {
    QGroupBox *colonne =
        Cornice(p, QStringLiteral("Precedenti colonne da considerare"), 12, 84, 260, 70);
    CasellaConSpin(colonne, Casella::Ncolonne, 20, 32, 50);
    QGroupBox *punti = Cornice(p, QStringLiteral("Punti massimi nelle colonne"), 290, 84, 260, 70);
    Combo(punti, QStringLiteral("Combo10"), VociCombo10.data(), 7, &stato_.combo10)
        ->setGeometry(20, 32, 60, 24);
}

void Form28::CostruisciRitFrq(QWidget *p) {
    QGroupBox *ritardo = Cornice(p, QStringLiteral("Ritardo medio colonna"), 12, 84, 300, 76);
    Etichetta(ritardo, QStringLiteral("Min"), 16, 34, 30, 22);
    CasellaConSpin(ritardo, Casella::RitardoMin, 46, 34, 60);
    Etichetta(ritardo, QStringLiteral("Max"), 160, 34, 30, 22);
    CasellaConSpin(ritardo, Casella::RitardoMax, 190, 34, 60);
    QGroupBox *frequenza = Cornice(p, QStringLiteral("Frequenza media colonna"), 330, 84, 340, 110);
    Etichetta(frequenza, QStringLiteral("Numero ultime estrazioni"), 16, 30, 170, 22);
    CasellaConSpin(frequenza, Casella::UltimeEstrazioni, 190, 30, 60);
    Etichetta(frequenza, QStringLiteral("Min"), 16, 70, 30, 22);
    CasellaConSpin(frequenza, Casella::FrequenzaMin, 46, 70, 60);
    Etichetta(frequenza, QStringLiteral("Max"), 160, 70, 30, 22);
    CasellaConSpin(frequenza, Casella::FrequenzaMax, 190, 70, 60);
}

void Form28::CostruisciRecupero(QWidget *p) {
    QGroupBox *c = Cornice(p, QStringLiteral("Numero condizioni errate ammesse"), 12, 84, 300, 70);
    Etichetta(c, QStringLiteral("Errori"), 16, 32, 60, 24);
    Combo(c, QStringLiteral("Combo9"), VociCombo9.data(), 7, &stato_.combo9)
        ->setGeometry(80, 32, 60, 24);
}

// --- showing the state ---

void Form28::AggiornaLista(QListWidget *lista, const std::vector<std::string> &righe,
                           int selezionata) {
    // The list is rebuilt only when the count or any text differs, so an unchanged list keeps its
    // rows and scroll position.
    bool uguale = lista->count() == static_cast<int>(righe.size());
    for (int i = 0; uguale && i < lista->count(); ++i)
        uguale =
            lista->item(i)->text() == QString::fromStdString(righe[static_cast<std::size_t>(i)]);
    if (!uguale) {
        lista->clear();
        for (const std::string &r : righe)
            lista->addItem(QString::fromStdString(r));
    }
    // The selection is set after any rebuild, since clearing drops the current row. A stored -1
    // leaves no current row.
    if (lista->currentRow() != selezionata) lista->setCurrentRow(selezionata);
}

void Form28::AggiornaVista() {
    // Raised for the whole redraw. The handlers of List1 and of the editor lists ignore the
    // changes made meanwhile.
    aggiornando_ = true;
    for (int s = 0; s < NumeroSchede; ++s)
        schede_[static_cast<std::size_t>(s)]->setChecked(s == stato_.schedaMostrata);
    pagine_->setCurrentIndex(stato_.schedaMostrata);

    // Static: built once, on the first redraw, from the application palette of that moment.
    static const QPalette numeroSpuntato = [] {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Button, ColoreVb(ColoreSpuntato));
        p.setColor(QPalette::Active, QPalette::ButtonText, ColoreVb(ColoreBlu));
        p.setColor(QPalette::Inactive, QPalette::ButtonText, ColoreVb(ColoreBlu));
        // Disabled number buttons show black text.
        p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::black);
        return p;
    }();
    // The same palette with the application's own button colour, for numbers that are not ticked.
    static const QPalette numeroLibero = [] {
        QPalette p = numeroSpuntato;
        p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        return p;
    }();
    for (const LegameSpunta &l : spunte_) {
        // Signals are held off while the pressed state is copied in, so no handler reacts to the
        // redraw.
        if (l.pulsante->isChecked() != *l.valore) {
            const QSignalBlocker blocco(l.pulsante);
            l.pulsante->setChecked(*l.valore);
        }
        if (!l.numero) continue;
        // The label is the number, "1" to "90", so numero - 1 indexes numeriAbilitati.
        const int numero = l.pulsante->text().toInt();
        const bool abilitato = stato_.numeriAbilitati[static_cast<std::size_t>(numero - 1)];
        if (l.pulsante->isEnabled() != abilitato) l.pulsante->setEnabled(abilitato);
        const QPalette &voluta = *l.valore ? numeroSpuntato : numeroLibero;
        // A palette is set when the colour differs or none was set explicitly yet, so the first
        // redraw always sets one.
        if (l.pulsante->palette().color(QPalette::Button) != voluta.color(QPalette::Button) ||
            !l.pulsante->testAttribute(Qt::WA_SetPalette))
            l.pulsante->setPalette(voluta);
    }
    for (const LegameCombo &c : combo_)
        if (c.combo->currentIndex() != *c.valore) {
            const QSignalBlocker blocco(c.combo);
            c.combo->setCurrentIndex(*c.valore);
        }
    for (int i = 0; i < NumeroCaselle; ++i) {
        CasellaNumero *c = caselle_[static_cast<std::size_t>(i)];
        const QString testo = QString::fromStdString(stato_.testi[static_cast<std::size_t>(i)]);
        // The text is written only when it differs, because setText moves the cursor of a box that
        // may be in use.
        if (c->text() != testo) c->setText(testo);
    }
    for (std::size_t i = 0; i < 3; ++i)
        command11_[i]->setText(QString::fromStdString(stato_.command11[i]));

    // List1 is compared by its numbers only. The checks are matched separately below.
    bool stessiNumeri = list1_->count() == static_cast<int>(stato_.list1.size());
    for (int i = 0; stessiNumeri && i < list1_->count(); ++i)
        stessiNumeri = list1_->item(i)->text() ==
                       QString::number(stato_.list1[static_cast<std::size_t>(i)].numero);
    if (!stessiNumeri) {
        list1_->clear();
        for (const RigaFissa &r : stato_.list1) {
            auto *riga = new QListWidgetItem(QString::number(r.numero), list1_);
            riga->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            riga->setCheckState(Qt::Unchecked);
        }
    }
    // After the rebuild the row count equals the size of stato_.list1, so each row has its entry.
    for (int i = 0; i < list1_->count(); ++i) {
        const Qt::CheckState voluto =
            stato_.list1[static_cast<std::size_t>(i)].spuntata ? Qt::Checked : Qt::Unchecked;
        if (list1_->item(i)->checkState() != voluto) list1_->item(i)->setCheckState(voluto);
    }
    AggiornaLista(list2_, stato_.list2, stato_.list2Selezionata);
    AggiornaLista(list3_, stato_.list3, stato_.list3Selezionata);
    AggiornaLista(list4_, stato_.list4, stato_.list4Selezionata);
    aggiornando_ = false;
}

void Form28::AggiornaVistaPreimpostata() {
    // Clearing first makes the redraw rebuild List1 from scratch, so no current row survives even
    // when the numbers are the same.
    list1_->clear();
    AggiornaVista();
}

void Form28::SpostaFuoco() {
    if (text1_->isVisible()) text1_->setFocus(Qt::OtherFocusReason);
}

void Form28::LasciaCasellaCorrente() {
    // Completes the value of whichever box still holds the focus, as leaving it would, before the
    // acceptance reads the texts.
    for (CasellaNumero *c : caselle_)
        if (c->hasFocus()) {
            LasciaCasella(stato_, c->Identita());
            AggiornaVista();
        }
}

// --- events ---

void Form28::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    // Each showing brings the sheets in line with the current forecast and fixed numbers before
    // they are seen.
    SeguiPronostico();
}

void Form28::SeguiPronostico() {
    AreaDiLavoro &a = Area();
    // Which sheets apply is decided from the forecast, its size and the fixed numbers, then the
    // state is shown.
    AttivaSchede(stato_, a.aPronostico, a.nPronostico, a.aFisse);
    AggiornaVista();
}

// No close box: the window is left only through its three buttons.
void Form28::reject() {}

void Form28::closeEvent(QCloseEvent *evento) {
    // Spontaneous close requests, coming from the window system, are refused. Closes sent by the
    // program go through.
    if (evento->spontaneous())
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void Form28::keyPressEvent(QKeyEvent *evento) {
    // Enter and Esc are taken here. Every other key gets the dialog's default handling.
    if (!IgnoraInvioEsc(evento)) QDialog::keyPressEvent(evento);
}

// --- the three buttons ---

void Form28::CliccaAccetta() {
    // The box with the focus is completed first, so its text counts in the acceptance.
    LasciaCasellaCorrente();
    // On false the window stays open. AccettaSchede has already shown whatever message applies.
    if (!AccettaSchede(*this)) return;
    // The Accettata result ends the loop in Mostra.
    done(Accettata);
}

void Form28::CliccaResetta() {
    // Only the answer Si resets. Any other answer leaves the window open, unchanged.
    if (MsgBox::Mostra(QStringLiteral("Si è sicuri di voler resettare tutte le condizioni?"),
                       QStringLiteral("Attenzione"), MsgBox::Icona::Domanda,
                       MsgBox::Pulsanti::SiNoPredefinitoNo, this) != MsgBox::Risposta::Si)
        return;
    // Mostra then discards this window and shows a freshly preset one.
    done(RichiestaReset);
}

void Form28::CliccaSuggerisci() {
    // Failures end the command silently and leave the window as it was.
    std::int64_t estrazioni = 0;
    try {
        // Only a database error ends the command here. Other exceptions pass on to the caller.
        estrazioni = ArchivioDb::NumeroEstrazioni();
    } catch (const ErroreDatabase &) {
        return;
    }
    bool annullato = false;
    // The prompt shows the valid range, "(1-250)" for an archive of 250 draws.
    const QString risposta = InputBox::Chiedi(
        QStringLiteral("Numero ultime colonne da esaminare? (1-%1)").arg(estrazioni),
        QStringLiteral("Numero colonne"), QString(), this, &annullato);
    double n = 0;
    // A cancel, or text that LeggiNumeroItaliano cannot read, ends the command.
    if (annullato || !LeggiNumeroItaliano(risposta.toStdString(), n)) return;
    const auto intervallo = IntervalloSuggerito(estrazioni, n);
    // No interval for this count and archive size ends the command, with the workspace unchanged.
    if (!intervallo) return;
    // The draw range goes into the workspace before the window closes with the suggestion code,
    // for the analysis that Mostra runs next.
    Area().nEstrazioneDa = intervallo->first;
    Area().nEstrazioneA = intervallo->second;
    done(RichiestaSuggerimento);
}
