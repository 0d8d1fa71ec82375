/*
 * Builds the number statistics window: a grid with one column per wheel and 90 ranked numbers in
 * each, filled by delay or by frequency over the first or last N draws of an archive copy.
 * Form_Load takes the copy and fills the grid; every later option change, the Rielabora button or
 * the value toggle goes through Elabora, which rebuilds the name row with PreparaGriglia and then
 * the ranked rows with Riempi. Riempi also stores wheel NumeroRuote's values in the shared work
 * area, and the forecast button hands over to the suggestion window, which reads this window
 * through its accessors.
 */
#include "Form13.h"

#include "Form14.h"
#include "ModelloCelle.h"
#include "archive/qt/ArchivioDb.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "platform/Clessidra.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/RecordSet.h"
#include "platform/Vb.h"
#include "statistics/StatisticheNumeri.h"
#include "workspace/qt/Area.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace {

// The cell model is 91 rows by this many columns.
constexpr int Colonne = 11;

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Takes the wheel name from NomiRuote by its number from 1 and upper-cases it for the name row.
QString MaiuscoloRuota(int w) {
    return QString::fromLatin1(
               NomiRuote[static_cast<std::size_t>(w)].data(),
               static_cast<qsizetype>(NomiRuote[static_cast<std::size_t>(w)].size()))
        .toUpper();
}

} // namespace

Form13::Form13(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("FREQUENZE DEI NUMERI SULLE ESTRAZIONI PRECEDENTI"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsInPixel(7920), TwipsInPixel(5505));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x000080FF));
    setPalette(p);
    setFont(FontVb(QStringLiteral("MS Sans Serif"), 8.25)); // the controls' default

    const QFont comic9 = FontVb(QStringLiteral("Comic Sans MS"), 9, true);
    const QFont sans = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);
    // A null font keeps the window default set just above.
    auto etichetta = [&](const char *nome, const QString &testo, QRect dove, const QFont *f) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(dove);
        if (f) l->setFont(*f);
        return l;
    };
    Label1_ = etichetta("Label1", QStringLiteral("NUMERI CON MAGGIORE FREQUENZA PER OGNI RUOTA"),
                        RettangoloTwips(240, 120, 7452, 252), &comic9);
    Label1_->setAlignment(Qt::AlignCenter);
    QLabel *label2 = etichetta(
        "Label2", QStringLiteral("doppio click su un numero per sapere il ritardo massimo"),
        RettangoloTwips(1800, 360, 4812, 372), nullptr);
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // On the window's colour, it hides the frame's top edge under the hint.
    label2->setAutoFillBackground(true);

    // The box drawn round the grid, lowered so the grid and the labels paint over it.
    auto *shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setLineWidth(2);
    PosizionaTwips(shape1, 240, 360, 7452, 3492);
    shape1->lower();

    // 91 rows: the wheel names in row 0 and 90 ranked numbers below.
    celle_ = new ModelloCelle(91, Colonne, this);
    MSFlexGrid1_ = new QTableView(this);
    MSFlexGrid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_->setModel(celle_);
    MSFlexGrid1_->setFont(FontVb(QStringLiteral("Comic Sans MS"), 7.5, true));
    MSFlexGrid1_->verticalHeader()->hide();
    MSFlexGrid1_->verticalHeader()->setDefaultSectionSize(TwipsInPixel(240));
    MSFlexGrid1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    PosizionaTwips(MSFlexGrid1_, 360, 600, 7212, 3132);

    Option1_ = new QRadioButton(QStringLiteral("Ordina per frequenza totale"), this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option1_->setFont(sans);
    Option1_->setToolTip(QStringLiteral("Scegliere questa opzione per ordinare i numeri in base "
                                        "alle presenze totali dei 90 numeri su ogni ruota."));
    PosizionaTwips(Option1_, 360, 3960, 2652, 252);
    Option2_ = new QRadioButton(QStringLiteral("Ordina per estrazioni di ritardo "), this);
    Option2_->setObjectName(QStringLiteral("Option2"));
    Option2_->setFont(sans);
    Option2_->setToolTip(QStringLiteral("Scegliere questa opzione per ordinare i numeri in base "
                                        "al numero di estrazioni di ritardo per ogni ruota."));
    PosizionaTwips(Option2_, 360, 4320, 3012, 252);
    // Delay order is the initial choice, matching the PreparaGriglia(false, false) of Form_Load.
    Option2_->setChecked(true);

    Check2_ = new QCheckBox(QStringLiteral("Fino alla"), this);
    Check2_->setObjectName(QStringLiteral("Check2"));
    Check2_->setToolTip(QStringLiteral("Elabora il numero di estrazioni selezionate partendo "
                                       "dalla prima"));
    PosizionaTwips(Check2_, 3720, 3960, 975, 252);
    Check3_ = new QCheckBox(QStringLiteral("Ultime"), this);
    Check3_->setObjectName(QStringLiteral("Check3"));
    Check3_->setToolTip(QStringLiteral("Elabora il numero di estrazioni selezionate partendo "
                                       "dall'ultima"));
    PosizionaTwips(Check3_, 4800, 3960, 852, 252);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    PosizionaTwips(Text1_, 5880, 3960, 852, 288);
    Text1_->installEventFilter(this);
    Label5_ =
        etichetta("Label5", QStringLiteral("su 0"), RettangoloTwips(6840, 3984, 852, 252), &sans);

    // A checkable push button acts as the value toggle; its toggled signal runs Elabora again.
    Check1_ = new QPushButton(QStringLiteral("Vedi valori"), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setCheckable(true);
    Check1_->setAutoDefault(false);
    Check1_->setFont(sans);
    PosizionaTwips(Check1_, 3720, 4320, 1332, 252);

    auto pulsante = [&](const char *nome, const QString &testo, QRect dove, const QFont &f) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(dove);
        b->setFont(f);
        b->setAutoDefault(false);
        return b;
    };
    Command2_ = pulsante("Command2", QStringLiteral("Rielabora"),
                         RettangoloTwips(5400, 4320, 1572, 252), sans);
    QLabel *label3 = etichetta("Label3", QStringLiteral("Rielabora"),
                               RettangoloTwips(5760, 4320, 1092, 252), &sans);
    const QFont comic105 = FontVb(QStringLiteral("Comic Sans MS"), 10.5, true);
    Command1_ = pulsante("Command1", QStringLiteral("IMPOSTA UN PRONOSTICO"),
                         RettangoloTwips(600, 4800, 3012, 372), comic9);
    QLabel *label4 = etichetta("Label4", QStringLiteral("   IMPOSTA UN PRONOSTICO"),
                               RettangoloTwips(600, 4920, 3012, 372), &comic9);
    Command3_ = pulsante("Command3", QStringLiteral("OK"), RettangoloTwips(5280, 4800, 1092, 372),
                         comic105);
    QLabel *label6 =
        etichetta("Label6", QStringLiteral("OK"), RettangoloTwips(5640, 4800, 732, 372), &comic105);
    // The three buttons start hidden over their caption labels.
    for (QPushButton *b : {Command1_, Command2_, Command3_})
        b->hide();
    // The buttons lie over their labels while shown.
    for (QPushButton *b : {Command1_, Command2_, Command3_})
        b->raise();

    auto *bordo = new QFrame(this); // the box around the options
    bordo->setObjectName(QStringLiteral("Line1"));
    bordo->setFrameShape(QFrame::Box);
    bordo->setGeometry(RettangoloTwips(240, 3840, 7440, 840));
    bordo->lower();

    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label3, {Command2_});
    comparsa->AlPassaggio(label4, {Command1_}, {Command2_});
    comparsa->AlPassaggio(label6, {Command3_});
    comparsa->AlPassaggio(this, {}, {Command1_, Command2_});
    comparsa->AlPassaggio(MSFlexGrid1_->viewport(), {}, {Command1_, Command2_});

    // Programmatic changes run the same reactions as clicks, only on a real change.
    connect(Check1_, &QPushButton::toggled, this, [this] { Elabora(); });
    // Check2 and Check3 are kept exclusive by their reactions, not by a button group.
    connect(Check2_, &QCheckBox::toggled, this, &Form13::Check2_Click);
    connect(Check3_, &QCheckBox::toggled, this, &Form13::Check3_Click);
    // Radio buttons emit toggled for the one turning off and the one turning on; reacting only to
    // on keeps a switch to a single Elabora.
    connect(Option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Elabora();
    });
    connect(Option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Elabora();
    });
    connect(Command2_, &QPushButton::clicked, this, [this] { Elabora(); });
    connect(Command3_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Command1_, &QPushButton::clicked, this, &Form13::Command1_Click);
    connect(MSFlexGrid1_, &QTableView::doubleClicked, this, &Form13::MSFlexGrid1_DblClick);
}

void Form13::Form_Load() {
    Check2_->setChecked(true); // computes at once, with no N yet
    try {
        // The copy is taken after that first computation, so the grid is computed again below from
        // the copy.
        archivio_ = ArchivioDb::Estrazioni();
        C_ = static_cast<long long>(archivio_.size());
        Clessidra clessidra;
        // Delay order without values, matching the initial choices; the box is set to every draw
        // before its text is read back as N.
        PreparaGriglia(false, false);
        Text1_->setText(QString::number(C_));
        Label5_->setText(QStringLiteral("su ") + Q(TestoConSegno(static_cast<double>(C_))));
        // Counts the last N draws while "Fino alla" is checked; with N set to the copy's size both
        // ends cover the same draws.
        Riempi(false, false, true,
               ConteggioEstrazioni(NumeroIniziale(Text1_->text().toStdString())));
    } catch (const ErroreDatabase &e) {
        // Only a message is shown; the copy and the grid keep what they held before.
        MsgBox::Mostra(QStringLiteral("Si é verificato l'errore seguente: ") + e.Descrizione(),
                       QStringLiteral("Attezione!"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
    }
}

// Must run before Riempi: it empties every cell, widens the columns to 1500 twips when values are
// shown, rewrites the title and tooltip for the order, and puts the upper-case wheel names in row
// 0.
void Form13::PreparaGriglia(bool frequenza, bool vediValori) {
    for (int c = 0; c < Colonne; ++c)
        MSFlexGrid1_->setColumnWidth(c, TwipsInPixel(vediValori ? 1500 : 1000));
    if (frequenza) {
        Label1_->setText(QStringLiteral("NUMERI CON MAGGIORE FREQUENZA PER OGNI RUOTA"));
        MSFlexGrid1_->setToolTip(QStringLiteral("I numeri più ritardatari sono posti in fondo "
                                                "all'elenco (utilizzare le frecce di scorrimento "
                                                "verticale)"));
    } else {
        Label1_->setText(
            QStringLiteral("NUMERI CON ESTRAZIONI DI RITARDO MAGGIORI PER OGNI RUOTA"));
        MSFlexGrid1_->setToolTip(
            QStringLiteral("I numeri più ritardatari sono posti all'inizio dell'elenco"));
    }
    celle_->Svuota();
    for (int c = 0; c < Colonne; ++c)
        celle_->ImpostaCella(0, c, MaiuscoloRuota(c + 1));
    celle_->Aggiorna();
}

// Rank r of wheel w goes to row r, column w - 1; the number there is classifica's (r - 1)-th entry
// and its value comes from valori indexed by the number itself.
void Form13::Riempi(bool frequenza, bool vediValori, bool ultime, long long N) {
    const MisuraNumeri misura = frequenza ? MisuraNumeri::Frequenza : MisuraNumeri::Ritardo;
    const StatisticheNumeri s = CalcolaStatisticheNumeri(archivio_, misura, ultime, N);
    for (int w = 1; w <= NumeroRuote; ++w) {
        const auto &v = s.valori[static_cast<std::size_t>(w)];
        const auto &ordine = s.classifica[static_cast<std::size_t>(w)];
        for (int r = 1; r <= 90; ++r) {
            const int n = ordine[static_cast<std::size_t>(r - 1)];
            celle_->ImpostaCella(
                r, w - 1,
                Q(TestoCellaNumero(n, v[static_cast<std::size_t>(n)], misura, vediValori)));
        }
    }
    celle_->Aggiorna();
    // Each fill overwrites the work area's copy of wheel NumeroRuote's values with the measure
    // just computed.
    Area().aFrequenze = s.valori[NumeroRuote];
}

// Reads every option afresh, so any control can call it after its own state changes.
void Form13::Elabora() {
    Clessidra clessidra;
    const bool frequenza = Option1_->isChecked();
    const bool vediValori = Check1_->isChecked();
    PreparaGriglia(frequenza, vediValori);
    Riempi(frequenza, vediValori, Check3_->isChecked(),
           ConteggioEstrazioni(NumeroIniziale(Text1_->text().toStdString())));
}

// Checking "Fino alla" clears "Ultime", whose reaction to false does nothing, and then computes
// once; a clear of "Fino alla" computes with "Ultime" as it stands.
void Form13::Check2_Click(bool spuntato) {
    if (spuntato) Check3_->setChecked(false);
    Elabora();
}

// Clearing "Ultime" by hand computes nothing; the grid keeps the last-N counts until another
// change.
void Form13::Check3_Click(bool spuntato) {
    // Clearing "Fino alla" runs its reaction, which recomputes with "Ultime" in force.
    if (spuntato) Check2_->setChecked(false);
}

void Form13::Text1_LostFocus() {
    const double N = NumeroIniziale(Text1_->text().toStdString());
    // Values below 1 or above C_ snap back to C_: with 800 draws, 0 or 900 becomes 800.
    if (N < 1 || N > static_cast<double>(C_)) Text1_->setText(QString::number(C_));
}

void Form13::MSFlexGrid1_DblClick(const QModelIndex &indice) {
    if (!indice.isValid()) return;
    const int colonna = indice.column();
    // View row i shows cell row i + 1, row 0 holding the wheel names; the cell text is parsed back
    // to its number.
    const int numero = NumeroDaCella(celle_->Cella(indice.row() + 1, colonna).toStdString());
    const auto ruota = NomiRuote[static_cast<std::size_t>(colonna + 1)];
    // Column c is wheel c + 1.
    const RitardoNumero r = RitardoMassimo(archivio_, colonna + 1, numero);
    MsgBox::Mostra(Q(TestoRitardoMassimo(numero, ruota, r)), QString(), MsgBox::Icona::Nessuna,
                   MsgBox::Pulsanti::Ok, this);
}

void Form13::Command1_Click() {
    Check1_->setChecked(false); // the suggestion reads bare numbers
    const AreaDiLavoro &a = Area();
    // Asks only when conditioned plays exist and the system is unsaved; any answer but Yes leaves
    // everything as it was.
    if (a.nCondizionate > 0 && !a.bSistemaSalvato &&
        MsgBox::Mostra(QStringLiteral("Attenzione modificando il pronostico le giocate in memoria "
                                      "verranno perse, continuare?"),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Domanda,
                       MsgBox::Pulsanti::SiNoPredefinitoNo, this) != MsgBox::Risposta::Si)
        return;
    // Hidden, not closed: the suggestion reads this window while it is open. The window is
    // unloaded by whoever showed it once this reaction has returned.
    hide();
    MostraSuggerimento(parentWidget());
    // Closes with Accepted after the suggestion window returns.
    done(QDialog::Accepted);
}

bool Form13::OrdinaPerFrequenza() const {
    return Option1_->isChecked();
}

bool Form13::Ultime() const {
    return Check3_->isChecked();
}

QString Form13::TestoN() const {
    return Text1_->text();
}

// faIndice runs row by row: with 11 columns, 12 is row 1, column 1; an index outside the cells
// gives an empty string.
QString Form13::Cella(int faIndice) const {
    if (faIndice < 0 || faIndice >= celle_->Righe() * celle_->Colonne()) return {};
    return celle_->Cella(faIndice / Colonne, faIndice % Colonne);
}

bool Form13::eventFilter(QObject *oggetto, QEvent *evento) {
    // Losing the focus, not editingFinished: that signal needs a changed text and also fires
    // on Return.
    // Another application or a pop-up taking the focus does not count.
    if (oggetto == Text1_ && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Form13::keyPressEvent(QKeyEvent *evento) {
    // No cancel button: Esc does nothing.
    if (evento->key() == Qt::Key_Escape) {
        // Accepting here keeps the key from QDialog, whose handler would reject the dialog on Esc.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
