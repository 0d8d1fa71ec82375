// The special reduction engine: the worked columns, the candidates a repeat leaves out and
// the column each then gets, slicing, and coverage on random forecasts.
#include "support/RegistroTest.h"

#include "reduction/ProvaColonne.h"
#include "reduction/RiduzioneParticolare.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {
// Runs the engine to its end, `passo` examinations at a time.
struct Esecuzione {
    TabellaColonne colonne;
    std::int64_t candidati = 0;
    std::int64_t aggiunte = 0;
    Colonne primaDellaFine; // the columns when every candidate has been examined
    // Runs the engine to the end in slices of `passo`, checking after each slice that the cursor
    // never moves back and moves at most `passo`. On a bad cursor QFAIL returns from the
    // constructor, leaving the later fields at their defaults.
    Esecuzione(const std::vector<int> &pronostico, int k, int q, std::int64_t passo,
               RiduzioneParticolare::Copertura copertura = RiduzioneParticolare::Copertura::Indice,
               const RegoleIntegrale &regole = {}) {
        const auto p = Pronostico(pronostico);
        RiduzioneParticolare m(p.data(), static_cast<int>(pronostico.size()), k, q, regole, colonne,
                               copertura);
        // Read before any examination, so it is the size of the candidate list as built, not how
        // far the run got.
        candidati = m.Candidati();
        std::int64_t cursore = m.Cursore();
        while (!m.Esaurita()) {
            m.Esamina(passo);
            if (m.Cursore() < cursore || m.Cursore() - cursore > passo) QFAIL("cursore");
            cursore = m.Cursore();
        }
        // Read before Concludi, so it holds only the columns the examination wrote, without the
        // ones added for left-over candidates.
        primaDellaFine = Leggi(colonne);
        aggiunte = m.Concludi();
    }
};

// The plain algorithm, written out from its description with its own data: finished columns
// as a list scanned for "the count of pairs equals q", the open column as W(1..k). Returns
// the columns before any added one.
Colonne Letterale(const std::vector<int> &P0, int k, int q) {
    const int n = static_cast<int>(P0.size());
    // P is indexed from 1, with a 0 in slot 0, so P[1] is the first forecast number and P[n] the
    // last.
    std::vector<int> P{0};
    P.insert(P.end(), P0.begin(), P0.end());
    Colonne cand;
    // Lists every q-subset as the index sets PrimiIndici starts and AvanzaIndici steps through, in
    // the order they give; the candidates are examined in that order.
    std::vector<int> I = PrimiIndici(q);
    do {
        std::vector<int> c;
        for (int i : I)
            c.push_back(P0[static_cast<std::size_t>(i)]);
        cand.push_back(c);
    } while (AvanzaIndici(I, n));
    // The first finished column is always the first k forecast numbers, as nessunCandidato expects
    // with {1, 2, 3, 4}.
    Colonne giocate{std::vector<int>(P.begin() + 1, P.begin() + 1 + k)};
    // W[1..k] is the open column and f its next free slot, so f == 1 means the column is empty;
    // slot 0 is never used.
    std::vector<int> W(static_cast<std::size_t>(k) + 1, 0);
    int f = 1;
    const auto in = [&](int v, int fino) {
        for (int j = 1; j <= fino; ++j)
            if (W[static_cast<std::size_t>(j)] == v) return true;
        return false;
    };
    // Closes the open column: each slot that repeats another is replaced by forecast numbers tried
    // in order until it no longer clashes. For example, W = 3 5 3 7 with P = 1..n gives 3 5 1 7.
    // With `vuote` set, empty slots first become P[1] and are then moved off any repeat the same
    // way.
    const auto completa = [&](bool vuote) {
        for (int p = 1; p <= k; ++p)
            for (int i = 1; i <= k; ++i)
                for (int j = 1; j <= k; ++j) {
                    auto &wj = W[static_cast<std::size_t>(j)];
                    if (vuote && wj == 0) wj = P[1];
                    if (i != j && W[static_cast<std::size_t>(i)] == wj)
                        wj = P[static_cast<std::size_t>(p)];
                }
        // The finished column is written in ascending order; a number still repeated would be
        // written twice.
        std::vector<int> riga;
        for (int v = 1; v <= 90; ++v)
            for (int j = 1; j <= k; ++j)
                if (W[static_cast<std::size_t>(j)] == v) riga.push_back(v);
        giocate.push_back(riga);
        // Resets the open column so that the next uncovered candidate starts a fresh one at slot
        // 1.
        std::fill(W.begin(), W.end(), 0);
        f = 1;
    };
    std::size_t c = 0;
    while (c < cand.size()) {
        const std::vector<int> &s = cand[c];
        bool coperta = false;
        for (const auto &g : giocate) {
            int conta = 0;
            for (int si : s)
                conta += static_cast<int>(std::count(g.begin(), g.end(), si));
            // Counts each candidate number once per occurrence in the column and needs exactly q.
            // A column holding a number twice can therefore reach a count above q and not cover
            // the candidate.
            if (conta == q) coperta = true;
        }
        bool trattenuta = false;
        if (!coperta) {
            // An empty open column takes the candidate's q numbers as its first q slots.
            if (f == 1) {
                for (int i = 0; i < q; ++i)
                    W[static_cast<std::size_t>(i) + 1] = s[static_cast<std::size_t>(i)];
                f = q + 1;
            } else {
                // Picks the first candidate number not yet in the open column, then the first
                // forecast number not in it. It stays 0 if every forecast number is already there.
                int v = 0;
                for (int si : s)
                    if (!v && !in(si, f - 1)) v = si;
                for (int p = 1; p <= n && !v; ++p)
                    if (!in(P[static_cast<std::size_t>(p)], f - 1))
                        v = P[static_cast<std::size_t>(p)];
                W[static_cast<std::size_t>(f)] = v;
                for (;;) {
                    // Matches are counted per slot, so a number repeated in W counts twice. That
                    // can stop the growth before the candidate is really held.
                    int conta = 0;
                    for (int si : s)
                        for (int j = 1; j <= f; ++j)
                            conta += si == W[static_cast<std::size_t>(j)];
                    if (conta >= q) break;
                    // The column is full without reaching q. The candidate is held back and c is
                    // not advanced, so the same candidate is tested again against this column once
                    // it is closed below.
                    if (f == k) {
                        trattenuta = true;
                        break;
                    }
                    ++f;
                    int m = 0;
                    // Fills the next slot from the end of the candidate, taking its last number
                    // not yet present, or 0 if none is left.
                    for (int i = q - 1; i >= 0; --i)
                        if (!m && !in(s[static_cast<std::size_t>(i)], f - 1))
                            m = s[static_cast<std::size_t>(i)];
                    W[static_cast<std::size_t>(f)] = m;
                }
                ++f;
            }
            // When the candidate ends with the last forecast number, one more slot takes the first
            // forecast number above W[q-1], or W[q-1] itself when no forecast number is larger.
            if (s.back() == P[static_cast<std::size_t>(n)] && f <= k) {
                int v = W[static_cast<std::size_t>(q) - 1];
                for (int p = 1; p <= n; ++p)
                    if (P[static_cast<std::size_t>(p)] > v) {
                        v = P[static_cast<std::size_t>(p)];
                        break;
                    }
                W[static_cast<std::size_t>(f)] = v;
                ++f;
            }
            if (f == k + 1) completa(false);
        }
        if (!trattenuta) ++c;
    }
    // A partly filled column left at the end is closed with its empty slots filled.
    if (W[1] > 0) completa(true);
    return giocate;
}

// Every candidate (every q-subset when no rule is set) held whole by some column.
bool TuttiTenuti(const Colonne &colonne, const std::vector<int> &pronostico, int q) {
    // Tests plain membership, ignoring repeats, unlike Letterale's count. It stops at the first
    // q-subset that no column holds.
    const int n = static_cast<int>(pronostico.size());
    std::vector<int> I = PrimiIndici(q);
    do {
        bool tenuto = false;
        for (const auto &g : colonne) {
            bool tutti = true;
            for (int i : I)
                tutti = tutti && std::find(g.begin(), g.end(),
                                           pronostico[static_cast<std::size_t>(i)]) != g.end();
            tenuto = tenuto || tutti;
        }
        if (!tenuto) return false;
    } while (AvanzaIndici(I, n));
    return true;
}
} // namespace

// Each test compares RiduzioneParticolare with Letterale, with its own runs at other slice sizes,
// or with the subset check, depending on the case.
class TestRiduzioneParticolare : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The worked columns; no candidate is left over, so nothing is added.
    void esempi_data() {
        QTest::addColumn<std::vector<int>>("pronostico");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("q");
        QTest::addColumn<qint64>("candidati");
        QTest::addColumn<Colonne>("colonne");
        // 15 is the number of pairs in 1..6, every one a candidate because no rule is set.
        QTest::newRow("1..6, quartine, ambo")
            << Da1A(6) << 4 << 2 << 15ll << Colonne{{1, 2, 3, 4}, {1, 2, 5, 6}, {3, 4, 5, 6}};
        QTest::newRow("1..8, quartine, ambo")
            << Da1A(8) << 4 << 2 << 28ll << Colonne{{1, 2, 3, 4}, {1, 5, 6, 7}, {1, 2, 5, 8},
                                                    {2, 3, 6, 7}, {3, 4, 5, 8}, {4, 6, 7, 8}};
        QTest::newRow("1..5, quartine, ambo")
            << Da1A(5) << 4 << 2 << 10ll << Colonne{{1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}};
        // With three numbers and columns of three, the single first column already holds all 3
        // pairs.
        QTest::newRow("3 numeri, terzine, ambo")
            << std::vector<int>{7, 40, 81} << 3 << 2 << 3ll << Colonne{{7, 40, 81}};
    }
    void esempi() {
        QFETCH(std::vector<int>, pronostico);
        QFETCH(int, k);
        QFETCH(int, q);
        QFETCH(qint64, candidati);
        QFETCH(Colonne, colonne);
        // Both coverage modes must give the same candidates, columns and additions.
        for (auto copertura : {RiduzioneParticolare::Copertura::Indice,
                               RiduzioneParticolare::Copertura::Letterale}) {
            Esecuzione e(pronostico, k, q, 99, copertura);
            QCOMPARE(e.candidati, candidati);
            QCOMPARE(Leggi(e.colonne), colonne);
            QCOMPARE(e.aggiunte, std::int64_t(0));
        }
        // The plain algorithm, written separately, must reproduce the same columns.
        QCOMPARE(Letterale(pronostico, k, q), colonne);
    }

    // A repeat in the open column counts twice, so a candidate can end in no column; after
    // the end it gets one of its own, filled with the first forecast numbers not in it.
    void candidatiScoperti_data() {
        QTest::addColumn<std::vector<int>>("pronostico");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("q");
        QTest::addColumn<std::vector<int>>("completata");
        QTest::addColumn<Colonne>("aggiunte");
        QTest::newRow("1..12, cinquine, terno")
            << Da1A(12) << 5 << 3 << std::vector<int>{1, 6, 7, 11, 12}
            << Colonne{{1, 2, 7, 10, 12}};
        QTest::newRow("1..15, ottine, quaterna")
            << Da1A(15) << 8 << 4 << std::vector<int>{} << Colonne{{1, 2, 3, 4, 5, 10, 12, 14}};
    }
    void candidatiScoperti() {
        QFETCH(std::vector<int>, pronostico);
        QFETCH(int, k);
        QFETCH(int, q);
        QFETCH(std::vector<int>, completata);
        QFETCH(Colonne, aggiunte);
        const Colonne letterali = Letterale(pronostico, k, q);
        Esecuzione e(pronostico, k, q, 99);
        const Colonne tutte = Leggi(e.colonne);
        // The engine's table starts with exactly the plain algorithm's columns; the added ones
        // follow them.
        QCOMPARE(Colonne(tutte.begin(), tutte.begin() + static_cast<long>(letterali.size())),
                 letterali);
        if (!completata.empty())
            QVERIFY(std::find(letterali.begin(), letterali.end(), completata) != letterali.end());
        // Shows that some candidate really was left over before the additions.
        QVERIFY(!TuttiTenuti(letterali, pronostico, q));
        QCOMPARE(e.aggiunte, std::int64_t(aggiunte.size()));
        QCOMPARE(Colonne(tutte.end() - static_cast<long>(aggiunte.size()), tutte.end()), aggiunte);
        // After the additions every q-subset of the forecast is held.
        QVERIFY(TuttiTenuti(tutte, pronostico, q));
    }

    // No candidate passes the rules: the first column alone, and the end at once.
    void nessunCandidato() {
        const auto p = Pronostico(Da1A(5));
        ListaNumeri fisse;
        fisse.Dimensiona(1);
        // The list is indexed from 1; 60 is not among the forecast numbers 1..5.
        fisse[1] = 60;
        for (const RegoleIntegrale &regole :
             {RegoleIntegrale{4, nullptr, 0}, RegoleIntegrale{0, &fisse, 1}}) {
            TabellaColonne colonne;
            RiduzioneParticolare m(p.data(), 5, 4, 2, regole, colonne);
            QCOMPARE(m.Candidati(), std::int64_t(0));
            QVERIFY(m.Esaurita());
            QCOMPARE(m.Concludi(), std::int64_t(0));
            // Even with no candidate, the first column of the first k forecast numbers is written.
            QCOMPARE(Leggi(colonne), (Colonne{{1, 2, 3, 4}}));
        }
    }

    // The distance rule shapes the candidates and so the columns; the columns then hold
    // every candidate, not every pair.
    void conDistanza() {
        RegoleIntegrale regole{1, nullptr, 0};
        Esecuzione e(Da1A(8), 4, 2, 99, RiduzioneParticolare::Copertura::Indice, regole);
        Esecuzione l(Da1A(8), 4, 2, 99, RiduzioneParticolare::Copertura::Letterale, regole);
        // Of the 28 pairs in 1..8, the 7 adjacent ones are gone, leaving 21. These are the pairs
        // with b at least a + 2 that the loop below checks.
        QCOMPARE(e.candidati, std::int64_t(21));
        QCOMPARE(Leggi(e.colonne), Leggi(l.colonne));
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 2; b <= 8; ++b)
                QVERIFY(TuttiTenuti(Leggi(e.colonne), {a, b}, 2));
    }

    // Slices of 1, 99 and a million examinations give the same columns.
    void indipendenteDalPasso() {
        for (const auto &[n, k, q] : {std::array<int, 3>{8, 4, 2}, std::array<int, 3>{12, 5, 3},
                                      std::array<int, 3>{15, 8, 4}, std::array<int, 3>{20, 6, 3}}) {
            // A slice of one examination is the reference; the other slice sizes must match it
            // column for column.
            const Esecuzione uno(Da1A(n), k, q, 1);
            const Esecuzione novantanove(Da1A(n), k, q, 99);
            const Esecuzione tutto(Da1A(n), k, q, 1'000'000);
            QCOMPARE(Leggi(novantanove.colonne), Leggi(uno.colonne));
            QCOMPARE(Leggi(tutto.colonne), Leggi(uno.colonne));
        }
    }

    // Random forecasts: the bitmap gives the plain algorithm's columns, and the end leaves
    // every q-subset in some column.
    void forecastCasuali() {
        std::mt19937 caso(106);
        for (int prova = 0; prova < 50; ++prova) {
            std::vector<int> pronostico = Da1A(90);
            std::shuffle(pronostico.begin(), pronostico.end(), caso);
            // Forecast sizes range over 4..15 numbers.
            pronostico.resize(4 + caso() % 12);
            std::sort(pronostico.begin(), pronostico.end());
            const int m = static_cast<int>(pronostico.size());
            // k ranges over 3..min(m, 10), so it never exceeds the forecast size.
            const int k = 3 + static_cast<int>(caso() % static_cast<unsigned>(std::min(m, 10) - 2));
            // q ranges over 2..min(k - 1, 5), so it always stays below k.
            const int q = 2 + static_cast<int>(caso() % static_cast<unsigned>(std::min(k - 2, 4)));
            // The slice size varies from 1 to 200 examinations.
            const Esecuzione e(pronostico, k, q, 1 + caso() % 200);
            const Colonne letterali = Letterale(pronostico, k, q);
            const Colonne tutte = Leggi(e.colonne);
            QCOMPARE(Colonne(tutte.begin(), tutte.begin() + static_cast<long>(letterali.size())),
                     letterali);
            // Every extra row in the table is one the end added.
            QCOMPARE(tutte.size(), letterali.size() + static_cast<std::size_t>(e.aggiunte));
            QVERIFY(TuttiTenuti(tutte, pronostico, q));
        }
    }

    // The candidate list stops at its capacity; a column table without room ends the run.
    void capacita() {
        const auto p = Pronostico(Da1A(10));
        TabellaColonne colonne;
        // A cap of 12 on the 45 pairs of 1..10. The nine pairs with 1 come first, then {2, 3}, {2,
        // 4} and {2, 5}, so {2, 5} is the last one kept.
        RiduzioneParticolare m(p.data(), 10, 4, 2, RegoleIntegrale{}, colonne,
                               RiduzioneParticolare::Copertura::Indice, 12);
        QVERIFY(m.CandidatiTroncati());
        QCOMPARE(m.Candidati(), std::int64_t(12));
        QCOMPARE(Leggi(m.TabellaCandidati()).back(), (std::vector<int>{2, 5}));

        TabellaColonne piccola;
        // Here the candidate list has its default capacity, but the column table has room for only
        // 2 rows.
        RiduzioneParticolare f(p.data(), 10, 4, 2, RegoleIntegrale{}, piccola,
                               RiduzioneParticolare::Copertura::Indice,
                               TabellaColonne::CapacitaRiduzioneParticolare, 2);
        QVERIFY(!f.CandidatiTroncati());
        while (!f.Esaurita() && !f.Fallita())
            f.Esamina(99);
        QVERIFY(f.Fallita());
        // The run stops with the two columns that fit, and the end adds nothing.
        QCOMPARE(f.Colonne(), std::int64_t(2));
        QCOMPARE(f.Concludi(), std::int64_t(0));
    }

    // Sizes the window never sets list nothing and leave no column.
    void dimensioniFuoriRegola() {
        const auto p = Pronostico(Da1A(6));
        // q equal to k, k above the 6 forecast numbers, and q of 1 are the cases tested.
        for (const auto &[k, q] : {std::pair{4, 4}, std::pair{7, 2}, std::pair{4, 1}}) {
            TabellaColonne colonne;
            RiduzioneParticolare m(p.data(), 6, k, q, RegoleIntegrale{}, colonne);
            QCOMPARE(m.Candidati(), std::int64_t(0));
            QVERIFY(m.Esaurita());
            QCOMPARE(m.Concludi(), std::int64_t(0));
            // Unlike nessunCandidato, not even the first column is written.
            QCOMPARE(colonne.Righe(), std::int64_t(0));
        }
    }
};

BRENNAR_TEST(TestRiduzioneParticolare);
#include "TestRiduzioneParticolare.moc"
