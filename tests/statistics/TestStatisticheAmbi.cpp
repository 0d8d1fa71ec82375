/*
 * Checks the pair statistics: the mapping between the 4005 pairs of numbers 1..90 and their
 * indexes, the text of a pair, reading a wheel's numbers from a draw, per-wheel pair delays and
 * frequencies held in a TabellaCoppie, the ranking of pairs, and the picking of numbers from
 * ranked pairs. Small draws built with Estr give exact expected values. archivioReale checks both
 * engines and the number pick on the real archive against the plain walks and selection in the
 * anonymous namespace. Delays read the first N draws and frequencies the latest N, and each
 * Calcola call returns how many draws it used.
 */
#include "support/RegistroTest.h"

#include "EstrazioniProva.h"
#include "statistics/PronosticoAmbi.h"
#include "statistics/StatisticheAmbi.h"
#include "statistics/TabellaCoppie.h"

#include <QTest>

#include <numeric>
#include <vector>

namespace {
// Wheel numbers as the statistics functions take them; these five wheels are the only ones the
// tests below use.
constexpr int Bari = 1, Firenze = 3, Napoli = 6, Venezia = 10, Nazionale = 11;

// A draw whose wheel w holds the five given boxes (0 = empty); other wheels empty.
Estrazione Estr(int w, std::array<int, 5> numeri) {
    Estrazione e;
    for (int p = 1; p <= 5; ++p)
        e.ImpostaNumero(w, p, static_cast<std::uint8_t>(numeri[static_cast<std::size_t>(p - 1)]));
    return e;
}

// True when any of wheel w's five boxes holds n; callers here pass only numbers 1..90, never the 0
// of an empty box.
bool Contiene(const Estrazione &e, int w, int n) {
    for (int p = 1; p <= 5; ++p)
        if (e.Numero(w, p) == n) return true;
    return false;
}

// The plain counts, pair by pair over the draws.
std::int32_t RitardoSemplice(const std::vector<Estrazione> &v, int w, int n, int a, int b) {
    // Walks back from draw n towards the first and returns the distance to the latest draw that
    // holds both numbers; with no such draw the delay is n itself. Example: (1,2) in draws 1 and
    // 2, n = 3, gives 3 - 2 = 1.
    for (int i = n; i >= 1; --i)
        if (Contiene(v[static_cast<std::size_t>(i - 1)], w, a) &&
            Contiene(v[static_cast<std::size_t>(i - 1)], w, b))
            return n - i;
    return n;
}
std::int32_t FrequenzaSemplice(const std::vector<Estrazione> &v, int w, int n, int a, int b) {
    std::int32_t f = 0;
    const int c = static_cast<int>(v.size());
    // Visits only the latest n draws, indexes c-n+1..c, so unlike the delay it reads the end of
    // the archive; n must not exceed the number of draws held.
    for (int i = c; i > c - n; --i)
        if (Contiene(v[static_cast<std::size_t>(i - 1)], w, a) &&
            Contiene(v[static_cast<std::size_t>(i - 1)], w, b))
            ++f;
    return f;
}

// The selection as written: for each value from the highest down, the pairs of that value in
// index order, each giving its smaller number, then its larger one.
std::vector<int> SelezioneSemplice(const TabellaCoppie &t, int w, int quanti) {
    std::vector<int> scelti;
    std::array<bool, 91> preso{};
    // The highest value on wheel w sets where the downward sweep starts.
    std::int32_t m = 0;
    for (int k = 1; k <= NumeroCoppie; ++k)
        m = std::max(m, t.Valore(w, k));
    for (std::int32_t v = m; v >= 0; --v)
        for (int k = 1; k <= NumeroCoppie; ++k) {
            if (t.Valore(w, k) != v) continue;
            const Coppia c = NumeriCoppia(k);
            for (int n : {int{c.a}, int{c.b}}) {
                if (preso[static_cast<std::size_t>(n)]) continue;
                // The limit is checked only when a new number is about to be taken, so quanti <= 0
                // gives an empty list and a stop can fall between the two numbers of a pair.
                if (static_cast<int>(scelti.size()) >= quanti) return scelti;
                preso[static_cast<std::size_t>(n)] = true;
                scelti.push_back(n);
            }
        }
    return scelti;
}

} // namespace

// Qt test slots; each *_data slot fills the rows that its namesake reads with QFETCH.
class TestStatisticheAmbi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void indiceCoppia_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("k");
        // Pairs are numbered from 1 in order of a, then b: 89 pairs start with 1 and 88 with 2, so
        // (2,90) is 89 + 88 = 177 and (3,4) follows at 178.
        QTest::newRow("1,2") << 1 << 2 << 1;
        QTest::newRow("1,3") << 1 << 3 << 2;
        QTest::newRow("1,90") << 1 << 90 << 89;
        QTest::newRow("2,3") << 2 << 3 << 90;
        QTest::newRow("2,90") << 2 << 90 << 177;
        QTest::newRow("3,4") << 3 << 4 << 178;
        QTest::newRow("88,90") << 88 << 90 << 4004;
        QTest::newRow("89,90") << 89 << 90 << 4005;
    }
    void indiceCoppia() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, k);
        // The mapping is checked both ways: the index from the numbers, then the numbers read back
        // from the index.
        QCOMPARE(IndiceCoppia(a, b), k);
        QCOMPARE(int{NumeriCoppia(k).a}, a);
        QCOMPARE(int{NumeriCoppia(k).b}, b);
    }
    // Walks every pair in a, b order, so each index must be the previous one plus one and the
    // final count must equal NumeroCoppie.
    void indiceCoppiaAndataRitorno() {
        int atteso = 0;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                QCOMPARE(IndiceCoppia(a, b), ++atteso);
                QCOMPARE(int{NumeriCoppia(atteso).a}, a);
                QCOMPARE(int{NumeriCoppia(atteso).b}, b);
            }
        QCOMPARE(atteso, NumeroCoppie);
    }

    void testoCoppia_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<QString>("testo");
        // The expected texts put no padding to a fixed width: one space before the first number,
        // two before the second, three before the label, then the value.
        QTest::newRow("delay") << 5 << 17 << 120 << "R.="
                               << " 5  17   R.= 120";
        QTest::newRow("frequency") << 7 << 45 << 3 << "F.="
                                   << " 7  45   F.= 3";
        QTest::newRow("zero") << 89 << 90 << 0 << "R.="
                              << " 89  90   R.= 0";
    }
    void testoCoppia() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, valore);
        QFETCH(QString, etichetta);
        QFETCH(QString, testo);
        // The byte array stays in a local so the pointer from constData remains valid for the
        // whole TestoCoppia call.
        const QByteArray e = etichetta.toLatin1();
        QCOMPARE(QString::fromStdString(TestoCoppia(IndiceCoppia(a, b), valore, e.constData())),
                 testo);
    }

    void numeriRuota_data() {
        QTest::addColumn<std::vector<int>>("caselle");
        QTest::addColumn<std::vector<int>>("numeri");
        // The expected output is the distinct numbers 1..90 in ascending order: zeros, repeats and
        // values over 90 are dropped.
        QTest::newRow("unsorted") << std::vector<int>{50, 40, 30, 20, 10}
                                  << std::vector<int>{10, 20, 30, 40, 50};
        QTest::newRow("empty and repeated")
            << std::vector<int>{4, 0, 4, 90, 0} << std::vector<int>{4, 90};
        QTest::newRow("one number") << std::vector<int>{6, 6, 6, 6, 6} << std::vector<int>{6};
        QTest::newRow("no number") << std::vector<int>{0, 0, 0, 0, 0} << std::vector<int>{};
        QTest::newRow("off the board")
            << std::vector<int>{91, 255, 2, 1, 2} << std::vector<int>{1, 2};
    }
    void numeriRuota() {
        QFETCH(std::vector<int>, caselle);
        QFETCH(std::vector<int>, numeri);
        const Estrazione e =
            Estr(Napoli, {caselle[0], caselle[1], caselle[2], caselle[3], caselle[4]});
        std::array<std::uint8_t, 5> letti{};
        // Returns how many entries of letti it filled; only that prefix is compared.
        const int quanti = NumeriRuota(e, Napoli, letti);
        QCOMPARE(std::vector<int>(letti.begin(), letti.begin() + quanti), numeri);
        QCOMPARE(NumeriRuota(e, Bari, letti), 0);
    }

    // Delays as of draw N over the first N draws.
    void ritardi() {
        // Bari only: (1,2) sits in draws 1 and 2, (3,4) only in draw 1, (9,13) only in draw 3.
        const std::vector<Estrazione> v = {Estr(Bari, {1, 2, 3, 4, 5}), Estr(Bari, {1, 2, 6, 7, 8}),
                                           Estr(Bari, {9, 10, 11, 12, 13})};
        TabellaCoppie t;
        QVERIFY(!t.Calcolata(Bari));
        // The return value is the number of draws used, and only the wheel asked for is marked as
        // computed.
        QCOMPARE(CalcolaRitardiAmbi(t, v, Bari, 3), 3);
        QVERIFY(t.Calcolata(Bari));
        QVERIFY(!t.Calcolata(Firenze));
        QCOMPARE(t.Valore(Bari, IndiceCoppia(9, 13)), 0); // in the latest draw
        QCOMPARE(t.Valore(Bari, IndiceCoppia(1, 2)), 1);  // latest of two
        QCOMPARE(t.Valore(Bari, IndiceCoppia(3, 4)), 2);
        QCOMPARE(t.Valore(Bari, IndiceCoppia(1, 9)), 3); // never together: the draw count
        QCOMPARE(t.Valore(Bari, IndiceCoppia(89, 90)), 3);
        QCOMPARE(t.Valore(Firenze, IndiceCoppia(1, 2)), 0); // another wheel untouched

        // N = 1: only the oldest draw counts; its ten pairs at 0, every other at 1.
        QCOMPARE(CalcolaRitardiAmbi(t, v, Bari, 1), 1);
        // A draw of five distinct numbers holds C(5,2) = 10 pairs.
        int zeri = 0;
        for (int k = 1; k <= NumeroCoppie; ++k)
            zeri += t.Valore(Bari, k) == 0;
        QCOMPARE(zeri, 10);
        QCOMPARE(t.Valore(Bari, IndiceCoppia(1, 5)), 0);
        QCOMPARE(t.Valore(Bari, IndiceCoppia(9, 13)), 1);
        // By value: the 1s first in pair order ((1,6) after (1,5) skipped), the ten 0s last.
        const std::vector<std::uint16_t> ordine = OrdineCoppie(t, Bari, true);
        QCOMPARE(ordine.size(), std::size_t{NumeroCoppie});
        QCOMPARE(int{ordine[0]}, IndiceCoppia(1, 6));
        QCOMPARE(int{ordine[1]}, IndiceCoppia(1, 7));
        // The zeros fill the final ten slots: (1,2) is the lowest index among them and (4,5) the
        // highest.
        QCOMPARE(int{ordine[NumeroCoppie - 10]}, IndiceCoppia(1, 2));
        QCOMPARE(int{ordine[NumeroCoppie - 1]}, IndiceCoppia(4, 5));
        // With false the order is plain index order, 1 to 4005.
        const std::vector<std::uint16_t> progressione = OrdineCoppie(t, Bari, false);
        for (int k = 1; k <= NumeroCoppie; ++k)
            QCOMPARE(int{progressione[static_cast<std::size_t>(k - 1)]}, k);
    }

    // The count never runs past the draws held, and an empty wheel adds no pair.
    void limitiEEstrazioniIncomplete() {
        // Draw 1 gives Bari only 4 and 90 (zeros and the repeated 4 dropped), draw 2 leaves Bari
        // empty, and draw 3 gives only 6, which forms no pair.
        std::vector<Estrazione> v = {Estr(Bari, {4, 0, 4, 90, 0}), Estr(Nazionale, {0, 0, 0, 0, 0}),
                                     Estr(Bari, {6, 6, 6, 6, 6})};
        TabellaCoppie t;
        // N = 99 is cut to the three draws held; (4,90) was last out in draw 1, so its delay is 3
        // - 1 = 2, while (6,90) never appeared and gets 3.
        QCOMPARE(CalcolaRitardiAmbi(t, v, Bari, 99), 3);
        QCOMPARE(t.Valore(Bari, IndiceCoppia(4, 90)), 2);
        QCOMPARE(t.Valore(Bari, IndiceCoppia(6, 90)), 3);
        QCOMPARE(CalcolaFrequenzeAmbi(t, v, Bari, 99), 3);
        std::int64_t somma = 0;
        for (int k = 1; k <= NumeroCoppie; ++k)
            somma += t.Valore(Bari, k);
        QCOMPARE(somma, 1); // only (4,90)
        // A wheel with no numbers in any draw still counts its draws and is marked as computed.
        QCOMPARE(CalcolaFrequenzeAmbi(t, v, Nazionale, 3), 3);
        QVERIFY(t.Calcolata(Nazionale));
        QCOMPARE(CalcolaRitardiAmbi(t, v, Nazionale, 2), 2);
        // Index 1 is (1,2), never out on Nazionale in the first two draws, so its delay equals N =
        // 2.
        QCOMPARE(t.Valore(Nazionale, 1), 2);
        // A negative N and an empty archive both report zero draws used.
        QCOMPARE(CalcolaRitardiAmbi(t, v, Bari, -1), 0);
        QCOMPARE(CalcolaFrequenzeAmbi(t, {}, Bari, 5), 0);
    }

    // Frequencies over the latest N draws.
    void frequenze() {
        // Boxes need not be sorted: the second draw lists its numbers in descending order.
        const std::vector<Estrazione> v = {Estr(Venezia, {1, 2, 3, 4, 5}),
                                           Estr(Venezia, {50, 40, 30, 20, 10}),
                                           Estr(Venezia, {90, 1, 2, 60, 70})};
        TabellaCoppie t;
        // With N = 1 only the latest draw, {90,1,2,60,70}, counts, giving its ten pairs a
        // frequency of 1.
        QCOMPARE(CalcolaFrequenzeAmbi(t, v, Venezia, 1), 1);
        const std::vector<std::uint16_t> ordine = OrdineCoppie(t, Venezia, true);
        const int attesi[] = {IndiceCoppia(1, 2),  IndiceCoppia(1, 60),  IndiceCoppia(1, 70),
                              IndiceCoppia(1, 90), IndiceCoppia(2, 60),  IndiceCoppia(2, 70),
                              IndiceCoppia(2, 90), IndiceCoppia(60, 70), IndiceCoppia(60, 90),
                              IndiceCoppia(70, 90)};
        // Equal values keep index order, so the ten pairs come out sorted by a, then b.
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(int{ordine[static_cast<std::size_t>(r)]}, attesi[r]);
            QCOMPARE(t.Valore(Venezia, attesi[r]), 1);
        }
        QCOMPARE(t.Valore(Venezia, ordine[10]), 0);
        // The first zero after them is the lowest index never drawn together, (1,3), since (1,2)
        // is among the ones.
        QCOMPARE(int{ordine[10]}, IndiceCoppia(1, 3));

        // Over all three draws (1,2) is in the first and the third; the total is 3 draws times 10
        // pairs = 30.
        QCOMPARE(CalcolaFrequenzeAmbi(t, v, Venezia, 3), 3);
        QCOMPARE(t.Valore(Venezia, IndiceCoppia(1, 2)), 2);
        QCOMPARE(t.Valore(Venezia, IndiceCoppia(10, 50)), 1);
        std::int64_t somma = 0;
        for (int k = 1; k <= NumeroCoppie; ++k)
            somma += t.Valore(Venezia, k);
        QCOMPARE(somma, 30);
    }

    // Over the real archive both engines equal the plain pair-by-pair count.
    void archivioReale_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("n");
        // 7247 reads the whole archive; smaller counts cut it, delays then using the first n draws
        // and frequencies the latest n.
        QTest::newRow("Bari, all") << Bari << 7247;
        QTest::newRow("Napoli, 1") << Napoli << 1;
        QTest::newRow("Firenze, 3000") << Firenze << 3000;
        QTest::newRow("Nazionale, all") << Nazionale << 7247;
        QTest::newRow("Nazionale, before its start") << Nazionale << 5000;
        QTest::newRow("Venezia, 6500") << Venezia << 6500;
    }
    void archivioReale() {
        // Loaded once and shared by every data row.
        static const std::vector<Estrazione> v = ArchivioReale();
        QVERIFY2(!v.empty(), "data/estrazioni.csv could not be read");
        QFETCH(int, ruota);
        QFETCH(int, n);
        TabellaCoppie ritardi, frequenze;
        // Separate tables, so neither engine sees the other's values.
        QCOMPARE(CalcolaRitardiAmbi(ritardi, v, ruota, n), n);
        QCOMPARE(CalcolaFrequenzeAmbi(frequenze, v, ruota, n), n);
        std::int64_t somma = 0;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const int k = IndiceCoppia(a, b);
                QCOMPARE(ritardi.Valore(ruota, k), RitardoSemplice(v, ruota, n, a, b));
                QCOMPARE(frequenze.Valore(ruota, k), FrequenzaSemplice(v, ruota, n, a, b));
                somma += frequenze.Valore(ruota, k);
            }
        if (ruota != Nazionale) QCOMPARE(somma, 10LL * n); // every city draw is complete
        // Picks of several sizes, up to the whole board, must follow the written selection rule on
        // the delay table.
        for (int quanti : {1, 20, 45, 90})
            QCOMPARE(NumeriDaAmbi(ritardi, ruota, quanti),
                     SelezioneSemplice(ritardi, ruota, quanti));
        QCOMPARE(NumeriDaAmbi(frequenze, ruota, 20), SelezioneSemplice(frequenze, ruota, 20));
    }

    void pronostico() {
        TabellaCoppie t;
        // Every Bari pair starts at 0; Valore returns a writable reference, so single pairs can be
        // set.
        t.Inizializza(Bari, 0);
        t.Valore(Bari, IndiceCoppia(1, 3)) = 7;
        t.Valore(Bari, IndiceCoppia(1, 2)) = 7;
        t.Valore(Bari, IndiceCoppia(2, 40)) = 7;
        t.Valore(Bari, IndiceCoppia(5, 80)) = 6;
        // Ties by pair index, smaller number first; a number met again is not counted again.
        QCOMPARE(NumeriDaAmbi(t, Bari, 4), (std::vector<int>{1, 2, 3, 40}));
        // The count can end between the two numbers of a pair.
        QCOMPARE(NumeriDaAmbi(t, Bari, 5), (std::vector<int>{1, 2, 3, 40, 5}));
        // A count of zero or below picks nothing.
        QCOMPARE(NumeriDaAmbi(t, Bari, 0), std::vector<int>{});
        QCOMPARE(NumeriDaAmbi(t, Bari, -3), std::vector<int>{});
        // Asking for more than 90 stops at the 90 numbers of the board, so it matches a pick of
        // exactly 90.
        const std::vector<int> tutti = NumeriDaAmbi(t, Bari, 95);
        QCOMPARE(tutti.size(), std::size_t{90});
        QCOMPARE(NumeriDaAmbi(t, Bari, 90), tutti);
        // After the valued pairs, the zeros in index order: (1,4) gives 4, (1,6) gives 6.
        QCOMPARE(tutti[5], 80);
        QCOMPARE(tutti[6], 4);
        QCOMPARE(tutti[7], 6);
    }
};
BRENNAR_TEST(TestStatisticheAmbi);
#include "TestStatisticheAmbi.moc"
