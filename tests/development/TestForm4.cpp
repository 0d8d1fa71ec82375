/*
 * Exercises Form4, the progress window of a conditioned development. Tests post key presses to its
 * Text3 box, then run a real SviluppaCondizionato over the numbers 1..n with a filter that keeps
 * every column, reporting to Form4 through ProgressoForm4. A posted Escape is handled only when
 * events are processed, during the run or in an explicit processEvents; the MsgBox answer queued
 * beforehand then decides whether the run stops. Results are read from the enumeration state, the
 * window's fields, the Form1 panel and whether Finestre still has Form4 loaded.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "development/SviluppoCondizionato.h"
#include "development/qt/Form4.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// postEvent queues the press instead of delivering it, so it reaches Text3 only when the event
// loop next runs; Qt takes the event object and deletes it.
void Tasto(Form4 *f, int tasto, const QString &testo = QString()) {
    QCoreApplication::postEvent(Trova<QLineEdit>(f, "Text3"),
                                new QKeyEvent(QEvent::KeyPress, tasto, Qt::NoModifier, testo));
}
// A development of 1..n in columns of k, every column passing, with Form4 as its progress.
EsitoSviluppo Sviluppa(Form4 *f, int n, int k, StatoEnumerazione &s) {
    // p[0] is a filler so the numbers sit at indices 1..n, e.g. {0, 1, 2, ..., 8} for n 8.
    std::vector<std::uint8_t> p{0};
    for (int i = 1; i <= n; ++i)
        p.push_back(static_cast<std::uint8_t>(i));
    ProgressoForm4 progresso(f);
    return SviluppaCondizionato(
        p.data(), n, k, s, [](const StatoEnumerazione &) { return EsitoFiltro::Memorizzata; },
        progresso);
}
} // namespace

class TestForm4 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        // Form1 is loaded before each test since its panel and its Timer4 are read below.
        Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    void aspettoIniziale() {
        Form4 *f = Finestre::Prendi<Form4>();
        QCOMPARE(Trova<QLabel>(f, "Label1")->text(), QString("Sviluppo in corso..."));
        QCOMPARE(Trova<QLabel>(f, "Label2")->text(), QString("Combinazioni ok:"));
        QCOMPARE(Trova<QLabel>(f, "Label3")->text(), QString("Combinazioni esaminate:"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QString("ESC per interrompere"));
        QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QString("0"));
        QCOMPARE(Trova<QLineEdit>(f, "Text2")->text(), QString("0"));
        QCOMPARE(Trova<QProgressBar>(f, "ProgressBar1")->value(), 0);
    }

    void barraConMassimiGrandi() {
        Form4 *f = Finestre::Prendi<Form4>();
        auto *barra = Trova<QProgressBar>(f, "ProgressBar1");
        f->ImpostaMinimo(0);
        // A maximum far beyond the range of an int still gives a bar scaled to its own maximum: a
        // quarter of the value fills a quarter of the bar.
        f->ImpostaMassimo(5720645481903.0);
        f->ImpostaValore(5720645481903.0 / 4);
        QCOMPARE(barra->value(), barra->maximum() / 4);
        // Fractional limits work too: 0.25 of 0.5 fills half the bar.
        f->ImpostaMassimo(0.5);
        f->ImpostaValore(0.25);
        QCOMPARE(barra->value(), barra->maximum() / 2);
        f->ImpostaValore(7); // beyond the maximum: a full bar
        QCOMPARE(barra->value(), barra->maximum());
    }

    void escNoContinua() {
        Form4 *f = Finestre::Prendi<Form4>();
        f->show();
        // The answer is queued before the Escape, so the question raised during the run takes No
        // at once.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Tasto(f, Qt::Key_Escape);
        StatoEnumerazione s;
        const EsitoSviluppo e = Sviluppa(f, 8, 3, s);
        QCOMPARE(int(e.fine), int(FineSviluppo::Completato));
        // No lets the run finish: C(8, 3) = 56 columns examined, and since the filter keeps all of
        // them Text1 and Text2 both show 56.
        QCOMPARE(s.nEsaminate, std::int64_t(56));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Annullare l'elaborazione?"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("RICHIESTA"));
        QCOMPARE(int(MsgBox::Mostrati()[0].icona), int(MsgBox::Icona::Domanda));
        QCOMPARE(int(MsgBox::Mostrati()[0].pulsanti), int(MsgBox::Pulsanti::SiNo));
        // Answering No keeps the window loaded.
        QVERIFY(Finestre::Caricata<Form4>());
        QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QString("56"));
        QCOMPARE(Trova<QLineEdit>(f, "Text2")->text(), QString("56"));
    }

    void escSiFerma() {
        Form4 *f = Finestre::Prendi<Form4>();
        f->show();
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        Tasto(f, Qt::Key_Escape);
        Area().nCondizionate = 4; // what the filter has stored so far
        StatoEnumerazione s;
        const EsitoSviluppo e = Sviluppa(f, 8, 3, s);
        QCOMPARE(int(e.fine), int(FineSviluppo::Interrotto));
        QCOMPARE(s.nEsaminate, std::int64_t(6)); // (1,2,3)..(1,2,8), then the first check
        // Yes unloads the window, and the main window's first panel shows the stored count set
        // above.
        QVERIFY(!Finestre::Caricata<Form4>());
        QCOMPARE(Finestre::Prendi<Form1>()->Pannello(1), QString("CONDIZIONATE: 4"));
    }

    void altriTastiIgnorati() {
        Form4 *f = Finestre::Prendi<Form4>();
        f->show();
        Tasto(f, Qt::Key_A, "a");
        Tasto(f, Qt::Key_Return, "\r");
        StatoEnumerazione s;
        // C(7, 2) = 21 columns run to the end with a letter and Return pending: neither raises a
        // question, and neither is typed into Text3.
        const EsitoSviluppo e = Sviluppa(f, 7, 2, s);
        QCOMPARE(int(e.fine), int(FineSviluppo::Completato));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(Trova<QLineEdit>(f, "Text3")->text(), QString());
        f->close(); // no close box: only code closes it
        QVERIFY(f->isVisible());
    }

    void timerInPausaDuranteLaDomanda() {
        QTimer &timer4 = *Finestre::Prendi<Form1>()->Timer4();
        // A one-minute interval keeps the timer from firing during the test; only its active state
        // matters.
        timer4.setInterval(60000);
        Form4 *f = Finestre::Prendi<Form4>();
        f->show();
        timer4.start();
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Tasto(f, Qt::Key_Escape);
        // processEvents delivers the queued Escape, and the question is asked right away, with no
        // development running.
        QCoreApplication::processEvents();
        QVERIFY(timer4.isActive()); // No resumes it
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        Tasto(f, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!timer4.isActive()); // Yes leaves it stopped
        QVERIFY(!Finestre::Caricata<Form4>());
    }

    void fuocoSullaCasellaTasti() {
        Form4 *f = Finestre::Prendi<Form4>();
        f->show();
        f->activateWindow();
        // Focus only settles once the window is active; without this wait focusWidget could be
        // another widget or null.
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Focus given to either counter box moves to Text3, so typed keys always land there.
        Trova<QLineEdit>(f, "Text1")->setFocus();
        QCOMPARE(QApplication::focusWidget(), Trova<QLineEdit>(f, "Text3"));
        Trova<QLineEdit>(f, "Text2")->setFocus();
        QCOMPARE(QApplication::focusWidget(), Trova<QLineEdit>(f, "Text3"));
    }
};

BRENNAR_TEST(TestForm4);
#include "TestForm4.moc"
