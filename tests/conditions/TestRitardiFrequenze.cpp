#include "support/RegistroTest.h"

#include "common/Ruote.h"
#include "conditions/RitardiFrequenze.h"

#include <QTest>

#include <numeric>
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
        rit.fill(7);
        QVERIFY(!CalcolaRitardi(Archivio(500), Roma, 500, rit));
        QCOMPARE(rit, (std::array<int, 91>{}));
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
