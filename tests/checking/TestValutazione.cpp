/*
 * Tests the money side of a check. CalcolaVincita turns counts, chosen classes, stakes, k and the
 * all-wheels flag into a net win in ten-thousandths of a euro, or into nothing when the amount
 * cannot be held. EsitoDaMemorizzare reduces a result to the record kept per check, and
 * SommaVincite adds two records only while every field stays within 0..MassimoVincite.
 * TestiDelTotale formats a record's counts, amounts and balance. Worked rows trace each rounding
 * step with exact numbers.
 */
#include "support/RegistroTest.h"

#include "checking/CalcolaVincita.h"
#include "checking/TotaleVincite.h"
#include "common/TestoNumeri.h"

#include <QTest>

#include <limits>
#include <optional>

namespace {
// "e,a,t,q,c" as numbers.
template <class T> std::array<T, 5> Cinque(const QString &testo) {
    std::array<T, 5> v{};
    const QStringList p = testo.split(u',');
    for (int i = 0; i < 5 && i < p.size(); ++i)
        v[static_cast<std::size_t>(i)] = static_cast<T>(p[i].toDouble());
    return v;
}
std::array<bool, 5> Classi(const QString &iniziali) {
    // The same mapping as in the grid test: position i is set when the i-th letter of "EATQC"
    // appears.
    std::array<bool, 5> c{};
    for (int i = 0; i < 5; ++i)
        c[static_cast<std::size_t>(i)] = iniziali.contains(QStringLiteral("EATQC")[i]);
    return c;
}
} // namespace

class TestValutazione : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void vincita_data() {
        QTest::addColumn<QString>("punti");   // estratti, ambi, terni, quaterne, cinquine
        QTest::addColumn<QString>("classi");  // initials of the chosen classes
        QTest::addColumn<QString>("puntate"); // stakes in euro, same order
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("tutte");
        QTest::addColumn<qint64>("netta"); // ten-thousandths of a euro
        QTest::addColumn<QString>("etichetta");
        // 1 x 83.3 = 83.30; 8 % = 6.664.
        QTest::newRow("un ambo, una ruota")
            << "0,1,0,0,0"
            << "A"
            << "0,1,0,0,0" << 3 << false << qint64(766360) << "76,64";
        // 8.33; 8 % = 0.6664.
        QTest::newRow("un ambo, tutte le ruote")
            << "0,1,0,0,0"
            << "A"
            << "0,1,0,0,0" << 3 << true << qint64(76636) << "7,66";
        // 0.05 x 25 / 10 = 0.125: the gross rounds to 0.12 (half to even), net 0.1104.
        QTest::newRow("mezzo centesimo al pari")
            << "0,1,0,0,0"
            << "A"
            << "0,0.05,0,0,0" << 5 << true << qint64(1104) << "0,11";
        // Ambo 0.125, then Estratto 0.05 x 2.25 / 10 = 0.01125 -> 0.0112; the running total
        // is rounded to 0.12 before it: 0.1312, gross 0.13 (0.14 without that rounding).
        QTest::newRow("totale arrotondato prima di ogni classe")
            << "1,1,0,0,0"
            << "EA"
            << "0.05,0.05,0,0,0" << 5 << true << qint64(1196) << "0,12";
        // 0.03 x 41.67 x 9 = 11.2509; its tenth 1.12509 rounds to 1.1251 (cut, 1.1250 would
        // make a gross of 1.12): gross 1.13, 8 % = 0.0904.
        QTest::newRow("decimo oltre la metà, tutte le ruote")
            << "0,9,0,0,0"
            << "A"
            << "0,0.03,0,0,0" << 4 << true << qint64(10396) << "1,04";
        // A Cinquina counted while k is 4 pays nothing.
        QTest::newRow("cinquina oltre k") << "0,0,0,0,1"
                                          << "C"
                                          << "0,0,0,0,1" << 4 << false << qint64(0) << "0,00";
        // k 0 pays nothing even with estratti and an ambo counted.
        QTest::newRow("k sotto 2") << "3,1,0,0,0"
                                   << "EA"
                                   << "1,1,0,0,0" << 0 << false << qint64(0) << "0,00";
        // A zero stake pays nothing for the seven ambi.
        QTest::newRow("puntata zero") << "0,7,0,0,0"
                                      << "A"
                                      << "0,0,0,0,0" << 3 << false << qint64(0) << "0,00";
        // Ambi are counted but only Estratto is chosen, so nothing is paid.
        QTest::newRow("classe non scelta") << "0,7,0,0,0"
                                           << "E"
                                           << "1,1,0,0,0" << 3 << false << qint64(0) << "0,00";
        QTest::newRow("nessuna vincita") << "0,0,0,0,0"
                                         << "EATQC"
                                         << "1,1,1,1,1" << 6 << false << qint64(0) << "0,00";
        // At 0.10 a class: 100000 + 4000 + 225 + 16.67 + 0.935 = 104242.605, gross
        // 104242.60 (half to even), net 95903.192.
        QTest::newRow("cinquina su sei numeri, tutte le classi")
            << "5,10,10,5,1"
            << "EATQC"
            << "0.1,0.1,0.1,0.1,0.1" << 6 << false << qint64(959031920) << "95.903,19";
    }
    void vincita() {
        QFETCH(QString, punti);
        QFETCH(QString, classi);
        QFETCH(QString, puntate);
        QFETCH(int, k);
        QFETCH(bool, tutte);
        QFETCH(qint64, netta);
        QFETCH(QString, etichetta);
        const std::optional<Valuta> calcolata = CalcolaVincita(
            Cinque<std::int64_t>(punti), Classi(classi), Cinque<double>(puntate), k, tutte);
        // Every row here is in range, so a value must come back.
        QVERIFY(calcolata);
        const Valuta v = *calcolata;
        QCOMPARE(qint64(v.decimillesimi), netta);
        // The label is the net rounded to cents with a comma: 766,360 ten-thousandths shows as
        // "76,64".
        QCOMPARE(QString::fromStdString(TestoDueDecimali(v.ComeDouble())), etichetta);
    }

    // A win past what an amount holds is not made up: nothing comes back. A Cinquina on
    // 5-number columns at 391,85 is 2,351,100,000 euro a point: 390,000 of them are
    // 916,929,000,000,000 gross, 843,574,680,000,000 net; 400,000 cannot be held.
    void vincitaOltreIlMassimo_data() {
        QTest::addColumn<qint64>("cinquine");
        QTest::addColumn<double>("puntata");
        QTest::addColumn<qint64>("netta"); // -1: nothing
        QTest::newRow("390.000 cinquine")
            << qint64(390'000) << 391.85 << qint64(8'435'746'800'000'000'000);
        // 400,000 cinquine fail on the gross: 940,440,000,000,000 euro is 9.4044e18
        // ten-thousandths, past the 64-bit limit of about 9.2234e18, even though the net alone
        // would fit.
        QTest::newRow("400.000 cinquine") << qint64(400'000) << 391.85 << qint64(-1);
        // A huge or NaN stake is refused the same way, with no value produced.
        QTest::newRow("puntata 1e300") << qint64(1) << 1e300 << qint64(-1);
        QTest::newRow("puntata NaN")
            << qint64(1) << std::numeric_limits<double>::quiet_NaN() << qint64(-1);
    }
    void vincitaOltreIlMassimo() {
        QFETCH(qint64, cinquine);
        QFETCH(double, puntata);
        QFETCH(qint64, netta);
        const std::optional<Valuta> v =
            CalcolaVincita({0, 0, 0, 0, cinquine}, Classi("C"), {0, 0, 0, 0, puntata}, 5, false);
        // -1 in the data stands for an empty result.
        QCOMPARE(v.has_value(), netta >= 0);
        if (v) QCOMPARE(qint64(v->decimillesimi), netta);
    }

    void esitoDaMemorizzare() {
        // Only the ticked classes add their counts; the win as shown, the cost to the cent.
        const Vincite v =
            EsitoDaMemorizzare({4, 6, 4, 1, 0}, Classi("EAQ"), Valuta::DaDecimillesimi(12'345'636),
                               3, Valuta::DaDecimillesimi(15'000));
        QCOMPARE(v.estratti, 4);
        QCOMPARE(v.ambi, 6);
        // Four terni were counted, but the class is not ticked, so 0 is stored; the quaterna keeps
        // its 1.
        QCOMPARE(v.terni, 0);
        QCOMPARE(v.quaterne, 1);
        QCOMPARE(v.cinquine, 0);
        // The shown win, 1234.5636 euro, keeps only its cents.
        QCOMPARE(qint64(v.sommavinta.decimillesimi), qint64(12'345'600)); // 1.234,56
        QCOMPARE(qint64(v.sommaspesa.decimillesimi), qint64(45'000));     // 3 x 1,50
    }

    // A stored check adds only while every field stays within 0..MassimoVincite; values out
    // of range, however large, are refused without arithmetic on them.
    void sommaVincite_data() {
        QTest::addColumn<qint64>("totale"); // in every field
        QTest::addColumn<qint64>("esito");
        QTest::addColumn<bool>("valida");
        QTest::newRow("nei limiti") << qint64(10) << qint64(5) << true;
        // MassimoVincite - 1 plus 1 reaches the maximum itself, which is still accepted; one more
        // is refused.
        QTest::newRow("fino al massimo") << qint64(MassimoVincite - 1) << qint64(1) << true;
        QTest::newRow("oltre il massimo") << qint64(MassimoVincite) << qint64(1) << false;
        QTest::newRow("totale negativo") << qint64(-5) << qint64(5) << false;
        QTest::newRow("esito negativo") << qint64(5) << qint64(-1) << false;
        QTest::newRow("64 bit pieni")
            << qint64(std::numeric_limits<qint64>::max()) << qint64(1) << false;
        QTest::newRow("64 bit minimi")
            << qint64(std::numeric_limits<qint64>::min()) << qint64(-1) << false;
    }
    void sommaVincite() {
        QFETCH(qint64, totale);
        QFETCH(qint64, esito);
        QFETCH(bool, valida);
        const auto tutti = [](qint64 n) {
            // Every count and both amounts equal n, so a single row exercises all seven fields at
            // once.
            return Vincite{n, n, n, n, n, Valuta::DaDecimillesimi(n), Valuta::DaDecimillesimi(n)};
        };
        const std::optional<Vincite> s = SommaVincite(tutti(totale), tutti(esito));
        QCOMPARE(s.has_value(), valida);
        // A valid sum is field by field.
        if (valida) QVERIFY(*s == tutti(totale + esito));
        // One field alone out of range spoils the sum as well.
        Vincite unSolo = tutti(1);
        // Only the spent amount carries the row's total; the other fields stay at 1.
        unSolo.sommaspesa = Valuta::DaDecimillesimi(totale);
        QCOMPARE(SommaVincite(unSolo, tutti(esito)).has_value(), valida);
    }

    void testiDelTotale_data() {
        QTest::addColumn<qint64>("vinta");
        QTest::addColumn<qint64>("spesa");
        QTest::addColumn<QString>("testoVinta");
        QTest::addColumn<QString>("testoSpesa");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<bool>("rosso");
        QTest::newRow("perdita") << qint64(125'000) << qint64(170'000) << "12,5"
                                 << "17"
                                 << "-4,5" << true;
        QTest::newRow("pari") << qint64(30'000) << qint64(30'000) << "3"
                              << "3"
                              << "0" << false;
        QTest::newRow("guadagno senza raggruppare")
            << qint64(12'345'600) << qint64(45'000) << "1234,56"
            << "4,5"
            << "1230,06" << false;
        // The largest amounts a tally may hold, and their balance either way, exactly.
        QTest::newRow("vinta al massimo")
            << qint64(MassimoVincite) << qint64(0) << "99999999999,9999"
            << "0"
            << "99999999999,9999" << false;
        QTest::newRow("spesa al massimo") << qint64(0) << qint64(MassimoVincite) << "0"
                                          << "99999999999,9999"
                                          << "-99999999999,9999" << true;
    }
    void testiDelTotale() {
        QFETCH(qint64, vinta);
        QFETCH(qint64, spesa);
        QFETCH(QString, testoVinta);
        QFETCH(QString, testoSpesa);
        QFETCH(QString, saldo);
        QFETCH(bool, rosso);
        Vincite v;
        // Distinct counts show where each lands: conteggi[0] is the Cinquina count and conteggi[4]
        // the Estratto count, the reverse of the punti order.
        v.cinquine = 1;
        v.quaterne = 2;
        v.terni = 3;
        v.ambi = 40;
        v.estratti = 500;
        v.sommavinta = Valuta::DaDecimillesimi(vinta);
        v.sommaspesa = Valuta::DaDecimillesimi(spesa);
        const TestiTotale t = TestiDelTotale(v);
        QCOMPARE(QString::fromStdString(t.conteggi[0]), QStringLiteral("1"));
        QCOMPARE(QString::fromStdString(t.conteggi[4]), QStringLiteral("500"));
        // Amounts print with a comma, without grouping or trailing zeros: 125,000 ten-thousandths
        // is "12,5" and 30,000 is "3".
        QCOMPARE(QString::fromStdString(t.vinta), testoVinta);
        QCOMPARE(QString::fromStdString(t.spesa), testoSpesa);
        // The balance is won minus spent, 12.5 - 17 = -4.5. saldoNegativo is true only below zero,
        // so an even "0" is not flagged.
        QCOMPARE(QString::fromStdString(t.saldo), saldo);
        QCOMPARE(t.saldoNegativo, rosso);
    }
};
BRENNAR_TEST(TestValutazione);
#include "TestValutazione.moc"
