/*
 * Tests the two pair-statistics windows, Form25 (delays of each pair of numbers) and Form27
 * (frequencies of each pair), against the six-draw archive described below, driving them only
 * through their named child widgets. Each slot starts from a reset program with the statistics
 * opened, then opens a window, sets N and the wheel, presses the compute button and reads grid
 * cells as text such as " 1  10   R.= 6". Results are checked per wheel column, after re-sorting,
 * after the archive changes and when the window is reached from the archive window.
 */
#include "support/RegistroTest.h"

#include "SupportoAmbi.h"
#include "archive/qt/Form3.h"
#include "statistics/qt/FinestraAmbi.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "statistics/qt/Form26.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Gioco.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The six draws of ArchivioPiccolo on Bari, oldest first:
//   1: 1 2 3 4 5   2: 1 6 7 8 9   3: 2 6 10 11 12   4: 7 13 14 15 16   5: 1 17 18 19 20
//   6: 7 21 22 23 24
// The other city wheels hold 86..90 in every draw; Nazionale begins with draw 4.
namespace {
// Takes a 1-based row, as the grid is read on screen, and converts it to the 0-based model row.
// The column is the wheel column: 0 is Bari and 10 is Nazionale.
QString Cella(const FinestraAmbi *f, int riga, int colonna) {
    return Trova<QTableView>(f, "MSFlexGrid1")->model()->index(riga - 1, colonna).data().toString();
}

QString Stato(const FinestraAmbi *f) {
    return Trova<QLabel>(f, "Pannello1")->text();
}

// Types N and moves the focus on, as a click on another control does.
void ImpostaN(FinestraAmbi *f, const QString &n) {
    Digita(f, "Text1", n);
    // Moving the focus is what triggers the box's validation, so the corrected N can be read back
    // right after typing.
    Trova<QWidget>(f, "Combo1")->setFocus(Qt::MouseFocusReason);
}

// Combo index of "Tutte le ruote". The combo holds the eleven wheels at 0..10 and this entry last,
// which gives the count of 12.
constexpr int Tutte = 11;
// Used both as a combo index and as a grid column index.
constexpr int Nazionale = 10;
} // namespace

class TestFinestreAmbi : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() { PreparaAmbienteFinestre(cartella_.path()); }
    void init() {
        AzzeraProgramma();
        ApriStatistiche();
    }
    void cleanup() { AzzeraProgramma(); }

    // Initial state of each window on load. N starts at the number of draws held (6), and the grid
    // has one row per pair of 1..90, 90 * 89 / 2 = 4005, with eleven wheel columns that stay empty
    // until computed.
    void caricamento() {
        Form25 *f = Apri<Form25>();
        QCOMPARE(f->windowTitle(), QString("AMBI RITARDATARI"));
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QString("6"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QString("su  6"));
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentText(), QString("Bari"));
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->count(), 12);
        QVERIFY(Trova<QRadioButton>(f, "Option1")->isChecked());
        QTableView *g = Trova<QTableView>(f, "MSFlexGrid1");
        QCOMPARE(g->model()->rowCount(), 4005);
        QCOMPARE(g->model()->columnCount(), 11);
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QString("BARI"));
        QCOMPARE(g->model()->headerData(10, Qt::Horizontal).toString(), QString("NAZIONALE"));
        QCOMPARE(Cella(f, 1, 0), QString());
        // Esc does not close it.
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->isVisible());

        Form27 *g27 = Apri<Form27>();
        QCOMPARE(g27->windowTitle(), QString("FREQUENZE AMBI"));
        QCOMPARE(Trova<QRadioButton>(g27, "Option1")->text(), QString("Frequenze"));
        QCOMPARE(Trova<QLabel>(g27, "Label3")->text(), QString("Ultime estrazioni considerate"));
        QCOMPARE(Trova<QTableView>(g27, "MSFlexGrid1")->toolTip(),
                 QString("Gli ambi più frequenti sono posti all'inizio dell'elenco"));
    }

    // On Bari the six never-together pairs come first. (1,2)..(1,5) share draw 1 and (1,6)..(1,9)
    // share draw 2, so the first pair never drawn together in pair order is (1,10). The last ten
    // rows, 3996..4005, are the ten pairs of draw 6, whose delay is 0.
    void ritardiEOrdini() {
        Form25 *f = Apri<Form25>();
        Clicca(f, "Command1");
        QCOMPARE(Stato(f), QString("Elaborazione conclusa."));
        // By delay: 6 (never together) first in pair order; (1,2)..(1,9) came out.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  10   R.= 6"));
        QCOMPARE(Cella(f, 3996, 0), QString(" 7  21   R.= 0")); // the ten 0s last
        QCOMPARE(Cella(f, 4005, 0), QString(" 23  24   R.= 0"));
        QCOMPARE(Cella(f, 1, 1), QString()); // Cagliari not computed
        Clicca(f, "Option2");
        QCOMPARE(Trova<QTableView>(f, "MSFlexGrid1")->toolTip(),
                 QString("Gli ambi sono ordinati in modo progressivo ascendente"));
        // In pair order, (1,2) was last together in draw 1, five draws before the end, and (1,6)
        // in draw 2, so their delays are 5 and 4.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  2   R.= 5"));
        QCOMPARE(Cella(f, 5, 0), QString(" 1  6   R.= 4"));
        QCOMPARE(Cella(f, 4005, 0), QString(" 89  90   R.= 6"));

        // N = 1: only the oldest draw; its ten pairs at 0, listed last.
        ImpostaN(f, "1");
        Clicca(f, "Option1");
        Clicca(f, "Command1");
        // With N = 1 only draw 1 counts. Its ten pairs have delay 0 and every other pair has delay
        // 1, so (1,6) is the first delay-1 pair after (1,2)..(1,5). Ties keep pair order.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  6   R.= 1"));
        QCOMPARE(Cella(f, 3996, 0), QString(" 1  2   R.= 0"));
        QCOMPARE(Cella(f, 4005, 0), QString(" 4  5   R.= 0"));

        // Cagliari holds 86..90 in every draw.
        ScegliRuota(f, 1);
        ImpostaN(f, "6");
        Clicca(f, "Command1");
        QCOMPARE(Cella(f, 1, 1), QString(" 1  2   R.= 6"));
        QCOMPARE(Cella(f, 4005, 1), QString(" 89  90   R.= 0"));
        // Computing one wheel leaves the other wheel columns as they were.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  6   R.= 1")); // Bari kept
    }

    // Out-of-range or unreadable N falls back to the number of draws, 6. A fraction is left
    // exactly as typed; its effect on the count is checked in frequenze.
    void clampDiN_data() {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("0") << "0"
                           << "6";
        QTest::newRow("empty") << ""
                               << "6";
        QTest::newRow("letters") << "ab"
                                 << "6";
        QTest::newRow("above") << "7"
                               << "6";
        QTest::newRow("negative") << "-1"
                                  << "6";
        QTest::newRow("1") << "1"
                           << "1";
        QTest::newRow("limit") << "6"
                               << "6";
        QTest::newRow("fraction") << "2.5"
                                  << "2.5";
    }
    void clampDiN() {
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        // The same rules are checked on both windows, each brought to the front before typing.
        for (FinestraAmbi *f : {static_cast<FinestraAmbi *>(Finestre::Prendi<Form25>()),
                                static_cast<FinestraAmbi *>(Finestre::Prendi<Form27>())}) {
            Attiva(f);
            ImpostaN(f, digitato);
            QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), atteso);
        }
    }

    // Unlike the delay window, where N = 1 took the oldest draw, frequencies with N = 1 count the
    // latest draw. Its ten pairs (7 21 22 23 24) have F = 1 and come first, so row 11 is the first
    // pair with F = 0.
    void frequenze() {
        Form27 *f = Apri<Form27>();
        ImpostaN(f, "1");
        Clicca(f, "Command1");
        QCOMPARE(Cella(f, 1, 0), QString(" 7  21   F.= 1"));
        QCOMPARE(Cella(f, 10, 0), QString(" 23  24   F.= 1"));
        QCOMPARE(Cella(f, 11, 0), QString(" 1  2   F.= 0"));
        // A fractional N counts its whole part: the latest two draws.
        ImpostaN(f, "2.5");
        Clicca(f, "Command1");
        // Draws 5 and 6 give twenty pairs at F = 1, and (1,17) is the first of them in pair order.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  17   F.= 1"));
        QCOMPARE(Cella(f, 20, 0), QString(" 23  24   F.= 1"));
        QCOMPARE(Cella(f, 21, 0), QString(" 1  2   F.= 0"));
        ScegliRuota(f, 1);
        ImpostaN(f, "6");
        Clicca(f, "Command1");
        QCOMPARE(Cella(f, 1, 1), QString(" 86  87   F.= 6"));
        // Choosing Nazionale changes nothing here.
        ScegliRuota(f, Nazionale);
        // On the delay window the same choice switches to the second option; see tutteLeRuote.
        QVERIFY(Trova<QRadioButton>(f, "Option1")->isChecked());
    }

    // "Tutte le ruote" computes Bari..Venezia; the options re-sort ten columns (frequencies)
    // or eleven (the rest) only when all of them hold text.
    void tutteLeRuote() {
        Form25 *f = Apri<Form25>();
        ScegliRuota(f, Tutte);
        Clicca(f, "Command1");
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), Tutte);
        QCOMPARE(Stato(f), QString("Elaborazione conclusa."));
        // Bari..Venezia are the first ten columns, and each of them must hold its first row.
        for (int c = 0; c < 10; ++c)
            QVERIFY2(!Cella(f, 1, c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(Cella(f, 1, 10), QString());
        Clicca(f, "Option2");
        // The Nazionale column is still empty, so the delay window does not re-sort.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  10   R.= 6")); // still by delay
        // Nazionale selects "Progressione"; computed, its column is in pair order.
        Clicca(f, "Option1");
        ScegliRuota(f, Nazionale);
        QVERIFY(Trova<QRadioButton>(f, "Option2")->isChecked());
        Clicca(f, "Command1");
        // Only the Nazionale column is computed here, and it is in pair order because the second
        // option was switched on.
        QCOMPARE(Cella(f, 1, 10), QString(" 1  2   R.= 2"));
        ScegliRuota(f, Tutte);
        Clicca(f, "Option1");
        // All eleven columns now hold text, so the first option re-sorts every one of them by
        // delay.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  10   R.= 6"));
        QCOMPARE(Cella(f, 1, 10), QString(" 1  6   R.= 6"));
        Clicca(f, "Option2");
        QCOMPARE(Cella(f, 1, 0), QString(" 1  2   R.= 5"));

        Form27 *g = Apri<Form27>();
        ScegliRuota(g, Tutte);
        Clicca(g, "Option2");
        Clicca(g, "Command1");
        // The frequency window's "Tutte" also leaves Nazionale out.
        QCOMPARE(Cella(g, 1, 10), QString());
        QCOMPARE(Cella(g, 1, 1), QString(" 1  2   F.= 0"));
        Clicca(g, "Option1"); // ten columns suffice
        // Cagliari and the other city wheels hold 86..90 in every draw, so (86,87) has F = 6 and
        // rises to the top once sorted.
        QCOMPARE(Cella(g, 1, 1), QString(" 86  87   F.= 6"));
        QCOMPARE(Cella(g, 1, 9), QString(" 86  87   F.= 6"));
        Clicca(g, "Option2"); // needs all eleven
        // The column stays as it was, because the second option would need the Nazionale column
        // too.
        QCOMPARE(Cella(g, 1, 1), QString(" 86  87   F.= 6"));
    }

    // Asking for the forecast before any computation shows a single critical message.
    void pronosticoRifiutato() {
        Form25 *f = Apri<Form25>();
        Clicca(f, "Command3");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("Effettuare un'elaborazione sulla ruota scelta prima di ottenere un "
                         "pronostico."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("ATTENZIONE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
    }

    // The archive grows while the windows stay loaded: they count only their own copy.
    void archivioCresciuto() {
        Form27 *g = Apri<Form27>();
        Form25 *f = Apri<Form25>();
        f->hide();
        g->hide();
        // The extra draw is stored in the archive while both windows are loaded but hidden.
        Estrazione e = Estrazione6({1, 2, 3, 4, 5}, {});
        e.data = std::chrono::year_month_day(std::chrono::year(2026), std::chrono::January,
                                             std::chrono::day(9));
        const std::int32_t aggiunta = ArchivioDb::AggiungiEstrazione(e);
        for (FinestraAmbi *w : {static_cast<FinestraAmbi *>(f), static_cast<FinestraAmbi *>(g)}) {
            w->show();
            Trova<QLineEdit>(w, "Text1")->setText("7");
            Clicca(w, "Command1");
            // The windows still hold their own copy of six draws, so the typed 7 falls back to 6
            // when they compute.
            QCOMPARE(Trova<QLineEdit>(w, "Text1")->text(), QString("6"));
            Clicca(w, "Option2");
        }
        // The results also come from the six-draw copy: (1,2) keeps delay 5, and in the latest
        // draw (1,2) has F = 1.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  2   R.= 5"));
        QCOMPARE(Cella(g, 1, 0), QString(" 1  2   F.= 1"));
        // Unloaded, the delay window reads the archive again.
        f->hide();
        ScaricaRitardiAmbi();
        QVERIFY(!Finestre::Caricata<Form25>());
        f = Apri<Form25>();
        QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QString("7"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QString("su  7"));
        Clicca(f, "Command1");
        // Reloaded, the window holds seven draws, so N and the label become 7, and a
        // never-together pair now has delay 7.
        QCOMPARE(Cella(f, 1, 0), QString(" 1  10   R.= 7"));
        // Removes the added draw, so the archive again holds the six draws.
        ArchivioDb::CancellaEstrazione(aggiunta);
    }

    void archivioVuoto() {
        AzzeraProgramma(); // the archive closed: the window's copy is empty
        Form25 *f = Apri<Form25>();
        // With no draws, N and the caption both read 0, and computing shows a message while the
        // grid stays empty.
        QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QString("0"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QString("su  0"));
        Clicca(f, "Command1");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("L'archivio non contiene estrazioni: impossibile calcolare i ritardi "
                         "degli ambi."));
        QCOMPARE(Cella(f, 1, 0), QString());
    }

    // The three buttons show while the window first appears and hide when the pointer moves over
    // the form. Each label shows its own button: Label5 shows Command3 and Label1 shows Command1.
    // Over the grid only Command1 hides again, while Command3 stays visible.
    void pulsantiAComparsa() {
        Form25 *f = Apri<Form25>();
        for (const char *b : {"Command1", "Command2", "Command3"})
            QVERIFY(Trova<QPushButton>(f, b)->isVisible());
        Muovi(f);
        for (const char *b : {"Command1", "Command2", "Command3"})
            QVERIFY(!Trova<QPushButton>(f, b)->isVisible());
        Muovi(Trova<QWidget>(f, "Label5"));
        QVERIFY(Trova<QPushButton>(f, "Command3")->isVisible());
        Muovi(Trova<QWidget>(f, "Label1"));
        QVERIFY(Trova<QPushButton>(f, "Command1")->isVisible());
        Muovi(Trova<QWidget>(f, "MSFlexGrid1"));
        QVERIFY(!Trova<QPushButton>(f, "Command1")->isVisible());
        QVERIFY(Trova<QPushButton>(f, "Command3")->isVisible());
    }

    // OK hides the window and keeps everything; the archive window's MEMORIZZA unloads it.
    void okNascondeEMemorizzaScarica() {
        Form3 *archivio = Finestre::Prendi<Form3>();
        archivio->show();
        // Each step runs when the archive window's Command6 opens Form25 modally, in order. The
        // first step picks wheel 3, computes and leaves with Command2. The second step finds the
        // same wheel and a filled column 3, which shows that Command2 only hid the window.
        PassiModali<Form25> passi({[](Form25 *f) {
                                       ScegliRuota(f, 3);
                                       Clicca(f, "Command1");
                                       Clicca(f, "Command2");
                                   },
                                   [](Form25 *f) {
                                       QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), 3);
                                       QVERIFY(!Cella(f, 1, 3).isEmpty());
                                       Clicca(f, "Command2");
                                   }});
        Clicca(archivio, "Command6");
        QVERIFY(Finestre::Caricata<Form25>());
        Clicca(archivio, "Command6");
        QVERIFY(passi.Completati());
        // After this button the delay window is no longer loaded.
        Clicca(archivio, "Command5"); // CANCELLA, answered Yes
        QVERIFY(!Finestre::Caricata<Form25>());
    }
};
BRENNAR_TEST(TestFinestreAmbi);
#include "TestFinestreAmbi.moc"
