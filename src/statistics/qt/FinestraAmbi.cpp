/*
 * Builds the pair window shared by the delay and frequency kinds, and the table model that lists
 * its grid. Form_Load copies the archive into the window; ELABORA recounts the pair table for one
 * wheel, or for wheels 1 to 10 in turn when the last list entry is chosen, then Riordina asks the
 * table for an order and hands it to the model. The model keeps one order per column and makes
 * cell text from the table only when a cell is shown. The radio buttons re-sort columns already
 * listed, and PRONOSTICO opens Form26 over this window once the chosen column holds data.
 */
#include "FinestraAmbi.h"

#include "Form26.h"
#include "archive/qt/ArchivioDb.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "statistics/StatisticheAmbi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {
// Matches the eleven header names below and the eleven order vectors the model keeps.
constexpr int Colonne = 11;

const char *const Intestazioni[Colonne] = {"BARI",   "CAGLIARI", "FIRENZE",  "GENOVA",
                                           "MILANO", "NAPOLI",   "PALERMO",  "ROMA",
                                           "TORINO", "VENEZIA",  "NAZIONALE"};

// Indexes NomiRuote by the wheel number as callers pass it, from 1 upward.
QString NomeRuota(int ruota) {
    const std::string_view n = NomiRuote[static_cast<std::size_t>(ruota)];
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

QString ConSegno(std::int64_t n) {
    return QString::fromStdString(TestoConSegno(static_cast<double>(n)));
}
} // namespace

// The model keeps a reference to the window's table and reads it at every paint, so Form_Load's
// reassignment of the table shows through without rebinding.
ModelloAmbi::ModelloAmbi(const TabellaCoppie &tabella, const char *etichetta, QObject *genitore)
    : QAbstractTableModel(genitore), tabella_(tabella), etichetta_(etichetta) {}

int ModelloAmbi::rowCount(const QModelIndex &genitore) const {
    // A flat table: only the invisible root has rows, one per pair.
    return genitore.isValid() ? 0 : NumeroCoppie;
}

int ModelloAmbi::columnCount(const QModelIndex &genitore) const {
    return genitore.isValid() ? 0 : Colonne;
}

// Rows are shifted by one from the model's: row 0 is the header text and row r shows the r-th pair
// of the column's last order.
QString ModelloAmbi::Cella(int riga, int colonna) const {
    if (colonna < 0 || colonna >= Colonne) return {};
    if (riga == 0) return QString::fromLatin1(Intestazioni[colonna]);
    const std::vector<std::uint16_t> &ordine = ordini_[static_cast<std::size_t>(colonna)];
    // Out-of-range columns and rows beyond the stored order give an empty string, which is how an
    // unlisted column reads as empty.
    if (riga < 1 || static_cast<std::size_t>(riga) > ordine.size()) return {};
    const int k = ordine[static_cast<std::size_t>(riga - 1)];
    // The table is read with the wheel number, the column plus one, so column 0 reads wheel 1.
    return QString::fromStdString(TestoCoppia(k, tabella_.Valore(colonna + 1, k), etichetta_));
}

QVariant ModelloAmbi::data(const QModelIndex &indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !indice.isValid()) return {};
    // Columns with no stored order give no text.
    if (!ColonnaScritta(indice.column())) return {};
    // Model rows start at 0 and Cella's data rows at 1, hence the plus one.
    return Cella(indice.row() + 1, indice.column());
}

QVariant ModelloAmbi::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    if (orientamento == Qt::Horizontal) return Cella(0, sezione);
    // Vertical headers number rows from 1, although the view hides them.
    return sezione + 1;
}

// Wheel ruota goes to column ruota - 1 with no range check here, so callers must keep it within
// 1..11.
void ModelloAmbi::ScriviColonna(int ruota, std::vector<std::uint16_t> ordine) {
    const int colonna = ruota - 1;
    ordini_[static_cast<std::size_t>(colonna)] = std::move(ordine);
    // Signals the whole column so the view repaints every visible row of it.
    Q_EMIT dataChanged(index(0, colonna), index(NumeroCoppie - 1, colonna), {Qt::DisplayRole});
}

bool ModelloAmbi::ColonnaScritta(int colonna) const {
    // The window uses this both to blank unlisted columns and to decide which columns a re-sort
    // may touch.
    return colonna >= 0 && colonna < Colonne && !ordini_[static_cast<std::size_t>(colonna)].empty();
}

FinestraAmbi::FinestraAmbi(Tipo tipo, QWidget *genitore) : QDialog(genitore), tipo_(tipo) {
    const bool ritardi = tipo == Tipo::Ritardi;
    setObjectName(ritardi ? QStringLiteral("Form25") : QStringLiteral("Form27"));
    setWindowTitle(ritardi ? QStringLiteral("AMBI RITARDATARI") : QStringLiteral("FREQUENZE AMBI"));
    // Fixed single border, no close, minimise or maximise box: only OK closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Sizes are given in twips and converted to pixels, as are all positions below.
    setFixedSize(TwipsInPixel(9285), TwipsInPixel(5925));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(sfondo);

    // The label handed to TestoCoppia for each cell differs by kind of window.
    modello_ = new ModelloAmbi(tabella_, ritardi ? "R.=" : "F.=", this);
    griglia_ = new QTableView(this);
    griglia_->setObjectName(QStringLiteral("MSFlexGrid1"));
    griglia_->setModel(modello_);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->verticalHeader()->setDefaultSectionSize(TwipsInPixel(240));
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->horizontalHeader()->setDefaultSectionSize(TwipsInPixel(2000));
    griglia_->setToolTip(ritardi ? QStringLiteral("Gli ambi più ritardatari sono posti all'inizio "
                                                  "dell'elenco")
                                 : QStringLiteral("Gli ambi più frequenti sono posti all'inizio "
                                                  "dell'elenco"));
    // PosizionaTwips takes left, top, width and height in twips.
    PosizionaTwips(griglia_, 120, 240, 9012, 3972);

    const QFont grassetto = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto *frame1 = new QGroupBox(QStringLiteral("RIORDINA PER"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFont(grassetto);
    PosizionaTwips(frame1, 120, 4320, 2172, 852);
    option1_ =
        new QRadioButton(ritardi ? QStringLiteral("Ritardi") : QStringLiteral("Frequenze"), frame1);
    option1_->setObjectName(QStringLiteral("Option1"));
    // Sorting by value is the initial choice; Option2 switches to pair order.
    option1_->setChecked(true);
    PosizionaTwips(option1_, 120, 240, 1692, 252);
    option2_ = new QRadioButton(QStringLiteral("Progressione"), frame1);
    option2_->setObjectName(QStringLiteral("Option2"));
    PosizionaTwips(option2_, 120, 480, 1932, 252);
    connect(option1_, &QRadioButton::clicked, this, &FinestraAmbi::Option1_Click);
    connect(option2_, &QRadioButton::clicked, this, &FinestraAmbi::Option2_Click);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFont(FontVb(QStringLiteral("Comic Sans MS"), 10.5));
    // Entries are wheels 1 to TutteLeRuote, so list position i is wheel i + 1 and the last entry
    // is the all-wheels choice.
    for (int r = 1; r <= TutteLeRuote; ++r)
        combo1_->addItem(NomeRuota(r));
    PosizionaTwips(combo1_, 2400, 4440, 2412, 384);
    // Only the delay window reacts to a wheel choice.
    if (ritardi) connect(combo1_, &QComboBox::activated, this, &FinestraAmbi::Combo1_Click);

    auto *label3 = new QLabel(ritardi ? QStringLiteral("Estrazioni considerate")
                                      : QStringLiteral("Ultime estrazioni considerate"),
                              this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);
    if (ritardi)
        PosizionaTwips(label3, 2400, 4920, 975, 495);
    else
        PosizionaTwips(label3, 2400, 4878, 972, 612);
    // Shows "0" until Form_Load writes the copy's size.
    text1_ = new QLineEdit(QStringLiteral("0"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignRight);
    PosizionaTwips(text1_, 3360, 5040, 732, 288);
    // The window filters the box's events so the range check runs when the box loses focus.
    text1_->installEventFilter(this);
    label4_ = new QLabel(QStringLiteral("su"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setTextFormat(Qt::PlainText);
    PosizionaTwips(label4_, 4200, 5064, 852, 252);

    // The hover buttons, each over its caption label; Form27 has its buttons 120 twips left.
    const int spostamento = ritardi ? 0 : -120;
    // Creates a caption label and its button; each takes its own twip rectangle, with the button's
    // left moved by spostamento and its size fixed at 1692 by 372.
    auto comando = [&](const char *nomeEtichetta, const QString &didascalia, int le, int te, int we,
                       int he, const char *nome, const QString &testo, int lb, int tb) {
        auto *l = new QLabel(didascalia, this);
        l->setObjectName(QString::fromLatin1(nomeEtichetta));
        l->setFont(grassetto);
        PosizionaTwips(l, le, te, we, he);
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFont(grassetto);
        // Without autoDefault, Return in the dialog does not press this button.
        b->setAutoDefault(false);
        PosizionaTwips(b, lb + spostamento, tb, 1692, 372);
        return std::pair{l, b};
    };
    const auto [label1, command1] = comando("Label1", QStringLiteral(" ELABORA"), 5520, 4500, 1212,
                                            252, "Command1", QStringLiteral("ELABORA"), 5160, 4440);
    const auto [label5, command3] =
        comando("Label5", QStringLiteral("PRONOSTICO"), 5400, 4980, 1332, 252, "Command3",
                QStringLiteral("PRONOSTICO"), 5160, 4920);
    const auto [label2, command2] = comando("Label2", QStringLiteral(" OK"), 7920, 4740, 612, 252,
                                            "Command2", QStringLiteral("OK"), 7320, 4680);
    // ELABORA passes the wheel number, list position plus one, so the last entry passes
    // TutteLeRuote.
    connect(command1, &QPushButton::clicked, this,
            [this] { Elabora(combo1_->currentIndex() + 1); });
    // OK goes through done, because reject and the close event are both disabled.
    connect(command2, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(command3, &QPushButton::clicked, this, &FinestraAmbi::Pronostico);

    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label1, {command1});
    comparsa->AlPassaggio(label2, {command2});
    comparsa->AlPassaggio(label5, {command3});
    comparsa->AlPassaggio(this, {}, {command1, command2, command3});
    comparsa->AlPassaggio(griglia_, {}, {command1, command2});
    comparsa->AlPassaggio(command1, {}, {command2});
    comparsa->AlPassaggio(command2, {}, {command1});
    comparsa->AlPassaggio(command3, {}, {command1, command2});

    auto *statusBar1 = new QStatusBar(this);
    statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1->setSizeGripEnabled(false);
    PosizionaTwips(statusBar1, 0, 5430, 9285, 495);
    stato_ = new QLabel(statusBar1);
    stato_->setObjectName(QStringLiteral("Pannello1"));
    stato_->setTextFormat(Qt::PlainText);
    statusBar1->addWidget(stato_, 1);
    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setTextVisible(false);
    PosizionaTwips(progressBar1_, 3120, 5520, 6132, 372);
}

void FinestraAmbi::Form_Load() {
    // Resets the pair table so the counts of an earlier load do not carry over.
    tabella_ = TabellaCoppie();
    try {
        // The copy is taken once per load; later changes to the archive stay unseen until the
        // window loads again.
        estrazioni_ = ArchivioDb::Estrazioni();
    } catch (const ErroreDatabase &) {
        // Without the archive the copy is empty; ELABORA says that nothing can be counted.
        estrazioni_.clear();
    }
    // The box and its bound come from the window's own copy, so no count can pass it.
    label4_->setText(QStringLiteral("su ") + ConSegno(EstrazioniInCopia()));
    // N starts as every draw in the copy.
    text1_->setText(QString::number(EstrazioniInCopia()));
    progressBar1_->setValue(0);
    combo1_->setCurrentIndex(0);
}

int FinestraAmbi::PosizioneRuota() const {
    return combo1_->currentIndex();
}

QString FinestraAmbi::TestoEstrazioni() const {
    return text1_->text();
}

bool FinestraAmbi::eventFilter(QObject *oggetto, QEvent *evento) {
    // Runs the range check on every focus loss of the box, then lets normal handling go on; the
    // event is never consumed.
    if (oggetto == text1_ && evento->type() == QEvent::FocusOut) Text1_LostFocus();
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraAmbi::closeEvent(QCloseEvent *evento) {
    // No close box; Alt+F4 must not close the window either.
    evento->ignore();
}

void FinestraAmbi::ScriviStato(const QString &testo) {
    stato_->setText(testo);
}

void FinestraAmbi::Text1_LostFocus() {
    const double n = NumeroIniziale(text1_->text().toStdString());
    // Values below 1 or above the copy's size snap back to the size: with 500 draws, 0 or 700
    // becomes 500.
    if (n < 1 || n > static_cast<double>(EstrazioniInCopia()))
        text1_->setText(QString::number(EstrazioniInCopia()));
}

void FinestraAmbi::Elabora(int citta) {
    // The box's own check has run when the focus left it; a click that took no focus gets
    // the same check here.
    Text1_LostFocus();
    // An empty copy stops here, before any count or progress update.
    if (estrazioni_.empty()) {
        MsgBox::Mostra(tipo_ == Tipo::Ritardi
                           ? QStringLiteral("L'archivio non contiene estrazioni: impossibile "
                                            "calcolare i ritardi degli ambi.")
                           : QStringLiteral("L'archivio non contiene estrazioni: impossibile "
                                            "calcolare le frequenze degli ambi."),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok,
                       this);
        return;
    }
    // A fractional N counts its whole part.
    const double valore = NumeroIniziale(text1_->text().toStdString());
    // Clamped to 0..copy size, then floored: with 500 draws, 12.7 gives 12 and 900 gives 500.
    const auto n = static_cast<std::int64_t>(
        std::floor(std::clamp(valore, 0.0, static_cast<double>(EstrazioniInCopia()))));
    // Starts at wheel 1 for the all-wheels choice, otherwise at the chosen wheel.
    int w = citta == TutteLeRuote ? 1 : citta;
    for (;;) {
        ScriviStato(QStringLiteral("Calcolo in corso su ") + NomeRuota(w) + QStringLiteral("..."));
        // A maximum of at least 1 keeps the bar determinate when N is 0, since Qt draws a 0..0
        // range as busy.
        progressBar1_->setMaximum(static_cast<int>(std::max<std::int64_t>(n, 1)));
        if (tipo_ == Tipo::Ritardi)
            CalcolaRitardiAmbi(tabella_, estrazioni_, w, n);
        else
            CalcolaFrequenzeAmbi(tabella_, estrazioni_, w, n);
        // The bar is filled only after the count returns; nothing advances it while counting.
        progressBar1_->setValue(progressBar1_->maximum());
        Riordina(w);
        // With the all-wheels entry chosen the loop runs wheels 1 to 10 and then stops, so wheel
        // 11 is not computed in that run.
        if (combo1_->currentIndex() == TutteLeRuote - 1 && w < 10) {
            ++w;
            continue;
        }
        break;
    }
}

void FinestraAmbi::Riordina(int citta) {
    // The wait cursor covers only the sort and the model update; no events are processed in
    // between.
    setCursor(Qt::WaitCursor);
    ScriviStato(QStringLiteral("Riordine in corso..."));
    // Option1 checked asks for order by value, otherwise pair order.
    modello_->ScriviColonna(citta, OrdineCoppie(tabella_, citta, option1_->isChecked()));
    unsetCursor();
    ScriviStato(QStringLiteral("Elaborazione conclusa."));
    // Empties the bar after every listing, including re-sorts from the radio buttons.
    progressBar1_->setValue(0);
}

// For the all-wheels choice the delay window re-sorts all 11 columns and the frequency window 10.
void FinestraAmbi::Option1_Click() {
    griglia_->setToolTip(tipo_ == Tipo::Ritardi
                             ? QStringLiteral("Gli ambi più ritardatari sono posti all'inizio "
                                              "dell'elenco")
                             : QStringLiteral("Gli ambi più frequenti sono posti all'inizio "
                                              "dell'elenco"));
    // The frequencies re-sort the ten columns a "Tutte le ruote" run computes.
    RiordinaColonneCalcolate(tipo_ == Tipo::Ritardi ? 11 : 10);
}

void FinestraAmbi::Option2_Click() {
    griglia_->setToolTip(QStringLiteral("Gli ambi sono ordinati in modo progressivo ascendente"));
    RiordinaColonneCalcolate(11);
}

// Re-sorts only what has been listed: for the all-wheels choice every one of the first
// colonneTutte columns must be listed or nothing is re-sorted, so a delay window whose wheel 11
// was never listed re-sorts nothing; otherwise only the chosen wheel's column, if listed.
void FinestraAmbi::RiordinaColonneCalcolate(int colonneTutte) {
    const int p = combo1_->currentIndex();
    if (p == TutteLeRuote - 1) {
        for (int c = 0; c < colonneTutte; ++c)
            if (!modello_->ColonnaScritta(c)) return;
        for (int w = 1; w <= colonneTutte; ++w)
            Riordina(w);
    } else if (modello_->ColonnaScritta(p)) {
        // List position p is wheel p + 1.
        Riordina(p + 1);
    }
}

void FinestraAmbi::Combo1_Click() {
    // Choosing Nazionale lists the pairs in pair order.
    if (combo1_->currentIndex() == NumeroRuote - 1 && !option2_->isChecked()) {
        option2_->setChecked(true);
        Option2_Click();
    }
}

void FinestraAmbi::Pronostico() {
    Text1_LostFocus();
    const int p = combo1_->currentIndex();
    // "Tutte le ruote" reads row 2 of the Bari column, so it counts as computed with Bari.
    const bool calcolata =
        p == TutteLeRuote - 1 ? !modello_->Cella(2, 0).isEmpty() : !modello_->Cella(1, p).isEmpty();
    if (!calcolata) {
        MsgBox::Mostra(QStringLiteral("Effettuare un'elaborazione sulla ruota scelta prima di "
                                      "ottenere un pronostico."),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
        return;
    }
    // Form26 gets this window by reference and reads it while it runs modally.
    Form26 form26(*this);
    form26.exec();
}
