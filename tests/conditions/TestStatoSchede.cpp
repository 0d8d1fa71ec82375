/*
 * Tests the tab state functions over StatoSchede. CaricaSchede resets it from CondizioniAccettate,
 * and PreimpostaSchede, SvuotaFisse and AttivaSchede fill the sums and the forecast row list.
 * SpuntaNumeroFisso ticks rows into the aFisse list, and the combo pair is kept ordered. Position
 * ticks move between check18/check20 and aPosizioneNumeri. IntervalloSuggerito turns a reply into
 * a draw range. The helpers convert vectors to 1-based lists and read back rows and fixed numbers.
 */
#include "support/RegistroTest.h"

#include "conditions/StatoSchede.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Sizes the list to the vector and fills indices 1..n.
ListaNumeri Lista(const std::vector<int> &numeri) {
    ListaNumeri l;
    l.Dimensiona(static_cast<int>(numeri.size()));
    for (std::size_t i = 0; i < numeri.size(); ++i)
        l[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(numeri[i]);
    return l;
}
// Reads indices 1..LimiteSuperiore, so a list with LimiteSuperiore 0 yields an empty vector.
std::vector<int> Fisse(const ListaNumeri &aFisse) {
    std::vector<int> v;
    for (int i = 1; i <= aFisse.LimiteSuperiore(); ++i)
        v.push_back(aFisse[i]);
    return v;
}
// Returns list1's numbers in row order, only the ticked ones when soloSpuntate is set.
std::vector<int> Righe(const StatoSchede &s, bool soloSpuntate) {
    std::vector<int> v;
    for (const RigaFissa &r : s.list1)
        if (!soloSpuntate || r.spuntata) v.push_back(r.numero);
    return v;
}
// Returns the row index holding numero, or -1 when no row holds it; the tests pass this index to
// SpuntaNumeroFisso.
int Riga(const StatoSchede &s, int numero) {
    for (std::size_t i = 0; i < s.list1.size(); ++i)
        if (s.list1[i].numero == numero) return static_cast<int>(i);
    return -1;
}
} // namespace

class TestStatoSchede : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The conditions carry an active sum tab, three sections and a position tick. After loading
    // they must equal a default-constructed CondizioniAccettate, so CaricaSchede also resets c.
    void apertura() {
        CondizioniAccettate c;
        c.aSchedeAttive[SchedaSomma] = true;
        c.aSezioni.Dimensiona(3);
        c.aPosizioneNumeri(3, 5) = 1;
        StatoSchede s;
        // This text and tick are set before loading so the checks below prove CaricaSchede
        // overwrites earlier state.
        s.Testo(Casella::Somma0) = "99";
        s.chkAttivo[4] = true;
        CaricaSchede(s, c);
        QCOMPARE(s.schedaMostrata, 5);
        QCOMPARE(s.chkAttivo, (std::array<bool, 15>{}));
        QCOMPARE(s.Testo(Casella::Somma0), std::string("15"));
        QCOMPARE(s.Testo(Casella::Somma1), std::string("265"));
        QCOMPARE(s.Testo(Casella::SezioneMax), std::string("5"));
        QCOMPARE(s.Testo(Casella::DistanzaMax), std::string("50"));
        QCOMPARE(s.Testo(Casella::Ncolonne), std::string("10"));
        QCOMPARE(s.Testo(Casella::RitardoMax), std::string("100"));
        // The combos hold indices into the VociCombo tables, so the item text each index selects
        // is compared.
        QCOMPARE(VociCombo1[static_cast<std::size_t>(s.combo1)], "1");
        QCOMPARE(VociCombo2[static_cast<std::size_t>(s.combo2)], "5");
        QCOMPARE(VociCombo3[static_cast<std::size_t>(s.combo3)], "Totale");
        QCOMPARE(VociCombo5[static_cast<std::size_t>(s.combo5)], "5");
        QCOMPARE(VociCombo7[static_cast<std::size_t>(s.combo7)], "5");
        QCOMPARE(VociCombo8[static_cast<std::size_t>(s.combo8)], "1");
        QCOMPARE(VociCombo9[static_cast<std::size_t>(s.combo9)], "0");
        QCOMPARE(VociCombo10[static_cast<std::size_t>(s.combo10)], "6");
        QCOMPARE(s.check1, (std::array<bool, 6>{true, true, true, true, true, true}));
        QVERIFY(s.list1.empty());
        QCOMPARE(c, [] {
            CondizioniAccettate vuoto;
            return vuoto;
        }());
    }

    // With k 3 the sums are 24 and 115, as in CalcolaSommePreimpostate. The rows list the forecast
    // in order with nothing ticked, and the earlier fixed numbers 4 and 9 are cleared.
    void preimpostazioni() {
        StatoSchede s;
        ListaNumeri aFisse = Lista({4, 9});
        PreimpostaSchede(s, Lista({3, 10, 11, 20, 40, 55}), 6, 3, aFisse);
        QCOMPARE(s.Testo(Casella::Somma0), std::string("24"));
        QCOMPARE(s.Testo(Casella::Somma1), std::string("115"));
        QCOMPARE(Righe(s, false), (std::vector<int>{3, 10, 11, 20, 40, 55}));
        QCOMPARE(Righe(s, true), std::vector<int>{});
        QCOMPARE(aFisse.LimiteSuperiore(), 0);
        // An empty forecast: both sums "0" and an empty list, even with old elements left in
        // the forecast list.
        PreimpostaSchede(s, Lista({3, 10, 11, 20, 40, 55}), 0, 3, aFisse);
        // n is 0 here while the list still holds six numbers, so n decides, not the list's size.
        QCOMPARE(s.Testo(Casella::Somma0), std::string("0"));
        QCOMPARE(s.Testo(Casella::Somma1), std::string("0"));
        QVERIFY(s.list1.empty());
    }

    // A forecast replaced without a board click: the list offers the new forecast, a number
    // the two share included, with nothing ticked and nothing fixed; the sums stay.
    void fisseSvuotate() {
        StatoSchede s;
        ListaNumeri aFisse;
        PreimpostaSchede(s, Lista({3, 10, 11, 20, 40, 55}), 6, 3, aFisse);
        SpuntaNumeroFisso(s, Riga(s, 10), true, aFisse);
        SpuntaNumeroFisso(s, Riga(s, 55), true, aFisse);
        QCOMPARE(Fisse(aFisse), (std::vector<int>{10, 55}));
        // SvuotaFisse with n 4 replaces the rows and clears every tick, including those on 10 and
        // 55 which the new forecast shares.
        SvuotaFisse(s, Lista({1, 10, 30, 55}), 4, aFisse);
        QCOMPARE(Righe(s, false), (std::vector<int>{1, 10, 30, 55}));
        QCOMPARE(Righe(s, true), std::vector<int>{});
        QCOMPARE(aFisse.LimiteSuperiore(), 0);
        QCOMPARE(s.Testo(Casella::Somma0), std::string("24"));
        QCOMPARE(s.Testo(Casella::Somma1), std::string("115"));
    }

    // Five fixed numbers are ticked first, then a sixth.
    void sestaFissa() {
        StatoSchede s;
        ListaNumeri aFisse;
        PreimpostaSchede(s, Lista({1, 3, 7, 9, 12, 20}), 6, 0, aFisse);
        for (int n : {3, 7, 9, 12, 20})
            SpuntaNumeroFisso(s, Riga(s, n), true, aFisse);
        QCOMPARE(Fisse(aFisse), (std::vector<int>{3, 7, 9, 12, 20}));
        // Ticking 1 while five are fixed keeps five. The tick on 20 is dropped, and aFisse follows
        // row order with 1 first, although it was ticked last.
        SpuntaNumeroFisso(s, Riga(s, 1), true, aFisse);
        QCOMPARE(Righe(s, true), (std::vector<int>{1, 3, 7, 9, 12}));
        QCOMPARE(Fisse(aFisse), (std::vector<int>{1, 3, 7, 9, 12}));
        // Unticking a row removes its number from aFisse.
        SpuntaNumeroFisso(s, Riga(s, 7), false, aFisse);
        QCOMPARE(Fisse(aFisse), (std::vector<int>{1, 3, 9, 12}));
    }

    void attivazione() {
        StatoSchede s;
        ListaNumeri aFisse;
        const ListaNumeri pronostico = Lista({5, 12, 40});
        PreimpostaSchede(s, pronostico, 3, 0, aFisse);
        SpuntaNumeroFisso(s, Riga(s, 12), true, aFisse);
        SpuntaNumeroFisso(s, Riga(s, 40), true, aFisse);
        // Showing twice neither repeats the numbers nor loses the ticks.
        AttivaSchede(s, pronostico, 3, aFisse);
        AttivaSchede(s, pronostico, 3, aFisse);
        QCOMPARE(Righe(s, false), (std::vector<int>{5, 12, 40}));
        QCOMPARE(Righe(s, true), (std::vector<int>{12, 40}));
        QCOMPARE(Fisse(aFisse), (std::vector<int>{12, 40}));
        // numeriAbilitati is indexed n - 1 and is true only for the forecast's numbers.
        for (int n = 1; n <= 90; ++n)
            QCOMPARE(s.numeriAbilitati[static_cast<std::size_t>(n - 1)],
                     n == 5 || n == 12 || n == 40);
        // The forecast changed between two showings without the presets: 40 is gone, so it is
        // no longer a fixed number; 12 stays ticked and fixed.
        AttivaSchede(s, Lista({2, 12, 33}), 3, aFisse);
        QCOMPARE(Righe(s, false), (std::vector<int>{2, 12, 33}));
        QCOMPARE(Righe(s, true), std::vector<int>{12});
        QCOMPARE(Fisse(aFisse), std::vector<int>{12});
        // A window first loaded by its own showing gets the forecast.
        StatoSchede nuovo;
        AttivaSchede(nuovo, pronostico, 3, aFisse);
        QCOMPARE(Righe(nuovo, false), (std::vector<int>{5, 12, 40}));
    }

    void consecutivita_data() {
        QTest::addColumn<bool>("primo");
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("altra");
        QTest::addColumn<int>("combo1");
        QTest::addColumn<int>("combo2");
        // Positions: item "n" is position n - 1.
        QTest::newRow("minimo 6 contro 5") << true << 5 << 4 << 4 << 4;
        QTest::newRow("minimo 3 contro 5") << true << 2 << 4 << 2 << 4;
        QTest::newRow("massimo 2 contro 3") << false << 1 << 2 << 2 << 2;
        QTest::newRow("massimo 4 contro 3") << false << 3 << 2 << 2 << 3;
    }
    // Choosing combo1 above combo2 lowers it to combo2 (position 5 becomes 4). Choosing combo2
    // below combo1 raises it to combo1 (position 1 becomes 2). Choices already in order are kept.
    void consecutivita() {
        QFETCH(bool, primo);
        QFETCH(int, voce);
        QFETCH(int, altra);
        QFETCH(int, combo1);
        QFETCH(int, combo2);
        StatoSchede s;
        if (primo) {
            s.combo2 = altra;
            ScegliCombo1(s, voce);
        } else {
            s.combo1 = altra;
            ScegliCombo2(s, voce);
        }
        QCOMPARE(s.combo1, combo1);
        QCOMPARE(s.combo2, combo2);
    }

    void posizione() {
        CondizioniAccettate c;
        StatoSchede s;
        CaricaSchede(s, c);
        // Typing "3" shows position 3; ticks on check18[4] and [6] and on check20 follow.
        ScriviTesto(s, Casella::Posizioni, "3", c);
        s.check18[4] = s.check18[6] = true;
        s.check20 = true;
        // The spin saves position 3's ticks before moving to 4. check18[i] goes to number i + 1,
        // so 5 and 7, and check20 goes to column 91. Position 4 then shows no ticks.
        PremiSpin(s, Casella::Posizioni, Freccia::Su, c);
        QCOMPARE(s.Testo(Casella::Posizioni), std::string("4"));
        for (int n = 1; n <= 90; ++n)
            QCOMPARE(c.aPosizioneNumeri(3, n), std::int16_t(n == 5 || n == 7 ? 1 : 0));
        QCOMPARE(c.aPosizioneNumeri(3, 91), std::int16_t(1));
        QCOMPARE(s.check18, (std::array<bool, 90>{}));
        QVERIFY(!s.check20);
        // Spinning back reloads position 3's saved ticks.
        PremiSpin(s, Casella::Posizioni, Freccia::Giu, c);
        QCOMPARE(s.posizioneMostrata, 3);
        QVERIFY(s.check18[4] && s.check18[6] && s.check20);

        // Typing another position shows its ticks without saving those shown.
        s.check18[0] = true;
        // Typing "2" loads position 2's empty ticks, and the tick on check18[0] is discarded
        // rather than saved into position 3.
        ScriviTesto(s, Casella::Posizioni, "2", c);
        QCOMPARE(s.check18, (std::array<bool, 90>{}));
        QCOMPARE(c.aPosizioneNumeri(3, 1), std::int16_t(0));

        // At the ends the text stays, but the ticks are saved all the same.
        ScriviTesto(s, Casella::Posizioni, "10", c);
        s.check18[89] = true;
        PremiSpin(s, Casella::Posizioni, Freccia::Su, c);
        QCOMPARE(s.Testo(Casella::Posizioni), std::string("10"));
        QCOMPARE(c.aPosizioneNumeri(10, 90), std::int16_t(1));
    }

    // A position box naming no position 1..10 neither loads nor saves outside the table: the
    // ticks stay those of the last position shown, and a spin saves them there.
    void posizioneFuoriTabella_data() {
        // Each row gives text that names no position 1..10 and the box text expected after one up
        // spin.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("dopoSu");
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("undici") << "11"
                                << "11";
        QTest::newRow("lettere") << "ab"
                                 << "1";
        QTest::newRow("negativo") << "-5"
                                  << "-4";
        QTest::newRow("enorme") << "99"
                                << "99";
    }
    // The ticks of position 4 must survive the bad text, and the spin must save them only into
    // position 4, never into rows 0..10 otherwise.
    void posizioneFuoriTabella() {
        QFETCH(QString, testo);
        QFETCH(QString, dopoSu);
        CondizioniAccettate c;
        StatoSchede s;
        CaricaSchede(s, c);
        ScriviTesto(s, Casella::Posizioni, "4", c);
        s.check18[9] = true;
        ScriviTesto(s, Casella::Posizioni, testo.toStdString(), c);
        QCOMPARE(s.posizioneMostrata, 4);
        QVERIFY(s.check18[9]);
        PremiSpin(s, Casella::Posizioni, Freccia::Su, c);
        QCOMPARE(QString::fromStdString(s.Testo(Casella::Posizioni)), dopoSu);
        QCOMPARE(c.aPosizioneNumeri(4, 10), std::int16_t(1));
        for (int p = 0; p <= 10; ++p)
            if (p != 4) QCOMPARE(c.aPosizioneNumeri(p, 10), std::int16_t(0));
    }

    // Each row gives the draw count, the reply, whether a range comes back, and its ends. 100 of
    // 900 gives 900 - 100 + 1 = 801..900. 901 gives 0..900, while 0, 1, a negative, 902 and 1,5
    // all give 900..900.
    void suggerimento_data() {
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<double>("risposta");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::newRow("100") << 900 << 100.0 << true << 801 << 900;
        QTest::newRow("1") << 900 << 1.0 << true << 900 << 900;
        QTest::newRow("0") << 900 << 0.0 << true << 900 << 900;
        QTest::newRow("901") << 900 << 901.0 << true << 0 << 900;
        QTest::newRow("902") << 900 << 902.0 << true << 900 << 900;
        QTest::newRow("negativo") << 900 << -5.0 << true << 900 << 900;
        QTest::newRow("mezzo pari") << 900 << 1.5 << true << 900 << 900;
        // A reply of 40000 or an archive of 40000 draws returns no range.
        QTest::newRow("fuori 16 bit") << 900 << 40000.0 << false << 0 << 0;
        QTest::newRow("archivio fuori 16 bit") << 40000 << 1.0 << false << 0 << 0;
    }
    void suggerimento() {
        QFETCH(int, estrazioni);
        QFETCH(double, risposta);
        QFETCH(bool, valido);
        QFETCH(int, da);
        QFETCH(int, a);
        // The result is an optional pair, whose ends are read only when a range is expected.
        const auto r = IntervalloSuggerito(estrazioni, risposta);
        QCOMPARE(r.has_value(), valido);
        if (valido) {
            QCOMPARE(r->first, da);
            QCOMPARE(r->second, a);
        }
    }
};

BRENNAR_TEST(TestStatoSchede);
#include "TestStatoSchede.moc"
