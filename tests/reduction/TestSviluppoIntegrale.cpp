// The integral enumeration: its order, its two rules, the examined count, a full table and
// the position index it leaves behind.
#include "support/RegistroTest.h"

#include "reduction/ProvaColonne.h"
#include "reduction/SviluppoIntegrale.h"

#include <QTest>

#include <random>
#include <vector>

namespace {
// Builds the fixed-number list with 1-based positions, so the vector's first element goes to l[1];
// the size is set first so that every index up to numeri.size() exists.
ListaNumeri Fisse(const std::vector<int> &numeri) {
    ListaNumeri l;
    l.Dimensiona(static_cast<int>(numeri.size()));
    for (std::size_t i = 0; i < numeri.size(); ++i)
        l[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(numeri[i]);
    return l;
}

// What the oracle produced: the accepted columns, every combination it looked at (accepted or
// not), and whether it stopped because the capacity was reached.
struct Esito {
    Colonne righe;
    std::int64_t esaminate = 0;
    bool piena = false;
};

// The oracle: every index tuple in lexicographic order, each tested with the rule written
// out by hand (gaps, then fixed numbers counted as pairs).
Esito Letterale(const std::vector<int> &pronostico, int s, int distanza,
                const std::vector<int> &fisse, int nFisse, std::int64_t capacita) {
    Esito e;
    const int n = static_cast<int>(pronostico.size());
    std::vector<int> I = PrimiIndici(s);
    // When the forecast is shorter than s, nothing is examined and the result stays empty with a
    // zero count.
    if (n < s) return e;
    for (;;) {
        std::vector<int> c;
        for (int i : I)
            c.push_back(pronostico[static_cast<std::size_t>(i)]);
        // Counted before either rule is applied, so rejected combinations still count as examined.
        ++e.esaminate;
        bool ok = true;
        // Gap rule on the values in forecast order: with distanza 1, the pair 1,3 has gap 1 and
        // passes, but 1,2 has gap 0 and fails. In a forecast typed out of order the gap can be
        // negative.
        for (int p = 0; p + 1 < s; ++p)
            if (c[static_cast<std::size_t>(p) + 1] - c[static_cast<std::size_t>(p)] - 1 < distanza)
                ok = false;
        if (ok && nFisse > 0) {
            // Counts every matching pair of fixed entry and column value, so a repeated fixed
            // number found once counts twice. Fixed indexes beyond the list add nothing.
            int conta = 0;
            for (int f = 0; f < nFisse; ++f)
                for (int v : c)
                    if (f < static_cast<int>(fisse.size()) &&
                        fisse[static_cast<std::size_t>(f)] == v)
                        ++conta;
            ok = conta >= nFisse;
        }
        if (ok) {
            // Checked only when a column would be stored. The refused column has already been
            // counted, and the loop stops here rather than advancing.
            if (static_cast<std::int64_t>(e.righe.size()) == capacita) {
                e.piena = true;
                return e;
            }
            e.righe.push_back(c);
        }
        // A false return means the last index tuple has been visited.
        if (!AvanzaIndici(I, n)) return e;
    }
}
} // namespace

// Checks SviluppaIntegrale against hand-worked tables and against the oracle above.
class TestSviluppoIntegrale : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void casi_data() {
        QTest::addColumn<std::vector<int>>("pronostico");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("distanza");
        QTest::addColumn<std::vector<int>>("fisse");
        QTest::addColumn<int>("righe");
        QTest::addColumn<qint64>("esaminate");
        QTest::addColumn<std::vector<int>>("prima");
        QTest::addColumn<std::vector<int>>("ultima");
        const std::vector<int> nessuna;
        // All C(6,2) = 15 pairs pass, from 1,2 through 5,6.
        QTest::newRow("1..6, coppie") << Da1A(6) << 2 << 0 << nessuna << 15 << 15ll
                                      << std::vector<int>{1, 2} << std::vector<int>{5, 6};
        // Distance 1 drops the five adjacent pairs, so 15 - 5 = 10 remain, starting at 1,3.
        QTest::newRow("1..6, distanza 1") << Da1A(6) << 2 << 1 << nessuna << 10 << 15ll
                                          << std::vector<int>{1, 3} << std::vector<int>{4, 6};
        // Distance 2 also drops the four pairs with a gap of one, so 15 - 5 - 4 = 6 remain.
        QTest::newRow("1..6, distanza 2") << Da1A(6) << 2 << 2 << nessuna << 6 << 15ll
                                          << std::vector<int>{1, 4} << std::vector<int>{3, 6};
        // Of C(6,3) = 20 triples, the C(5,2) = 10 that hold 5 remain.
        QTest::newRow("1..6, terzine con il 5")
            << Da1A(6) << 3 << 0 << std::vector<int>{5} << 10 << 20ll << std::vector<int>{1, 2, 5}
            << std::vector<int>{4, 5, 6};
        QTest::newRow("3 7 12 15") << std::vector<int>{3, 7, 12, 15} << 2 << 0 << nessuna << 6
                                   << 6ll << std::vector<int>{3, 7} << std::vector<int>{12, 15};
        QTest::newRow("n = s") << std::vector<int>{4, 9, 20} << 3 << 0 << nessuna << 1 << 1ll
                               << std::vector<int>{4, 9, 20} << std::vector<int>{4, 9, 20};
        QTest::newRow("n < s") << std::vector<int>{4, 9} << 3 << 0 << nessuna << 0 << 0ll << nessuna
                               << nessuna;
        // Three fixed numbers cannot fit in two positions, so no row is stored, yet all 15 pairs
        // are still counted.
        QTest::newRow("piu fisse che posizioni")
            << Da1A(6) << 2 << 0 << std::vector<int>{1, 2, 3} << 0 << 15ll << nessuna << nessuna;
        QTest::newRow("fissa fuori dal pronostico")
            << Da1A(6) << 3 << 0 << std::vector<int>{40} << 0 << 20ll << nessuna << nessuna;
        // The two entries both match a 5 in the column, so the count of 2 is met by the same
        // triples as the single fixed 5.
        QTest::newRow("fissa ripetuta") << Da1A(6) << 3 << 0 << std::vector<int>{5, 5} << 10 << 20ll
                                        << std::vector<int>{1, 2, 5} << std::vector<int>{4, 5, 6};
        // C(90,10) combinations are counted and none passes. Finishing the enumeration therefore
        // depends on rejected subtrees being counted without being visited one by one.
        QTest::newRow("decine, distanza 99")
            << Da1A(90) << 10 << 99 << nessuna << 0 << 5'720'645'481'903ll << nessuna << nessuna;
    }
    void casi() {
        QFETCH(std::vector<int>, pronostico);
        QFETCH(int, s);
        QFETCH(int, distanza);
        QFETCH(std::vector<int>, fisse);
        QFETCH(int, righe);
        QFETCH(qint64, esaminate);
        QFETCH(std::vector<int>, prima);
        QFETCH(std::vector<int>, ultima);
        const auto p = Pronostico(pronostico);
        const ListaNumeri f = Fisse(fisse);
        const RegoleIntegrale regole{distanza, &f, static_cast<int>(fisse.size())};
        // Capacity 1000 is far above every expected row count, so no case here ends with a full
        // table.
        TabellaColonne t(1000, s);
        StatoEnumerazione stato;
        stato.nEsaminate = 7; // counts on from where it is
        std::int64_t n = 0;
        QCOMPARE(SviluppaIntegrale(p.data(), static_cast<int>(pronostico.size()), s, regole, stato,
                                   t, n),
                 FineIntegrale::Completata);
        QCOMPARE(n, std::int64_t(righe));
        QCOMPARE(t.Righe(), std::int64_t(righe));
        // Examined combinations are added to the starting count, 7 here, instead of replacing it.
        QCOMPARE(stato.nEsaminate, esaminate + 7);
        if (righe > 0) {
            const Colonne r = Leggi(t);
            QCOMPARE(r.front(), prima);
            QCOMPARE(r.back(), ultima);
        }
        // The oracle visits every tuple, so it runs only when the count is small.
        if (esaminate < 1'000'000) {
            const Esito o =
                Letterale(pronostico, s, distanza, fisse, static_cast<int>(fisse.size()), 1000);
            QCOMPARE(Leggi(t), o.righe);
        }
    }

    // Rows go after nCondizionate; only s positions are written; a second call without
    // setting Indice1 back to 0 stores nothing.
    void accodaESecondaChiamata() {
        const auto p = Pronostico({1, 2, 3, 4});
        TabellaColonne t(100, 4);
        const std::uint8_t vecchia[4] = {9, 9, 9, 9};
        // One existing row with n = 1 makes the new rows go after it.
        QVERIFY(t.Aggiungi(vecchia));
        std::int64_t n = 1;
        StatoEnumerazione stato;
        const RegoleIntegrale regole;
        QCOMPARE(SviluppaIntegrale(p.data(), 4, 2, regole, stato, t, n), FineIntegrale::Completata);
        // 1 existing row plus C(4,2) = 6 pairs gives 7.
        QCOMPARE(n, std::int64_t(7));
        QCOMPARE(Leggi(t).front(), (std::vector<int>{9, 9, 9, 9}));
        QCOMPARE(Leggi(t)[1], (std::vector<int>{1, 2, 0, 0}));
        QCOMPARE(Leggi(t).back(), (std::vector<int>{3, 4, 0, 0}));
        QCOMPARE(int(stato.Indice[1]), 3); // n - s + 1
        // Without resetting the index the second call finds nothing left: n stays 7 and the
        // examined count stays at the first call's 6.
        QCOMPARE(SviluppaIntegrale(p.data(), 4, 2, regole, stato, t, n), FineIntegrale::Completata);
        QCOMPARE(n, std::int64_t(7));
        QCOMPARE(stato.nEsaminate, std::int64_t(6));
        // Setting Indice[1] back to 0 restarts the enumeration, so the same six pairs are appended
        // again: 7 + 6 = 13.
        stato.Indice[1] = 0;
        SviluppaIntegrale(p.data(), 4, 2, regole, stato, t, n);
        QCOMPARE(n, std::int64_t(13));
    }

    // A full table: the rows stored stay, the count equals the capacity, and the refused
    // combination was examined.
    void tabellaPiena() {
        const auto p = Pronostico(Da1A(6));
        TabellaColonne t(4, 2);
        std::int64_t n = 0;
        StatoEnumerazione stato;
        QCOMPARE(SviluppaIntegrale(p.data(), 6, 2, RegoleIntegrale{}, stato, t, n),
                 FineIntegrale::TabellaPiena);
        QCOMPARE(n, std::int64_t(4));
        // The four stored rows are 1,2 through 1,5. The pair 1,6 is refused, which makes 5
        // examined.
        QCOMPARE(Leggi(t).back(), (std::vector<int>{1, 5}));
        QCOMPARE(stato.nEsaminate, std::int64_t(5));
    }

    // Subtrees rejected whole give the rows and the count of the plain enumeration, on
    // forecasts with gaps, distances, fixed numbers (repeated ones and counts beyond the list
    // too) and a forecast typed out of order.
    void comeLaScansioneLetterale() {
        // A fixed seed makes the 300 trials the same on every run.
        std::mt19937 caso(17);
        for (int prova = 0; prova < 300; ++prova) {
            const int n = 3 + static_cast<int>(caso() % 14);
            std::vector<int> pronostico;
            // Each value is kept with probability 1/4, so the forecast may hold fewer than n
            // numbers; the trial uses the actual size m.
            for (int v = 1; v <= 90 && static_cast<int>(pronostico.size()) < n; ++v)
                if (caso() % 4 == 0) pronostico.push_back(v);
            // Every tenth trial swaps the ends, so the forecast is out of order.
            if (prova % 10 == 0) std::swap(pronostico.front(), pronostico.back());
            const int m = static_cast<int>(pronostico.size());
            if (m < 2) continue;
            // s ranges from 2 to min(m, 10).
            const int s = 2 + static_cast<int>(caso() % static_cast<unsigned>(std::min(m, 10) - 1));
            // The distance is 0..4, shifted to -2..2 on every seventh trial.
            const int distanza = static_cast<int>(caso() % 5) - (prova % 7 == 0 ? 2 : 0);
            std::vector<int> fisse;
            for (unsigned f = caso() % 4; f > 0; --f)
                fisse.push_back(caso() % 5 == 0 ? 0 : pronostico[caso() % pronostico.size()]);
            // Every eleventh trial asks for one more fixed number than the list holds.
            const int nFisse = static_cast<int>(fisse.size()) + (prova % 11 == 0 ? 1 : 0);
            const auto p = Pronostico(pronostico);
            const ListaNumeri f = Fisse(fisse);
            const RegoleIntegrale regole{distanza, &f, nFisse};
            // Every third trial uses capacity 5 to reach the full-table ending.
            const std::int64_t capacita = prova % 3 == 0 ? 5 : 100'000;
            TabellaColonne t(capacita, s);
            StatoEnumerazione stato;
            std::int64_t righe = 0;
            const FineIntegrale fine = SviluppaIntegrale(p.data(), m, s, regole, stato, t, righe);
            const Esito o = Letterale(pronostico, s, distanza, fisse, nFisse, capacita);
            QCOMPARE(Leggi(t), o.righe);
            QCOMPARE(righe, std::int64_t(o.righe.size()));
            QCOMPARE(stato.nEsaminate, o.esaminate);
            QCOMPARE(fine == FineIntegrale::TabellaPiena, o.piena);
        }
    }

    // More rows than one storage block of the table.
    void oltreUnBlocco() {
        const auto p = Pronostico(Da1A(40));
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 4);
        std::int64_t n = 0;
        StatoEnumerazione stato;
        SviluppaIntegrale(p.data(), 40, 4, RegoleIntegrale{}, stato, t, n);
        // C(40,4) = 40·39·38·37 / 24 = 91,390.
        QCOMPARE(n, std::int64_t(91'390));
        // A capacity of 100,000 lets the oracle hold all 91,390 rows.
        const Esito o = Letterale(Da1A(40), 4, 0, {}, 0, 100'000);
        QCOMPARE(Leggi(t), o.righe);
    }
};

BRENNAR_TEST(TestSviluppoIntegrale);
#include "TestSviluppoIntegrale.moc"
