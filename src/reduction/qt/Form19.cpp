/*
 * Builds the special reduction dialog, with one list for the column size (index + 3, so TERZINE to
 * DECINE gives 3 to 10) and one for the guarantee class (index + 2, so Ambo to Cinquina gives 2 to
 * 5). "Avvia" writes both choices into the workspace, clears the reduced columns and the grid,
 * builds the engine over the forecast, opens the progress window and adds the first column, then
 * accepts. MostraRiduzioneParticolare takes the engine once the modal loop ends, unloads the
 * window and hands the engine to EseguiRiduzioneParticolare.
 */
#include "Form19.h"

#include "EsecuzioneRiduzioneParticolare.h"
#include "FinestreRiduzione.h"
#include "Form5.h"
#include "development/qt/FinestreProgresso.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "reduction/RegoleGaranzia.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/StatoSviluppo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <new>

namespace {
QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo, const QFont &font) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(font);
    return l;
}

// Starts with no item selected, so currentText stays empty until the user picks one;
// Command1_Click relies on this to refuse an incomplete choice.
QComboBox *Lista(QWidget *genitore, const char *nome, const QStringList &voci, const QFont &font) {
    auto *c = new QComboBox(genitore);
    c->setObjectName(QString::fromLatin1(nome));
    c->setFont(font);
    c->addItems(voci);
    c->setCurrentIndex(-1);
    return c;
}

QPushButton *Pulsante(QWidget *genitore, const char *nome, const QString &testo,
                      const QFont &font) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFont(font);
    // Without autoDefault, Enter does not press a button that is hidden most of the time.
    b->setAutoDefault(false);
    b->hide(); // shown while the mouse is over its label
    return b;
}

// Shown when the engine had to truncate its candidate list; the run still goes ahead.
const QString TestoMemoria =
    QStringLiteral("Memoria insufficiente per elaborare le giocate integrali!");
} // namespace

Form19::Form19(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("RIDUZIONI PARTICOLARI"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x0080FF));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(TwipsInPixel(4200), TwipsInPixel(2880));
    // Mouse tracking delivers move events without a pressed button, which hover detection needs;
    // the two labels get the same setting below.
    setMouseTracking(true);

    const QFont liste = FontVb(QStringLiteral("Comic Sans MS"), 9.75, true, true);
    const QFont testi = FontVb(QStringLiteral("Arial"), 9.75, true);
    PosizionaTwips(Etichetta(this, "Label1", QStringLiteral("Sviluppa in"), testi), 240, 180, 3720,
                   285);
    Combo1_ =
        Lista(this, "Combo1",
              {QStringLiteral("TERZINE"), QStringLiteral("QUARTINE"), QStringLiteral("CINQUINE"),
               QStringLiteral("SESTINE"), QStringLiteral("SETTINE"), QStringLiteral("OTTINE"),
               QStringLiteral("NOVINE"), QStringLiteral("DECINE")},
              liste);
    PosizionaTwips(Combo1_, 240, 480, 3720, 375);
    PosizionaTwips(Etichetta(this, "Label2", QStringLiteral("Riduzione a garanzia"), testi), 240,
                   1020, 3720, 285);
    Combo2_ = Lista(this, "Combo2",
                    {QStringLiteral("Ambo"), QStringLiteral("Terno"), QStringLiteral("Quaterna"),
                     QStringLiteral("Cinquina")},
                    liste);
    PosizionaTwips(Combo2_, 240, 1320, 3720, 375);

    QLabel *Label3 = Etichetta(this, "Label3", QStringLiteral(" Avvia"), testi);
    QLabel *Label4 = Etichetta(this, "Label4", QStringLiteral("Annulla"), testi);
    QPushButton *Command1 = Pulsante(this, "Command1", QStringLiteral("Avvia"), testi);
    QPushButton *Command2 = Pulsante(this, "Command2", QStringLiteral("Annulla"), testi);
    for (QLabel *l : {Label3, Label4}) {
        l->setAlignment(Qt::AlignCenter);
        l->setMouseTracking(true);
    }
    // Each button sits exactly on its label, so a button that is shown covers the label's text.
    PosizionaTwips(Label3, 240, 2040, 1695, 435);
    PosizionaTwips(Command1, 240, 2040, 1695, 435);
    PosizionaTwips(Label4, 2265, 2040, 1695, 435);
    PosizionaTwips(Command2, 2265, 2040, 1695, 435);
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label3, {Command1});
    comparsa->AlPassaggio(Label4, {Command2});
    comparsa->AlPassaggio(this, {}, {Command1, Command2});

    // currentIndexChanged also fires for the setCurrentIndex calls inside the handlers, so each
    // rule runs again after its own change until no list moves.
    connect(Combo1_, &QComboBox::currentIndexChanged, this, &Form19::Combo1_Click);
    connect(Combo2_, &QComboBox::currentIndexChanged, this, &Form19::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form19::Command1_Click);
    // Calls done directly, because reject() is overridden to do nothing; this also keeps Esc from
    // closing the dialog.
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Centres the dialog on the primary screen's available area; with no screen it keeps its
    // default position.
    if (QScreen *schermo = QApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

Form19::~Form19() = default;

// Moves the engine out, so any later call returns null.
std::unique_ptr<RiduzioneParticolare> Form19::PrendiMotore() {
    return std::move(motore_);
}

void Form19::closeEvent(QCloseEvent *e) {
    // Explicit, because the overridden reject() would otherwise ignore the close box.
    done(QDialog::Rejected);
    e->accept();
}

void Form19::Combo1_Click() {
    // Keeps the class index at or below the size index, which means q <= k - 1. For example,
    // QUARTINE (k = 4) with Quaterna (q = 4) moves the class to Terno.
    if (Combo1_->currentIndex() < Combo2_->currentIndex())
        Combo2_->setCurrentIndex(Combo1_->currentIndex());
    const int numeri = Principale()->Label2();
    // Caps the size at the count from Label2(). For example, with 5 numbers, choosing SESTINE
    // (index 3, k = 6) moves the size to index 2, CINQUINE.
    if (numeri < Combo1_->currentIndex() + 3) Combo1_->setCurrentIndex(numeri - 3);
}

void Form19::Combo2_Click() {
    // With no column size chosen this clears the class.
    if (Combo1_->currentIndex() < Combo2_->currentIndex())
        Combo2_->setCurrentIndex(Combo1_->currentIndex());
}

void Form19::Command1_Click() {
    // If either list has no choice, nothing happens and the dialog stays open.
    if (Combo1_->currentText().isEmpty() || Combo2_->currentText().isEmpty()) return;
    AreaDiLavoro &a = Area();
    FinestraPrincipale *principale = Principale();
    // The list rules guarantee 3 <= k <= 10, 2 <= q <= 5 and q < k.
    const int k = Combo1_->currentIndex() + 3;
    const int q = Combo2_->currentIndex() + 2;
    a.nNumeriColonna = k;
    a.nGaranzia = q;
    a.nNumeriCombinazione = q;
    // The settings window records the class, held in full.
    Finestre::Prendi<Form5>()->SelezionaOpzione(RegoleGaranzia::OpzioneDellaClasse(q));
    a.bGaranzia100 = true;
    StatoSviluppo().nEsaminate = 0;
    a.nCondizionate = 0;
    a.nEsitiValutati = 0;
    a.nContatore = 0;
    // The columns of an earlier reduction would otherwise be listed by "VISUALIZZA".
    a.nRidotte = 0;
    principale->ImpostaValorePannello(PannelloStato::Ridotte, QStringLiteral("0"));
    principale->ImpostaListaCol(0);
    principale->ImpostaValorePannello(PannelloStato::CostoSistema, QStringLiteral("0"));
    // The grid is emptied here, so its only row is the first column added at the end of this
    // handler, and Esecuzione's row counting starts from that one row.
    principale->SvuotaGriglia();

    setCursor(Qt::WaitCursor);
    // The candidates stay with the engine: the developed columns are the integral ones
    // rebuilt at the end, and none before it.
    a.aCondizionate.Crea(TabellaColonne::CapacitaRiduzioneParticolare, k);
    const RegoleIntegrale regole{a.nDistanzaMinUnita, &a.aFisse, a.nFisse};
    // make_unique can throw bad_alloc. The wait cursor is then removed, the dialog stays open and
    // motore_ keeps its earlier value, which is null in a freshly loaded window.
    try {
        motore_ = std::make_unique<RiduzioneParticolare>(
            a.aPronostico.Dati(), a.nPronostico, k, q, regole, a.aGiocate,
            RiduzioneParticolare::Copertura::Indice,
            RiduzioneParticolarePerTest::CapacitaCandidati());
    } catch (const std::bad_alloc &) {
        unsetCursor();
        MsgBox::MostraErrore(QStringLiteral("Memoria insufficiente"), this);
        return;
    }
    if (motore_->CandidatiTroncati())
        MsgBox::Mostra(TestoMemoria, QStringLiteral("Attenzione"), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
    a.nContatore = 1;
    // The progress maximum is one more than the candidate count; Esecuzione reports the engine's
    // cursor against it.
    ProgressoModale::Apri(static_cast<double>(motore_->Candidati() + 1));
    unsetCursor();
    // The first column: the first k forecast numbers.
    const TabellaColonne &g = a.aGiocate;
    // Row 1 of aGiocate goes into the grid now, and Esecuzione, which starts counting from the
    // grid's rows, does not add it again.
    if (g.Righe() > 0) principale->AggiungiRigaGriglia(g.Riga(1).data(), g.Posizioni());
    done(QDialog::Accepted);
}

void MostraRiduzioneParticolare(QWidget *) {
    // Unloading first gives a fresh window, so both lists start empty.
    Finestre::Scarica<Form19>();
    Form19 *f = Finestre::Prendi<Form19>();
    f->exec();
    // Null unless "Avvia" built an engine.
    std::unique_ptr<RiduzioneParticolare> motore = f->PrendiMotore();
    // Every way out unloads the window; the run follows.
    Finestre::Scarica<Form19>();
    // The run starts only after the window is gone, so its progress window is not stacked on this
    // dialog.
    EseguiRiduzioneParticolare(std::move(motore));
}
