/*
 * Checks the per-number statistics of each wheel: frequencies and delays over the first or latest
 * N draws, the ranking of a wheel's numbers, cell text and its parsing back, and the longest and
 * current delay of one number. Expected values are written as short strings that Valori expands
 * into a 91-slot array indexed by number, and OrdineCorretto checks a ranking against such values.
 * CalcolaStatisticheNumeri is compared with the single-wheel FrequenzeRuota and RitardiRuota on a
 * small archive, and with CalcolaStatisticheNumeriSemplice both there and on the real archive.
 */
#include "support/RegistroTest.h"

#include "EstrazioniProva.h"
#include "statistics/StatisticheNumeri.h"
#include "statistics/StatisticheNumeriSemplice.h"

#include <QTest>

#include <algorithm>

// Registers the measure type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(MisuraNumeri)

namespace {

constexpr int Bari = 1, Milano = 5, Nazionale = 11;
constexpr auto F = MisuraNumeri::Frequenza;
constexpr auto R = MisuraNumeri::Ritardo;

// "1=3 8-24=1 *=0": values by number or range of numbers, "*" for every other number.
std::array<int, 91> Valori(const QString &testo) {
    // Slot 0 is not a board number and always stays 0.
    std::array<int, 91> v{};
    int resto = 0;
    std::array<bool, 91> dato{};
    for (const QString &voce : testo.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parti = voce.split('=');
        const int valore = parti[1].toInt();
        // "*" sets the value of the numbers no other entry names, wherever it stands in the text;
        // without it they get 0.
        if (parti[0] == "*") {
            resto = valore;
            continue;
        }
        const QStringList estremi = parti[0].split('-');
        // A single number splits into one part, so first and last bound coincide; "3-5=1" sets 3,
        // 4 and 5 to 1.
        for (int n = estremi[0].toInt(); n <= estremi.last().toInt(); ++n) {
            v[static_cast<std::size_t>(n)] = valore;
            dato[static_cast<std::size_t>(n)] = true;
        }
    }
    for (std::size_t n = 1; n <= 90; ++n)
        if (!dato[n]) v[n] = resto;
    return v;
}

// Every number once, by value descending and equal values by ascending number.
bool OrdineCorretto(const std::array<std::uint8_t, 90> &c, const std::array<int, 91> &v) {
    std::array<bool, 91> visto{};
    for (std::size_t r = 0; r < 90; ++r) {
        // A number outside 1..90 or seen twice fails; with 90 slots and no repeats the ranking is
        // a permutation of 1..90.
        if (c[r] < 1 || c[r] > 90 || visto[c[r]]) return false;
        visto[c[r]] = true;
        // Each number's value must not exceed the previous one's, and on equal values the smaller
        // number must come first.
        if (r > 0 && (v[c[r - 1]] < v[c[r]] || (v[c[r - 1]] == v[c[r]] && c[r - 1] > c[r])))
            return false;
    }
    return true;
}

} // namespace

class TestStatisticheNumeri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void valori_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<MisuraNumeri>("misura");
        QTest::addColumn<bool>("ultime");
        QTest::addColumn<int>("N");
        QTest::addColumn<QString>("attesi");
        // N = 6 covers the whole small archive, as the rows with N = 7 and N = 100 expect these
        // same values.
        const QString frequenzeTutte = "1=3 2=2 3-5=1 6=2 7=3 8-24=1 *=0";
        const QString ritardiTutte = "1=1 2=3 3-5=5 6=3 7=0 8-9=4 10-12=3 13-16=2 17-20=1 "
                                     "21-24=0 *=6";
        QTest::newRow("frequency, all draws") << Bari << F << true << 6 << frequenzeTutte;
        QTest::newRow("frequency, first 3")
            << Bari << F << false << 3 << "1=2 2=2 3-5=1 6=2 7-12=1 *=0";
        QTest::newRow("frequency, last 3") << Bari << F << true << 3 << "1=1 7=2 13-24=1 *=0";
        QTest::newRow("delay, all draws") << Bari << R << true << 6 << ritardiTutte;
        QTest::newRow("delay, first 3: as of draw 3")
            << Bari << R << false << 3 << "1=1 2=0 3-5=2 6=0 7-9=1 10-12=0 *=3";
        QTest::newRow("delay, last 3: never out is N")
            << Bari << R << true << 3 << "1=1 7=0 13-16=2 17-20=1 21-24=0 *=3";
        QTest::newRow("delay, first N = C equals last N")
            << Bari << R << false << 6 << ritardiTutte;
        QTest::newRow("N above C reads all, last") << Bari << F << true << 7 << frequenzeTutte;
        QTest::newRow("N above C reads all, first") << Bari << R << false << 100 << ritardiTutte;
        // An N of zero or below gives all zeros for either measure.
        QTest::newRow("N 0, frequency") << Bari << F << true << 0 << "*=0";
        QTest::newRow("N 0, delay") << Bari << R << false << 0 << "*=0";
        QTest::newRow("N negative") << Bari << R << true << -3 << "*=0";
        QTest::newRow("Nazionale without old values, frequency")
            << Nazionale << F << true << 6 << "1=2 2-5=1 30-34=1 40-43=1 *=0";
        QTest::newRow("Nazionale without old values lengthen a delay")
            << Nazionale << R << true << 6 << "1=0 2-5=2 30-34=1 40-43=0 *=6";
        QTest::newRow("Nazionale, only draws without it") << Nazionale << R << false << 3 << "*=3";
    }
    void valori() {
        QFETCH(int, ruota);
        QFETCH(MisuraNumeri, misura);
        QFETCH(bool, ultime);
        QFETCH(int, N);
        QFETCH(QString, attesi);
        const auto archivio = ArchivioPiccolo();
        std::array<int, 91> v{};
        // Prefilled with 99 so that any slot the function leaves unwritten, slot 0 included, fails
        // the comparison.
        v.fill(99);
        if (misura == F)
            FrequenzeRuota(archivio, ruota, ultime, N, v);
        else
            RitardiRuota(archivio, ruota, ultime, N, v);
        QCOMPARE(v, Valori(attesi));

        const StatisticheNumeri s = CalcolaStatisticheNumeri(archivio, misura, ultime, N);
        // The full computation must give the same values for this wheel and rank its numbers to
        // match them.
        QCOMPARE(s.valori[static_cast<std::size_t>(ruota)], Valori(attesi));
        QVERIFY(OrdineCorretto(s.classifica[static_cast<std::size_t>(ruota)], Valori(attesi)));
        // Slot 0 of Nazionale holds 0 in the full result as well.
        QCOMPARE(s.valori[11][0], 0);
        const StatisticheNumeri oracolo =
            CalcolaStatisticheNumeriSemplice(archivio, misura, ultime, N);
        // The plain implementation must agree on every wheel, values and rankings alike.
        QCOMPARE(s.valori, oracolo.valori);
        QCOMPARE(s.classifica, oracolo.classifica);
    }

    void classifiche() {
        const auto archivio = ArchivioPiccolo();
        const auto f = CalcolaStatisticheNumeri(archivio, F, true, 6);
        // From the all-draws frequencies: 1 and 7 at 3, then 2 and 6 at 2, then the ones by
        // number; 90, at 0 and highest, closes the list.
        const std::array<std::uint8_t, 8> testa = {1, 7, 2, 6, 3, 4, 5, 8};
        QVERIFY(std::equal(testa.begin(), testa.end(), f.classifica[Bari].begin()));
        QCOMPARE(f.classifica[Bari][89], std::uint8_t(90));
        // Milano holds 86..90 in every draw: those first, then 1..85 in order.
        for (std::size_t r = 0; r < 90; ++r)
            QCOMPARE(f.classifica[Milano][r], std::uint8_t(r < 5 ? 86 + r : r - 4));
        // Delay: the never drawn first, then the delays downward.
        const auto d = CalcolaStatisticheNumeri(archivio, R, true, 6);
        // Numbers 25..90 were never out, so they fill the 66 slots 0..65 at delay 6; slot 66 holds
        // 3, first of the delay-5 group, and 24, the highest at delay 0, is last.
        QCOMPARE(d.classifica[Bari][0], std::uint8_t(25));
        QCOMPARE(d.classifica[Bari][65], std::uint8_t(90));
        QCOMPARE(d.classifica[Bari][66], std::uint8_t(3));
        QCOMPARE(d.classifica[Bari][89], std::uint8_t(24));
        // Every value 0: 1..90 in order.
        const auto zero = CalcolaStatisticheNumeri(archivio, R, true, 0);
        for (std::size_t r = 0; r < 90; ++r)
            QCOMPARE(zero.classifica[Nazionale][r], std::uint8_t(r + 1));
    }

    void testiCelle_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("valore");
        QTest::addColumn<MisuraNumeri>("misura");
        QTest::addColumn<bool>("vedi");
        QTest::addColumn<QString>("testo");
        // With the flag off the cell holds the bare number; with it on, the value follows the
        // label after two spaces.
        QTest::newRow("bare") << 7 << 12 << F << false << "7";
        QTest::newRow("bare, two digits") << 45 << 3 << R << false << "45";
        QTest::newRow("frequency") << 7 << 12 << F << true << " 7 F.=  12";
        QTest::newRow("delay") << 45 << 3 << R << true << " 45 R.=  3";
        QTest::newRow("zero value") << 90 << 0 << F << true << " 90 F.=  0";
    }
    void testiCelle() {
        QFETCH(int, numero);
        QFETCH(int, valore);
        QFETCH(MisuraNumeri, misura);
        QFETCH(bool, vedi);
        QFETCH(QString, testo);
        const std::string t = TestoCellaNumero(numero, valore, misura, vedi);
        QCOMPARE(QString::fromStdString(t), testo);
        // Reading the number back from either form must give the original number.
        QCOMPARE(NumeroDaCella(t), numero);
    }

    void numeroDaCella_data() {
        QTest::addColumn<QString>("cella");
        QTest::addColumn<int>("numero");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("header") << "BARI" << 0;
        // At most the first three characters are read, so "1234" gives 123, and text without
        // leading digits gives 0.
        QTest::newRow("digits past the third character") << "1234" << 123;
    }
    void numeroDaCella() {
        QFETCH(QString, cella);
        QFETCH(int, numero);
        QCOMPARE(NumeroDaCella(cella.toStdString()), numero);
    }

    void ritardoMassimo_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("massimo");
        QTest::addColumn<int>("attuale");
        QTest::newRow("out in the latest draw") << Bari << 7 << 1 << 0;
        QTest::newRow("open run beyond the maximum") << Bari << 1 << 2 << 1;
        // 13 first appears in draw 4, so the three draws before it count as a run and set the
        // maximum to 3, while the current delay is 6 - 4 = 2.
        QTest::newRow("run before the first appearance") << Bari << 13 << 3 << 2;
        // A number never drawn keeps massimo at 0 while attuale counts all six draws; 0, outside
        // the board, reports the same.
        QTest::newRow("never out") << Bari << 90 << 0 << 6;
        QTest::newRow("Nazionale without old values") << Nazionale << 1 << 3 << 0;
        QTest::newRow("not a board number") << Bari << 0 << 0 << 6;
    }
    void ritardoMassimo() {
        QFETCH(int, ruota);
        QFETCH(int, numero);
        QFETCH(int, massimo);
        QFETCH(int, attuale);
        const RitardoNumero r = RitardoMassimo(ArchivioPiccolo(), ruota, numero);
        QCOMPARE(r.massimo, massimo);
        QCOMPARE(r.attuale, attuale);
    }

    void testoRitardoMassimo() {
        QCOMPARE(QString::fromStdString(TestoRitardoMassimo(7, "Bari", {1, 0})),
                 QString("Numero  7 a Bari:\nRitardo massimo:  1\nRitardo attuale:  0"));
    }

    // The real archive, every wheel, against the literal walk.
    void archivioReale() {
        // Each measure, each end of the archive and four values of N are compared in full with the
        // plain implementation.
        const auto archivio = ArchivioReale();
        QVERIFY2(!archivio.empty(), "data/estrazioni.csv could not be read");
        const auto C = static_cast<int>(archivio.size());
        QCOMPARE(C, 7247);
        for (MisuraNumeri m : {F, R})
            for (bool ultime : {true, false})
                for (int N : {C, 1, 100, 3000}) {
                    const auto s = CalcolaStatisticheNumeri(archivio, m, ultime, N);
                    const auto o = CalcolaStatisticheNumeriSemplice(archivio, m, ultime, N);
                    QVERIFY2(
                        s.valori == o.valori && s.classifica == o.classifica,
                        qPrintable(
                            QString("misura %1 ultime %2 N %3").arg(int(m)).arg(ultime).arg(N)));
                }
        // The first 100 draws are from before the Nazionale.
        const auto prime = CalcolaStatisticheNumeri(archivio, R, false, 100);
        // Valori keeps slot 0 at 0, so the full result must leave that slot at 0 as well.
        QCOMPARE(prime.valori[Nazionale], Valori("*=100"));
        // Each wheel draws five numbers per draw.
        const auto f = CalcolaStatisticheNumeri(archivio, F, true, C);
        // Only the ten city wheels, 1..10; Nazionale is left out, since its early draws hold no
        // numbers.
        for (int w = 1; w <= 10; ++w) {
            int somma = 0;
            for (int x : f.valori[static_cast<std::size_t>(w)])
                somma += x;
            // Five numbers per draw over 7247 draws gives 36235 per wheel.
            QCOMPARE(somma, 5 * C);
        }
    }
};
BRENNAR_TEST(TestStatisticheNumeri);
#include "TestStatisticheNumeri.moc"
