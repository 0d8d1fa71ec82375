#include "support/RegistroTest.h"

#include "ArchivioReale.h"
#include "common/Ruote.h"
#include "conditions/RitardiFrequenze.h"
#include "conditions/RitardiFrequenzeScorrevoli.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// R draws whose wheels hold only numbers 11..90, so that 1..10 appear only where a test
// puts them.
std::vector<Estrazione> Archivio(int R, bool nazionale = true) {
    std::vector<Estrazione> v(static_cast<std::size_t>(R));
    for (int i = 0; i < R; ++i) {
        v[static_cast<std::size_t>(i)].id = i + 1;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                v[static_cast<std::size_t>(i)].ImpostaNumero(
                    w, p,
                    static_cast<std::uint8_t>(
                        w == 11 && !nazionale ? 0 : 11 + (i * 5 + p + w * 7) % 80));
    }
    return v;
}
// Puts n as the first number of wheel w in the draw at 1-based position pos.
void Metti(std::vector<Estrazione> &v, int pos, int w, int n) {
    v[static_cast<std::size_t>(pos - 1)].ImpostaNumero(w, 1, static_cast<std::uint8_t>(n));
}
constexpr int Bari = 1, Roma = 8, Venezia = 10, Nazionale = 11;

// Five draws of filler numbers 50..89 with a few marks: Bari holds 2 in draw 1, 1 and 4 and
// 5 in draw 3; Venezia 4 in draw 2; Nazionale 3 in draw 3 and no value in draw 1; Roma a 0
// in draw 4.
ArchivioInMemoria Segnato() {
    ArchivioInMemoria a;
    for (int i = 1; i <= 5; ++i) {
        a.AggiungiEstrazione(i * 10);
        for (int w = 1; w <= 11; ++w)
            for (int k = 1; k <= 5; ++k)
                a.ImpostaNumero(i, w, k, 50 + (i * 7 + w * 3 + k) % 40);
    }
    for (int k = 1; k <= 5; ++k)
        a.ImpostaNumero(1, Nazionale, k, -1);
    a.ImpostaNumero(1, Bari, 1, 2);
    a.ImpostaNumero(3, Bari, 1, 1);
    a.ImpostaNumero(3, Bari, 2, 4);
    a.ImpostaNumero(3, Bari, 3, 5);
    a.ImpostaNumero(2, Venezia, 4, 4);
    a.ImpostaNumero(3, Nazionale, 2, 3);
    a.ImpostaNumero(4, Roma, 5, 0);
    return a;
}

// Steps the sliding lists through every U of the archive and compares them, at the U that
// `confronta` picks, with the plain walk: the same success, and the same lists on success.
template <typename Scelta>
void ConfrontaScorrevoli(const ArchivioInMemoria &a, int ruota, int nRit, int nFrq,
                         Scelta &&confronta) {
    RitardiFrequenzeScorrevoli s(a, ruota, nRit, nFrq);
    for (std::int64_t U = 0; U <= a.Numero(); ++U) {
        s.Vai(U);
        if (!confronta(U)) continue;
        std::array<int, 91> veloce{}, lento{};
        const bool ok = ElaboraRitardi(a, U, nRit, ruota, lento);
        QCOMPARE(s.Ritardi(veloce), ok);
        if (ok) QCOMPARE(veloce, lento);
        const bool okF = ElaboraFrequenze(a, U, nFrq, ruota, lento);
        QCOMPARE(s.Frequenze(veloce), okF);
        if (okF) QCOMPARE(veloce, lento);
    }
}

} // namespace

class TestRitardiFrequenze : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void finestraDiUnaRuota() {
        auto v = Archivio(1000);
        Metti(v, 909, Bari, 1); // just outside the 91 draws of N = 90
        Metti(v, 910, Bari, 1);
        Metti(v, 1000, Bari, 1);
        Metti(v, 499, Bari, 2); // outside the 501 draws of the delays
        Metti(v, 500, Bari, 3);
        Metti(v, 1000, Roma, 4); // another wheel
        Metti(v, 999, Bari, 5);
        std::array<int, 91> frq{}, rit{};
        QVERIFY(CalcolaFrequenze(v, Bari, 90, frq));
        QCOMPARE(frq[1], 2);
        QCOMPARE(frq[0], 0);
        QCOMPARE(std::accumulate(frq.begin(), frq.end(), 0), 91 * 5);
        QVERIFY(CalcolaRitardi(v, Bari, 500, rit));
        QCOMPARE(rit[1], 0);
        QCOMPARE(rit[5], 1);
        QCOMPARE(rit[3], 500);
        QCOMPARE(rit[2], 501);
        QCOMPARE(rit[4], 501);
        QCOMPARE(rit[0], 0);
    }

    void tutteLeRuote() {
        auto v = Archivio(600);
        Metti(v, 600, Bari, 1);
        Metti(v, 600, Roma, 1);
        std::array<int, 91> frq{}, rit{};
        QVERIFY(CalcolaFrequenze(v, TutteLeRuote, 90, frq));
        QCOMPARE(frq[1], 2);
        QCOMPARE(std::accumulate(frq.begin(), frq.end(), 0), 91 * 5 * 10);
        QVERIFY(CalcolaFrequenze(v, Bari, 90, frq));
        QCOMPARE(frq[1], 1);

        // Delays carry from wheel to wheel: last seen on Roma 3 draws before the latest,
        // then Torino and Venezia add 501 each; the latest draw on Venezia gives 0.
        v = Archivio(1000);
        Metti(v, 997, Roma, 6);
        Metti(v, 499, Venezia, 6); // outside the window of 501
        Metti(v, 1000, Venezia, 7);
        QVERIFY(CalcolaRitardi(v, TutteLeRuote, 500, rit));
        QCOMPARE(rit[6], 3 + 2 * 501);
        QCOMPARE(rit[7], 0);
        QCOMPARE(rit[8], 10 * 501);
        // The Nazionale is never one of the ten.
        auto senza = Archivio(600, false);
        QVERIFY(CalcolaRitardi(senza, TutteLeRuote, 500, rit));
    }

    void archivioInsufficiente() {
        std::array<int, 91> rit{}, frq{};
        QVERIFY(CalcolaRitardi(Archivio(501), Roma, 500, rit));
        QCOMPARE(rit[1], 501);
        // The first draw step finds no draw: every delay has had its 1 added.
        rit.fill(7);
        QVERIFY(!CalcolaRitardi(Archivio(500), Roma, 500, rit));
        std::array<int, 91> uno{};
        std::fill(uno.begin() + 1, uno.end(), 1);
        QCOMPARE(rit, uno);
        QVERIFY(!CalcolaFrequenze(Archivio(500), Roma, 500, frq));
        QCOMPARE(frq, (std::array<int, 91>{}));
        QVERIFY(!CalcolaFrequenze(Archivio(10), Bari, -1, frq));
        QVERIFY(CalcolaFrequenze(Archivio(10), Bari, 0, frq));
        QCOMPARE(std::accumulate(frq.begin(), frq.end(), 0), 5);
    }

    void nessunaRuota() {
        std::array<int, 91> frq{}, rit{};
        frq.fill(3);
        QVERIFY(CalcolaFrequenze(Archivio(5), 0, 500, frq));
        QCOMPARE(frq, (std::array<int, 91>{}));
        QVERIFY(CalcolaRitardi(Archivio(5), 13, 500, rit));
        QCOMPARE(rit, (std::array<int, 91>{}));
    }

    // As of a draw of the archive: the window is the N + 1 draws up to position U.
    void finestraAllaEstrazione_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("U");
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("ritardo");
        QTest::addColumn<int>("frequenza");
        QTest::addColumn<bool>("riuscito");
        QTest::newRow("W=3, nell'ultima") << Bari << 3 << 2 << 1 << 0 << 1 << true;
        QTest::newRow("W=3, solo nella prima") << Bari << 3 << 2 << 2 << 2 << 1 << true;
        QTest::newRow("W=3, mai") << Bari << 3 << 2 << 3 << 3 << 0 << true;
        QTest::newRow("N=0, nell'estrazione") << Bari << 3 << 0 << 1 << 0 << 1 << true;
        QTest::newRow("N=0, altrove") << Bari << 3 << 0 << 2 << 1 << 0 << true;
        QTest::newRow("tutte, solo Nazionale") << TutteLeRuote << 3 << 2 << 3 << 30 << 0 << true;
        QTest::newRow("tutte, Venezia in mezzo") << TutteLeRuote << 3 << 2 << 4 << 1 << 2 << true;
        QTest::newRow("tutte, solo Bari nell'ultima")
            << TutteLeRuote << 3 << 2 << 5 << 27 << 1 << true;
        QTest::newRow("uno 0 nell'elemento 0") << Roma << 5 << 4 << 0 << 0 << 1 << true;
        QTest::newRow("finestra corta") << Bari << 3 << 3 << 1 << 1 << 0 << false;
        QTest::newRow("nessuna estrazione") << Bari << 0 << 0 << 1 << 0 << 0 << false;
        QTest::newRow("Nazionale senza valore") << Nazionale << 3 << 2 << 1 << 1 << 0 << false;
        QTest::newRow("Nazionale con valore") << Nazionale << 3 << 1 << 3 << 0 << 1 << true;
        QTest::newRow("nessuna ruota") << 0 << 3 << 2 << 1 << 0 << 0 << true;
    }
    void finestraAllaEstrazione() {
        QFETCH(int, ruota);
        QFETCH(int, U);
        QFETCH(int, N);
        QFETCH(int, numero);
        QFETCH(int, ritardo);
        QFETCH(int, frequenza);
        QFETCH(bool, riuscito);
        const ArchivioInMemoria a = Segnato();
        std::array<int, 91> rit{}, frq{};
        rit.fill(9);
        frq.fill(9);
        QCOMPARE(ElaboraRitardi(a, U, N, ruota, rit), riuscito);
        QCOMPARE(ElaboraFrequenze(a, U, N, ruota, frq), riuscito);
        QCOMPARE(rit[static_cast<std::size_t>(numero)], ritardo);
        QCOMPARE(frq[static_cast<std::size_t>(numero)], frequenza);
    }

    // Random draws with repeats, zeros and fields without value, small windows, every wheel
    // setting and every U.
    void scorrevoliCasuali() {
        std::mt19937 caso(19);
        ArchivioInMemoria a;
        for (int i = 1; i <= 300; ++i) {
            a.AggiungiEstrazione(i);
            for (int w = 1; w <= 11; ++w)
                for (int k = 1; k <= 5; ++k) {
                    const int x = static_cast<int>(caso() % 1000);
                    a.ImpostaNumero(i, w, k, x < 3 ? -1 : x < 6 ? 0 : x % 90 + 1);
                }
        }
        for (int ruota = 0; ruota <= 13; ++ruota) {
            ConfrontaScorrevoli(a, ruota, 20, 7, [](std::int64_t) { return true; });
            ConfrontaScorrevoli(a, ruota, 0, 1, [](std::int64_t) { return true; });
            if (QTest::currentTestFailed()) return;
        }
    }

    // The real archive with the analysis' windows, at a sample of U around the windows'
    // first complete positions, where the Nazionale begins, and spread over the rest.
    void scorrevoliArchivioReale() {
        const auto reale = ArchivioReale();
        QVERIFY2(reale, "data/estrazioni.csv could not be read");
        const ArchivioInMemoria &a = *reale;
        std::int64_t nazionale = 1;
        while (a.Numero(nazionale, Nazionale, 1) == ArchivioInMemoria::NumeroAssente)
            ++nazionale;
        const auto vicino = [&](std::int64_t U, std::int64_t x) {
            return U >= x - 3 && U <= x + 3;
        };
        for (int ruota : {Bari, Nazionale, TutteLeRuote}) {
            ConfrontaScorrevoli(a, ruota, 500, 90, [&](std::int64_t U) {
                return U % 97 == 0 || U <= 3 || vicino(U, 91) || vicino(U, 501) ||
                       vicino(U, nazionale + 91) || vicino(U, nazionale + 501) ||
                       U >= a.Numero() - 3;
            });
            if (QTest::currentTestFailed()) return;
        }
    }

    // An empty field stops the count there; what was counted stays.
    void numeroMancante() {
        std::array<int, 91> frq{}, rit{};
        QVERIFY(!CalcolaFrequenze(Archivio(100, false), Nazionale, 10, frq));
        QCOMPARE(frq, (std::array<int, 91>{}));
        auto v = Archivio(100);
        v[90].ImpostaNumero(Bari, 3, 0); // second draw of the window of N = 10
        QVERIFY(!CalcolaFrequenze(v, Bari, 10, frq));
        QCOMPARE(std::accumulate(frq.begin(), frq.end(), 0), 5 + 2);
        QVERIFY(!CalcolaRitardi(v, Bari, 10, rit));
        QCOMPARE(rit[1], 2);
        QVERIFY(CalcolaRitardi(v, Roma, 10, rit));
    }
};

BRENNAR_TEST(TestRitardiFrequenze);
#include "TestRitardiFrequenze.moc"
