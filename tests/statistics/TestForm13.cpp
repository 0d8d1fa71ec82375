/*
 * Tests Form13, the window of single-number statistics per wheel, over the same six-draw archive:
 * each number's delay or frequency, shown as bare numbers or with their values. Cells are read
 * through the window's flat cell index, which covers 11 columns per row with the wheel captions in
 * row 0. The checks cover the loaded state, the hover buttons, the switch between "Fino alla" and
 * "Ultime", the limits of N, the maximum-delay message on double-click, and the hand-over to
 * Form14. That hand-over runs through nested modal steps and ends with a forecast written into the
 * shared work area.
 */
#include "support/RegistroTest.h"

#include "SupportoStatistiche.h"
#include "archive/qt/Form3.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form14.h"
#include "workspace/qt/Area.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
Form13 *Finestra() {
    return Finestre::Prendi<Form13>();
}
QString Cella(int riga, int colonna) {
    // Row 0 holds the captions and rows 1..90 the numbers. For example, Cella(1, 4) asks for flat
    // index 15, Milano's first number.
    return Finestra()->Cella(11 * riga + colonna);
}
QLineEdit *Text1() {
    return Trova<QLineEdit>(Finestra(), "Text1");
}
void PerdeFuoco(QWidget *w) {
    // Sends the focus-out straight to the box, so its validation runs without a real focus change.
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}
QTableView *Griglia() {
    return Trova<QTableView>(Finestra(), "MSFlexGrid1");
}
// Double-clicks the grid cell holding `testo` in column `colonna`.
void DoppioClic(int colonna, const QString &testo) {
    QTableView *g = Griglia();
    // Scans the 90 number rows of the given column for a cell whose text matches exactly. The cell
    // is scrolled into view first, because its rectangle is only valid while it is visible, and it
    // is clicked once before the double-click. The test fails if no cell matches.
    for (int r = 0; r < 90; ++r) {
        const QModelIndex i = g->model()->index(r, colonna);
        if (i.data().toString() != testo) continue;
        g->scrollTo(i);
        const QPoint p = g->visualRect(i).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        return;
    }
    QFAIL("cell not found");
}
} // namespace

class TestForm13 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() { PreparaAmbienteFinestre(cartella_.path()); }
    void init() {
        AzzeraProgramma();
        ApriStatistiche();
    }
    void cleanup() { AzzeraProgramma(); }

    // Loaded: delays over the whole archive, bare numbers, N = C.
    void caricamento() {
        // The shared list is filled with 5 beforehand, so the checks below show that loading
        // overwrote it.
        Area().aFrequenze.fill(5);
        Form13 *f = Finestra();
        QCOMPARE(f->windowTitle(), QString("FREQUENZE DEI NUMERI SULLE ESTRAZIONI PRECEDENTI"));
        QCOMPARE(Text1()->text(), QString("6"));
        QCOMPARE(Trova<QLabel>(f, "Label5")->text(), QString("su  6"));
        QVERIFY(Trova<QCheckBox>(f, "Check2")->isChecked());
        QVERIFY(!Trova<QCheckBox>(f, "Check3")->isChecked());
        QVERIFY(!Trova<QPushButton>(f, "Check1")->isChecked());
        QVERIFY(Trova<QRadioButton>(f, "Option2")->isChecked());
        QCOMPARE(Trova<QRadioButton>(f, "Option2")->text(),
                 QString("Ordina per estrazioni di ritardo "));
        QCOMPARE(Trova<QLabel>(f, "Label1")->text(),
                 QString("NUMERI CON ESTRAZIONI DI RITARDO MAGGIORI PER OGNI RUOTA"));
        QCOMPARE(Griglia()->toolTip(),
                 QString("I numeri più ritardatari sono posti all'inizio dell'elenco"));
        QCOMPARE(Cella(0, 0), QString("BARI"));
        QCOMPARE(Cella(0, 10), QString("NAZIONALE"));
        QCOMPARE(Griglia()->model()->headerData(10, Qt::Horizontal), QVariant("NAZIONALE"));
        // Bari drew only 1..24, so 25 is the first of the never-drawn numbers in number order.
        QCOMPARE(Cella(1, 0), QString("25"));  // never out: delay 6
        QCOMPARE(Cella(90, 0), QString("24")); // out in the latest draw
        QCOMPARE(Cella(1, 4), QString("1"));   // Milano: 1..85 never out
        QCOMPARE(Cella(90, 4), QString("90"));
        QCOMPARE(Griglia()->columnWidth(0), 67); // 1000 twips
        // The shared list holds the Nazionale delays.
        QCOMPARE(Area().aFrequenze[1], 0);
        QCOMPARE(Area().aFrequenze[30], 1);
        QCOMPARE(Area().aFrequenze[90], 6);
        QCOMPARE(Area().aFrequenze[0], 0);
        for (const char *nome : {"Command1", "Command2", "Command3"})
            QVERIFY(Trova<QPushButton>(f, nome)->isHidden());
    }

    // Hover buttons; Esc does not close the window.
    void comandi() {
        Form13 *f = Finestra();
        f->show();
        auto *imposta = Trova<QPushButton>(f, "Command1");
        auto *rielabora = Trova<QPushButton>(f, "Command2");
        auto *ok = Trova<QPushButton>(f, "Command3");
        Muovi(Trova<QLabel>(f, "Label3"));
        QVERIFY(rielabora->isVisible());
        Muovi(Trova<QLabel>(f, "Label4"));
        QVERIFY(imposta->isVisible());
        QVERIFY(!rielabora->isVisible());
        Muovi(Griglia()->viewport());
        QVERIFY(!imposta->isVisible());
        Muovi(Trova<QLabel>(f, "Label6"));
        QVERIFY(ok->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->isVisible());
        ok->click();
        QVERIFY(!f->isVisible());
    }

    void vediValoriEFrequenza() {
        Form13 *f = Finestra();
        Trova<QPushButton>(f, "Check1")->click();
        QCOMPARE(Cella(1, 0), QString(" 25 R.=  6"));
        // With values shown, the Nazionale column widens to 100 pixels.
        QCOMPARE(Griglia()->columnWidth(10), 100); // 1500 twips
        Trova<QRadioButton>(f, "Option1")->click();
        // By frequency, 1 (draws 1, 2 and 5) and 7 (draws 2, 4 and 6) both have F = 3, and ties
        // stay in number order.
        QCOMPARE(Cella(1, 0), QString(" 1 F.=  3"));
        QCOMPARE(Cella(2, 0), QString(" 7 F.=  3"));
        QCOMPARE(Cella(1, 10), QString(" 1 F.=  2"));
        QCOMPARE(Trova<QLabel>(f, "Label1")->text(),
                 QString("NUMERI CON MAGGIORE FREQUENZA PER OGNI RUOTA"));
        QCOMPARE(Griglia()->toolTip(),
                 QString("I numeri più ritardatari sono posti in fondo all'elenco (utilizzare "
                         "le frecce di scorrimento verticale)"));
        // Switching the ordering to frequency also rewrites the shared list, which now holds the
        // Nazionale frequencies.
        QCOMPARE(Area().aFrequenze[1], 2);
        Trova<QPushButton>(f, "Check1")->click();
        QCOMPARE(Cella(1, 0), QString("1"));
        QCOMPARE(Griglia()->columnWidth(0), 67);
    }

    // "Ultime" takes over from "Fino alla" and recomputes through its reaction; with "Fino
    // alla" already clear it waits for "Rielabora".
    void intervalloDelleEstrazioni() {
        Form13 *f = Finestra();
        Text1()->setText("3");
        Trova<QRadioButton>(f, "Option1")->click(); // first 3 draws
        // In the first three draws 1, 2 and 6 each come out twice, so 6 is third.
        QCOMPARE(Cella(1, 0), QString("1"));
        QCOMPARE(Cella(3, 0), QString("6"));
        Trova<QCheckBox>(f, "Check3")->click(); // last 3
        QVERIFY(!Trova<QCheckBox>(f, "Check2")->isChecked());
        // Over draws 4..6, 7 comes out twice and leads.
        QCOMPARE(Cella(1, 0), QString("7"));
        Trova<QCheckBox>(f, "Check3")->click();
        Text1()->setText("2");
        Trova<QCheckBox>(f, "Check3")->click();
        // With "Fino alla" already clear, checking "Ultime" again does not recompute, so the
        // column still shows the three-draw result.
        QCOMPARE(Cella(1, 0), QString("7")); // not recomputed
        Trova<QPushButton>(f, "Command2")->click();
        // The ten numbers with F = 1 fill rows 1..10, so 2, the lowest number at F = 0, is row 11.
        QCOMPARE(Cella(1, 0), QString("1")); // last 2: 1, 7, 17..24 once each
        QCOMPARE(Cella(11, 0), QString("2"));
        // "Fino alla" again: the first N draws.
        Trova<QCheckBox>(f, "Check2")->click();
        QVERIFY(!Trova<QCheckBox>(f, "Check3")->isChecked());
        Trova<QPushButton>(f, "Check1")->click();
        QCOMPARE(Cella(1, 0), QString(" 1 F.=  2"));
        // Unchecking it recomputes too.
        Text1()->setText("1");
        Trova<QCheckBox>(f, "Check2")->click();
        QCOMPARE(Cella(1, 0), QString(" 1 F.=  1"));
    }

    void limiteDiN_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("resta");
        QTest::newRow("0") << "0"
                           << "6";
        QTest::newRow("negative") << "-3"
                                  << "6";
        QTest::newRow("letters") << "abc"
                                 << "6";
        QTest::newRow("empty") << ""
                               << "6";
        QTest::newRow("C + 1") << "7"
                               << "6";
        QTest::newRow("C") << "6"
                           << "6";
        QTest::newRow("1") << "1"
                           << "1";
        QTest::newRow("digits then letters") << "5abc"
                                             << "5abc";
    }
    // Only the text is corrected on focus loss: the grid keeps its previous first cell. A leading
    // number followed by letters is left as typed.
    void limiteDiN() {
        QFETCH(QString, scritto);
        QFETCH(QString, resta);
        const QString prima = Cella(1, 0);
        Text1()->setText(scritto);
        PerdeFuoco(Text1());
        QCOMPARE(Text1()->text(), resta);
        QCOMPARE(Cella(1, 0), prima); // nothing recomputed
    }

    void ritardoMassimo_data() {
        QTest::addColumn<bool>("valori");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("cella");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("out in the latest draw")
            << false << 0 << "7"
            << "Numero  7 a Bari:\nRitardo massimo:  1\nRitardo attuale:  0";
        // A number never drawn has maximum delay 0 and current delay 6, the whole archive.
        QTest::newRow("never out")
            << false << 0 << "90"
            << "Numero  90 a Bari:\nRitardo massimo:  0\nRitardo attuale:  6";
        // A cell showing values is still recognised by its number.
        QTest::newRow("cell with values") << true << 0 << " 7 R.=  0"
                                          << "Numero  7 a Bari:\nRitardo massimo:  1\n"
                                             "Ritardo attuale:  0";
        QTest::newRow("Nazionale before it began")
            << false << 10 << "1"
            << "Numero  1 a Nazionale:\nRitardo massimo:  3\n"
               "Ritardo attuale:  0";
    }
    void ritardoMassimo() {
        QFETCH(bool, valori);
        QFETCH(int, colonna);
        QFETCH(QString, cella);
        QFETCH(QString, messaggio);
        Form13 *f = Finestra();
        f->show();
        if (valori) Trova<QPushButton>(f, "Check1")->click();
        DoppioClic(colonna, cella);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, messaggio);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, MsgBox::TitoloProgramma());
    }

    // Columns in memory, unsaved: the question; No keeps the window, values cleared.
    void passaggioAlSuggerimentoRifiutato() {
        Form13 *f = Finestra();
        Trova<QPushButton>(f, "Check1")->click();
        Area().nCondizionate = 5;
        Area().bSistemaSalvato = false;
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Trova<QPushButton>(f, "Command1")->click();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato &m = MsgBox::Mostrati()[0];
        QCOMPARE(m.testo, QString("Attenzione modificando il pronostico le giocate in memoria "
                                  "verranno perse, continuare?"));
        QCOMPARE(m.titolo, QString("ATTENZIONE"));
        QCOMPARE(m.icona, MsgBox::Icona::Domanda);
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::SiNoPredefinitoNo);
        QVERIFY(!Trova<QPushButton>(f, "Check1")->isChecked());
        QCOMPARE(Cella(1, 0), QString("25"));
        QVERIFY(!Finestre::Caricata<Form14>());
    }

    // Saved columns: no question; the window hides while Form14 is open and reads it as
    // the user left it.
    void passaggioAlSuggerimento() {
        Form13 *f = Finestra();
        f->show();
        Trova<QRadioButton>(f, "Option1")->click();
        Area().nCondizionate = 5;
        Area().bSistemaSalvato = true;
        bool nascosta = false;
        QString didascalia;
        // The step runs inside Form14's modal loop, so it sees Form13 hidden. The caption follows
        // Form13's frequency ordering.
        PassiModali<Form14> passi([&](Form14 *s) {
            nascosta = f->isHidden();
            didascalia = Trova<QLabel>(s, "Label2")->text();
            Clicca(s, "Command2"); // ANNULLA
        });
        Trova<QPushButton>(f, "Command1")->click();
        QVERIFY(passi.Completati());
        QVERIFY(nascosta);
        QCOMPARE(didascalia, QString("Percentuale numeri + frequenti"));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(!Finestre::Caricata<Form14>());
    }

    // The archive is closed before Form13 loads, so loading shows the error. It is reopened before
    // the checks, and the length test requires some error text after the 35-character prefix.
    void erroreAlCaricamento() {
        ArchivioDb::Chiudi();
        Finestra();
        QString errore;
        QVERIFY(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QVERIFY(MsgBox::Mostrati()[0].testo.startsWith("Si é verificato l'errore seguente: "));
        QVERIFY(MsgBox::Mostrati()[0].testo.size() > 35);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("Attezione!"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
    }

    // From the archive window to the board: "Fr./Rit. Num.", the statistics by frequency over
    // the last draws, "IMPOSTA UN PRONOSTICO", the suggestion's OK.
    void dallArchivioAlTabellone() {
        Form1 *principale = Finestre::Prendi<Form1>();
        principale->SvuotaTabellone();
        principale->ImpostaLabel2(0);
        Form3 *archivio = Finestre::Prendi<Form3>();
        archivio->show();
        bool statisticheNascoste = false;
        // Created inside the Form13 step, just before Command1 opens Form14. It is held outside
        // that step so it can be checked after both windows have closed.
        std::unique_ptr<PassiModali<Form14>> suggerimento;
        PassiModali<Form13> statistiche([&](Form13 *s) {
            Trova<QRadioButton>(s, "Option1")->click();
            Trova<QLineEdit>(s, "Text1")->setText("3");
            // 7 comes out twice and ranks first. The ties at once are taken in number order, so 1
            // and 13 follow.
            Clicca(s, "Check3"); // the last 3 draws: 7 twice, 1 and 13..24 once
            suggerimento = std::make_unique<PassiModali<Form14>>([&](Form14 *f) {
                statisticheNascoste = s->isHidden();
                Trova<QLineEdit>(f, "Text1")->setText("3");
                Trova<QLineEdit>(f, "Text2")->setText("0");
                Clicca(f, "Command1");
            });
            Clicca(s, "Command1");
        });
        Clicca(archivio, "Command1");
        QVERIFY(statistiche.Completati());
        QVERIFY(suggerimento && suggerimento->Completati());
        QVERIFY(statisticheNascoste);
        QVERIFY(!Finestre::Caricata<Form13>());
        QVERIFY(!Finestre::Caricata<Form14>());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        // The three most frequent on Bari over the last 3 draws.
        QCOMPARE(principale->Label2(), 3);
        QCOMPARE(Area().nPronostico, 3);
        // The forecast is 1-based and holds the chosen numbers in ascending order, not in ranking
        // order.
        QCOMPARE(Area().aPronostico[1], std::uint8_t(1));
        QCOMPARE(Area().aPronostico[2], std::uint8_t(7));
        QCOMPARE(Area().aPronostico[3], std::uint8_t(13));
    }
};
BRENNAR_TEST(TestForm13);
#include "TestForm13.moc"
