/*
 * Tests the functions behind the prediction suggestion: reading the count and percentage boxes'
 * text, splitting a count into two group shares, and choosing numbers in statistical, random and
 * interval modes. It also tests recounting frequencies from a small archive. The statistical tests
 * read a synthetic grid whose contents are known row by row, so each expected list can be worked
 * out by hand. Seleziona seeds a fresh generator on every call and passes everything to
 * SelezionaPronostico, so random results repeat from run to run.
 */
#include "support/RegistroTest.h"

#include "EstrazioniProva.h"
#include "statistics/SuggerimentoPronostico.h"

#include <QTest>

#include <algorithm>
#include <numeric>

// Registers ModoPronostico with Qt's meta-type system, so a QVariant can hold it.
Q_DECLARE_METATYPE(ModoPronostico)

namespace {

using Numeri = std::vector<std::uint8_t>;

// Column k lists 1..90 rotated by k: row r holds ((r - 1 + k) mod 90) + 1. Header row not a
// number.
GrigliaNumeri GrigliaRuotata() {
    GrigliaNumeri g;
    // Column 0 thus holds r at row r. Column 3 at row 87 holds (86 + 3) % 90 + 1 = 90.
    for (int k = 0; k < GrigliaNumeri::Colonne; ++k)
        for (int r = 1; r <= 90; ++r)
            g(r, k) = (r - 1 + k) % 90 + 1;
    return g;
}

// Inclusive range in either direction, with the step's sign taken from the order of the ends.
// Da(90, 81) gives 90, 89, ..., 81, and Da(5, 5) gives just 5.
Numeri Da(int primo, int ultimo) {
    Numeri v;
    for (int n = primo; primo <= ultimo ? n <= ultimo : n >= ultimo; n += primo <= ultimo ? 1 : -1)
        v.push_back(static_cast<std::uint8_t>(n));
    return v;
}
// Concatenation that keeps order, so an expected list reads as the first pass followed by the
// second.
Numeri operator+(Numeri a, const Numeri &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Numeri Lista(std::initializer_list<int> l) {
    Numeri v;
    for (int n : l)
        v.push_back(static_cast<std::uint8_t>(n));
    return v;
}

// A new generator per call makes a given seed reproduce the same draws. The defaults are
// frequencies of 0 everywhere and seed 1.
std::optional<Numeri> Seleziona(const ParametriPronostico &p, const GrigliaNumeri &g,
                                const std::array<int, 91> &frequenze = {}, std::uint32_t seme = 1) {
    GeneratoreCasuale generatore;
    generatore.Semina(seme);
    return SelezionaPronostico(p, g, frequenze, generatore);
}

// Leaves modo and the interval bounds at the struct's defaults, which these statistical rows use.
ParametriPronostico Statistico(int ruota, int c, double p1, double p2) {
    ParametriPronostico p;
    p.ruota = ruota;
    p.conteggio = c;
    p.percentuale1 = p1;
    p.percentuale2 = p2;
    return p;
}

} // namespace

// Each slot pair named x_data/x feeds rows to x through QFETCH, and a row fails on its first
// mismatched QCOMPARE.
class TestSuggerimentoPronostico : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The count box's text: a whole number from 1 to 90 and nothing else.
    void leggiConteggio_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("conteggio"); // 0: refused
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("90") << "90" << 90;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("blanks and tab around") << " \t20 " << 20;
        // These rows are refused: blanks only, values outside 1..90, signs, fractions, exponents,
        // inner blanks and a digit string too long for an int.
        for (const char *t : {"", " ", "0", "00", "91", "99", "100", ".5", "2.5", "1.5", "2.",
                              "1,5", "-1", "+5", "5a", "1e1", "2 0", "99999999999999999999"})
            QTest::newRow(t) << QString::fromLatin1(t) << 0;
        // Only ASCII digits count. A full-width digit is refused.
        QTest::newRow("full-width 5") << QString::fromUtf8("\uFF15") << 0;
    }
    void leggiConteggio() {
        QFETCH(QString, testo);
        QFETCH(int, conteggio);
        // value_or(0) folds a refusal into 0, which no accepted text can give, since counts start
        // at 1.
        const std::optional<int> letto = LeggiConteggio(testo.toStdString());
        QCOMPARE(letto.value_or(0), conteggio);
    }

    // A percentage box's text: a plain decimal number from 0 to 100, fractions included.
    void leggiPercentuale_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("percentuale"); // -1: refused
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("100") << "100" << 100.0;
        QTest::newRow("100.0") << "100.0" << 100.0;
        QTest::newRow("fraction") << "33.5" << 33.5;
        QTest::newRow("no digit before the point") << ".5" << 0.5;
        QTest::newRow("no digit after the point") << "5." << 5.0;
        QTest::newRow("blanks and tab around") << " \t30 " << 30.0;
        // "-0" is refused despite its value being in range, because no sign is accepted. "100.5"
        // is refused for passing 100.
        for (const char *t : {"", " ", ".", "101", "100.5", "150", "999", "-1", "-0", "+5", "1e3",
                              "1e2", "1,5", "5a", "abc", "1.2.3", "2 0", "99999999999999999999"})
            QTest::newRow(t) << QString::fromLatin1(t) << -1.0;
    }
    void leggiPercentuale() {
        QFETCH(QString, testo);
        QFETCH(double, percentuale);
        // -1 marks a refusal, since no accepted percentage is negative.
        QCOMPARE(LeggiPercentuale(testo.toStdString()).value_or(-1), percentuale);
    }

    void quote_data() {
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<int>("g1");
        QTest::addColumn<int>("g2");
        QTest::newRow("even") << 20.0 << 50.0 << 50.0 << 10 << 10;
        // Group 2's share is floored, and group 1 takes what is left of the count: 58 - 28 = 30.
        QTest::newRow("58: 28.999999999999996 floors to 28") << 58.0 << 50.0 << 50.0 << 30 << 28;
        QTest::newRow("remainder to group 1") << 29.0 << 0.0 << 100.0 << 1 << 28;
        QTest::newRow("odd count") << 3.0 << 50.0 << 50.0 << 2 << 1;
        // A count of 0.5 gives no number to either group.
        QTest::newRow("half rounds to even") << 0.5 << 50.0 << 50.0 << 0 << 0;
        // Shares past the count are cut to it: group 2 first, group 1 to what is left.
        QTest::newRow("percentages beyond 100") << 20.0 << 150.0 << -50.0 << 20 << 0;
        // Group 2 keeps its 12 of 20, and group 1's 12 is cut to the 8 left.
        QTest::newRow("shares adding up past the count") << 20.0 << 60.0 << 60.0 << 8 << 12;
        QTest::newRow("second share past the count") << 20.0 << -50.0 << 150.0 << 0 << 20;
        QTest::newRow("count 0") << 0.0 << 50.0 << 50.0 << 0 << 0;
    }
    void quote() {
        QFETCH(double, c);
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(int, g1);
        QFETCH(int, g2);
        // CalcolaQuote returns an optional. Every row here expects it to hold a value.
        const auto q = CalcolaQuote(c, p1, p2);
        QVERIFY(q);
        QCOMPARE(q->g1, g1);
        QCOMPARE(q->g2, g2);
    }
    // 99 at 99999% is about 98999 numbers, more than 16 bits hold, so the result is empty.
    void quoteOltre16Bit() { QVERIFY(!CalcolaQuote(99, 99999, 0)); }

    void statistico_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("c");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<Numeri>("attesi");
        // In column 0 row r holds r. Group 1 takes 10 rows upward from the bottom row 90, and
        // group 2 takes 10 downward from row 1.
        QTest::newRow("20 at 50/50: rows 90..81 and 1..10")
            << 0 << 20 << 50.0 << 50.0 << Da(90, 81) + Da(1, 10);
        // Wheel 3 holds (r + 2) % 90 + 1. Rows 90, 89 and 88 give 3, 2 and 1, row 87 gives 90, and
        // row 1 gives 4.
        QTest::newRow("58 at 50/50: 30 from the bottom, 28 from the top")
            << 3 << 58 << 50.0 << 50.0 << Da(3, 1) + Da(90, 64) + Da(4, 31);
        QTest::newRow("29 at 0/100") << 0 << 29 << 0.0 << 100.0 << Da(90, 90) + Da(1, 28);
        QTest::newRow("count 0 chooses nothing") << 0 << 0 << 50.0 << 50.0 << Numeri{};
        // The two passes cover more than 90 rows between them. A number met again is not added, so
        // the list holds each of the 90 once.
        QTest::newRow("rows met twice stay chosen once")
            << 0 << 95 << 50.0 << 50.0 << Da(90, 43) + Da(1, 42);
        // Wheel 11 stands for all wheels. Per the row's name, each wheel gives its bottom number
        // in turn: column 0 gives 90, and the next columns give 1 and 2.
        QTest::newRow("all wheels: Bari..Firenze bottoms")
            << 11 << 3 << 100.0 << 0.0 << Lista({90, 1, 2});
        QTest::newRow("all wheels: tops, wrapping past Venezia")
            << 11 << 12 << 0.0 << 100.0 << Da(1, 12);
        QTest::newRow("all wheels: both groups") << 11 << 4 << 50.0 << 50.0 << Lista({90, 1, 2, 3});
    }
    void statistico() {
        QFETCH(int, ruota);
        QFETCH(int, c);
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(Numeri, attesi);
        QCOMPARE(Seleziona(Statistico(ruota, c, p1, p2), GrigliaRuotata()), attesi);
    }

    // Cagliari's bottom number was already taken from Bari: its next number upward is.
    void tutteLeRuoteSaltaIGiaScelti() {
        GrigliaNumeri g = GrigliaRuotata();
        // Column 1's bottom now repeats Bari's 90. Its next row up holds 5, which is taken
        // instead. Column 2's bottom, (89 + 2) % 90 + 1 = 2, comes third.
        g(90, 1) = 90;
        g(89, 1) = 5;
        g(90, 0) = 90; // unchanged: Bari's bottom
        QCOMPARE(Seleziona(Statistico(11, 3, 100, 0), g), Lista({90, 5, 2}));
    }

    void statisticoInErrore_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("c");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<bool>("grigliaVuota");
        // A column has rows 1..90 under the header row 0, so 95 rows up from row 90 reach the
        // header.
        QTest::newRow("95 from the bottom reaches the header row")
            << 0 << 95 << 100.0 << 0.0 << false;
        QTest::newRow("95 from the top passes row 90") << 2 << 95 << 0.0 << 100.0 << false;
        QTest::newRow("all wheels, more than 90") << 11 << 95 << 50.0 << 50.0 << false;
        QTest::newRow("unreadable grid") << 4 << 20 << 50.0 << 50.0 << true;
        QTest::newRow("unreadable grid, all wheels") << 11 << 1 << 100.0 << 0.0 << true;
    }
    void statisticoInErrore() {
        QFETCH(int, ruota);
        QFETCH(int, c);
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(bool, grigliaVuota);
        // Each row expects an empty optional, which is an error, unlike a count of 0, which gives
        // an empty list.
        QVERIFY(!Seleziona(Statistico(ruota, c, p1, p2),
                           grigliaVuota ? GrigliaNumeri{} : GrigliaRuotata()));
    }
    // Only the cells read must be numbers.
    void celleNonLette() {
        GrigliaNumeri g = GrigliaRuotata();
        // Row 50 of column 0 is outside the four rows wheel 0 reads (90, 89, 1 and 2), so that
        // selection still succeeds. Column 1's bottom is read by wheel 1, and 91 is out of range
        // there.
        g(50, 0) = 0;
        g(90, 1) = 91;
        QCOMPARE(Seleziona(Statistico(0, 4, 50, 50), g), Lista({90, 89, 1, 2}));
        QVERIFY(!Seleziona(Statistico(1, 4, 50, 50), g));
    }

    void numeroCasuale_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("numero");
        QTest::newRow("0") << 0.0f << 1;
        // These rows fit r × 90, read at seven significant digits, truncated, plus 1: 0.5 gives 45
        // + 1 = 46, and 0 gives 1.
        QTest::newRow("half") << 0.5f << 46;
        QTest::newRow("largest below 1") << 1.0f - 0x1p-24f << 90;
        // 1.99999988 written with 7 digits reads 2.
        QTest::newRow("seven digits round up") << 372827.0f * 0x1p-24f << 3;
    }
    void numeroCasuale() {
        QFETCH(float, r);
        QFETCH(int, numero);
        QCOMPARE(NumeroCasuale(r), numero);
    }

    // Expected numbers from an independent MT19937 (checked against the standard's 10000th
    // value 4123659995 for seed 5489).
    void casuale_data() {
        QTest::addColumn<std::uint32_t>("seme");
        QTest::addColumn<int>("c");
        QTest::addColumn<Numeri>("attesi");
        QTest::newRow("seed 1") << std::uint32_t(1) << 6 << Lista({38, 90, 65, 84, 1, 12});
        QTest::newRow("another seed")
            << std::uint32_t(20261214) << 10 << Lista({20, 26, 2, 71, 9, 74, 41, 38, 69, 21});
        QTest::newRow("count 0") << std::uint32_t(1) << 0 << Numeri{};
        // A negative count chooses nothing rather than failing.
        QTest::newRow("negative count") << std::uint32_t(1) << -3 << Numeri{};
    }
    void casuale() {
        QFETCH(std::uint32_t, seme);
        QFETCH(int, c);
        QFETCH(Numeri, attesi);
        ParametriPronostico p;
        p.modo = ModoPronostico::Casuale;
        p.conteggio = c;
        // The grid is left empty, and random mode still succeeds with it.
        QCOMPARE(Seleziona(p, GrigliaNumeri{}, {}, seme), attesi);
    }
    // 90, and a count beyond the numbers there are, end with every number chosen.
    void casualeTuttiINumeri() {
        // A count of 95 stops at the 90 numbers there are. The list is sorted because the order of
        // the draw is random.
        for (int c : {90, 95}) {
            ParametriPronostico p;
            p.modo = ModoPronostico::Casuale;
            p.conteggio = c;
            auto v = *Seleziona(p, GrigliaNumeri{});
            std::sort(v.begin(), v.end());
            QCOMPARE(v, Da(1, 90));
        }
    }

    void intervallo_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("massimo");
        QTest::addColumn<QString>("frequenze");
        QTest::addColumn<Numeri>("attesi");
        // f(n) = n unless given.
        QTest::newRow("3 of all: 1, 2, 3, 90 not examined") << 3 << 0.0 << 90.0 << "" << Da(1, 3);
        QTest::newRow("90 of all: up to 45, then down from 90")
            << 90 << 0.0 << 90.0 << "" << Da(1, 45) + Da(90, 46);
        // The ascending pass finds 44 and 45, and the descending pass finds 47 and 46.
        QTest::newRow("bounds inclusive") << 90 << 44.0 << 47.0 << "" << Lista({44, 45, 47, 46});
        // Only 10, 50, 60 and 70 have frequency 10. The ascending pass finds just 10, and the
        // descending pass adds 70 and then 60.
        QTest::newRow("descending pass fills")
            << 3 << 10.0 << 10.0 << "50 60 70" << Lista({10, 70, 60});
        QTest::newRow("minimum above maximum") << 90 << 50.0 << 40.0 << "" << Numeri{};
        QTest::newRow("count 0") << 0 << 0.0 << 90.0 << "" << Numeri{};
        QTest::newRow("more than the interval holds: both passes run out")
            << 95 << 0.0 << 90.0 << "" << Da(1, 45) + Da(90, 46);
    }
    void intervallo() {
        QFETCH(int, c);
        QFETCH(double, minimo);
        QFETCH(double, massimo);
        QFETCH(QString, frequenze);
        QFETCH(Numeri, attesi);
        std::array<int, 91> f{};
        // iota gives f[n] = n, with f[0] = 0. The numbers listed in the row then have their
        // frequency set to 10.
        std::iota(f.begin(), f.end(), 0);
        for (const QString &n : frequenze.split(' ', Qt::SkipEmptyParts))
            f[static_cast<std::size_t>(n.toInt())] = 10;
        ParametriPronostico p;
        p.modo = ModoPronostico::Intervallo;
        p.conteggio = c;
        p.minimo = minimo;
        p.massimo = massimo;
        QCOMPARE(Seleziona(p, GrigliaNumeri{}, f), attesi);
    }

    void riconta() {
        const auto archivio = ArchivioPiccolo();
        std::array<int, 91> f{};
        // Filling with 7 lets the checks show that the recount overwrites every slot, index 0
        // included, rather than adding to the old values.
        f.fill(7);
        QCOMPARE(RicontaFrequenze(archivio, 0, true, 6, f), 3);
        QCOMPARE(f[1], 3);
        QCOMPARE(f[0], 0);
        QCOMPARE(RicontaFrequenze(archivio, 0, false, 2, f), 2);
        QCOMPARE(f[7], 1);
        QCOMPARE(RicontaFrequenze(archivio, 10, false, 3, f), 0);
        // The same arguments as the line before, except for the flag, turn a result of 0 into 2.
        QCOMPARE(RicontaFrequenze(archivio, 10, true, 3, f), 2);
    }
};
// The macro comes from RegistroTest.h. The shared test main runs every class that RegistroTest has
// registered.
BRENNAR_TEST(TestSuggerimentoPronostico);
#include "TestSuggerimentoPronostico.moc"
