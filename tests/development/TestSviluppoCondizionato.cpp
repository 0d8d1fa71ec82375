/*
 * Tests the conditioned development engine apart from any window. SviluppaCondizionato enumerates
 * every k-index tuple of an n-number forecast in lexicographic order, hands each candidate to a
 * filter callable that stores it, rejects it or reports a full table, and calls the progress
 * object's Cedi at yield points, where a false return stops the run. ChiudiSviluppo then turns the
 * outcome, the stored count and a column cost into panel texts and an optional message. The tests
 * use a scripted progress, a recording filter and a recursive oracle, and check the compiled
 * condition filter against the literal one candidate for candidate. Forecast arrays are 1-based,
 * with element 0 unused.
 */
#include "support/RegistroTest.h"

#include "common/Combinazioni.h"
#include "common/TabellaColonne.h"
#include "conditions/FiltroCondizioni.h"
#include "conditions/FiltroCondizioniSemplice.h"
#include "development/FiltroSviluppo.h"
#include "development/SviluppoCondizionato.h"

#include <QTest>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {
// A scripted progress window: records every yield and closes after a given number of them.
struct ProgressoFinto : ProgressoMotore {
    // Number of yields after which Cedi returns false; a negative value never stops the run.
    int chiudiDopo = -1;
    std::vector<std::int64_t> esaminate;
    std::vector<std::int64_t> ok;
    bool Cedi(double valore, std::int64_t nOk, std::int64_t nEsaminate) override {
        // The progress value must equal the examined count; any other value throws and fails the
        // test.
        if (valore != static_cast<double>(nEsaminate)) throw std::logic_error("barra");
        esaminate.push_back(nEsaminate);
        ok.push_back(nOk);
        // With chiudiDopo = 3 the first two yields continue and the third stops the run.
        return chiudiDopo < 0 || static_cast<int>(esaminate.size()) < chiudiDopo;
    }
    // With 0 the yield counts follow the structural pattern checked in tutteLeColonneInOrdine and
    // ordineLessicografico.
    int IntervalloMs() const override { return 0; }
};

// Stores the candidates that pass a test, as the condition filter does.
struct FiltroDiProva {
    TabellaColonne &tabella;
    std::function<bool(const std::uint8_t *)> passa;
    std::vector<std::vector<int>> indici;
    EsitoFiltro operator()(const StatoEnumerazione &s) {
        // Posizioni is the column size k; the index tuple is copied from Indice[1..k] before the
        // test, so rejected candidates are recorded too.
        const int k = tabella.Posizioni();
        indici.emplace_back(s.Indice.begin() + 1, s.Indice.begin() + 1 + k);
        // With no test set, every candidate passes.
        if (passa && !passa(&s.aColonna[1])) return EsitoFiltro::Scartata;
        // A false Aggiungi means the table is at capacity, which ends the run.
        return tabella.Aggiungi(&s.aColonna[1]) ? EsitoFiltro::Memorizzata
                                                : EsitoFiltro::TabellaPiena;
    }
};

// The forecast as the workspace holds it: element 0 unused.
std::vector<std::uint8_t> Pronostico(std::initializer_list<int> numeri) {
    std::vector<std::uint8_t> p{0};
    for (int n : numeri)
        p.push_back(static_cast<std::uint8_t>(n));
    return p;
}
// The forecast 1, 2, ..., n, so each value equals its index.
std::vector<std::uint8_t> PrimiN(int n) {
    std::vector<std::uint8_t> p{0};
    for (int i = 1; i <= n; ++i)
        p.push_back(static_cast<std::uint8_t>(i));
    return p;
}

// The plain oracle: every index tuple in lexicographic order, recursively.
void Combinazioni(int n, int k, int da, std::vector<int> &corrente,
                  std::vector<std::vector<int>> &tutte) {
    // Each level picks an index above the previous one: n = 4, k = 2 gives (1,2), (1,3), (1,4),
    // (2,3), (2,4), (3,4).
    if (static_cast<int>(corrente.size()) == k) {
        tutte.push_back(corrente);
        return;
    }
    for (int i = da; i <= n; ++i) {
        corrente.push_back(i);
        Combinazioni(n, k, i + 1, corrente, tutte);
        corrente.pop_back();
    }
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}
} // namespace

class TestSviluppoCondizionato : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tutteLeColonneInOrdine() {
        const auto p = PrimiN(6);
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 3);
        FiltroDiProva f{t, {}, {}};
        ProgressoFinto prog;
        StatoEnumerazione s;
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 6, 3, s, f, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Completato));
        QCOMPARE(e.memorizzate, std::int64_t(20));
        QCOMPARE(s.nEsaminate, std::int64_t(20));
        QCOMPARE(t.Righe(), std::int64_t(20));
        // Cells are 1-based: row 2 is (1,2,4), so its third value is 4; row 20 is (4,5,6).
        QCOMPARE(t(1, 1), 1);
        QCOMPARE(t(1, 3), 3);
        QCOMPARE(t(2, 3), 4);
        QCOMPARE(t(20, 1), 4);
        QCOMPARE(t(20, 3), 6);
        // Valuta counts ten-thousandths: 15000 is 1.5, and 20 columns at 1.5 give 30; a completed
        // run shows no message.
        const ChiusuraSviluppo c = ChiudiSviluppo(e.fine, t.Righe(), Valuta{15000});
        QCOMPARE(Q(c.pannello1), QString("CONDIZIONATE: 20"));
        QVERIFY(c.scriviPannello3);
        QCOMPARE(Q(c.pannello3), QString("COSTO SISTEMA €: 30"));
        QVERIFY(!c.mostraMessaggio);
        // One yield per value of the second position: 4 + 3 + 2 + 1.
        QCOMPARE(prog.esaminate.size(), std::size_t(10));
        // The first yield comes after the four columns of (1,2,..).
        QCOMPARE(prog.esaminate.front(), std::int64_t(4)); // (1,2,3)..(1,2,6)
        QCOMPARE(prog.esaminate.back(), std::int64_t(20));
        QCOMPARE(prog.ok.back(), std::int64_t(20));
    }

    // The enumeration order against the recursive oracle, for every column size.
    void ordineLessicografico_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("n12 k%d", k) << 12 << k;
        QTest::newRow("n = k = 10") << 10 << 10;
        QTest::newRow("n = k = 2") << 2 << 2;
        QTest::newRow("n15 k7") << 15 << 7;
    }
    void ordineLessicografico() {
        QFETCH(int, n);
        QFETCH(int, k);
        std::vector<std::uint8_t> p{0};
        for (int i = 1; i <= n; ++i)
            p.push_back(static_cast<std::uint8_t>(i * 7 % 91)); // not the indices themselves
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, k);
        FiltroDiProva f{t, {}, {}};
        ProgressoFinto prog;
        StatoEnumerazione s;
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), n, k, s, f, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Completato));
        std::vector<std::vector<int>> attese;
        std::vector<int> corrente;
        Combinazioni(n, k, 1, corrente, attese);
        QCOMPARE(f.indici.size(), attese.size());
        QVERIFY(f.indici == attese);
        // The examined count equals C(n,k).
        QCOMPARE(double(s.nEsaminate), CalcolaCombinazioni(n, k));
        // Each stored value is the forecast entry at the oracle's index for that row and position.
        for (std::size_t r = 0; r < attese.size(); ++r)
            for (int q = 0; q < k; ++q)
                QCOMPARE(int(t(std::int64_t(r) + 1, q + 1)), int(p[std::size_t(attese[r][q])]));
        // Yields: after every combination for k = 2, else once per value of position 2.
        std::size_t cessioni = 0;
        // For k = 1 no yield is expected; for k > 2 the first index runs 1..n-k+1 and the second
        // takes n-k+2-i1 values for each: n = 6, k = 3 gives 4 + 3 + 2 + 1 = 10.
        if (k == 2)
            cessioni = attese.size();
        else if (k > 2)
            for (int i1 = 1; i1 <= n - k + 1; ++i1)
                cessioni += std::size_t(n - k + 2 - i1);
        QCOMPARE(prog.esaminate.size(), cessioni);
    }

    void nessunaPassa() {
        const auto p = PrimiN(8);
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 4);
        // Rejects every candidate.
        FiltroDiProva f{t, [](const std::uint8_t *) { return false; }, {}};
        ProgressoFinto prog;
        StatoEnumerazione s;
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 8, 4, s, f, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Completato));
        // All C(8,4) = 70 candidates are examined even though none is stored.
        QCOMPARE(s.nEsaminate, std::int64_t(70));
        const ChiusuraSviluppo c = ChiudiSviluppo(e.fine, t.Righe(), Valuta{15000});
        QCOMPARE(Q(c.pannello1), QString("CONDIZIONATE: 0"));
        // With no stored columns panel 3 is not written.
        QVERIFY(!c.scriviPannello3);
    }

    void filtroSuiNumeri() {
        // Forecast 3 10 11 20 40, columns of 3 whose sum is even.
        const auto p = Pronostico({3, 10, 11, 20, 40});
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 3);
        FiltroDiProva f{t, [](const std::uint8_t *c) { return (c[0] + c[1] + c[2]) % 2 == 0; }, {}};
        ProgressoFinto prog;
        StatoEnumerazione s;
        SviluppaCondizionato(p.data(), 5, 3, s, f, prog);
        // 3+10+11, 3+11+20, 3+11+40, 10+20+40 and 11+... : the even sums in order.
        std::vector<std::vector<int>> righe;
        for (std::int64_t r = 1; r <= t.Righe(); ++r)
            righe.push_back({t(r, 1), t(r, 2), t(r, 3)});
        const std::vector<std::vector<int>> attese = {
            {3, 10, 11}, {3, 11, 20}, {3, 11, 40}, {10, 20, 40}};
        QVERIFY(righe == attese);
    }

    void costoProdottoEsatto_data() {
        QTest::addColumn<qint64>("costo");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("pannello");
        // 3500 is 0.35, and 0.35 x 3 gives 1.05; 1000 is 0.1, and 0.1 x 20,000,000 gives exactly
        // 2,000,000.
        QTest::newRow("0,35 x 3") << qint64(3500) << qint64(3) << "COSTO SISTEMA €: 1.05";
        QTest::newRow("1,5 x 20") << qint64(15000) << qint64(20) << "COSTO SISTEMA €: 30";
        QTest::newRow("0,1 x 20M")
            << qint64(1000) << qint64(20000000) << "COSTO SISTEMA €: 2000000";
        // A zero cost still writes panel 3, since writing it depends on the stored count, not on
        // the cost.
        QTest::newRow("costo zero") << qint64(0) << qint64(7) << "COSTO SISTEMA €: 0";
    }
    void costoProdottoEsatto() {
        QFETCH(qint64, costo);
        QFETCH(qint64, n);
        QFETCH(QString, pannello);
        const ChiusuraSviluppo c = ChiudiSviluppo(FineSviluppo::Completato, n, Valuta{costo});
        QVERIFY(c.scriviPannello3);
        QCOMPARE(Q(c.pannello3), pannello);
    }

    void tabellaPiena() {
        const auto p = PrimiN(6);
        // Capacity of 5 columns, below the 20 candidates.
        TabellaColonne t(5, 3);
        FiltroDiProva f{t, {}, {}};
        ProgressoFinto prog;
        StatoEnumerazione s;
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 6, 3, s, f, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::TabellaPiena));
        QCOMPARE(t.Righe(), std::int64_t(5));
        QCOMPARE(e.memorizzate, std::int64_t(5));
        QCOMPARE(s.nEsaminate, std::int64_t(6)); // the refused one was examined
        const ChiusuraSviluppo c = ChiudiSviluppo(e.fine, t.Righe(), Valuta{5000});
        QVERIFY(c.mostraMessaggio);
        // The double space before the number is part of the text.
        QCOMPARE(Q(c.messaggio),
                 QString("Impossibile elaborare oltre  5 di colonne, attivare le condizioni!"));
        QCOMPARE(Q(c.pannello1), QString("CONDIZIONATE: 5"));
        // Five columns at 0.5 give 2.5.
        QCOMPARE(Q(c.pannello3), QString("COSTO SISTEMA €: 2.5"));
        // MemoriaEsaurita formats any capacity the same way.
        QCOMPARE(Q(TestiSviluppo::MemoriaEsaurita(20000000)),
                 QString("Impossibile elaborare oltre  20000000 di colonne, attivare le "
                         "condizioni!"));
    }

    void erroreDelFiltro() {
        const auto p = PrimiN(7);
        ProgressoFinto prog;
        StatoEnumerazione s;
        int chiamate = 0;
        // The ninth call throws after eight Memorizzata results; the engine ends with Errore and
        // keeps that count.
        auto filtro = [&](const StatoEnumerazione &) {
            if (++chiamate == 9) throw std::runtime_error("guasto");
            return EsitoFiltro::Memorizzata;
        };
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 7, 4, s, filtro, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Errore));
        QCOMPARE(e.memorizzate, std::int64_t(8));
        // The error closing shows a message and puts the eight stored columns in panel 1.
        const ChiusuraSviluppo c = ChiudiSviluppo(e.fine, e.memorizzate, Valuta{10000});
        QVERIFY(c.mostraMessaggio);
        QCOMPARE(Q(c.pannello1), QString("CONDIZIONATE: 8"));
    }

    // Closing the progress window stops the run at the next yield; what was stored stays.
    void interruzione() {
        const auto p = PrimiN(10);
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 4);
        FiltroDiProva f{t, {}, {}};
        ProgressoFinto prog;
        // The run stops at the third yield.
        prog.chiudiDopo = 3;
        StatoEnumerazione s;
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 10, 4, s, f, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Interrotto));
        // (1,2,..) 28 columns, (1,3,..) 21, (1,4,..) 15 before the third yield.
        QCOMPARE(t.Righe(), std::int64_t(64));
        QCOMPARE(s.nEsaminate, std::int64_t(64));
        // Indices are left at (1,4,..), where the third yield came.
        QCOMPARE(int(s.Indice[1]), 1);
        QCOMPARE(int(s.Indice[2]), 4);
    }

    // The compiled filter taking the last position as a range gives what the literal filter
    // gives one candidate at a time: the same columns, counts, yields and final state, a
    // full table included.
    void filtroCompilatoComeLetterale_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("capacita");
        QTest::newRow("n20 k4") << 20 << 4 << 20000000;
        QTest::newRow("n20 k2") << 20 << 2 << 20000000;
        QTest::newRow("n16 k6") << 16 << 6 << 20000000;
        QTest::newRow("n20 k4 piena") << 20 << 4 << 37;
        QTest::newRow("n12 k3 piena") << 12 << 3 << 5;
    }
    void filtroCompilatoComeLetterale() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, capacita);
        CondizioniAccettate c;
        // Both the sum and the even/odd sheets are active, so the filters combine two conditions.
        c.aSchedeAttive[SchedaSomma] = c.aSchedeAttive[SchedaPariDispari] = true;
        // Sum bounds scale with k, so every row of the data table keeps passing columns.
        c.aSomma = {0, std::int16_t(20 * k), std::int16_t(30 * k)};
        c.aPariDispari = {0, 1, std::int16_t(k - 1), 2, 1, std::int16_t(k - 1), 2};
        ListaNumeri pronostico, fisse;
        pronostico.Dimensiona(n);
        for (int i = 1; i <= n; ++i)
            pronostico[i] = static_cast<std::uint8_t>(i * 4 + i % 3);
        const std::array<int, 91> nulli{};

        TabellaColonne compilate(capacita, k);
        std::int64_t nCondizionate = 0;
        FiltroCondizioni compilato(c, pronostico, n, fisse, nulli, nulli, k);
        // Stores passing columns into compilate and counts them in nCondizionate.
        FiltroSviluppo filtro(compilato, compilate, nCondizionate);
        ProgressoFinto p1;
        StatoEnumerazione s1;
        const EsitoSviluppo e1 = SviluppaCondizionato(pronostico.Dati(), n, k, s1, filtro, p1);

        TabellaColonne letterali(capacita, k);
        ProgressoFinto p2;
        StatoEnumerazione s2;
        // Holds the column values written by the literal check for each candidate; k is at most
        // 10.
        std::array<std::uint8_t, 10> colonna{};
        const EsitoSviluppo e2 = SviluppaCondizionato(
            pronostico.Dati(), n, k, s2,
            [&](const StatoEnumerazione &s) {
                if (!VerificaCondizioniSemplice(c, pronostico, fisse, nulli, nulli, k, &s.Indice[1],
                                                colonna.data()))
                    return EsitoFiltro::Scartata;
                return letterali.Aggiungi(colonna.data()) ? EsitoFiltro::Memorizzata
                                                          : EsitoFiltro::TabellaPiena;
            },
            p2);
        QCOMPARE(int(e1.fine), int(e2.fine));
        // Capacities 37 and 5 are expected to fill the table; 20,000,000 lets the run complete.
        QCOMPARE(int(e1.fine),
                 int(capacita < 1000 ? FineSviluppo::TabellaPiena : FineSviluppo::Completato));
        QCOMPARE(e1.memorizzate, e2.memorizzate);
        QCOMPARE(nCondizionate, letterali.Righe());
        QCOMPARE(s1.nEsaminate, s2.nEsaminate);
        // Equal final indices and columns show both runs stopped on the same candidate.
        QVERIFY(s1.Indice == s2.Indice);
        QVERIFY(s1.aColonna == s2.aColonna);
        QVERIFY(p1.esaminate == p2.esaminate);
        QVERIFY(p1.ok == p2.ok);
        // Guards against a trivial match where both filters reject everything.
        QVERIFY(letterali.Righe() > 0);
        bool uguali = compilate.Righe() == letterali.Righe();
        for (std::int64_t r = 1; uguali && r <= letterali.Righe(); ++r)
            for (int q = 1; q <= k; ++q)
                uguali = uguali && compilate(r, q) == letterali(r, q);
        QVERIFY(uguali);
    }

    void soloAlTempoConFinestraChiusa() {
        // The time-sized yield: with a zero-length block of time every check yields, so even
        // a large first subtree stops long before its end.
        struct ProgressoRapido : ProgressoMotore {
            int chiamate = 0;
            // Continues at the first call, stops at the second.
            bool Cedi(double, std::int64_t, std::int64_t) override { return ++chiamate < 2; }
            int IntervalloMs() const override { return 1; }
        } prog;
        // Ninety numbers in columns of 10: the subtree under (1,2) alone holds C(88,8) candidates,
        // all rejected by the filter below.
        const auto p = PrimiN(90);
        StatoEnumerazione s;
        auto filtro = [](const StatoEnumerazione &) { return EsitoFiltro::Scartata; };
        const EsitoSviluppo e = SviluppaCondizionato(p.data(), 90, 10, s, filtro, prog);
        QCOMPARE(int(e.fine), int(FineSviluppo::Interrotto));
        QCOMPARE(prog.chiamate, 2);
        QVERIFY(s.nEsaminate < 1'000'000'000);
        QCOMPARE(int(s.Indice[2]), 2); // still inside the first value of position 2
    }
};

BRENNAR_TEST(TestSviluppoCondizionato);
#include "TestSviluppoCondizionato.moc"
