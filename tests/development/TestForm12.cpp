/*
 * Drives the fixed-number window Form12 through the real main window. Each test marks a forecast
 * on Form1's 90-number board, picks k on Form20, then ticks or unticks items in Form12's List1. It
 * then reads back both the list and the shared Area() fields aFisse and nFisse. The helpers reach
 * widgets only by object name through Finestre::Prendi, which gives the window again after it has
 * been discarded (see scaricata). Area() and the loaded windows outlive a test, so AzzeraProgramma
 * runs both before and after each one.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "development/Fisse.h"
#include "development/qt/Form12.h"
#include "development/qt/Form20.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Numeri = QList<int>;

// Board buttons are named from 0, so number n (1..90) is Command1_{n-1}: number 1 is Command1_0.
QPushButton *Numero(int n) {
    return Trova<QPushButton>(Finestre::Prendi<Form1>(), QString("Command1_%1").arg(n - 1));
}

// Marks exactly these numbers on the main window's board.
void ImpostaPronostico(const Numeri &numeri) {
    // Each of the 90 numbers is compared with the forecast as it stands at that moment, reading
    // aPronostico from index 1 to nPronostico. A number is clicked only when its state differs, so
    // numbers already right are left alone and each click toggles just that one number.
    for (int n = 1; n <= 90; ++n) {
        bool scelto = false;
        for (int i = 1; i <= Area().nPronostico; ++i)
            scelto = scelto || Area().aPronostico[i] == n;
        if (scelto != numeri.contains(n)) QTest::mouseClick(Numero(n), Qt::LeftButton);
    }
    // Label2 on the main window must then show the forecast count, e.g. 4 for {5, 12, 30, 41}.
    QCOMPARE(Finestre::Prendi<Form1>()->Label2(), int(numeri.size()));
}

// k as the development choice window holds it.
void ImpostaK(int k) {
    // The combo's first entry is k 2, so k 3 selects index 1.
    Trova<QComboBox>(Finestre::Prendi<Form20>(), "Combo1")->setCurrentIndex(k - 2);
}

QListWidget *List1() {
    return Trova<QListWidget>(Finestre::Prendi<Form12>(), "List1");
}

QListWidgetItem *Voce(int numero) {
    // Exact text match on the number; the result is null when the number is not in the list, and
    // callers dereference it directly, so they only ask for numbers of the current forecast.
    const auto trovate = List1()->findItems(QString::number(numero), Qt::MatchExactly);
    return trovate.isEmpty() ? nullptr : trovate.first();
}

// Ticked numbers in list order, not in the order they were ticked.
Numeri Spuntati() {
    Numeri n;
    for (int i = 0; i < List1()->count(); ++i)
        if (List1()->item(i)->checkState() == Qt::Checked) n << List1()->item(i)->text().toInt();
    return n;
}

// The fixed numbers as the program stores them: aFisse is read from 1 to nFisse, and slot 0 holds
// no number.
Numeri Fisse() {
    Numeri n;
    for (int i = 1; i <= Area().nFisse; ++i)
        n << Area().aFisse[i];
    return n;
}
} // namespace

class TestForm12 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    // The forecast and its count come from the main window's board.
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    // Resetting on both sides keeps the forecast, the fixed numbers and the loaded windows of one
    // test from reaching the next.
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    void creazione() {
        ImpostaPronostico({5, 12, 30, 41});
        ImpostaK(3);
        Form12 *f = Finestre::Prendi<Form12>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Impostazione delle fisse"));
        QCOMPARE(Trova<QPushButton>(f, "Command1")->text(), QStringLiteral("Accetta"));
        QCOMPARE(Trova<QPushButton>(f, "Command2")->text(), QStringLiteral("Resetta"));
        // The list holds one item per forecast number in ascending order, so the fourth item of
        // {5, 12, 30, 41} is 41, and none starts ticked.
        QCOMPARE(List1()->count(), 4);
        QCOMPARE(List1()->item(3)->text(), QStringLiteral("41"));
        QVERIFY(Spuntati().isEmpty());
        // Without the close button hint the window can only be left through its own buttons.
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Ticks in the given order; the k-th ticked item in list order is the one taken back.
    void spunte_data() {
        // At most k - 1 numbers stay fixed: two for k 3, one for k 2, nine for k 10.
        QTest::addColumn<int>("k");
        QTest::addColumn<Numeri>("pronostico");
        QTest::addColumn<Numeri>("spunte");
        QTest::addColumn<Numeri>("fisse");
        QTest::newRow("k 3, entro il limite")
            << 3 << Numeri{5, 12, 30, 41} << Numeri{12, 41} << Numeri{12, 41};
        // Ticking 12, 41 then 5 makes three ticks for a limit of two; in list order they are 5,
        // 12, 41, and the third, 41, is unticked, leaving {5, 12}.
        QTest::newRow("k 3, il 5 toglie il 41")
            << 3 << Numeri{5, 12, 30, 41} << Numeri{12, 41, 5} << Numeri{5, 12};
        QTest::newRow("k 2, toglie il maggiore")
            << 2 << Numeri{5, 12, 30, 41} << Numeri{12, 41} << Numeri{12};
        // 41 ticked before 12 is still second in list order, so it is the one dropped.
        QTest::newRow("k 2, anche se spuntato prima")
            << 2 << Numeri{5, 12, 30, 41} << Numeri{41, 12} << Numeri{12};
        QTest::newRow("k 10, sette spunte")
            << 10 << Numeri{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << Numeri{1, 3, 5, 7, 9, 11, 12}
            << Numeri{1, 3, 5, 7, 9, 11, 12};
        // The tenth tick (1) leaves ticks on 1..10 in list order; the tenth of those, 10, is
        // dropped, so 1 itself stays.
        QTest::newRow("k 10, nove e poi il decimo")
            << 10 << Numeri{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
            << Numeri{2, 3, 4, 5, 6, 7, 8, 9, 10, 1} << Numeri{1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    void spunte() {
        QFETCH(int, k);
        QFETCH(Numeri, pronostico);
        QFETCH(Numeri, spunte);
        QFETCH(Numeri, fisse);
        ImpostaPronostico(pronostico);
        ImpostaK(k);
        // Check states are set on the items directly, so each change must update Area() at once;
        // nothing else runs before the checks below.
        for (int n : spunte)
            Voce(n)->setCheckState(Qt::Checked);
        QCOMPARE(Spuntati(), fisse);
        QCOMPARE(Fisse(), fisse);
        // The upper bound is never below 6 and otherwise k - 1: 6 for k 2 or 3, 9 for k 10.
        QCOMPARE(Area().aFisse.LimiteSuperiore(), std::max(6, k - 1));
        QCOMPARE(Area().aFisse[0], std::uint8_t(0));
        // Slot 0 and every slot past nFisse must read 0, so no stale number survives a tick being
        // taken back.
        for (int i = Area().nFisse + 1; i <= Area().aFisse.LimiteSuperiore(); ++i)
            QCOMPARE(Area().aFisse[i], std::uint8_t(0));
        // Unticking recomputes too.
        Voce(fisse.first())->setCheckState(Qt::Unchecked);
        QCOMPARE(Fisse(), fisse.mid(1));
    }

    void resettaEAccetta() {
        ImpostaPronostico({5, 12, 30, 41});
        ImpostaK(3);
        Form12 *f = Finestre::Prendi<Form12>();
        Voce(30)->setCheckState(Qt::Checked);
        // Command2 is Resetta: it unticks every item but keeps the same four items.
        CliccaConMouse(f, "Command2");
        QCOMPARE(List1()->count(), 4);
        QVERIFY(Spuntati().isEmpty());
        QCOMPARE(Fisse(), Numeri{30}); // kept until the next tick or "Accetta"
        // Shown modally, "Accetta" ends the window and keeps it loaded.
        PassiModali<Form12> accetta([](Form12 *fisse) { CliccaConMouse(fisse, "Command1"); });
        f->exec();
        QVERIFY(accetta.Completati());
        // Accetta recomputes from the list, where nothing is ticked after Resetta, so the 30 still
        // held in Area() is cleared.
        QCOMPARE(Area().nFisse, 0);
        QVERIFY(Finestre::Caricata<Form12>());
        QVERIFY(!f->isVisible());
    }

    void escNonChiude() {
        ImpostaPronostico({5, 12, 30});
        ImpostaK(3);
        Form12 *f = Finestre::Prendi<Form12>();
        bool visibile = false;
        // Escape and close() are tried while the window is modal, and its visibility is captured
        // at that moment, because it is hidden anyway once exec() returns.
        PassiModali<Form12> passi([&visibile](Form12 *fisse) {
            QTest::keyClick(fisse, Qt::Key_Escape);
            fisse->close();
            visibile = fisse->isVisible();
            // Accetta then ends the modal run, storing the 12 ticked here.
            Voce(12)->setCheckState(Qt::Checked);
            CliccaConMouse(fisse, "Command1");
        });
        f->exec();
        QVERIFY(passi.Completati());
        QVERIFY(visibile);
        QCOMPARE(Fisse(), Numeri{12});
    }

    // Discarding drops the fixed numbers; a change of the forecast count on the board
    // discards the window even while it is hidden.
    void scaricata() {
        ImpostaPronostico({5, 12, 30, 41});
        // k 4 allows three fixed numbers, so both ticks below stay.
        ImpostaK(4);
        Voce(12)->setCheckState(Qt::Checked);
        Voce(41)->setCheckState(Qt::Checked);
        QCOMPARE(Area().nFisse, 2);
        ScaricaFisse();
        QVERIFY(!Finestre::Caricata<Form12>());
        QCOMPARE(Area().nFisse, 0);
        // After discarding, the bound reads 5 and slot 2, which held 41, is zeroed.
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 5);
        QCOMPARE(Area().aFisse[2], std::uint8_t(0));

        // Reaching List1 through Finestre::Prendi loads the window again with the same forecast,
        // so ticking 30 stores one fixed number.
        Voce(30)->setCheckState(Qt::Checked);
        QCOMPARE(Area().nFisse, 1);
        Finestre::Prendi<Form12>()->hide();
        // Unmarking 41 on the board changes the forecast count from 4 to 3.
        QTest::mouseClick(Numero(41), Qt::LeftButton);
        QVERIFY(!Finestre::Caricata<Form12>());
        QCOMPARE(Area().nFisse, 0);
        // The next touch starts again from the new forecast, nothing ticked.
        QCOMPARE(List1()->count(), 3);
        QVERIFY(Spuntati().isEmpty());
    }
};

BRENNAR_TEST(TestForm12);
#include "TestForm12.moc"
