/*
 * Data-driven Qt tests of the box rules: FiltraTasto's key filter for each RegolaTasti kind, what
 * EsciDaCasella does to the box being left and to its paired box, what PremiFreccia does to one
 * box, and the float text conversions. Each uscita and spin row starts from every box holding its
 * rule's initial text and overwrites one or two boxes. It then runs the operation and compares the
 * boxes it set. All other boxes must match a snapshot taken before the call, so a rule that writes
 * a third box fails the row.
 */
#include "support/RegistroTest.h"

#include "conditions/RegoleCampi.h"

#include <QTest>

namespace {
// Builds the starting texts by copying Regola(box).iniziale for each index 0..NumeroCaselle-1, so
// every row begins from the rules' own defaults.
TestiCaselle Iniziali() {
    TestiCaselle t;
    for (int i = 0; i < NumeroCaselle; ++i)
        t[static_cast<std::size_t>(i)] = std::string(Regola(static_cast<Casella>(i)).iniziale);
    return t;
}
// Converts a std::string to QString so box texts can be compared against the QString data columns.
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}
} // namespace

class TestRegoleCampi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Rows show Cifre keeping digits and the control character 8 while dropping letters, '-' and
    // '.'. VirgolaDecimale rewrites '.' as ',' and passes a letter unchanged. Qualsiasi passes
    // everything.
    void tasti_data() {
        QTest::addColumn<int>("regola");
        QTest::addColumn<uint>("carattere");
        QTest::addColumn<int>("risultato"); // -1: dropped
        // The enum values travel as int because the data column is int; tasti casts them back to
        // RegolaTasti.
        const int cifre = static_cast<int>(RegolaTasti::Cifre);
        const int virgola = static_cast<int>(RegolaTasti::VirgolaDecimale);
        const int qualsiasi = static_cast<int>(RegolaTasti::Qualsiasi);
        QTest::newRow("cifra") << cifre << uint('7') << int('7');
        QTest::newRow("lettera") << cifre << uint('a') << -1;
        QTest::newRow("meno") << cifre << uint('-') << -1;
        QTest::newRow("punto su cifre") << cifre << uint('.') << -1;
        QTest::newRow("backspace") << cifre << 8u << 8;
        QTest::newRow("punto in virgola") << virgola << uint('.') << int(',');
        QTest::newRow("lettera su decimale") << virgola << uint('x') << int('x');
        QTest::newRow("qualsiasi") << qualsiasi << uint('.') << int('.');
    }
    void tasti() {
        QFETCH(int, regola);
        QFETCH(uint, carattere);
        QFETCH(int, risultato);
        const auto r = FiltraTasto(static_cast<RegolaTasti>(regola), carattere);
        // FiltraTasto's result is tested as a bool and dereferenced; an empty result is mapped to
        // -1 so dropped and kept keys share one int column.
        QCOMPARE(r ? static_cast<int>(*r) : -1, risultato);
    }

    // Leaving `casella` holding `testo` while `altra` holds `testoAltra`.
    void uscita_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("altra");
        QTest::addColumn<QString>("testoAltra");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("attesoAltra");
        // Adds one row: name, box index, its text, the paired box index, that box's text, and the
        // two texts expected after leaving the first box.
        auto riga = [](const char *nome, Casella c, const char *t, Casella a, const char *ta,
                       const char *atteso, const char *attesoAltra) {
            QTest::newRow(nome) << Indice(c) << t << Indice(a) << ta << atteso << attesoAltra;
        };
        using C = Casella;
        // DispariCons 7 against PariCons 5 becomes 6. PariCons 7 against DispariCons 5 drops to 5.
        // PariCons 0 or empty rises to 1. In each case only the box being left moves.
        riga("dispari cons 7", C::DispariCons, "7", C::PariCons, "5", "6", "5");
        riga("pari cons 7", C::PariCons, "7", C::DispariCons, "5", "5", "5");
        riga("pari cons 0", C::PariCons, "0", C::DispariCons, "5", "1", "5");
        riga("pari cons vuota", C::PariCons, "", C::DispariCons, "5", "1", "5");
        // A minimum above its maximum of 5 is lowered to 5, whether PariMin 9 or DispariMin 6, and
        // the maximum is left alone.
        riga("pari min 9", C::PariMin, "9", C::PariMax, "5", "5", "5");
        riga("dispari min 6", C::DispariMin, "6", C::DispariMax, "5", "5", "5");
        // DistanzaMax 90 is capped at 84 and Ncolonne 250 at 100; the paired boxes keep their
        // texts.
        riga("distanza max 90", C::DistanzaMax, "90", C::DistanzaMin, "0", "84", "0");
        riga("ncolonne 250", C::Ncolonne, "250", C::Posizioni, "1", "100", "1");
        // SezioneDa above SezioneA is lowered to it (50 becomes 40). 0 is raised to 1 and 95
        // capped at 90. SezioneA below SezioneDa is raised to it (30 becomes 40). An empty
        // SezioneA becomes 1 and 99 becomes 90.
        riga("sezione da sopra a", C::SezioneDa, "50", C::SezioneA, "40", "40", "40");
        riga("sezione da 0", C::SezioneDa, "0", C::SezioneA, "90", "1", "90");
        riga("sezione da 95", C::SezioneDa, "95", C::SezioneA, "90", "90", "90");
        riga("sezione a sotto da", C::SezioneA, "30", C::SezioneDa, "40", "40", "40");
        riga("sezione a vuota", C::SezioneA, "", C::SezioneDa, "1", "1", "1");
        riga("sezione a 99", C::SezioneA, "99", C::SezioneDa, "1", "90", "1");
        // Unlike the rows above, here the box just left keeps its value and the paired box is
        // moved to it: Max 2 pulls Min 3 down to 2, and Min 4 pushes Max 3 up to 4. An empty Min
        // stays empty.
        riga("presenze max sotto min", C::SezioneMax, "2", C::SezioneMin, "3", "2", "2");
        riga("presenze min sopra max", C::SezioneMin, "4", C::SezioneMax, "3", "4", "4");
        riga("presenze min vuota", C::SezioneMin, "", C::SezioneMax, "5", "", "5");
        riga("consecutivi max sotto min", C::SezioneCMax, "1", C::SezioneCMin, "3", "1", "1");
        // SezioneCMin 95 is first capped at 90, and then SezioneCMax 5 is raised to that 90, so
        // the cap is applied before pairing.
        riga("consecutivi min 95", C::SezioneCMin, "95", C::SezioneCMax, "5", "90", "90");
        // With the sums out of order, both boxes end at the smaller value 150, whichever box is
        // left. Sums already in order stay as typed.
        riga("somma lasciando la minima", C::Somma0, "200", C::Somma1, "150", "150", "150");
        riga("somma lasciando la massima", C::Somma1, "150", C::Somma0, "200", "150", "150");
        riga("somma in ordine", C::Somma1, "300", C::Somma0, "10", "300", "10");
        // RitardoMin and Posizioni have no leaving rule: even "abc" or 77 stay as typed.
        riga("ritardo senza regole", C::RitardoMin, "abc", C::RitardoMax, "100", "abc", "100");
        riga("posizione senza regole", C::Posizioni, "77", C::Ncolonne, "10", "77", "10");
    }
    void uscita() {
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(int, altra);
        QFETCH(QString, testoAltra);
        QFETCH(QString, atteso);
        QFETCH(QString, attesoAltra);
        // Both boxes are set after Iniziali and before the snapshot, so the third-box check
        // compares against the row's own texts.
        TestiCaselle t = Iniziali();
        t[static_cast<std::size_t>(casella)] = testo.toStdString();
        t[static_cast<std::size_t>(altra)] = testoAltra.toStdString();
        TestiCaselle prima = t;
        EsciDaCasella(t, static_cast<Casella>(casella));
        QCOMPARE(Q(t[static_cast<std::size_t>(casella)]), atteso);
        QCOMPARE(Q(t[static_cast<std::size_t>(altra)]), attesoAltra);
        for (int i = 0; i < NumeroCaselle; ++i)
            if (i != casella && i != altra)
                QCOMPARE(Q(t[static_cast<std::size_t>(i)]), Q(prima[static_cast<std::size_t>(i)]));
    }

    // Each row gives a box, the arrow direction (true is Su), its text and the text expected after
    // PremiFreccia.
    void spin_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<bool>("su");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        auto riga = [](const char *nome, Casella c, bool su, const char *t, const char *a) {
            QTest::newRow(nome) << Indice(c) << su << t << a;
        };
        using C = Casella;
        // Sums stay within 15..265: 265 up and 15 down stay put, 260 up reaches 265 and 20 down
        // gives 15. 100 up gives 110, and an out-of-range 855 up lands on 265.
        riga("somma 265 su", C::Somma1, true, "265", "265");
        riga("somma 15 giu", C::Somma0, false, "15", "15");
        riga("somma 20 giu", C::Somma0, false, "20", "15");
        riga("somma 260 su", C::Somma1, true, "260", "265");
        riga("somma 100 su", C::Somma0, true, "100", "110");
        riga("somma preimpostata 855 su", C::Somma1, true, "855", "265");
        // PariMin 5 up stays 5, while DispariMin 5 up becomes 6. PariMax 10 up and PariCons 1 down
        // stay.
        riga("pari min 5 su", C::PariMin, true, "5", "5");
        riga("dispari min 5 su", C::DispariMin, true, "5", "6");
        riga("pari max 10 su", C::PariMax, true, "10", "10");
        riga("pari cons 1 giu", C::PariCons, false, "1", "1");
        // SezioneMin 40 down gives 39, but 40 up gives 5. SezioneMax 0 down stays 0.
        riga("presenze 40 giu", C::SezioneMin, false, "40", "39");
        riga("presenze 40 su", C::SezioneMin, true, "40", "5");
        riga("presenze 0 giu", C::SezioneMax, false, "0", "0");
        riga("sezione a 1 giu", C::SezioneA, false, "1", "1");
        riga("sezione da 90 su", C::SezioneDa, true, "90", "90");
        riga("consecutivi 1 giu", C::SezioneCMin, false, "1", "1");
        riga("distanza 84 su", C::DistanzaMax, true, "84", "84");
        riga("distanza vuota su", C::DistanzaMin, true, "", "1");
        // Ritardo boxes move by one and keep a decimal part: 2,5 down gives 1,5 and 0,5 down gives
        // 0. Unreadable text down and empty text up both give 0. FrequenzaMax 1000 up gives 1001.
        riga("ritardo mezzo giu", C::RitardoMax, false, "0,5", "0");
        riga("ritardo 100 su", C::RitardoMax, true, "100", "101");
        riga("ritardo 2,5 giu", C::RitardoMin, false, "2,5", "1,5");
        riga("ritardo vuoto su", C::RitardoMin, true, "", "0");
        riga("ritardo lettere giu", C::RitardoMin, false, "abc", "0");
        riga("frequenza 1000 su", C::FrequenzaMax, true, "1000", "1001");
        // UltimeEstrazioni stays within 1..200; 90,5 up gives 91,5. Unreadable text goes to the
        // end the arrow points to: 200 up, 1 down.
        riga("ultime 1 giu", C::UltimeEstrazioni, false, "1", "1");
        riga("ultime 200 su", C::UltimeEstrazioni, true, "200", "200");
        riga("ultime 90,5 su", C::UltimeEstrazioni, true, "90,5", "91,5");
        riga("ultime lettere su", C::UltimeEstrazioni, true, "x", "200");
        riga("ultime lettere giu", C::UltimeEstrazioni, false, "x", "1");
        // Ncolonne moves in tens within 1..100: 1 up gives 11, 10 down gives 1 and 20 down gives
        // 10. 91 and 95 up cap at 100.
        riga("ncolonne 10 giu", C::Ncolonne, false, "10", "1");
        riga("ncolonne 1 giu", C::Ncolonne, false, "1", "1");
        riga("ncolonne 95 su", C::Ncolonne, true, "95", "100");
        riga("ncolonne 1 su", C::Ncolonne, true, "1", "11");
        riga("ncolonne 91 su", C::Ncolonne, true, "91", "100");
        riga("ncolonne 100 su", C::Ncolonne, true, "100", "100");
        riga("ncolonne 20 giu", C::Ncolonne, false, "20", "10");
    }
    void spin() {
        QFETCH(int, casella);
        QFETCH(bool, su);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        TestiCaselle t = Iniziali();
        t[static_cast<std::size_t>(casella)] = testo.toStdString();
        TestiCaselle prima = t;
        PremiFreccia(t, static_cast<Casella>(casella), su ? Freccia::Su : Freccia::Giu);
        QCOMPARE(Q(t[static_cast<std::size_t>(casella)]), atteso);
        // No spin touches another box (no pairing).
        for (int i = 0; i < NumeroCaselle; ++i)
            if (i != casella)
                QCOMPARE(Q(t[static_cast<std::size_t>(i)]), Q(prima[static_cast<std::size_t>(i)]));
    }

    // TestoSingolo writes a decimal comma and drops the sign of negative zero. It switches to
    // exponent form for 12345678, and 0.1f + 1.0f prints as 1,1 rather than with every float
    // digit. LeggiSingolo reads '.' as grouping and ',' as the decimal mark, and fails on trailing
    // letters or empty text.
    void singolo() {
        QCOMPARE(Q(TestoSingolo(1.5f)), QStringLiteral("1,5"));
        QCOMPARE(Q(TestoSingolo(0.1f + 1.0f)), QStringLiteral("1,1"));
        QCOMPARE(Q(TestoSingolo(-0.0f)), QStringLiteral("0"));
        QCOMPARE(Q(TestoSingolo(12345678.0f)), QStringLiteral("1,234568E+07"));
        float v = 0;
        QVERIFY(LeggiSingolo("1.234,5", v));
        QCOMPARE(v, 1234.5f);
        QVERIFY(!LeggiSingolo("1,5x", v));
        QVERIFY(!LeggiSingolo("", v));
    }
};

BRENNAR_TEST(TestRegoleCampi);
#include "TestRegoleCampi.moc"
