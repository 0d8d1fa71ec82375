/*
 * Runs the archive analysis and shows its results read-only on ten tabs, then lets the user apply
 * them to the condition sheets. The constructor builds every tab through the helpers Pagina,
 * Cornice, Etichetta, Combo, Casella and Spunta, and keeps pointers only to the controls that
 * later receive results. Form_Load fills risultato_, copies its counters, delays and frequencies
 * into the work area and passes it to MostraRisultato. Both MostraRisultato and MostraPosizione
 * read risultato_, so they show load values until Form_Load has run. Mostra runs the dialog; when
 * it ends with ImpostaParametri, it reloads Form28 and writes risultato_ into its state.
 */
#include "Form29.h"

#include "ControlliSchede.h"
#include "Form28.h"
#include "archive/qt/ArchivioDb.h"
#include "conditions/ParametriAnalisi.h"
#include "conditions/RitardiFrequenze.h"
#include "conditions/StatoSchede.h"
#include "platform/Clessidra.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/RecordSet.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Every horizontal measure derives from this width: the page labels, the tab widget and the
// centring of the two bottom buttons.
constexpr int Larghezza = 964; // the ten tabs in one row
constexpr int Altezza = 470;
// Page width inside the tab widget, 964 - 24 = 940; each help label takes 940 - 24 = 916 of it.
constexpr int LarghezzaPagina = Larghezza - 24;
constexpr std::uint32_t ColoreBlu = 0x00FF0000;

// The tab whose help text differs from the conditions window's sheet of the same measure.
constexpr const char *AiutoConsecutivita =
    "Questa scheda serve per impostare la consecutività minima e massima per i numeri presenti "
    "nelle colonne del sistema. E' possibile scegliere se la condizione deve essere applicata a "
    "gruppi di numeri o all'intera colonna. Per attivare questa scheda utilizzare la casella "
    "'attiva'.";
constexpr const char *AiutoPosizioni =
    "Questa scheda serve per impostare l'intervallo numerico per ogni posizione in colonna.  Per "
    "attivare questa scheda utilizzare la casella 'attiva'.";

constexpr const char *ControlloArchivio =
    "Controllare che l'archivio sia presente nella cartella di installazione del programma e che "
    "contenga almeno 1 sestina vincente.";
} // namespace

Form29::Form29() {
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Parametri delle colonne in archivio"));
    // Single border, close box only, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Larghezza, Altezza);
    setModal(true);

    // The tab widget is 948 wide and spans y 8 to 412, which leaves the strip from 412 to 470 for
    // the two buttons at y 422, 38 high.
    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    sstab1_->setGeometry(8, 8, Larghezza - 16, 404);

    // "Consecutività"
    QWidget *p = Pagina(QStringLiteral("Consecutività"), 1, AiutoConsecutivita);
    // Pages and frames are parents for the helpers, so every child position is relative to its
    // frame, not to the window.
    QGroupBox *c = Cornice(p, QStringLiteral("INTERVALLO"), 12, 84, 250, 100);
    Etichetta(c, QStringLiteral("Minimo"), 16, 30, 70, 24);
    // Combo items run from primo to ultimo, so combo index k shows the value primo + k; here index
    // 0 shows 1 and index 5 shows 6.
    combo1_ = Combo(c, QStringLiteral("Combo1"), 1, 6, 100, 30);
    Etichetta(c, QStringLiteral("Massimo"), 16, 62, 70, 24);
    combo2_ = Combo(c, QStringLiteral("Combo2"), 1, 6, 100, 62);
    c = Cornice(p, QStringLiteral("MODALITA'"), 280, 84, 200, 100);
    Etichetta(c, QStringLiteral("Totale"), 16, 30, 120, 24);

    // "Interruzioni"
    p = Pagina(QStringLiteral("Interruzioni"), 2, TestiAiuto[2].data());
    Etichetta(p, QStringLiteral("Presenze"), 16, 100, 70, 24);
    // Six result boxes spaced 40 apart and 36 wide: box i starts at x = 90 + 40i, so the last one
    // spans 290 to 326.
    for (int i = 0; i < 6; ++i)
        check1_[static_cast<std::size_t>(i)] =
            Spunta(p, QStringLiteral("Check1"), i, 90 + 40 * i, 96, 36);
    Etichetta(p, QStringLiteral("Interruzioni massime consecutive"), 16, 150, 230, 24);
    combo5_ = Combo(p, QStringLiteral("Combo5"), 1, 5, 250, 150);

    // "Sezioni"
    p = Pagina(QStringLiteral("Sezioni"), 4, TestiAiuto[4].data());
    Etichetta(p, QStringLiteral("Sezioni consigliate"), 16, 84, 200, 20);
    list3_ = new QListWidget(p);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setGeometry(16, 106, 330, 120);
    // Display only: the rows cannot be selected or focused, and MostraRisultato rewrites them all.
    list3_->setSelectionMode(QAbstractItemView::NoSelection);
    list3_->setFocusPolicy(Qt::NoFocus);

    // "Somma"
    p = Pagina(QStringLiteral("Somma"), 5, TestiAiuto[5].data());
    Etichetta(p, QStringLiteral("Somma globale minima"), 16, 96, 160, 22);
    txtSomma_[0] =
        Casella(p, NomeIndice(QStringLiteral("txtSomma"), 0), QStringLiteral("440"), 180, 96);
    Etichetta(p, QStringLiteral("Somma globale massima"), 16, 130, 160, 22);
    txtSomma_[1] =
        Casella(p, NomeIndice(QStringLiteral("txtSomma"), 1), QStringLiteral("15"), 180, 130);

    // "Pari e Dispari"
    p = Pagina(QStringLiteral("Pari e Dispari"), 6, TestiAiuto[6].data());
    // Builds one frame of three boxes and returns them through the reference parameters, so one
    // body serves both the even and the odd frame; only the max and consecutive boxes start at
    // "0".
    const auto pariDispari = [&](const QString &titolo, int x, const QString &nome,
                                 const QString &minimo, QLineEdit *&min, QLineEdit *&max,
                                 QLineEdit *&cons) {
        QGroupBox *f = Cornice(p, titolo, x, 84, 270, 130);
        Etichetta(f, QStringLiteral("Presenze"), 16, 28, 80, 22);
        Etichetta(f, QStringLiteral("min"), 100, 28, 30, 22);
        min = Casella(f, QStringLiteral("txt%1Min").arg(nome), minimo, 130, 28);
        Etichetta(f, QStringLiteral("max"), 180, 28, 30, 22);
        max = Casella(f, QStringLiteral("txt%1Max").arg(nome), QStringLiteral("0"), 210, 28);
        Etichetta(f, QStringLiteral("Consecutivi max"), 16, 70, 110, 22);
        cons = Casella(f, QStringLiteral("txt%1Cons").arg(nome), QStringLiteral("0"), 130, 70);
    };
    pariDispari(QStringLiteral("Numeri Pari"), 12, QStringLiteral("Pari"), QStringLiteral("5"),
                txtPariMin_, txtPariMax_, txtPariCons_);
    pariDispari(QStringLiteral("Numeri Dispari"), 300, QStringLiteral("Dispari"),
                QStringLiteral("5"), txtDispariMin_, txtDispariMax_, txtDispariCons_);

    // "Distanza"
    p = Pagina(QStringLiteral("Distanza"), 7, TestiAiuto[7].data());
    c = Cornice(p, QStringLiteral("Distanza media minima"), 12, 84, 250, 70);
    Etichetta(c, QStringLiteral("min"), 16, 32, 30, 22);
    txtDistanzaMin_ = Casella(c, QStringLiteral("txtDistanzaMin"), QStringLiteral("0"), 50, 32);
    Etichetta(c, QStringLiteral("Unità"), 104, 32, 60, 22);

    // "Gruppi"
    p = Pagina(QStringLiteral("Gruppi"), 12, TestiAiuto[12].data());
    c = Cornice(p, QStringLiteral("Gruppi Pari di segni PD"), 12, 84, 300, 70);
    for (int i = 0; i < 4; ++i)
        chkGruppiPari_[static_cast<std::size_t>(i)] =
            Spunta(c, QStringLiteral("chkGruppiPari"), i, 16 + 40 * i, 30, 36);
    c = Cornice(p, QStringLiteral("Gruppi Dispari di segni PD"), 12, 170, 300, 70);
    for (int i = 0; i < 7; ++i)
        chkGruppiDispari_[static_cast<std::size_t>(i)] =
            Spunta(c, QStringLiteral("chkGruppiDispari"), i, 16 + 40 * i, 30, 36);
    // The seventh box is created but hidden, so the array keeps seven entries and the loop in
    // MostraRisultato still sets it.
    chkGruppiDispari_[6]->hide();

    // "InterruzioniPD"
    p = Pagina(QStringLiteral("InterruzioniPD"), 9, TestiAiuto[9].data());
    Etichetta(p, QStringLiteral("Presenze"), 16, 100, 70, 24);
    for (int i = 0; i < 6; ++i)
        chkInterruzioniPD_[static_cast<std::size_t>(i)] =
            Spunta(p, QStringLiteral("chkInterruzioniPD"), i, 90 + 40 * i, 96, 36);
    // As with the odd groups, the sixth box stays in the array, hidden, and is still set from the
    // result.
    chkInterruzioniPD_[5]->hide();
    Etichetta(p, QStringLiteral("InterruzioniPD massime consecutive"), 16, 150, 230, 24);
    combo7_ = Combo(p, QStringLiteral("Combo7"), 1, 5, 250, 150);
    // Shows no value until MostraRisultato sets the index from the result.
    combo7_->setCurrentIndex(-1);

    // " Posizioni Numeri"
    p = Pagina(QStringLiteral(" Posizioni Numeri"), 10, AiutoPosizioni);
    // The 90 numbers in nine columns of 25-pixel rows: number i+1 sits at x 12 + 30·(i % 9), y 80
    // + 25·(i / 9); number 90 (i = 89) lands at x 252, y 305.
    for (int i = 0; i < 90; ++i) {
        QPushButton *b =
            CreaSpunta(p, NomeIndice(QStringLiteral("Check18"), i), QString::number(i + 1));
        b->setEnabled(false);
        b->setGeometry(12 + 30 * (i % 9), 80 + 25 * (i / 9), 30, 25);
        check18_[static_cast<std::size_t>(i)] = b;
    }
    Etichetta(p, QStringLiteral("Posizione in sestina"), 312, 96, 150, 22);
    // One character only, so the position is a single digit; the spin arrows below step it through
    // PassoPosizione.
    txtPosizioni_ = new QLineEdit(QStringLiteral("1"), p);
    txtPosizioni_->setObjectName(QStringLiteral("txtPosizioni"));
    txtPosizioni_->setMaxLength(1);
    txtPosizioni_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPosizioni_->setGeometry(464, 96, 34, 22);
    auto *updown = new FrecceSpin(QStringLiteral("UpDown10"), p);
    updown->setGeometry(498, 96, 16, 22);
    // Every text change, whether typed or set by the arrows, refreshes the 90 boxes for the
    // position now shown.
    connect(txtPosizioni_, &QLineEdit::textChanged, this, &Form29::MostraPosizione);
    // The arrows only set the text; the textChanged connection above then runs MostraPosizione.
    connect(updown, &FrecceSpin::premuta, this, [this](bool su) {
        txtPosizioni_->setText(
            QString::fromStdString(PassoPosizione(txtPosizioni_->text().toStdString(), su)));
    });

    // " Punti su colonne"
    p = Pagina(QStringLiteral(" Punti su colonne"), 8, TestiAiuto[8].data());
    c = Cornice(p, QStringLiteral("N° sestine considerate"), 12, 84, 260, 70);
    // The returned box is not kept: its text is set once here, and MostraRisultato never changes
    // it.
    Casella(c, QStringLiteral("Text2"),
            QString::fromUtf8(TestoSestineConsiderate.data(),
                              static_cast<qsizetype>(TestoSestineConsiderate.size())),
            20, 32);
    c = Cornice(p, QStringLiteral("Punti massimi nelle sestine"), 290, 84, 260, 70);
    combo10_ = Combo(c, QStringLiteral("Combo10"), 0, 6, 20, 32);

    const QFont carattere = FontVb(QStringLiteral("Arial"), 10.5, true);
    QPalette testoBlu = palette();
    // Blue text is set for the active and inactive groups only, so the disabled group keeps the
    // palette's own colour.
    testoBlu.setColor(QPalette::Active, QPalette::ButtonText, ColoreVb(ColoreBlu));
    testoBlu.setColor(QPalette::Inactive, QPalette::ButtonText, ColoreVb(ColoreBlu));
    const std::array<const char *, 2> titoli = {"Imposta questi parametri", "Chiudi finestra"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(titoli[static_cast<std::size_t>(i)]), this);
        b->setObjectName(QStringLiteral("axButton%1").arg(i + 1));
        b->setAutoDefault(false);
        b->setFont(carattere);
        b->setPalette(testoBlu);
        // Centred pair: with width 964, button 0 starts at 482 - 230 = 252 and button 1 at 502;
        // each is 210 wide, leaving a gap of 40 and spanning 252 to 712, whose middle is 482.
        b->setGeometry(Larghezza / 2 - 230 + 250 * i, 422, 210, 38);
        connect(b, &QPushButton::clicked, this,
                i == 0 ? &Form29::CliccaImposta : &Form29::CliccaChiudi);
    }
    sstab1_->setCurrentIndex(5); // "Distanza"
}

QWidget *Form29::Pagina(const QString &titolo, int etichetta, const char *aiuto) {
    auto *p = new QWidget;
    // The count is taken before addTab, so page names run from Scheda0 in tab order, while the
    // label index etichetta is chosen separately by each caller.
    p->setObjectName(NomeIndice(QStringLiteral("Scheda"), sstab1_->count()));
    QLabel *l = Etichetta(p, QString::fromUtf8(aiuto), 12, 8, LarghezzaPagina - 24, 66);
    l->setObjectName(NomeIndice(QStringLiteral("Label1"), etichetta));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sstab1_->addTab(p, titolo);
    return p;
}

// Results only: the boxes are disabled toggle buttons.
QPushButton *Form29::Spunta(QWidget *genitore, const QString &nome, int indice, int x, int y,
                            int larghezza) {
    // The box's caption is its index, so the result boxes read 0, 1, 2 and so on.
    QPushButton *b = CreaSpunta(genitore, NomeIndice(nome, indice), QString::number(indice));
    b->setEnabled(false);
    b->setGeometry(x, y, larghezza, 28);
    return b;
}

QComboBox *Form29::Combo(QWidget *genitore, const QString &nome, int primo, int ultimo, int x,
                         int y) {
    auto *c = new QComboBox(genitore);
    c->setObjectName(nome);
    for (int v = primo; v <= ultimo; ++v)
        c->addItem(QString::number(v));
    // Display only, yet readable: it takes neither clicks nor the focus.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
    c->setGeometry(x, y, 60, 24);
    return c;
}

QLineEdit *Form29::Casella(QWidget *genitore, const QString &nome, const QString &testo, int x,
                           int y) {
    auto *e = new QLineEdit(testo, genitore);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setGeometry(x, y, 44, 22);
    return e;
}

// Its messages come after the display, and only once the block below has closed.
void Form29::Form_Load() {
    AreaDiLavoro &a = Area();
    QString errore;
    {
        const Clessidra clessidra;
        const int ruota = RuotaSelezionata();
        // When the wheel is outside 1..12 or the archive load throws, risultato_ keeps these
        // values and MostraRisultato still shows them.
        risultato_ = AnalizzaArchivio(ArchivioInMemoria(), 0, 0, 0); // the load values
        if (ruota >= 1 && ruota <= 12) {
            try {
                const ArchivioInMemoria archivio = ArchivioDb::EstrazioniInMemoria();
                risultato_ = AnalizzaArchivio(archivio, a.nEstrazioneDa, a.nEstrazioneA, ruota);
                errore = QString::fromStdString(risultato_.errore);
            } catch (const ErroreDatabase &e) {
                errore = e.Descrizione();
            }
        }
        // Each of the three work-area values is overwritten only when the result holds it;
        // otherwise the area keeps its earlier value.
        if (risultato_.nContatore) a.nContatore = *risultato_.nContatore;
        if (risultato_.aRitardi) a.aRitardi = *risultato_.aRitardi;
        if (risultato_.aFrequenze) a.aFrequenze = *risultato_.aFrequenze;
        MostraRisultato();
    }

    // Draws whose delay or frequency window did not exist are told once, not once a column;
    // when no column had them, the message says that "Rit/Frq" gets nothing.
    if (risultato_.calcoliFalliti > 0)
        MsgBox::Mostra(QString::fromUtf8(risultato_.colonneRitFrq > 0 ? TestoErroreRitardiFrequenze
                                                                      : TestoNessunaColonnaRitFrq),
                       QStringLiteral("ERRORE"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
    // Both messages can appear in one load: the delay and frequency one first, then this one,
    // whose text is either the analysis error or the database error description.
    if (!errore.isEmpty())
        MsgBox::Mostra(QStringLiteral("Si è verificato l'errore seguente: ") + errore +
                           QLatin1Char('\n') + QString::fromUtf8(ControlloArchivio),
                       QStringLiteral("Attenzione"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
}

// Copies each field of the result into its control; the combo fields are item indices, not values,
// so r.combo1 = 0 shows "1" in Combo1.
void Form29::MostraRisultato() {
    const RisultatoAnalisi &r = risultato_;
    combo1_->setCurrentIndex(r.combo1);
    combo2_->setCurrentIndex(r.combo2);
    combo5_->setCurrentIndex(r.combo5);
    combo7_->setCurrentIndex(r.combo7);
    combo10_->setCurrentIndex(r.combo10);
    // Sets pulsanti.size() boxes in order, so each result array needs at least as many entries as
    // its button array.
    const auto spunta = [](auto &pulsanti, const auto &valori) {
        for (std::size_t i = 0; i < pulsanti.size(); ++i)
            pulsanti[i]->setChecked(valori[i]);
    };
    spunta(check1_, r.check1);
    spunta(chkGruppiPari_, r.chkGruppiPari);
    spunta(chkGruppiDispari_, r.chkGruppiDispari);
    spunta(chkInterruzioniPD_, r.chkInterruzioniPD);
    spunta(check18_, r.check18);
    // Cleared first so that a repeated call does not append to the rows already shown.
    list3_->clear();
    for (const std::string &riga : r.list3)
        list3_->addItem(QString::fromStdString(riga));
    txtSomma_[0]->setText(QString::number(r.txtSomma[0]));
    txtSomma_[1]->setText(QString::number(r.txtSomma[1]));
    txtPariMin_->setText(QString::number(r.txtPariMin));
    txtPariMax_->setText(QString::number(r.txtPariMax));
    txtPariCons_->setText(QString::number(r.txtPariCons));
    txtDispariMin_->setText(QString::number(r.txtDispariMin));
    txtDispariMax_->setText(QString::number(r.txtDispariMax));
    txtDispariCons_->setText(QString::number(r.txtDispariCons));
    txtDistanzaMin_->setText(QString::number(r.txtDistanzaMin));
}

// Rebuilds all 90 ticks from risultato_ for the text in txtPosizioni_, replacing whatever
// MostraRisultato put in check18_.
void Form29::MostraPosizione() {
    const std::array<bool, 90> numeri =
        NumeriInPosizione(risultato_, txtPosizioni_->text().toStdString());
    for (std::size_t i = 0; i < 90; ++i)
        check18_[i]->setChecked(numeri[i]);
}

// The Esito value becomes the return of exec, and Mostra acts on it.
void Form29::CliccaImposta() {
    done(ImpostaParametri);
}

void Form29::CliccaChiudi() {
    done(Chiusa);
}

// Enter and Esc do nothing: the window is left by its two buttons or its close box.
void Form29::keyPressEvent(QKeyEvent *evento) {
    // Any key that IgnoraInvioEsc does not take reaches the normal dialog handling.
    if (!IgnoraInvioEsc(evento)) QDialog::keyPressEvent(evento);
}

// The close box rejects the dialog, which ends exec with Chiusa, so every path other than the
// apply button returns false.
bool Form29::Mostra() {
    Form29 *f = Finestre::Prendi<Form29>();
    if (f->exec() != ImpostaParametri) {
        Finestre::Scarica<Form29>();
        return false;
    }
    // The conditions window is loaded afresh, then given the results.
    Finestre::Scarica<Form28>();
    Form28 *condizioni = Finestre::Prendi<Form28>();
    AreaDiLavoro &a = Area();
    // The results are read from f before Form29 is unloaded further down; the analysis writes into
    // the condition state, the work area's conditions and its forecast.
    ImpostaParametriAnalisi(f->Risultato(), condizioni->Stato(), a.Condizioni, a.aPronostico,
                            a.nPronostico);
    condizioni->AggiornaVista();
    // Unloaded only after the conditions window has drawn its new state, and before the
    // confirmation message.
    Finestre::Scarica<Form29>();
    MsgBox::Mostra(QStringLiteral("Condizioni impostate correttamente."),
                   QStringLiteral("Condizioni"), MsgBox::Icona::Informazione);
    return true;
}
