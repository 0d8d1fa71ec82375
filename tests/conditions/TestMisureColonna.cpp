/*
 * Checks MisuraColonna against hand-computed measures of sorted five-number columns, and
 * OrdinaColonna against expected orders, both as QTest data-driven rows. Each measures row also
 * checks that consecutive pairs and interruptions add up to the four gaps, and evens and odds to
 * the five numbers. The numbers sit after a leading 0 in ColonnaArchivio.
 */
#include "support/RegistroTest.h"

#include "conditions/MisureColonna.h"

#include <QTest>

namespace {
ColonnaArchivio Colonna(std::array<int, 5> n) {
    return {0, n[0], n[1], n[2], n[3], n[4]};
}
} // namespace

// Both types must be registered as meta-types to serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(ColonnaArchivio)
Q_DECLARE_METATYPE(MisureColonna)

class TestMisureColonna : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void misure_data() {
        QTest::addColumn<ColonnaArchivio>("colonna");
        QTest::addColumn<MisureColonna>("attese");
        // Fields: gap, consecutive, interruptions / streak, even / odd groups, section
        // presences, section pairs, sum, evens / odds, even / odd run, parity changes / streak.
        const auto M = [](int dist, int cons, int interr, int interrCons, int gp, int gd,
                          std::array<int, 3> pres, std::array<int, 3> consSez, int somma, int pari,
                          int dispari, int corsaP, int corsaD, int pd, int pdCons) {
            MisureColonna m;
            m.nDistanzaMinima = dist;
            m.nConsecutive = cons;
            m.nInterruzioni = interr;
            m.nInterruzioniMaxConsecutive = interrCons;
            m.nGruppiPari = gp;
            m.nGruppiDispari = gd;
            m.aPresenzeSezione = {0, pres[0], pres[1], pres[2]};
            m.aConsecutiveSezione = {0, consSez[0], consSez[1], consSez[2]};
            m.nSomma = somma;
            m.nPari = pari;
            m.nDispari = dispari;
            m.nPariMaxConsecutivi = corsaP;
            m.nDispariMaxConsecutivi = corsaD;
            m.nInterruzioniPD = pd;
            m.nInterruzioniPDMaxConsecutive = pdCons;
            return m;
        };
        // Four gaps of 1 give four consecutive pairs and no interruption. Every neighbour flips
        // parity, giving four parity changes and five odd-length runs of one.
        QTest::newRow("1 2 3 4 5")
            << Colonna({1, 2, 3, 4, 5})
            << M(0, 4, 0, 0, 0, 5, {5, 0, 0}, {4, 0, 0}, 15, 2, 3, 1, 1, 4, 4);
        QTest::newRow("2 4 6 8 10")
            << Colonna({2, 4, 6, 8, 10})
            << M(1, 0, 4, 4, 0, 1, {5, 0, 0}, {0, 0, 0}, 30, 5, 0, 5, 0, 0, 0);
        // Gaps 10, 10, 1 and 59 give one consecutive pair and three interruptions, the first two
        // in a row. The parities even, even, even, odd, even form runs of 3, 1 and 1, all of odd
        // length, hence 0 and 3 groups. With sections 1–30, 31–60 and 61–90 the presences are 3, 1
        // and 1.
        QTest::newRow("10 20 30 31 90")
            << Colonna({10, 20, 30, 31, 90})
            << M(0, 1, 3, 2, 0, 3, {3, 1, 1}, {1, 0, 0}, 181, 4, 1, 3, 1, 2, 2);
        QTest::newRow("2 4 5 7 9")
            << Colonna({2, 4, 5, 7, 9})
            << M(0, 1, 3, 2, 1, 1, {5, 0, 0}, {1, 0, 0}, 27, 2, 3, 2, 3, 1, 1);
        QTest::newRow("86 87 88 89 90")
            << Colonna({86, 87, 88, 89, 90})
            << M(0, 4, 0, 0, 0, 5, {0, 0, 5}, {0, 0, 4}, 440, 3, 2, 1, 1, 4, 4);
        // Every gap is 22, and the distance is 21, one less than the smallest gap.
        QTest::newRow("1 23 45 67 89")
            << Colonna({1, 23, 45, 67, 89})
            << M(21, 0, 4, 4, 0, 1, {2, 1, 2}, {0, 0, 0}, 225, 0, 5, 0, 5, 0, 0);
        // Pairs that straddle a section border count for the lower number's section.
        QTest::newRow("30 31 60 61 63")
            << Colonna({30, 31, 60, 61, 63})
            << M(0, 2, 2, 1, 1, 3, {1, 2, 2}, {1, 1, 0}, 245, 2, 3, 1, 2, 3, 3);
        // A run of four of one parity is one even-length group.
        QTest::newRow("2 4 6 8 9")
            << Colonna({2, 4, 6, 8, 9})
            << M(0, 1, 3, 3, 1, 1, {5, 0, 0}, {1, 0, 0}, 29, 4, 1, 4, 1, 1, 1);
    }
    void misure() {
        QFETCH(ColonnaArchivio, colonna);
        QFETCH(MisureColonna, attese);
        const MisureColonna m = MisuraColonna(colonna);
        QCOMPARE(m, attese);
        // Each of the four gaps is either a consecutive pair or an interruption.
        QCOMPARE(m.nInterruzioni + m.nConsecutive, 4);
        // Each of the five numbers is either even or odd.
        QCOMPARE(m.nPari + m.nDispari, 5);
    }

    void ordinamento_data() {
        QTest::addColumn<ColonnaArchivio>("colonna");
        QTest::addColumn<ColonnaArchivio>("ordinata");
        QTest::newRow("disordinata") << Colonna({90, 1, 45, 2, 60}) << Colonna({1, 2, 45, 60, 90});
        // What bad archive data makes of it: a 0 is never placed, repeats are all kept.
        QTest::newRow("uno zero") << Colonna({0, 5, 3, 4, 2}) << Colonna({2, 3, 4, 5, 0});
        QTest::newRow("ripetuti") << Colonna({7, 3, 7, 1, 2}) << Colonna({1, 2, 3, 7, 7});
        // An all-zero column comes back unchanged.
        QTest::newRow("tutti zero") << Colonna({0, 0, 0, 0, 0}) << Colonna({0, 0, 0, 0, 0});
    }
    void ordinamento() {
        QFETCH(ColonnaArchivio, colonna);
        QFETCH(ColonnaArchivio, ordinata);
        OrdinaColonna(colonna);
        QCOMPARE(colonna, ordinata);
    }
};

BRENNAR_TEST(TestMisureColonna);
#include "TestMisureColonna.moc"
