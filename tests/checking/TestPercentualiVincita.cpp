/*
 * Checks the win-percentage evaluator against a step-by-step reference and pins the texts its
 * results become. Sistema holds a forecast with its listed rows and outcome rules. PassataSemplice
 * generates every outcome of one size and scores each with the simple routines, while
 * PassataVeloce runs the same pass through ValutatorePercentuali, fed in pieces through Avanza.
 * Corsa chains the passes from min(5, n) down to 2 and closes each non-empty one into
 * RisultatiPercentuali with ChiudiPassata. Other tests fix the percentage and guarantee formats,
 * the minima at which a cell reads "100", and the distance and fixed-number rules.
 */
#include "support/RegistroTest.h"

#include "checking/PercentualiSemplice.h"
#include "checking/PercentualiVincita.h"
#include "checking/TestiPercentuali.h"
#include "common/TabellaColonne.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A listed system: the forecast and the rows as the run reads them (10 positions each).
struct Sistema {
    // Positions 1 to n hold the forecast, since the pointer from data() is passed along with n and
    // the first element is skipped.
    std::vector<std::uint8_t> pronostico{0}; // element 0 unused
    int n = 0;
    int k = 0;
    // Each row has ten positions whatever k is; those past the column stay 0.
    TabellaColonne giocate{TabellaColonne::CapacitaSviluppo, 10};
    RegoleEsiti regole;

    Sistema(const std::vector<int> &numeri, int colonna) : k(colonna) {
        for (int x : numeri)
            pronostico.push_back(static_cast<std::uint8_t>(x));
        n = static_cast<int>(numeri.size());
    }
    void Riga(const std::vector<int> &numeri) {
        // Zero-filled, so short rows end in zeros; numbers past the tenth are dropped.
        std::array<std::uint8_t, 10> r{};
        for (std::size_t p = 0; p < numeri.size() && p < 10; ++p)
            r[p] = static_cast<std::uint8_t>(numeri[p]);
        giocate.Aggiungi(r.data());
    }
};

// The pass of size m by the step-by-step rules.
ConteggiPassata PassataSemplice(const Sistema &s, int m, std::int64_t &esiti) {
    // Outcomes have at most five numbers, one per position of this table, read back from row 1 and
    // position 1.
    TabellaColonne aEsiti(TabellaColonne::CapacitaSviluppo, 5);
    esiti = GeneraEsitiSemplice(s.pronostico.data(), s.n, m, s.regole, aEsiti);
    ConteggiPassata c(s.giocate.Righe());
    // Index 0 is left unused: the outcome occupies positions 1 to m, with m at most 5.
    std::array<std::uint8_t, 6> colonna{};
    for (std::int64_t r = 1; r <= esiti; ++r) {
        for (int p = 1; p <= m; ++p)
            colonna[static_cast<std::size_t>(p)] = aEsiti(r, p);
        // Each outcome is scored against the first Righe() rows and added into c.
        ValutaEsitoSemplice(s.giocate, s.giocate.Righe(), s.k, colonna.data(), m, c);
    }
    return c;
}

// The pass of size m by the evaluator, its work cut into pieces of the given sizes in turn.
ConteggiPassata PassataVeloce(const Sistema &s, int m, std::int64_t &esiti,
                              const std::vector<std::int64_t> &pezzi = {1 << 30}) {
    // The evaluator gets the same rows, column size, forecast and rules as the reference, so their
    // counts must match.
    ValutatorePercentuali v(s.giocate, s.giocate.Righe(), s.k, s.pronostico.data(), s.n, s.regole);
    v.IniziaPassata(m);
    esiti = v.EsitiPassata();
    // Avanza returns true once the pass is done. The pieces are taken in a cycle, so {1, 7, 3, 64}
    // gives 1, 7, 3, 64, 1, 7 and so on until the pass ends.
    for (std::size_t i = 0; !v.Avanza(pezzi[i % pezzi.size()]); ++i) {
    }
    return v.Conteggi();
}

// The whole run, passes from min(5, n) down to 2, into the window's result texts.
RisultatiPercentuali Corsa(const Sistema &s) {
    RisultatiPercentuali r;
    for (int m = std::min(5, s.n); m >= 2; --m) {
        std::int64_t esiti = 0;
        const ConteggiPassata c = PassataVeloce(s, m, esiti);
        // A pass with no outcome evaluated is never closed, so its cells stay as a fresh
        // RisultatiPercentuali has them.
        if (c.nEsitiValutati > 0) ChiudiPassata(r, c, s.k, m);
    }
    return r;
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

class TestPercentualiVincita : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void testoPercentuale_data() {
        QTest::addColumn<qint64>("vincenti");
        QTest::addColumn<qint64>("esiti");
        QTest::addColumn<QString>("testo");
        // Shares have one decimal, cut rather than rounded: 2/3 is 66.66 and reads " 66.6", and
        // 3/7 is 42.857 and reads " 42.8". A blank leads, a zero before the point is dropped ("
        // .5"), and whole values carry no decimal.
        QTest::newRow("1/3") << qint64(1) << qint64(3) << " 33.3";
        QTest::newRow("2/3") << qint64(2) << qint64(3) << " 66.6";
        QTest::newRow("1/8") << qint64(1) << qint64(8) << " 12.5";
        QTest::newRow("3/7") << qint64(3) << qint64(7) << " 42.8";
        QTest::newRow("1/200 senza zero") << qint64(1) << qint64(200) << " .5";
        QTest::newRow("nessuno") << qint64(0) << qint64(9) << " 0";
        QTest::newRow("tutti") << qint64(9) << qint64(9) << " 100";
        // 0.29 x 100 is 28.999999999999996: fifteen digits make it 29.
        QTest::newRow("29/100") << qint64(29) << qint64(100) << " 29";
        // One outcome of C(90, 5): no exponent cut into a plausible number.
        QTest::newRow("minuscolo") << qint64(1) << qint64(43949268) << " .000";
    }
    void testoPercentuale() {
        QFETCH(qint64, vincenti);
        QFETCH(qint64, esiti);
        QFETCH(QString, testo);
        QCOMPARE(Q(TestoPercentuale(vincenti, esiti)), testo);
    }

    void garanzie_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("testo");
        // A minimum of 1 writes "1" and 2 writes the count with the plural, while 3 and 7 write
        // "PIU'". The row for several cinquine expects no "CON", whereas several terni keep it.
        QTest::newRow("una cinquina") << 5 << 1 << 5 << "1 CINQUINA CON 5 NUMERI";
        QTest::newRow("piu' cinquine, senza CON") << 5 << 3 << 5 << "PIU' CINQUINE 5 NUMERI";
        QTest::newRow("due quaterne") << 4 << 2 << 4 << "2 QUATERNE CON 4 NUMERI";
        QTest::newRow("piu' terni") << 3 << 7 << 5 << "PIU' TERNI CON 5 NUMERI";
        QTest::newRow("un ambo") << 2 << 1 << 2 << "1 AMBO CON 2 NUMERI";
        QTest::newRow("nessuna") << 2 << 0 << 3 << "";
    }
    void garanzie() {
        QFETCH(int, classe);
        QFETCH(int, minimo);
        QFETCH(int, m);
        QFETCH(QString, testo);
        ConteggiPassata c(0);
        c.aMinimi[static_cast<std::size_t>(classe)] = minimo;
        // A lower class with a minimum never comes first.
        if (classe > 2) c.aMinimi[2] = 9;
        const auto g = TestoGaranzia(c, m);
        // Rows for classes above ambo must yield a text, since "?" never matches; for ambo an
        // empty result must read as "", as in the row with minimum 0.
        QCOMPARE(Q(g.value_or(classe > 2 ? "?" : "")), testo);
    }

    void centoDaiMinimi() {
        // "100" from the minima has no blank: cinquina above 0, the others above 2.
        RisultatiPercentuali r;
        ConteggiPassata c(0);
        c.nEsitiValutati = 4;
        c.aContaVincite[4] = 4;
        // Indexed by class: cinquina 1 is above 0, and terno and ambo 3 are above 2, so those
        // cells read "100". Quaterna 2 is not above 2, so its cell shows the share, 4 of 4, as "
        // 100".
        c.aMinimi = {0, 0, 3, 3, 2, 1};
        // Columns of 6 and a pass of 5, so the cells at index 5 are written.
        ChiudiPassata(r, c, 6, 5);
        QCOMPARE(Q(r.Perc5[5]), QString("100"));
        QCOMPARE(Q(r.Perc4[5]), QString(" 100"));
        QCOMPARE(Q(r.Perc3[5]), QString("100"));
        QCOMPARE(Q(r.Perc2[5]), QString("100"));
        QCOMPARE(Q(r.GaranziaMax), QString("1 CINQUINA CON 5 NUMERI"));
        // Columns of 3: the cinquina and quaterna cells keep their dash unless a minimum says.
        RisultatiPercentuali t;
        c.aMinimi = {0, 0, 1, 1, 0, 0};
        c.aContaVincite = {0, 0, 1, 3, 0, 0};
        // Shares count the class and every class above it: terni are 3 of 4 and give " 75", while
        // ambi add the single ambo to them for 4 of 4.
        ChiudiPassata(t, c, 3, 4);
        QCOMPARE(Q(t.Perc5[4]), QString("-"));
        QCOMPARE(Q(t.Perc4[4]), QString("-"));
        QCOMPARE(Q(t.Perc3[4]), QString(" 75"));
        QCOMPARE(Q(t.Perc2[4]), QString(" 100"));
    }

    // Each class's minimum at its limit leaves the share; one above writes "100".
    void centoAlLimite_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<QString>("cella");
        QTest::newRow("cinquina 0") << 5 << 0 << " 50";
        QTest::newRow("cinquina 1") << 5 << 1 << "100";
        QTest::newRow("quaterna 2") << 4 << 2 << " 50";
        QTest::newRow("quaterna 3") << 4 << 3 << "100";
        QTest::newRow("terno 2") << 3 << 2 << " 50";
        QTest::newRow("terno 3") << 3 << 3 << "100";
        QTest::newRow("ambo 2") << 2 << 2 << " 50";
        QTest::newRow("ambo 3") << 2 << 3 << "100";
    }
    void centoAlLimite() {
        QFETCH(int, classe);
        QFETCH(int, minimo);
        QFETCH(QString, cella);
        // Two outcomes of four won a cinquina: every cell's share is 50.
        ConteggiPassata c(0);
        c.nEsitiValutati = 4;
        c.aContaVincite[5] = 2;
        c.aMinimi[static_cast<std::size_t>(classe)] = minimo;
        RisultatiPercentuali r;
        ChiudiPassata(r, c, 5, 5);
        // Maps a class to its row of cells; classes 0 and 1 have none.
        const std::array<const RisultatiPercentuali::Celle *, 6> celle{
            nullptr, nullptr, &r.Perc2, &r.Perc3, &r.Perc4, &r.Perc5};
        QCOMPARE(Q((*celle[static_cast<std::size_t>(classe)])[5]), cella);
    }

    void sistemaDiSeiNumeri() {
        // Six numbers listed as their one column of six.
        Sistema s({4, 11, 23, 35, 47, 88}, 6);
        s.Riga({4, 11, 23, 35, 47, 88});
        // Every outcome of m numbers lies whole in the one column, so in pass m the classes up to
        // m read 100 and those above read 0. Only the cinquina cell of pass 5 lacks the blank, its
        // minimum 1 being above 0.
        const RisultatiPercentuali r = Corsa(s);
        const QStringList attesi5{"100", " 100", " 100", " 100"};
        const QStringList attesi4{" 0", " 100", " 100", " 100"};
        const QStringList attesi3{" 0", " 0", " 100", " 100"};
        const QStringList attesi2{" 0", " 0", " 0", " 100"};
        // Indexed by m - 2, so attesi2 is the column of pass 2.
        const QList<QStringList> attesi{attesi2, attesi3, attesi4, attesi5};
        for (int m = 2; m <= 5; ++m) {
            const auto i = static_cast<std::size_t>(m);
            const QStringList letti{Q(r.Perc5[i]), Q(r.Perc4[i]), Q(r.Perc3[i]), Q(r.Perc2[i])};
            QCOMPARE(letti, attesi[m - 2]);
        }
        QCOMPARE(Q(r.GaranziaMax), QString("1 CINQUINA CON 5 NUMERI"));
        QCOMPARE(Q(r.GaranziaMin), QString("1 AMBO CON 2 NUMERI"));
    }

    void laScansioneSiFermaAllaPrimaColonnaPiena() {
        // Every outcome lies whole in both columns: the scan stops at the first one.
        Sistema s({2, 3, 5, 8}, 4);
        s.Riga({2, 3, 5, 8});
        s.Riga({8, 5, 3, 2});
        std::int64_t esiti = 0;
        const ConteggiPassata c3 = PassataVeloce(s, 3, esiti);
        // C(4, 3) = 4 outcomes of three numbers.
        QCOMPARE(esiti, std::int64_t(4));
        // A minimum of 1, not 2, shows the second row was never counted.
        QCOMPARE(c3.aMinimi[3], std::int64_t(1));
        QCOMPARE(Q(TestoGaranzia(c3, 3).value()), QString("1 TERNO CON 3 NUMERI"));
        const ConteggiPassata c4 = PassataVeloce(s, 4, esiti);
        QCOMPARE(Q(TestoGaranzia(c4, 4).value()), QString("1 QUATERNA CON 4 NUMERI"));
    }

    void righeBattuteAMano() {
        // "5 5 7" scores three hits with the outcome 5 7: a terno with two numbers drawn, and
        // no stop, so the next column is scanned too. A 0 never matches.
        Sistema s({5, 7, 9}, 3);
        s.Riga({5, 5, 7});
        s.Riga({0, 7, 9});
        s.Riga({5, 7, 9});
        for (int m = 3; m >= 2; --m) {
            std::int64_t e1 = 0, e2 = 0;
            // Both evaluators must agree on every pass of this hand-typed system, counts and
            // outcome totals alike.
            QCOMPARE(PassataVeloce(s, m, e1), PassataSemplice(s, m, e2));
            QCOMPARE(e1, e2);
        }
        std::int64_t esiti = 0;
        const ConteggiPassata c = PassataVeloce(s, 2, esiti);
        QCOMPARE(c.aContaVincite[3], std::int64_t(1)); // 5 7
        QCOMPARE(c.aContaVincite[2], std::int64_t(2)); // 5 9 and 7 9
    }

    void passataVuota_data() {
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<int>("distanza");
        QTest::addColumn<int>("m");
        // One number yields a pass of 1, no numbers a pass of 0, and distance 5 rules out every
        // pair of 1, 2, 3: all three have no outcome.
        QTest::newRow("un numero") << QList<int>{7} << 0 << 1;
        QTest::newRow("nessun numero") << QList<int>{} << 0 << 0;
        QTest::newRow("distanza che esclude tutto") << QList<int>{1, 2, 3} << 5 << 2;
    }
    void passataVuota() {
        QFETCH(QList<int>, numeri);
        QFETCH(int, distanza);
        QFETCH(int, m);
        Sistema s(std::vector<int>(numeri.begin(), numeri.end()), 2);
        s.Riga({1, 2});
        s.regole.distanza = distanza;
        ValutatorePercentuali v(s.giocate, 1, 2, s.pronostico.data(), s.n, s.regole);
        v.IniziaPassata(m);
        QCOMPARE(v.EsitiPassata(), std::int64_t(0));
        // On an empty pass Avanza reports the end at its first call, having valued nothing.
        QVERIFY(v.Avanza(1));
        QCOMPARE(v.Valutati(), std::int64_t(0));
        // Starts at -1 so the check sees the reference write its 0.
        std::int64_t esiti = -1;
        PassataSemplice(s, m, esiti);
        QCOMPARE(esiti, std::int64_t(0));
    }

    void regoleDegliEsiti() {
        // Distance 3 and the fixed number 12 among 3 7 12 20 23: outcomes of 3 are 3 7 12,
        // 3 12 20, 3 12 23, 7 12 20, 7 12 23 (12 20 23 fails the distance).
        Sistema s({3, 7, 12, 20, 23}, 3);
        s.regole.distanza = 3;
        s.regole.fisse = {12};
        s.regole.nFisse = 1;
        TabellaColonne esiti(100, 5);
        QCOMPARE(GeneraEsitiSemplice(s.pronostico.data(), s.n, 3, s.regole, esiti),
                 std::int64_t(5));
        // Outcomes come in increasing order, so the second is 3 12 20.
        QCOMPARE(int(esiti(2, 2)), 12);
        QCOMPARE(int(esiti(2, 3)), 20);
        // ContaEsiti gives the same count without a table to store the outcomes.
        QCOMPARE(ContaEsiti(s.pronostico.data(), s.n, 3, s.regole), std::int64_t(5));
        // A fixed count above the fixed numbers listed can never be met.
        s.regole.nFisse = 2;
        QCOMPARE(ContaEsiti(s.pronostico.data(), s.n, 3, s.regole), std::int64_t(0));
    }

    void velocePariASemplice() {
        // Random systems: forecasts of 6 to 20 numbers, columns of 2 to 10, numbers outside
        // the forecast, rows with a 0 or a repeated number, distance and fixed-number rules;
        // every pass, with the work cut in pieces of several sizes.
        std::mt19937 caso(20261214);
        auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
        for (int prova = 0; prova < 150; ++prova) {
            std::vector<int> tutti(90);
            for (int i = 0; i < 90; ++i)
                tutti[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(tutti.begin(), tutti.end(), caso);
            const int n = tra(6, 20);
            std::vector<int> numeri(tutti.begin(), tutti.begin() + n);
            std::sort(numeri.begin(), numeri.end());
            const int k = tra(2, 10);
            Sistema s(numeri, k);
            const int righe = tra(1, 40);
            for (int r = 0; r < righe; ++r) {
                std::vector<int> riga;
                std::vector<int> fonte = numeri;
                std::shuffle(fonte.begin(), fonte.end(), caso);
                for (int p = 0; p < k; ++p)
                    riga.push_back(p < n && tra(0, 5) > 0
                                       ? fonte[static_cast<std::size_t>(p)]
                                       : tutti[static_cast<std::size_t>(n + tra(0, 89 - n))]);
                std::sort(riga.begin(), riga.end());
                // Duplicates removed by sorting and unique are replaced with numbers outside the
                // forecast until the row has k numbers again.
                riga.erase(std::unique(riga.begin(), riga.end()), riga.end());
                while (static_cast<int>(riga.size()) < k)
                    riga.push_back(tutti[static_cast<std::size_t>(n + tra(0, 89 - n))]);
                // Rows with sporca 0 get a 0 at a random position, and those with 1 have their
                // first number copied over the last; the other eleven values leave the row as
                // built.
                const int sporca = tra(0, 12);
                if (sporca == 0) riga[static_cast<std::size_t>(tra(0, k - 1))] = 0;
                if (sporca == 1) riga[0] = riga[static_cast<std::size_t>(k - 1)];
                s.Riga(riga);
            }
            // A quarter of the systems get a distance of 1 or 2, and a quarter get one or two
            // fixed numbers taken from the forecast.
            if (tra(0, 3) == 0) s.regole.distanza = tra(1, 2);
            if (tra(0, 3) == 0) {
                s.regole.nFisse = tra(1, 2);
                for (int f = 0; f < s.regole.nFisse; ++f)
                    s.regole.fisse.push_back(
                        static_cast<std::uint8_t>(numeri[static_cast<std::size_t>(tra(0, n - 1))]));
            }
            for (int m = std::min(5, n); m >= 2; --m) {
                std::int64_t eSemplice = 0, eVeloce = 0, eAPezzi = 0;
                const ConteggiPassata attesa = PassataSemplice(s, m, eSemplice);
                QCOMPARE(PassataVeloce(s, m, eVeloce), attesa);
                // The same pass cut into pieces of 1, 7, 3 and 64 in turn must give the same
                // counts.
                QCOMPARE(PassataVeloce(s, m, eAPezzi, {1, 7, 3, 64}), attesa);
                QCOMPARE(eVeloce, eSemplice);
                // The reference evaluates every outcome it generates.
                QCOMPARE(attesa.nEsitiValutati, eSemplice);
            }
        }
    }

    void oltreIlBloccoDiRighe() {
        // 70,000 rows cross the first storage block; the row with a repeat is the last one.
        Sistema s({10, 20, 30, 40, 50, 60}, 3);
        for (int r = 0; r < 70'000; ++r)
            s.Riga({10 + 10 * (r % 4), 20 + 10 * (r % 4), 77});
        s.Riga({30, 30, 60});
        for (int m : {3, 2}) {
            std::int64_t e1 = 0, e2 = 0;
            // Pieces alternate between 5000 and 1, and the result must still equal the reference.
            QCOMPARE(PassataVeloce(s, m, e1, {5000, 1}), PassataSemplice(s, m, e2));
        }
    }
};

BRENNAR_TEST(TestPercentualiVincita);
#include "TestPercentualiVincita.moc"
