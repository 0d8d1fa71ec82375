/*
 * Shows and edits the shared play settings that Gioco() returns: the wheel, the classes with their
 * stakes, and the denominations. Each click writes the model, and AggiornaVista redraws every
 * control from it, so the widgets hold no state of their own. Each showing first passes the column
 * size to the model and then takes mostrate_ as a snapshot. OK computes and checks the total
 * stake: a refused total restores the snapshot and closes as Rejected, while an accepted one
 * stores the column cost and writes the summary and cost panel on the main window. Vincite
 * possibili checks the total by its own rule and opens Form23 modally.
 */
#include "Form2.h"

#include "Form23.h"
#include "common/TestoNumeri.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "workspace/GrigliaColonne.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString Q(std::string_view s) {
    // The view is converted by its length, so it need not be null-terminated.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

// modello_ is bound to the shared settings, so every write made here changes what the rest of the
// program reads.
Form2::Form2(QWidget *genitore) : QDialog(genitore), modello_(Gioco()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Selezione tipo di giocata/puntata"));
    // Fixed border, no control box: OK is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(880, 392);

    auto *frame1 = new QGroupBox(QStringLiteral("Selezione ruota"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(8, 8, 864, 80);
    gruppoRuote_ = new QButtonGroup(this);
    for (int i = 0; i < ImpostazioniGioco::NumeroOpzioniRuota; ++i) {
        auto *o = new QRadioButton(Q(ImpostazioniGioco::DidascalieRuote[std::size_t(i)]), frame1);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Six options per row: option 7 lands in column 1, row 1, at x = 12 + 140 = 152, y = 22 +
        // 26 = 48.
        o->setGeometry(12 + (i % 6) * 140, 22 + (i / 6) * 26, 136, 22);
        // The button id equals the option index.
        gruppoRuote_->addButton(o, i);
        opzioni_[std::size_t(i)] = o;
        // The options have no click reaction of their own: they only record the wheel.
        connect(o, &QRadioButton::clicked, this, [this, i] { modello_.ImpostaOpzione(i, true); });
    }

    auto *frame2 = new QGroupBox(QStringLiteral("Tipo di puntata"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(8, 96, 864, 222);
    for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c) {
        // Each class takes a 38-pixel row: class 2 sits at y = 26 + 76 = 102.
        const int y = 26 + c * 38;
        auto *classe =
            new QCheckBox(Q(ImpostazioniGioco::DidascalieClassi[std::size_t(c)]), frame2);
        classe->setObjectName(QStringLiteral("Check%1").arg(c));
        classe->setGeometry(12, y, 92, 24);
        // clicked, not toggled: setChecked in AggiornaVista does not emit it, so redrawing never
        // loops back into the model.
        connect(classe, &QCheckBox::clicked, this, [this, c](bool v) {
            modello_.ImpostaClasse(c, v);
            // The whole view is redrawn, because the stake labels and the cost are read back from
            // the model after every change.
            AggiornaVista();
        });
        classi_[std::size_t(c)] = classe;
        auto *etichetta = new QLabel(frame2);
        etichetta->setObjectName(QStringLiteral("text%1").arg(c));
        etichetta->setTextFormat(Qt::PlainText);
        etichetta->setFrameShape(QFrame::Panel);
        etichetta->setFrameShadow(QFrame::Sunken);
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etichetta->setGeometry(106, y, 62, 24);
        etichette_[std::size_t(c)] = etichetta;
        for (int d = 0; d < ImpostazioniGioco::TagliPerClasse; ++d) {
            // Denominations are numbered across all classes: PrimoTaglio(c) + d indexes both
            // tagli_ and the model, and appears in the object name.
            const int indice = ImpostazioniGioco::PrimoTaglio(c) + d;
            auto *taglio =
                new QCheckBox(Q(ImpostazioniGioco::DidascalieTagli[std::size_t(d)]), frame2);
            taglio->setObjectName(QStringLiteral("chkAmbo_%1").arg(indice));
            taglio->setGeometry(178 + d * 52, y, 52, 24);
            connect(taglio, &QCheckBox::clicked, this, [this, indice](bool v) {
                modello_.ImpostaTaglio(indice, v);
                AggiornaVista();
            });
            tagli_[std::size_t(indice)] = taglio;
        }
    }

    auto *costoEtichetta = new QLabel(QStringLiteral("Costo singola giocata €:"), this);
    costoEtichetta->setObjectName(QStringLiteral("lblCostoLabel"));
    costoEtichetta->setGeometry(16, 334, 170, 28);
    lblCosto_ = new QLabel(this);
    lblCosto_->setObjectName(QStringLiteral("lblCosto"));
    lblCosto_->setTextFormat(Qt::PlainText);
    lblCosto_->setGeometry(190, 334, 110, 28);
    QFont grassetto = lblCosto_->font();
    grassetto.setBold(true);
    lblCosto_->setFont(grassetto);

    // Hover buttons: each lies under its caption label.
    auto *label2 = new QLabel(QStringLiteral("Vincite possibili"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(560, 334, 160, 32);
    vincite_ = new QPushButton(QStringLiteral("Vincite possibili"), this);
    vincite_->setObjectName(QStringLiteral("Command2"));
    // The button copies its caption label's geometry, so that it lies exactly over the label.
    vincite_->setGeometry(label2->geometry());
    vincite_->hide();
    auto *label1 = new QLabel(QStringLiteral("OK"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setGeometry(736, 334, 120, 32);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(label1->geometry());
    // With autoDefault off on both buttons, Enter presses neither of them.
    ok_->setAutoDefault(false);
    vincite_->setAutoDefault(false);
    ok_->hide();
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label1, {ok_});
    comparsa->AlPassaggio(label2, {vincite_});
    comparsa->AlPassaggio(this, {}, {ok_, vincite_});
    comparsa->AlPassaggio(frame1, {}, {ok_});
    comparsa->AlPassaggio(frame2, {}, {ok_});
    connect(ok_, &QPushButton::clicked, this, &Form2::ClickOk);
    connect(vincite_, &QPushButton::clicked, this, &Form2::ClickVincitePossibili);

    AggiornaVista();
    // This is a first snapshot; showEvent takes a fresh one each time the window appears.
    mostrate_ = modello_;
}

Form2::~Form2() {
    // Unloaded: the settings return to their defaults, unless a newer window already shows
    // them (a discarded window goes only after its modal loop has ended).
    if (Finestre::Istanza<Form2>().isNull() || Finestre::Istanza<Form2>() == this)
        modello_ = ImpostazioniGioco{};
}

void Form2::ImpostaOpzione(int i, bool selezionata) {
    modello_.ImpostaOpzione(i, selezionata);
    // Each outside writer ends with a redraw, because only the model has changed and the widgets
    // must follow it.
    AggiornaVista();
}

void Form2::ImpostaClasse(int classe, bool spuntata) {
    modello_.ImpostaClasse(classe, spuntata);
    AggiornaVista();
}

void Form2::ImpostaTaglio(int taglio, bool spuntato) {
    modello_.ImpostaTaglio(taglio, spuntato);
    AggiornaVista();
}

void Form2::Ripristina(const GiocoSalvato &salvato) {
    modello_.Ripristina(salvato);
    AggiornaVista();
}

void Form2::AggiornaVista() {
    // An exclusive group cannot show "none selected"; lift the rule while writing.
    gruppoRuote_->setExclusive(false);
    for (int i = 0; i < ImpostazioniGioco::NumeroOpzioniRuota; ++i)
        opzioni_[std::size_t(i)]->setChecked(modello_.Opzione(i));
    // Exclusivity is restored once every option is written, so a user click again leaves exactly
    // one wheel selected.
    gruppoRuote_->setExclusive(true);
    for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c) {
        classi_[std::size_t(c)]->setChecked(modello_.Classe(c));
        // Abilitata gates both the class box and its stake label.
        classi_[std::size_t(c)]->setEnabled(modello_.Abilitata(c));
        etichette_[std::size_t(c)]->setEnabled(modello_.Abilitata(c));
        etichette_[std::size_t(c)]->setText(QString::fromStdString(modello_.TestoPuntata(c)));
    }
    // tagli_ uses the same cross-class denomination numbers as ImpostaTaglio.
    for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t)
        tagli_[std::size_t(t)]->setChecked(modello_.Taglio(t));
    lblCosto_->setText(QString::fromStdString(modello_.TestoCosto()));
}

void Form2::Attivazione() {
    // The work area's current column size goes to the model before the redraw, on every showing
    // and after Vincite possibili.
    modello_.Attiva(Area().nNumeriColonna);
    AggiornaVista();
}

void Form2::showEvent(QShowEvent *e) {
    Attivazione();
    // The snapshot is taken after Attivazione, so it already includes whatever activation changed;
    // a refused OK returns to exactly this state.
    mostrate_ = modello_;
    QDialog::showEvent(e);
}

void Form2::closeEvent(QCloseEvent *e) {
    // No control box; Alt+F4 must not close the window either.
    e->ignore();
}

void Form2::ClickOk() {
    const Valuta totale = modello_.CalcolaPuntata();
    // The controls are redrawn from the model after the total is computed and before any message
    // appears.
    AggiornaVista();
    // Unlike the Vincite possibili check, which takes the total alone, this check also reads
    // nCondizionate from the work area.
    const EsitoPuntata esito = VerificaPuntataOk(totale, Area().nCondizionate);
    if (esito != EsitoPuntata::Valida) {
        MsgBox::Mostra(esito == EsitoPuntata::InferioreAlMinimo ? Q(TestiGioco::OkInferiore)
                                                                : Q(TestiGioco::OkSuperiore),
                       Q(TestiGioco::TitoloPuntataNonValida), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
        // Only the changes made since the window was shown are dropped: the settings go back
        // to the ones the main window's summary and cost show, which a check, the slips and
        // a save then use.
        modello_ = mostrate_;
        AggiornaVista();
        // A refused OK still closes the dialog; exec returns Rejected to its caller.
        done(QDialog::Rejected);
        return;
    }
    const std::string giocata = modello_.Riepilogo();
    AreaDiLavoro &a = Area();
    // curCostoColonna is written only on an accepted OK.
    a.curCostoColonna = modello_.CostoColonna();
    // The saved system carries the play: a changed one must be offered for saving. The
    // summary names the wheel and every ticked class with its stake, as the file does.
    if (giocata != mostrate_.Riepilogo()) a.bSistemaSalvato = false;
    // This is written even when the summary is unchanged, so that the cost panel follows the new
    // column cost.
    ScriviRiepilogoEPannello(QString::fromStdString(giocata));
    done(QDialog::Accepted);
}

void Form2::ClickVincitePossibili() {
    const Valuta totale = modello_.CalcolaPuntata();
    AggiornaVista();
    const EsitoPuntata esito = VerificaPuntataVincite(totale);
    if (esito != EsitoPuntata::Valida) {
        MsgBox::Mostra(esito == EsitoPuntata::InferioreAlMinimo ? Q(TestiGioco::VinciteInferiore)
                                                                : Q(TestiGioco::VinciteSuperiore),
                       QString(), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, this);
        // A refused check leaves the window open and the model untouched, unlike a refused OK.
        return;
    }
    Form23 *vincite = Finestre::Prendi<Form23>();
    vincite->exec();
    // Form23 is unloaded as soon as its modal run returns, so none stays loaded between openings.
    Finestre::Scarica<Form23>();
    // Back in this window: its activation runs again.
    Attivazione();
}

void Form2::ScriviRiepilogoEPannello(const QString &riepilogo) {
    FinestraPrincipale *principale = Principale();
    principale->ImpostaRiepilogoGiocata(riepilogo);
    principale->AggiornaPannelloCosto();
}
