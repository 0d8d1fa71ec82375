/*
 * Builds the modal check window and runs the check. Cerca copies the panel's boxes, the wheel, the
 * classes and the column size into dati_ and wraps the main grid's rows in righe_, then starts
 * Timer1. Each tick advances a SpoglioColonne in slices of about 30 ms; the last tick fills the
 * counters and the net win, hands the winning lines to Form7 and fixes esito_ with the grid's
 * generation. FineSpoglio frees the work of a check. ESCI can add esito_ to the archive's tally
 * and only hides the window, while the close box unloads it.
 */
#include "Form6.h"

#include "FinestreSpoglio.h"
#include "Form7.h"
#include "archive/qt/ArchivioDb.h"
#include "checking/CalcolaVincita.h"
#include "checking/TotaleVincite.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"
#include "development/ImpostazioniGioco.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/NavigatoreRecord.h"
#include "platform/PannelloEstrazione.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/TestoData.h"
#include "workspace/GrigliaColonne.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <limits>
#include <new>
#include <optional>

namespace {
// Shared by every Form6 in the process: Form_Load moves to the newest draw only while it is false
// and then sets it. SegnaInizializzata sets it without moving, and the test hook clears it.
bool inizializzata = false;

// The listed columns: the main window's grid.
const GrigliaColonne &Griglia() {
    // The grid is looked up through the main window on each call, so Cerca always reads the list
    // shown at that moment.
    return Principale()->Griglia();
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// The refusal of a sum past the tally's maximum for field `campo` (CampoOltreIlMassimo): the
// amounts in euro as the tally window shows them, the counts as they are.
QString TestoOltreIlMassimo(int campo) {
    // One limit, MassimoVincite, serves both kinds of field: amounts pass it through
    // Valuta::DaDecimillesimi and print with " euro", counts print it as a plain number.
    const bool importo = campo >= 5; // sommavinta, sommaspesa
    const QString massimo = importo
                                ? Q(TestoImportoTotale(Valuta::DaDecimillesimi(MassimoVincite))) +
                                      QStringLiteral(" euro")
                                : QString::number(MassimoVincite);
    // campo indexes NomiCampiVincite, so it must be a field index; here it always comes from
    // CampoOltreIlMassimo.
    return QStringLiteral("Il totale %1 supererebbe il massimo di %2: "
                          "l'esito non è stato memorizzato.")
        .arg(QLatin1String(NomiCampiVincite[campo]), massimo);
}

// The class captions by class index 0 Estratto .. 4 Cinquina.
const std::array<QString, 5> Didascalie = {QStringLiteral("Estratti:"), QStringLiteral("   Ambi:"),
                                           QStringLiteral("   Terni:"), QStringLiteral("Quaterne:"),
                                           QStringLiteral("Cinquine:")};
} // namespace

// Sets the flag without touching any navigator, so a later Form_Load leaves its navigator where
// Apri put it.
void Form6::SegnaInizializzata() {
    inizializzata = true;
}
void Form6::AzzeraInizializzazionePerTest() {
    inizializzata = false;
}

// Builds a fixed-size window. Every widget has this window or frame2 as its parent, so Qt deletes
// them along with the window. The only object given to the check is the panel, through Cerca.
Form6::Form6(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("SPOGLIO COLONNE VINCENTI"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(676, 420);

    pannello_ = new PannelloEstrazione(
        {QStringLiteral("Label1"), QStringLiteral("Label3"), QStringLiteral("Label9"),
         QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label15"),
         QStringLiteral("Label16"), QStringLiteral("Label17"), QStringLiteral("Label20"),
         QStringLiteral("Label21"), QStringLiteral("Label14")},
        this);
    pannello_->move(352, 8);

    // The "VINCITE" frame: a counter per class, then the total.
    auto *frame2 = new QGroupBox(QStringLiteral("VINCITE"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFont(FontVb(QStringLiteral("Comic Sans MS"), 10.5, false, true));
    frame2->setGeometry(8, 8, 336, 232);
    const QFont grassetto = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);
    const std::array<const char *, 5> nomiDidascalie = {"Label2", "Label7", "Label12", "Label18",
                                                        "Label19"};
    // Class index c places row c at y = 28 + 32c: Estratti (c = 0) at 28, Cinquine (c = 4) at 156.
    // The total row comes next at 194. contatori_[c] follows the same class order that
    // Timer1_Timer uses for punti.
    for (std::size_t c = 0; c < contatori_.size(); ++c) {
        const int y = 28 + static_cast<int>(c) * 32;
        auto *didascalia = new QLabel(Didascalie[c], frame2);
        didascalia->setObjectName(QString::fromLatin1(nomiDidascalie[c]));
        didascalia->setFont(grassetto);
        didascalia->setGeometry(24, y, 100, 24);
        // The leading space matches the " 0" that Timer1_Timer writes back at the start of each
        // check.
        auto *contatore = new QLabel(QStringLiteral(" 0"), frame2);
        contatore->setObjectName(QStringLiteral("punti%1").arg(c + 1));
        contatore->setTextFormat(Qt::PlainText);
        contatore->setFont(grassetto);
        contatore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Red figures in a plain black border.
        contatore->setStyleSheet(
            QStringLiteral("QLabel { color: #FF0000; border: 1px solid black; }"));
        contatore->setGeometry(130, y, 120, 24);
        contatori_[c] = contatore;
    }
    auto *label22 = new QLabel(QStringLiteral("Totale vincita €"), frame2);
    label22->setObjectName(QStringLiteral("Label22"));
    label22->setFont(grassetto);
    label22->setGeometry(24, 194, 104, 24);
    lblVincitaTotale_ = new QLabel(QStringLiteral("0"), frame2);
    lblVincitaTotale_->setObjectName(QStringLiteral("lblVincitaTotale"));
    lblVincitaTotale_->setTextFormat(Qt::PlainText);
    lblVincitaTotale_->setFont(grassetto);
    lblVincitaTotale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVincitaTotale_->setFrameShape(QFrame::Box);
    lblVincitaTotale_->setGeometry(130, 194, 190, 24);

    // Hover buttons under their labels.
    const QFont fontPulsanti = FontVb(QStringLiteral("Comic Sans MS"), 9, true);
    // Each pair is made with the shared bold button font and its rectangle; the five pairs become
    // CERCA, Vedi colonne vincenti, ESCI, resetta and memorizza.
    auto coppia = [&](const char *nomeEtichetta, const QString &testoEtichetta,
                      const char *nomePulsante, const QString &testoPulsante, QRect dove) {
        return CreaCoppiaAComparsa(this, nomeEtichetta, testoEtichetta, nomePulsante, testoPulsante,
                                   fontPulsanti, dove);
    };
    const CoppiaAComparsa cerca = coppia("Label4", QStringLiteral("      CERCA"), "Command1",
                                         QStringLiteral("CERCA"), QRect(8, 250, 160, 30));
    const CoppiaAComparsa vedi =
        coppia("Label5", QStringLiteral("Vedi colonne vincenti"), "Command5",
               QStringLiteral("Vedi colonne vincenti"), QRect(176, 250, 168, 30));
    const CoppiaAComparsa esci = coppia("Label6", QStringLiteral("    ESCI"), "Command2",
                                        QStringLiteral("ESCI"), QRect(8, 290, 160, 30));
    const CoppiaAComparsa resetta = coppia("Label8", QStringLiteral("   resetta"), "Command3",
                                           QStringLiteral("resetta"), QRect(360, 350, 140, 28));
    const CoppiaAComparsa memorizza = coppia("Label13", QStringLiteral(" memorizza"), "Command4",
                                             QStringLiteral("memorizza"), QRect(512, 350, 140, 28));

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(8, 332, 336, 16);
    progressBar1_->hide();

    data1_ = new NavigatoreRecord(QStringLiteral("Estrazioni"), this);
    data1_->setObjectName(QStringLiteral("Data1"));
    data1_->setGeometry(8, 384, 196, 26);
    connect(data1_, &NavigatoreRecord::RecordCambiato, this, &Form6::Data1_RecordCambiato);
    label23_ = new QLabel(this);
    label23_->setObjectName(QStringLiteral("Label23"));
    label23_->setTextFormat(Qt::PlainText);
    label23_->setFrameShape(QFrame::Box);
    label23_->setAlignment(Qt::AlignCenter);
    label23_->setGeometry(212, 384, 100, 26);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &Form6::Timer1_Timer);

    connect(cerca.pulsante, &QPushButton::clicked, this, &Form6::Cerca);
    connect(vedi.pulsante, &QPushButton::clicked, this, &Form6::VediColonneVincenti);
    connect(esci.pulsante, &QPushButton::clicked, this, &Form6::Esci);
    connect(resetta.pulsante, &QPushButton::clicked, this, &Form6::Resetta);
    connect(memorizza.pulsante, &QPushButton::clicked, this, &Form6::Memorizza);

    QPushButton *c1 = cerca.pulsante, *c2 = esci.pulsante, *c5 = vedi.pulsante,
                *c3 = resetta.pulsante, *c4 = memorizza.pulsante;
    // Each AlPassaggio call ties a hovered widget to the buttons in its first list and in its
    // second list. The dialog, the panel and the frame only ever give a second list, as does
    // resetta's button c3, which lists memorizza's c4.
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(cerca.etichetta, {c1}, {c2, c5});
    comparsa->AlPassaggio(vedi.etichetta, {c5}, {c1, c2});
    comparsa->AlPassaggio(esci.etichetta, {c2}, {c1, c5});
    comparsa->AlPassaggio(resetta.etichetta, {c3});
    comparsa->AlPassaggio(memorizza.etichetta, {c4});
    comparsa->AlPassaggio(this, {}, {c1, c2, c5, c3, c4});
    comparsa->AlPassaggio(pannello_, {}, {c1, c2, c5});
    comparsa->AlPassaggio(frame2, {}, {c1, c2, c5, c4});
    comparsa->AlPassaggio(c3, {}, {c4});

    // Both ways of becoming active, a fresh show and the end of Form7's modal loop, go through
    // Form_Activate.
    connect(this, &Form6::Attivata, this, &Form6::Form_Activate);
}

Form6::~Form6() = default;

// The winning lines are cleared before the archive is opened. If the open fails, ErroreDatabase is
// swallowed and the navigator stays empty. Only the first load in the process jumps to the last
// record.
void Form6::Form_Load() {
    SvuotaColonneVincenti();
    try {
        data1_->Apri(ArchivioDb::NomeConnessione(), QStringLiteral("Estrazioni"));
    } catch (const ErroreDatabase &) {
        // Without the archive the navigator stays empty; start-up has reported why.
    }
    if (!inizializzata) {
        inizializzata = true;
        data1_->Recordset().SpostaUltimo();
    }
}

// Shows that come from the window system are spontaneous and do not count as activation; only a
// show requested by the program emits Attivata.
void Form6::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) Q_EMIT Attivata();
}

// A live spoglio_ or a running timer means a check is in progress. Ignoring the event keeps the
// window, and the objects the check uses, alive.
void Form6::closeEvent(QCloseEvent *e) {
    // The close box unloads the window and stores nothing; not while a check runs.
    if (spoglio_ || timer1_->isActive()) {
        e->ignore();
        return;
    }
    Scarica();
    e->accept();
}

// The registry slot is cleared only if it still points to this window. done ends any modal loop.
// deleteLater postpones the deletion until control is back in the event loop, so a caller such as
// Cerca can still return through this object.
void Form6::Scarica() {
    if (Finestre::Istanza<Form6>() == this) Finestre::Istanza<Form6>().clear();
    done(QDialog::Rejected);
    deleteLater();
}

// After activation, moving the navigator updates the panel again.
void Form6::Form_Activate() {
    insertNew_ = false;
}

// While insertNew_ is set, record moves do not overwrite the panel, so a draw being typed in
// survives Memorizza's new record. A null date, or a read that fails, leaves Label23 unchanged.
void Form6::Data1_RecordCambiato() {
    if (insertNew_) return;
    const RecordSet &rs = data1_->Recordset();
    pannello_->MostraRecord(rs);
    try {
        const QVariant data = rs.Campo(QStringLiteral("data"));
        if (!data.isNull()) label23_->setText(TestoDataBreve(data.toDate()));
    } catch (const ErroreDatabase &) {
        // Kept as it was.
    }
}

// The date set here is the one Memorizza stores through DataDaMemorizzare.
void Form6::Resetta() {
    pannello_->Svuota();
    label23_->setText(TestoDataBreve(QDate::currentDate()));
    pannello_->Casella(0)->setFocus();
}

// insertNew_ is set before anything else and stays set even if storing fails or is refused; only
// the next activation clears it. The order is: new record, panel values, date, refusal check,
// store. Any ErroreDatabase from these steps is shown and ends the method without the success
// message.
void Form6::Memorizza() {
    if (timer1_->isActive()) return;
    insertNew_ = true;
    RecordSet &rs = data1_->Recordset();
    try {
        if (!rs.Aperto())
            throw ErroreDatabase(QStringLiteral("L'archivio delle estrazioni non è aperto."));
        rs.NuovoRecord();
        pannello_->ScriviRecord(rs);
        // The draw takes the date the panel shows.
        rs.ImpostaCampo(QStringLiteral("data"),
                        PannelloEstrazione::DataDaMemorizzare(label23_->text()));
        // The refusal check gets ArchivioDb::EsisteData as its test. A true result leaves the
        // method without storing and without the success message.
        if (PannelloEstrazione::RifiutaEstrazione(rs, &ArchivioDb::EsisteData, this)) return;
        rs.Memorizza();
    } catch (const ErroreDatabase &e) {
        MsgBox::MostraErrore(e.Descrizione(), this);
        return;
    }
    MsgBox::Mostra(QStringLiteral("L'estrazione è stata memorizzata con successo."),
                   QStringLiteral("FINESTRA INFORMATIVA"), MsgBox::Icona::Avviso,
                   MsgBox::Pulsanti::Ok, this);
}

// An empty grid does not just refuse: after the message the window is unloaded. Otherwise the
// inputs are copied now and the first tick builds the check on them.
void Form6::Cerca() {
    if (timer1_->isActive()) return;
    SvuotaColonneVincenti();
    const GrigliaColonne &griglia = Griglia();
    if (griglia.Righe() == 0) {
        MsgBox::Mostra(QStringLiteral("Visualizzare le giocate per effettuare lo spoglio."),
                       QString(), MsgBox::Icona::Informazione, MsgBox::Pulsanti::Ok, this);
        Scarica();
        return;
    }
    // The inputs of the check, read now; the window is modal, so nothing changes them.
    for (int i = 0; i < CaselleEstrazione; ++i)
        dati_.caselle[static_cast<std::size_t>(i)] = pannello_->Testo(i).toStdString();
    const ImpostazioniGioco &gioco = Gioco();
    dati_.ruota = gioco.RuotaSelezionata();
    for (int c = 0; c < 5; ++c)
        dati_.classi[static_cast<std::size_t>(c)] = gioco.Classe(c);
    dati_.k = Area().nNumeriColonna;
    righe_ = std::make_unique<RigheDi<GrigliaColonne>>(griglia);

    // The row count is 64-bit, but the bar takes an int. For example, 3,000,000,000 rows give a
    // maximum of 2147483647, and Timer1_Timer clamps the value to that same maximum.
    progressBar1_->setRange(0, static_cast<int>(std::min<std::int64_t>(
                                   griglia.Righe(), std::numeric_limits<int>::max())));
    progressBar1_->setValue(0);
    progressBar1_->show();
    // The first tick comes after 1 ms; that tick changes the interval to 0 for the rest of the
    // check.
    timer1_->setInterval(1);
    timer1_->start();
    setCursor(Qt::WaitCursor);
    pannello_->Casella(0)->setFocus();
}

// On the first tick, spoglio_ is still null. The counters are reset, and any earlier outcome is
// withdrawn from ESCI before the new SpoglioColonne is built on righe_, dati_ and lista_. On every
// tick the row limit given to Avanza is the largest int64, so only the 30 ms budget ends a slice;
// Avanza returns true once every row is checked.
void Form6::Timer1_Timer() {
    if (!spoglio_) {
        for (QLabel *l : contatori_)
            l->setText(QStringLiteral(" 0"));
        lblVincitaTotale_->setText(QStringLiteral(" 0"));
        esitoDaMemorizzare_ = false;
        lista_ = std::make_unique<ColonneVincenti>();
        spoglio_ = std::make_unique<SpoglioColonne>(*righe_, dati_, *lista_);
        // Later slices follow each other as soon as pending events have run.
        timer1_->setInterval(0);
    }
    // About 30 ms of rows per tick: the window repaints its bar and stays responsive.
    bool finito = false;
    try {
        finito = spoglio_->Avanza(std::numeric_limits<std::int64_t>::max(),
                                  std::chrono::milliseconds(30));
    } catch (const std::bad_alloc &) {
        // Millions of winning lines can exhaust memory: the check stops with nothing won.
        FineSpoglio();
        // FineSpoglio has already dropped the partial list, so Form7 keeps what it had, which
        // Cerca cleared. The counters still read " 0".
        MsgBox::Mostra(QStringLiteral("Memoria insufficiente per completare lo spoglio."),
                       QStringLiteral("MEMORIA ESAURITA"), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
        return;
    }
    // Controllate is clamped to the bar's maximum, which was clamped to int in Cerca.
    progressBar1_->setValue(static_cast<int>(
        std::min<std::int64_t>(spoglio_->Controllate(), progressBar1_->maximum())));
    if (!finito) return;

    // The classes and stakes for the win are read from the play settings again at the end, not
    // taken from dati_.
    const PuntiSpoglio &punti = spoglio_->Punti();
    for (std::size_t c = 0; c < contatori_.size(); ++c)
        contatori_[c]->setText(Q(TestoContatore(punti[c])));
    const ImpostazioniGioco &gioco = Gioco();
    std::array<bool, 5> classi{};
    std::array<double, 5> puntate{};
    for (int c = 0; c < 5; ++c) {
        classi[static_cast<std::size_t>(c)] = gioco.Classe(c);
        puntate[static_cast<std::size_t>(c)] = gioco.Puntata(c);
    }
    // An empty result means the win cannot be held in a Valuta. The last argument is true only
    // when every wheel is selected.
    const std::optional<Valuta> vincitaNetta = CalcolaVincita(
        punti, classi, puntate, Area().nNumeriColonna, gioco.RuotaSelezionata() == TutteLeRuote);
    // The lines are handed to Form7 before the overflow check, so they can be viewed even when the
    // win cannot be shown.
    Finestre::Prendi<Form7>()->ImpostaLista(std::move(*lista_));
    if (!vincitaNetta) {
        // Millions of rows typed alike can win more than an amount holds: the counts stand,
        // the win is neither shown nor offered for the tally.
        FineSpoglio();
        // esitoDaMemorizzare_ is still false from the first tick, so ESCI offers nothing for this
        // check.
        lblVincitaTotale_->setText(QStringLiteral("-"));
        MsgBox::Mostra(QStringLiteral("La vincita supera l'importo massimo che si può calcolare: "
                                      "l'esito dello spoglio non può essere memorizzato."),
                       QString(), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, this);
        return;
    }
    // The net win is shown with two decimals from its double value.
    lblVincitaTotale_->setText(Q(TestoDueDecimali(vincitaNetta->ComeDouble())));
    // The numbers the check found, never the labels' texts, with the classes, the rows and
    // the cost it ran with.
    esito_ = EsitoDaMemorizzare(punti, classi, *vincitaNetta, spoglio_->Controllate(),
                                Area().curCostoColonna);
    // Esci compares this generation with the grid's current one before offering to store.
    generazioneEsito_ = Principale()->GenerazioneGriglia();
    esitoDaMemorizzare_ = true;
    FineSpoglio();
}

// The timer stops first, so no further tick can reach the freed check. spoglio_ is freed before
// the list and rows it was built on.
void Form6::FineSpoglio() {
    timer1_->stop();
    spoglio_.reset();
    lista_.reset();
    righe_.reset();
    progressBar1_->setValue(0);
    progressBar1_->hide();
    unsetCursor();
}

// exec blocks until Form7 is hidden or closed; the window then treats itself as activated again,
// clearing insertNew_.
void Form6::VediColonneVincenti() {
    if (timer1_->isActive()) return;
    Finestre::Prendi<Form7>()->exec();
    Q_EMIT Attivata();
}

// If the grid's generation has changed since the check, the outcome is dropped for good. It is
// offered only when the navigator is on the last draw: with 120 records, that means position 119.
// Answering No keeps it pending, so the next ESCI asks again.
void Form6::Esci() {
    if (timer1_->isActive()) return;
    if (esitoDaMemorizzare_ && generazioneEsito_ != Principale()->GenerazioneGriglia())
        esitoDaMemorizzare_ = false;
    const RecordSet &rs = data1_->Recordset();
    if (esitoDaMemorizzare_ && rs.Posizione() + 1 == rs.NumeroRecord() &&
        MsgBox::Mostra(QStringLiteral("Si vuole memorizzare l'esito del sistema?"),
                       QStringLiteral("FINSETRA DI RICHIESTA"), MsgBox::Icona::Domanda,
                       MsgBox::Pulsanti::SiNo, this) == MsgBox::Risposta::Si) {
        // One update: on a failure the tally stays as it was and the window stays open.
        try {
            // The stored tally is read (and so checked) first: a sum past the range would
            // leave a tally that reads as damaged. The refusal names the field; the archive
            // is sound, so the reinstall advice would not help.
            if (const auto campo = CampoOltreIlMassimo(ArchivioDb::LeggiVincite(), esito_)) {
                MsgBox::MostraErrore(TestoOltreIlMassimo(*campo), this);
                return;
            }
            // Clearing the flag right after the write means a second ESCI cannot add the same
            // check again.
            ArchivioDb::AggiungiVincite(esito_);
            esitoDaMemorizzare_ = false;
        } catch (const ErroreDatabase &e) {
            MsgBox::MostraErrore(
                e.Descrizione() + QStringLiteral("\r\nProvare a reinstallare il software."), this);
            return;
        }
    }
    // Hiding keeps the window loaded with its outcome and navigator for the next show; only the
    // close box unloads it.
    hide();
}
