/*
 * Tests the shared helpers. These cover reading numbers from text in three ways, formatting
 * doubles and amounts in several styles, and the fixed-point Valuta with its rounding and range
 * checks. They also cover TabellaColonne's capacity, block storage and run visits, the
 * three-character column text, combination counts and stepping, and CP1252 conversion. Expected
 * values pin the edge cases: halves rounding to even, values just inside and just past the 64-bit
 * and 16-bit ranges, and rows either side of the 65,536-row block.
 */
#include "support/RegistroTest.h"

#include "common/Combinazioni.h"
#include "common/Cp1252.h"
#include "common/TabellaColonne.h"
#include "common/TestoColonna.h"
#include "common/TestoNumeri.h"
#include "common/ValoreTesto.h"
#include "common/Valuta.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

class TestTipiComuni : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void valore_data() {
        // ValoreTesto reads a leading number with a point: blanks are skipped, reading stops at
        // the first other character, and text with no digits gives 0.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("valore");
        QTest::newRow("cifre") << "42" << 42.0;
        QTest::newRow("spazi davanti") << "  12abc" << 12.0;
        QTest::newRow("punto decimale") << "3.5x" << 3.5;
        // The second point ends the number, so "1.2.3" reads as 1.2.
        QTest::newRow("due punti") << "1.2.3" << 1.2;
        // A comma is not a decimal mark here, so "0,5" stops after the 0.
        QTest::newRow("virgola") << "0,5" << 0.0;
        QTest::newRow("negativo") << "-4" << -4.0;
        QTest::newRow("lettere") << "abc" << 0.0;
        QTest::newRow("vuoto") << "" << 0.0;
        QTest::newRow("solo punto") << "." << 0.0;
        QTest::newRow("zero davanti") << " 05" << 5.0;
        QTest::newRow("campo vuoto") << "   " << 0.0;
        QTest::newRow("frazione") << ".5" << 0.5;
    }
    void valore() {
        QFETCH(QString, testo);
        QFETCH(double, valore);
        QCOMPARE(ValoreTesto(testo.toStdString()), valore);
    }

    void formeNumeri_data() {
        // TestoSemplice uses a point and no grouping, and TestoConSegno puts a blank before
        // non-negatives. TestoDueDecimali uses a comma, point-grouped thousands and exactly two
        // decimals. TestoGenerale uses a comma and drops trailing zeros.
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("semplice");
        QTest::addColumn<QString>("conSegno");
        QTest::addColumn<QString>("dueDecimali");
        QTest::addColumn<QString>("generale");
        QTest::newRow("zero") << 0.0 << "0"
                              << " 0"
                              << "0,00"
                              << "0";
        QTest::newRow("uno e mezzo") << 1.5 << "1.5"
                                     << " 1.5"
                                     << "1,50"
                                     << "1,5";
        QTest::newRow("intero") << 30.0 << "30"
                                << " 30"
                                << "30,00"
                                << "30";
        QTest::newRow("negativo") << -2.25 << "-2.25"
                                  << "-2.25"
                                  << "-2,25"
                                  << "-2,25";
        QTest::newRow("migliaia") << 1234.5 << "1234.5"
                                  << " 1234.5"
                                  << "1.234,50"
                                  << "1234,5";
        QTest::newRow("milioni") << 20000000.0 << "20000000"
                                 << " 20000000"
                                 << "20.000.000,00"
                                 << "20000000";
        // 0.1 + 0.2 is not exactly 0.3 as a double, yet every style prints 0.3, so the tiny binary
        // error never shows.
        QTest::newRow("15 cifre") << 0.1 + 0.2 << "0.3"
                                  << " 0.3"
                                  << "0,30"
                                  << "0,3";
        // 1e16 is exact as a double and prints all 17 digits without an exponent.
        QTest::newRow("grande") << 1e16 << "10000000000000000"
                                << " 10000000000000000"
                                << "10.000.000.000.000.000,00"
                                << "10000000000000000";
    }
    void formeNumeri() {
        QFETCH(double, x);
        QFETCH(QString, semplice);
        QFETCH(QString, conSegno);
        QFETCH(QString, dueDecimali);
        QFETCH(QString, generale);
        QCOMPARE(QString::fromStdString(TestoSemplice(x)), semplice);
        QCOMPARE(QString::fromStdString(TestoConSegno(x)), conSegno);
        QCOMPARE(QString::fromStdString(TestoDueDecimali(x)), dueDecimali);
        QCOMPARE(QString::fromStdString(TestoGenerale(x)), generale);
    }

    void formaSenzaZero_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("testo");
        // A magnitude below 1 loses its leading zero, giving " .5" and "-.25"; zero itself stays "
        // 0".
        QTest::newRow("mezzo") << 0.5 << " .5";
        QTest::newRow("negativo") << -0.25 << "-.25";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("con intero") << 12.5 << " 12.5";
        QTest::newRow("dieci") << 10.0 << " 10";
    }
    void formaSenzaZero() {
        QFETCH(double, x);
        QFETCH(QString, testo);
        QCOMPARE(QString::fromStdString(TestoConSegnoSenzaZero(x)), testo);
    }

    void valuta_data() {
        QTest::addColumn<double>("euro");
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("testo");
        QTest::newRow("zero") << 0.0 << qint64(0) << "0";
        // DaDouble stores euros as whole ten-thousandths, so 1.5 becomes 15,000. TestoSemplice
        // prints the amount with a point and no trailing zeros.
        QTest::newRow("uno e mezzo") << 1.5 << qint64(15000) << "1.5";
        QTest::newRow("negativo") << -0.25 << qint64(-2500) << "-0.25";
        QTest::newRow("grande") << 123456789.1234 << qint64(1234567891234) << "123456789.1234";
    }
    void valuta() {
        QFETCH(double, euro);
        QFETCH(qint64, decimillesimi);
        QFETCH(QString, testo);
        const Valuta v = Valuta::DaDouble(euro);
        QCOMPARE(qint64(v.decimillesimi), decimillesimi);
        QCOMPARE(QString::fromStdString(TestoSemplice(v)), testo);
    }

    void arrotondaPari() {
        // Halves go to the even neighbour: 0.5 goes to 0, both 1.5 and 2.5 go to 2, and -2.5 goes
        // to -2.
        QCOMPARE(ArrotondaPari(0.5), 0.0);
        QCOMPARE(ArrotondaPari(1.5), 2.0);
        QCOMPARE(ArrotondaPari(2.5), 2.0);
        QCOMPARE(ArrotondaPari(-2.5), -2.0);
        // 0.125 and 0.375 are exact binary fractions, so these are true halves: 12.5 cents drops
        // to 12 and 37.5 rises to 38.
        QCOMPARE(ArrotondaDecimali(0.125, 2), 0.12);
        QCOMPARE(ArrotondaDecimali(0.375, 2), 0.38);
        // 0.5/10000*3 is about 1.5 ten-thousandths and comes back as 2.
        QCOMPARE(Valuta::DaDouble(0.5 / 10000 * 3).decimillesimi, std::int64_t(2));
    }

    void valutaProdottoEsatto() {
        // 20,000,000 columns at 0.1 euro: exact in fixed point, not in double.
        const Valuta v = Valuta::DaDouble(0.1) * 20'000'000;
        QCOMPARE(QString::fromStdString(TestoSemplice(v)), QString("2000000"));
    }

    // Sums, differences and products that an amount cannot hold fail rather than wrap, and so
    // does a double past the 64-bit range; the limits themselves are held.
    void valutaFuoriIntervallo() {
        constexpr std::int64_t massimo = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t minimo = std::numeric_limits<std::int64_t>::min();
        const Valuta alto = Valuta::DaDecimillesimi(massimo);
        const Valuta basso = Valuta::DaDecimillesimi(minimo);
        // Stepping to the exact limits and back must succeed.
        QCOMPARE((alto - Valuta{1}) + Valuta{1}, alto);
        QCOMPARE((basso + Valuta{1}) - Valuta{1}, basso);
        // massimo/35*35 is the largest multiple of 35 not above massimo, so that product fits.
        QCOMPARE(Valuta::DaDecimillesimi(massimo / 35) * 35, Valuta{massimo / 35 * 35});
        QVERIFY_THROWS_EXCEPTION(ValutaFuoriIntervallo, alto + Valuta{1});
        QVERIFY_THROWS_EXCEPTION(ValutaFuoriIntervallo, basso - Valuta{1});
        // The 64-bit minimum has no positive counterpart, so negating it must fail.
        QVERIFY_THROWS_EXCEPTION(ValutaFuoriIntervallo, basso * -1);
        // 99999999999999.9999 euro a column times 35 columns.
        QVERIFY_THROWS_EXCEPTION(ValutaFuoriIntervallo,
                                 Valuta::DaDecimillesimi(999'999'999'999'999'999) * 35);

        // InteroA64Bit accepts -2^63 exactly and the largest double below 2^63. It rejects 2^63
        // itself, the next double below -2^63, and NaN.
        QVERIFY(InteroA64Bit(-0x1p63));
        QVERIFY(InteroA64Bit(std::nextafter(0x1p63, 0.0)));
        QVERIFY(!InteroA64Bit(0x1p63));
        QVERIFY(!InteroA64Bit(std::nextafter(-0x1p63, -0x1p64)));
        QVERIFY(!InteroA64Bit(std::numeric_limits<double>::quiet_NaN()));
        // 900 trillion euro is 9e18 ten-thousandths, inside 64 bits, while 1e15 euro would be
        // 1e19, outside.
        QCOMPARE(Valuta::DaDouble(900'000'000'000'000.0).decimillesimi,
                 std::int64_t(9'000'000'000'000'000'000));
        for (double euro : {1e15, -1e15, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()})
            QVERIFY_THROWS_EXCEPTION(ValutaFuoriIntervallo, Valuta::DaDouble(euro));
    }

    void inIntero16_data() {
        QTest::addColumn<double>("x");
        // 99999 in the data marks a value that does not fit.
        QTest::addColumn<int>("atteso"); // 99999: does not fit
        QTest::newRow("32767.4") << 32767.4 << 32767;
        // 32767.5 rounds half to even, to 32768, one past the 16-bit maximum. -32768.5 rounds to
        // -32768, which fits, and 2.5 goes to 2.
        QTest::newRow("32767.5") << 32767.5 << 99999;
        QTest::newRow("-32768.5") << -32768.5 << -32768;
        QTest::newRow("-32768.6") << -32768.6 << 99999;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("9e9") << 9e9 << 99999;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 99999;
    }
    void inIntero16() {
        QFETCH(double, x);
        QFETCH(int, atteso);
        const std::optional<std::int16_t> n = InIntero16(x);
        QCOMPARE(n.has_value(), atteso != 99999);
        if (n) QCOMPARE(int(*n), atteso);
    }

    void leggiNumeroItaliano_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("valore");
        // LeggiNumeroItaliano takes a comma as the decimal mark and points as grouping, and allows
        // surrounding blanks. It returns false for empty text or trailing letters; the value is
        // compared only on success.
        QTest::newRow("virgola") << "1,5" << true << 1.5;
        QTest::newRow("gruppi") << "1.234,50" << true << 1234.5;
        QTest::newRow("spazi") << " 2 " << true << 2.0;
        QTest::newRow("vuoto") << "" << false << 0.0;
        QTest::newRow("lettere") << "1a" << false << 0.0;
    }
    void leggiNumeroItaliano() {
        QFETCH(QString, testo);
        QFETCH(bool, ok);
        QFETCH(double, valore);
        double letto = 0;
        QCOMPARE(LeggiNumeroItaliano(testo.toStdString(), letto), ok);
        if (ok) QCOMPARE(letto, valore);
    }

    void numeroIniziale_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("valore");
        // NumeroIniziale reads a leading number with sign, point and exponent after blanks or
        // tabs. An exponent letter without digits is left unread, so "7e" and "7e-" both give 7.
        QTest::newRow("cifre") << "9876" << 9876.0;
        QTest::newRow("blanks and tab") << " \t 12" << 12.0;
        QTest::newRow("letters after") << "12abc" << 12.0;
        QTest::newRow("comma ends it") << "3,5" << 3.0;
        QTest::newRow("point") << "2.5x" << 2.5;
        QTest::newRow("no leading digit") << ".5" << 0.5;
        QTest::newRow("signs") << "-3" << -3.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("bare exponent letter") << "7e" << 7.0;
        QTest::newRow("exponent sign only") << "7e-" << 7.0;
        // Reading stops at the blank after 7, so the later 12 is never reached.
        QTest::newRow("blank then value cell") << " 7 F.=  12" << 7.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        // Overflow gives the largest finite double, not infinity, and underflow gives 0.
        QTest::newRow("huge") << "1e999" << std::numeric_limits<double>::max();
        QTest::newRow("tiny") << "1e-999" << 0.0;
    }
    void numeroIniziale() {
        QFETCH(QString, testo);
        QFETCH(double, valore);
        QCOMPARE(NumeroIniziale(testo.toStdString()), valore);
    }

    void tabellaAlLimite() {
        // Capacity of 3 rows of 2 numbers; rows and columns are numbered from 1, so t(3, 2) is the
        // second number of the third row.
        TabellaColonne t(3, 2);
        const std::uint8_t righe[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
        QVERIFY(t.Aggiungi(righe[0]));
        QVERIFY(t.Aggiungi(righe[1]));
        QVERIFY(t.Aggiungi(righe[2]));
        // A fourth row is refused at capacity, and the count stays 3.
        QVERIFY(!t.Aggiungi(righe[3]));
        QCOMPARE(t.Righe(), std::int64_t(3));
        QCOMPARE(int(t(3, 2)), 6);
        QCOMPARE(int(t(1, 1)), 1);
        // ImpostaRighe is bound by the same capacity.
        QVERIFY(!t.ImpostaRighe(4));
        // Truncating to 2 frees a slot, so the refused row now lands as row 3.
        t.Tronca(2);
        QCOMPARE(t.Righe(), std::int64_t(2));
        QVERIFY(t.Aggiungi(righe[3]));
        QCOMPARE(int(t(3, 1)), 7);
    }

    void tabellaDiSviluppoNonOccupaMemoria() {
        // A table built with CapacitaSviluppo starts empty; rows appear only through Aggiungi or
        // ImpostaRighe.
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 10);
        QCOMPARE(t.Righe(), std::int64_t(0));
        // Growing to exactly the capacity works, one more row fails, and the new rows read 0.
        QVERIFY(t.ImpostaRighe(TabellaColonne::CapacitaSviluppo));
        QVERIFY(!t.ImpostaRighe(TabellaColonne::CapacitaSviluppo + 1));
        QCOMPARE(int(t(TabellaColonne::CapacitaSviluppo, 10)), 0);
    }

    // Rows across the storage blocks: appended, zero-filled, truncated and copied alike.
    void tabellaOltreIBlocchi() {
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 3);
        const std::int64_t n = 200'000;
        for (std::int64_t r = 1; r <= n; ++r) {
            // Three base-90 digits of r, each in 1..90, tie every value to its row, so any
            // misplaced row shows.
            const std::uint8_t riga[3] = {std::uint8_t(r % 90 + 1), std::uint8_t(r / 90 % 90 + 1),
                                          std::uint8_t(r / 8100 % 90 + 1)};
            QVERIFY(t.Aggiungi(riga));
        }
        bool uguali = true;
        for (std::int64_t r = 1; r <= n; ++r)
            uguali = uguali && t(r, 1) == r % 90 + 1 && t(r, 2) == r / 90 % 90 + 1 &&
                     t.Riga(r)[2] == r / 8100 % 90 + 1;
        QVERIFY(uguali);
        // The copy must hold rows on both sides of row 65,536 and the last row.
        const TabellaColonne copia = t;
        QCOMPARE(copia.Righe(), n);
        QCOMPARE(int(copia(65536, 1)), int(t(65536, 1)));
        QCOMPARE(int(copia(65537, 2)), int(t(65537, 2)));
        QCOMPARE(int(copia(n, 3)), int(t(n, 3)));
        // After truncating to 65,535 and growing to 140,000, rows past 65,535 read 0 while the
        // copy still holds values there. Regrown rows therefore carry nothing from before the
        // truncation.
        t.Tronca(65535);
        QVERIFY(t.ImpostaRighe(140'000));
        QCOMPARE(int(t(65535, 1)), int(copia(65535, 1)));
        QCOMPARE(int(t(65536, 1)), 0);
        QCOMPARE(int(t(131073, 3)), 0);
        QCOMPARE(int(t(140'000, 2)), 0);
    }

    // Runs of rows: every row of the range once, in order, each run stored contiguously
    // within one block and no longer than asked.
    void tratti_data() {
        QTest::addColumn<qint64>("capacita");
        QTest::addColumn<qint64>("righe");
        QTest::addColumn<qint64>("da");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("massimo");
        QTest::addColumn<int>("quanti");          // runs
        QTest::addColumn<QList<qint64>>("inizi"); // rows that must begin a run
        // 131,100 = 2 x 65,536 + 28, and 65,536 = 218 x 300 + 136, so each block splits at 65,401
        // and a new run starts at each block edge.
        const qint64 C = TabellaColonne::CapacitaSviluppo;
        // 65,536 rows a block: 218 runs of 300 and one of 136 per block, then 28 rows.
        QTest::newRow("due confini, passo 300")
            << C << qint64(131'100) << qint64(1) << qint64(131'100) << qint64(300) << 439
            << QList<qint64>{1, 65'401, 65'537, 131'073};
        QTest::newRow("blocchi interi")
            << C << qint64(140'000) << qint64(1) << qint64(140'000)
            << std::numeric_limits<qint64>::max() << 3 << QList<qint64>{1, 65'537, 131'073};
        // da 0 is taken as row 1 and a is cut to 65,540, giving runs 1..65,536 and 65,537..65,540.
        QTest::newRow("oltre le righe e da 0") << C << qint64(65'540) << qint64(0) << qint64(70'000)
                                               << qint64(65'536) << 2 << QList<qint64>{1, 65'537};
        // The runs are 65,000..65,299, then 65,300..65,536 cut at the block end, then
        // 65,537..65,836 and 65,837..66,000.
        QTest::newRow("da meta' blocco")
            << C << qint64(70'000) << qint64(65'000) << qint64(66'000) << qint64(300) << 4
            << QList<qint64>{65'000, 65'300, 65'537, 65'837};
        // With a 1000-row capacity the runs are 5..404, 405..804 and 805..1000.
        QTest::newRow("tabella piccola")
            << qint64(1000) << qint64(1000) << qint64(5) << qint64(1000) << qint64(400) << 3
            << QList<qint64>{5, 405, 805};
        // A start past the last row yields no runs.
        QTest::newRow("nessuna riga")
            << C << qint64(10) << qint64(11) << qint64(20) << qint64(300) << 0 << QList<qint64>{};
    }
    void tratti() {
        QFETCH(qint64, capacita);
        QFETCH(qint64, righe);
        QFETCH(qint64, da);
        QFETCH(qint64, a);
        QFETCH(qint64, massimo);
        QFETCH(int, quanti);
        QFETCH(QList<qint64>, inizi);
        TabellaColonne t(capacita, 3);
        QVERIFY(t.ImpostaRighe(righe));
        QList<qint64> visti;
        // Runs must start at max(da, 1) and follow one another without gaps.
        qint64 prossima = std::max<qint64>(da, 1);
        bool contigue = true;
        QVERIFY(t.VisitaTratti(
            da, a, massimo, [&](const std::uint8_t *r, std::int64_t prima, std::int64_t quante) {
                visti << prima;
                contigue = contigue && prima == prossima && quante >= 1 && quante <= massimo;
                for (std::int64_t i = 0; i < quante; ++i)
                    contigue = contigue && r + 3 * i == &t(prima + i, 1);
                prossima = prima + quante;
                return true;
            }));
        QVERIFY(contigue);
        QCOMPARE(int(visti.size()), quanti);
        for (qint64 inizio : inizi)
            QVERIFY2(visti.contains(inizio), qPrintable(QString::number(inizio)));
        // The last run ends at the smaller of a and the row count.
        if (quanti > 0) QCOMPARE(prossima, std::min(a, righe) + 1);
        // A false answer stops the visit.
        int chiamate = 0;
        // A callback returning false makes VisitaTratti stop after one call and return false. With
        // no rows there is no call and the result is true.
        QCOMPARE(t.VisitaTratti(da, a, massimo,
                                [&](const std::uint8_t *, std::int64_t, std::int64_t) {
                                    ++chiamate;
                                    return false;
                                }),
                 quanti == 0);
        QCOMPARE(chiamate, std::min(quanti, 1));
    }

    void testoColonna() {
        const std::uint8_t due[] = {5, 45};
        // Each number takes a three-character field: one digit as blank, digit, blank, and two
        // digits as a blank and both digits.
        QCOMPARE(QString::fromStdString(TestoColonna(due, 2)), QString(" 5  45"));
        const std::uint8_t dieci[] = {1, 2, 9, 10, 11, 33, 50, 77, 89, 90};
        const std::string riga = TestoColonna(dieci, 10);
        QCOMPARE(riga.size(), std::size_t(30));
        QCOMPARE(QString::fromStdString(riga), QString(" 1  2  9  10 11 33 50 77 89 90"));
        // CampoColonna reads field p back as a number.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(CampoColonna(riga, p), int(dieci[p - 1]));
        QCOMPARE(CampoColonna(riga, 11), 90); // past the end: the last three characters
        QCOMPARE(CampoColonna("", 1), 0);
    }

    void combinazioni() {
        // CalcolaCombinazioni gives the binomial coefficient as a double: C(90,5) is 43,949,268,
        // choosing 0 gives 1, and choosing more than are available gives 0.
        QCOMPARE(CalcolaCombinazioni(90, 5), 43949268.0);
        QCOMPARE(CalcolaCombinazioni(90, 10), 5720645481903.0);
        QCOMPARE(CalcolaCombinazioni(10, 0), 1.0);
        QCOMPARE(CalcolaCombinazioni(3, 5), 0.0);
    }

    void avanzaCombinazione() {
        // Every 3 of 6 in lexicographic order, then the prefixes of the first two positions.
        std::uint8_t I[3] = {1, 2, 3};
        int quante = 1;
        std::uint8_t prima[3] = {1, 2, 3};
        // With 2 as the last argument every position moves, visiting all C(6,3) = 20 combinations.
        // Each one is strictly greater than the one before, and the last is 4 5 6.
        while (AvanzaCombinazione(I, 3, 6, 2)) {
            QVERIFY(std::lexicographical_compare(prima, prima + 3, I, I + 3));
            QVERIFY(I[0] < I[1] && I[1] < I[2] && I[2] <= 6);
            std::copy(I, I + 3, prima);
            ++quante;
        }
        QCOMPARE(quante, 20);
        QCOMPARE(int(I[0]), 4);
        std::uint8_t J[3] = {1, 2, 3};
        int prefissi = 1;
        // With 1 the third position stays right after the second, so only the C(5,2) = 10 pairs of
        // the first two positions are visited.
        while (AvanzaCombinazione(J, 3, 6, 1)) {
            QCOMPARE(int(J[2]), J[1] + 1);
            ++prefissi;
        }
        QCOMPARE(prefissi, 10);
    }

    void cp1252() {
        // 0x80 and 0xe8 are the CP1252 bytes for "€" and "è", and the round trip must restore the
        // bytes exactly.
        const std::string byte = "COSTO SISTEMA \x80: 0 \xe8";
        const std::string utf8 = Cp1252InUtf8(byte);
        QCOMPARE(QString::fromStdString(utf8), QString::fromUtf8("COSTO SISTEMA €: 0 è"));
        QCOMPARE(Utf8InCp1252(utf8), byte);
        // The euro sign's UTF-8 bytes map back to 0x80; the following character has no CP1252 byte
        // and becomes "?".
        QCOMPARE(Utf8InCp1252("\xe2\x82\xac\xe4\xb8\xad"), std::string("\x80?"));
    }
};
BRENNAR_TEST(TestTipiComuni);
#include "TestTipiComuni.moc"
