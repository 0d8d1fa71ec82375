/*
 * Runs the percentage calculation for the system and shows its results. ImpostaCorsa hands over a
 * run whose evaluator goes through passes of decreasing size. Attivazione starts Timer1 when
 * nothing has been computed yet, the system is not new and a run exists. Each tick advances the
 * evaluator for about 30 ms. At the end of a pass, ChiudiPassata writes into the shared
 * Percentuali() and the cells are refreshed; the next pass is one size smaller, until size 2 ends
 * the run in Completa. ESC goes through TastoPremuto, and Abbandona clears the shared results and
 * deletes the window.
 */
#include "Form8.h"

#include "FinestrePercentuali.h"
#include "checking/TestiPercentuali.h"
#include "platform/Clessidra.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <new>

namespace {
// This title is shown while the run is going; Completa replaces it with "RESA DEL SISTEMA".
const QString TitoloCorsa = QStringLiteral("CALCOLO PERCENTUALI IN CORSO...") +
                            QString(25, QLatin1Char(' ')) + QStringLiteral("ESC per interrompere");
constexpr std::chrono::milliseconds Fetta(30);
// Each Avanza call gets this much work, and the clock is checked between calls, so a slice can go
// past Fetta by at most one call.
constexpr std::int64_t LavoroPerControllo = 4096;

// A function-local static, shared by all windows: while it is true, Attivazione sets InCorso but
// does not start the timer.
bool &AvvioSospeso() {
    static bool sospeso = false;
    return sospeso;
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Asks a yes/no question, so the answer is always Si or No.
MsgBox::Risposta Chiedi(const QString &testo, QWidget *genitore) {
    return MsgBox::Mostra(testo, QStringLiteral("RICHIESTA"), MsgBox::Icona::Domanda,
                          MsgBox::Pulsanti::SiNo, genitore);
}
} // namespace

Form8::Form8(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(TitoloCorsa);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsInPixel(7260), TwipsInPixel(5685));

    auto etichetta = [this](const char *nome, const QString &testo, QRect dove) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(dove);
        return l;
    };
    QLabel *label4 = etichetta("Label4", QStringLiteral("TIPO DI VINCITA"),
                               RettangoloTwips(120, 120, 1935, 255));
    label4->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    const std::array<const char *, 4> intestazioni{"Label5", "Label6", "Label8", "Label10"};
    const std::array<int, 4> x{2160, 3360, 4560, 5760};
    for (std::size_t c = 0; c < 4; ++c) {
        // Header c reads "Con 5 − c numeri": c = 0 gives 5 at x 2160, c = 3 gives 2 at x 5760.
        QLabel *l = etichetta(intestazioni[c], QStringLiteral("Con %1 numeri").arg(5 - c),
                              RettangoloTwips(x[c], 120, 1095, 255));
        l->setAlignment(Qt::AlignCenter);
    }
    const std::array<const char *, 4> nomiRighe{"cinquine", "quaterne", "terni", "ambi"};
    const std::array<QString, 4> testiRighe{
        QStringLiteral("1 Cinquina/e al"), QStringLiteral("1 Quaterna/e al"),
        QStringLiteral("2 Terno/i al"), QStringLiteral("4 Ambo/i al")};
    const std::array<const char *, 4> nomiCelle{"Perc5", "Perc4", "Perc3", "Perc2"};
    // Row r sits at y = 600 + 600r, so Cinquine are at 600 and Ambi at 2400. Cell m goes to column
    // x[5 − m], below the header for m numbers, and is stored as celle_[r][m] for m from 2 to 5,
    // named like Perc5_2.
    for (std::size_t r = 0; r < 4; ++r) {
        const int y = 600 + 600 * static_cast<int>(r);
        righe_[r] = etichetta(nomiRighe[r], testiRighe[r], RettangoloTwips(120, y, 1935, 375));
        for (int m = 2; m <= 5; ++m) {
            QLabel *cella =
                etichetta("", QStringLiteral("-"),
                          RettangoloTwips(x[static_cast<std::size_t>(5 - m)], y, 1095, 375));
            cella->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nomiCelle[r])).arg(m));
            cella->setAlignment(Qt::AlignCenter);
            celle_[r][static_cast<std::size_t>(m)] = cella;
        }
    }
    etichetta("Label1", QStringLiteral("I valori sono espressi in %"),
              RettangoloTwips(120, 3000, 4000, 255));
    etichetta("Label7", QStringLiteral("Garanzia minima:"), RettangoloTwips(120, 3480, 1935, 375));
    // The text "nessuna" is only a starting text; MostraRisultati at the end of the constructor
    // replaces it with the shared results.
    GaranziaMin_ =
        etichetta("GaranziaMin", QStringLiteral("nessuna"), RettangoloTwips(2160, 3480, 4695, 375));
    etichetta("Label2", QStringLiteral("Garanzia massima:"), RettangoloTwips(120, 3960, 1935, 375));
    GaranziaMax_ =
        etichetta("GaranziaMax", QStringLiteral("nessuna"), RettangoloTwips(2160, 3960, 4695, 375));
    for (QLabel *g : {GaranziaMin_, GaranziaMax_})
        g->setFrameShape(QFrame::Box);

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setGeometry(RettangoloTwips(120, 4560, 6735, 255));
    ProgressBar1_->setRange(0, 0);
    ProgressBar1_->setValue(0);
    ProgressBar1_->setTextVisible(false);

    Command1_ = new QPushButton(QStringLiteral("OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(RettangoloTwips(2880, 4980, 1335, 495));
    Command1_->setAutoDefault(false);
    Command1_->hide();
    // The label covers the same rectangle as the hidden OK; its mouse moves, caught in
    // eventFilter, bring OK up.
    Label24_ =
        etichetta("Label24", QStringLiteral("   OK"), RettangoloTwips(2880, 4980, 1335, 495));
    Label24_->setMouseTracking(true);
    Label24_->installEventFilter(this);
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(this, {}, {Command1_});
    comparsa->AlPassaggio(findChild<QLabel *>(QStringLiteral("Label8")), {}, {Command1_});
    // OK only hides, so the results and the flags in Area stay set.
    connect(Command1_, &QPushButton::clicked, this, [this] { hide(); });

    // The key box lies just beyond the right edge: it holds the focus and takes every key.
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(RettangoloTwips(7260, 0, 60, 144));
    Text1_->installEventFilter(this);
    // Focusing the dialog puts the focus on Text1, whose keys eventFilter takes.
    setFocusProxy(Text1_);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // A precise 1 ms timer starts the next slice almost at once after each tick.
    Timer1_->setInterval(1);
    Timer1_->setTimerType(Qt::PreciseTimer);
    connect(Timer1_, &QTimer::timeout, this, &Form8::Timer1_Timer);

    // The cells show whatever the shared results already hold, so results from an earlier window
    // appear right away.
    MostraRisultati();
    if (QScreen *schermo = QApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

Form8::~Form8() = default;

void Form8::SospendiAvvioPerTest(bool sospeso) {
    AvvioSospeso() = sospeso;
}

// Stopping the timer before dropping the run means no tick can reach a null evaluator. Resetting
// the flag and the shared results makes the next window compute again.
void Form8::Form_Unload() {
    Timer1_->stop();
    corsa_.reset();
    Area().bPercentualiCalcolate = false;
    Percentuali() = RisultatiPercentuali{};
}

// The bar's range is the current pass's outcomes; with no run it is 0..0, which QProgressBar shows
// as busy.
void Form8::ImpostaCorsa(std::unique_ptr<CorsaPercentuali> corsa) {
    corsa_ = std::move(corsa);
    const std::int64_t esiti = corsa_ ? corsa_->valutatore->EsitiPassata() : 0;
    ProgressBar1_->setRange(0, static_cast<int>(esiti));
    ProgressBar1_->setValue(0);
}

// The rows follow the constructor's order, Perc5 first and Perc2 last, with only columns 2 to 5
// filled.
void Form8::MostraRisultati() {
    const RisultatiPercentuali &r = Percentuali();
    const std::array<const RisultatiPercentuali::Celle *, 4> celle{&r.Perc5, &r.Perc4, &r.Perc3,
                                                                   &r.Perc2};
    for (std::size_t riga = 0; riga < 4; ++riga)
        for (std::size_t m = 2; m <= 5; ++m)
            celle_[riga][m]->setText(Q((*celle[riga])[m]));
    GaranziaMin_->setText(Q(r.GaranziaMin));
    GaranziaMax_->setText(Q(r.GaranziaMax));
}

void Form8::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) Attivazione();
    Text1_->setFocus();
}

// Each activation sets the row captions without the counts the constructor gave them. If results
// already exist, the bar is not made visible again. Without a run, or with a new system, the state
// becomes NonAvviata and nothing starts.
void Form8::Attivazione() {
    const std::array<QString, 4> testi{QStringLiteral("Cinquina/e al"),
                                       QStringLiteral("Quaterna/e al"),
                                       QStringLiteral("Terno/i al"), QStringLiteral("Ambo/i al")};
    for (std::size_t r = 0; r < 4; ++r)
        righe_[r]->setText(testi[r]);
    if (Area().bPercentualiCalcolate) return;
    ProgressBar1_->setVisible(true);
    if (!Area().bSistemaNuovo && corsa_) {
        stato_ = Stato::InCorso;
        if (!AvvioSospeso()) Timer1_->start();
    } else {
        stato_ = Stato::NonAvviata;
    }
}

// Finita is checked before the loop, so a pass with no work left goes straight to the end
// handling. Area's nEsitiValutati follows the evaluator after every tick.
void Form8::Timer1_Timer() {
    if (!corsa_) {
        Timer1_->stop();
        return;
    }
    ValutatorePercentuali &v = *corsa_->valutatore;
    // About 30 ms of work per tick; the results do not depend on where a tick ends.
    const auto inizio = std::chrono::steady_clock::now();
    bool finita = v.Finita();
    while (!finita && std::chrono::steady_clock::now() - inizio < Fetta)
        finita = v.Avanza(LavoroPerControllo);
    ProgressBar1_->setValue(static_cast<int>(v.Valutati()));
    Area().nEsitiValutati = v.Valutati();
    if (!finita) return;
    if (v.Valutati() == 0) {
        // No outcome in this pass: the run waits for ESC or the close box.
        Timer1_->stop();
        // In the Ferma state, ESC is handled by the path for a running run in TastoPremuto.
        stato_ = Stato::Ferma;
        MsgBox::Mostra(
            QStringLiteral("Parametri errati, impossibile stabilire le percentuali di vincita."),
            QString(), MsgBox::Icona::Nessuna, MsgBox::Pulsanti::Ok, this);
        return;
    }
    // A pass of size n fills the results for n and, unless n is 2, starts n − 1: a run from 5
    // makes passes 5, 4, 3 and 2.
    ChiudiPassata(Percentuali(), v.Conteggi(), corsa_->k, v.Dimensione());
    MostraRisultati();
    if (v.Dimensione() <= 2)
        Completa();
    else
        ProssimaDimensione();
}

// The new size is published in Area before the pass begins. On success the timer keeps its state;
// a false result means the window has already been abandoned, so callers must not restart the
// timer.
bool Form8::ProssimaDimensione() {
    ValutatorePercentuali &v = *corsa_->valutatore;
    const int m = v.Dimensione() - 1;
    Area().nNumeriCombinazione = m;
    try {
        Clessidra clessidra;
        v.IniziaPassata(m);
    } catch (const std::bad_alloc &) {
        Timer1_->stop();
        MsgBox::Mostra(QStringLiteral("Memoria insufficiente per elaborare le giocate integrali!"),
                       QStringLiteral("Attenzione"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
        Abbandona();
        return false;
    }
    ProgressBar1_->setRange(0, static_cast<int>(v.EsitiPassata()));
    ProgressBar1_->setValue(0);
    return true;
}

// The window marks the results as computed and the system as not new, so later activations return
// early and the bar stays hidden, which makes OK available.
void Form8::Completa() {
    Timer1_->stop();
    corsa_.reset();
    ProgressBar1_->setValue(0);
    ProgressBar1_->hide();
    Area().bPercentualiCalcolate = true;
    Area().bSistemaNuovo = false;
    setWindowTitle(QStringLiteral("RESA DEL SISTEMA"));
    stato_ = Stato::Completa;
}

// scaricata_ makes a second call do nothing. Form_Unload runs before the registry slot is cleared;
// deletion is postponed to the event loop.
void Form8::Abbandona() {
    if (scaricata_) return;
    scaricata_ = true;
    Form_Unload();
    if (Finestre::Istanza<Form8>() == this) Finestre::Istanza<Form8>().clear();
    hide();
    deleteLater();
}

// Keys for Text1 never reach the box. ShortcutOverride is accepted so that shortcuts do not take
// the key first and the KeyPress still arrives. Input-method text is dropped.
bool Form8::eventFilter(QObject *oggetto, QEvent *evento) {
    if (oggetto == Text1_) {
        if (evento->type() == QEvent::KeyPress) {
            TastoPremuto(static_cast<QKeyEvent *>(evento)->key());
            return true; // every key is consumed
        }
        if (evento->type() == QEvent::ShortcutOverride) {
            evento->accept();
            return true;
        }
        if (evento->type() == QEvent::InputMethod) return true;
    } else if (oggetto == Label24_ && evento->type() == QEvent::MouseMove) {
        // OK is offered only once the run is complete.
        if (!ProgressBar1_->isVisible()) {
            Command1_->show();
            Command1_->raise();
        }
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Keys that reach the dialog itself follow the same path as those caught on Text1.
void Form8::keyPressEvent(QKeyEvent *e) {
    TastoPremuto(e->key());
}

// Completa and NonAvviata need one Yes to abandon. During a run, the timer is stopped while the
// question is open, and No resumes it. After a Yes, if the current size is over 2, a second No
// skips only this size by starting the next smaller one. Otherwise the run is abandoned.
void Form8::TastoPremuto(int tasto) {
    // Other keys leave the run alone.
    if (tasto != Qt::Key_Escape) return;
    const QString corrente = QStringLiteral("Annullare l'elaborazione corrente?");
    if (stato_ == Stato::Completa) {
        if (Chiedi(corrente, this) == MsgBox::Risposta::Si) Abbandona();
        return;
    }
    if (stato_ == Stato::NonAvviata) {
        // A run the activation did not start is not started by ESC either.
        if (Chiedi(corrente, this) == MsgBox::Risposta::Si) Abbandona();
        return;
    }
    Timer1_->stop();
    if (Chiedi(corrente, this) == MsgBox::Risposta::No) {
        stato_ = Stato::InCorso;
        Timer1_->start();
        return;
    }
    if (corsa_ && corsa_->valutatore->Dimensione() > 2 &&
        Chiedi(QStringLiteral("Annullare anche le altre elaborazioni?"), this) ==
            MsgBox::Risposta::No) {
        // The size is skipped: its cells keep what they had.
        if (!ProssimaDimensione()) return;
        stato_ = Stato::InCorso;
        Timer1_->start();
        return;
    }
    Abbandona();
}

// The close box is always accepted; Abbandona does the unloading, and repeated closes are ignored
// because of scaricata_.
void Form8::closeEvent(QCloseEvent *e) {
    // The close box abandons a run (or drops the results) and unloads the window.
    e->accept();
    Abbandona();
}
