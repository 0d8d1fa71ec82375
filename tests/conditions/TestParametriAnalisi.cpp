/*
 * Tests ImpostaParametriAnalisi, which copies an analysis result into the conditions window's
 * state and its accepted conditions. It also tests the position viewer helpers PassoPosizione and
 * NumeriInPosizione. init puts sheets, sections and a position rule in place, reloads a fresh
 * window over them and builds a four-number forecast, so each transfer starts from the same state.
 * Risultati analyses three fixed columns on wheel 1, and the expected pairs, sums and places are
 * traced from them.
 */
#include "support/RegistroTest.h"

#include "conditions/ParametriAnalisi.h"

#include <QTest>

namespace {
// Results as an analysis of a few columns leaves them.
RisultatoAnalisi Risultati() {
    // Draws 1 to 3 on wheel 1 carry the three columns. Their consecutive pairs are 14–15; 1–2; and
    // 20–21, 21–22 and 61–62.
    ArchivioInMemoria a;
    const std::array<std::array<int, 5>, 3> colonne = {
        {{3, 14, 15, 60, 88}, {1, 2, 31, 47, 90}, {20, 21, 22, 61, 62}}};
    for (int i = 1; i <= 3; ++i) {
        a.AggiungiEstrazione(i);
        for (int k = 1; k <= 5; ++k)
            a.ImpostaNumero(
                i, 1, k, colonne[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)]);
    }
    return AnalizzaArchivio(a, 1, 3, 1);
}

// The boxes of "Rit/Frq": mean delay min and max, draws, mean frequency min and max.
QStringList TestiRitFrq(const StatoSchede &s) {
    QStringList t;
    for (Casella c : {Casella::RitardoMin, Casella::RitardoMax, Casella::UltimeEstrazioni,
                      Casella::FrequenzaMin, Casella::FrequenzaMax})
        t << QString::fromStdString(s.Testo(c));
    return t;
}
} // namespace

class TestParametriAnalisi : public QObject {
    Q_OBJECT
    StatoSchede stato;
    CondizioniAccettate condizioni;
    ListaNumeri pronostico;

  private Q_SLOTS:
    void init() {
        // What the conditions window held before: a section list, a position rule, sheets.
        condizioni.aSezioni.Dimensiona(5);
        condizioni.aPosizioneNumeri(7, 91) = 1;
        stato.chkAttivo.fill(true);
        stato.Testo(Casella::DistanzaMax) = "12";
        stato.Testo(Casella::UltimeEstrazioni) = "30";
        // The transfer starts from a freshly loaded window.
        CaricaSchede(stato, condizioni);
        // Four forecast numbers: 10, 20, 30 and 40. The last argument of ImpostaParametriAnalisi
        // sets how many reach list1: 3 gives 10, 20 and 30, and 0 gives none.
        pronostico.Dimensiona(4);
        for (int i = 1; i <= 4; ++i)
            pronostico[i] = static_cast<std::uint8_t>(10 * i);
    }

    void schedeEValori() {
        const RisultatoAnalisi r = Risultati();
        QVERIFY(r.errore.empty());
        ImpostaParametriAnalisi(r, stato, condizioni, pronostico, 3);

        // Three draws: no column has 501 draws before it, so "Rit/Frq" stays off.
        QCOMPARE(r.colonneRitFrq, 0);
        // With no column measured for delays, sheet 14 stays off and the listed sheets are on.
        std::array<bool, NumeroSchede> attive{};
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12})
            attive[static_cast<std::size_t>(i)] = true;
        QCOMPARE(stato.chkAttivo, attive);

        QCOMPARE(stato.combo1, 1); // "2": one pair in the first two columns
        QCOMPARE(stato.combo2, 3); // "4": three pairs in the third
        QCOMPARE(stato.combo3, 1);
        QCOMPARE(stato.list3, r.list3);
        QCOMPARE(stato.list3.size(), std::size_t(3));
        // The section table's upper bound becomes 3, replacing the 5 set in init.
        QCOMPARE(condizioni.aSezioni.LimiteSuperiore(), 3);
        QCOMPARE(condizioni.aSezioni(1, 2), std::int16_t(31));
        QCOMPARE(condizioni.aSezioni(4, 1), std::int16_t(3));
        QCOMPARE(condizioni.aSezioni(6, 1), std::int16_t(2));
        QCOMPARE(condizioni.aSezioni(0, 1), std::int16_t(0));
        // The column sums are 180, 171 and 186, so the lowest, 171, and the highest, 186, fill the
        // two sum boxes.
        QCOMPARE(stato.Testo(Casella::Somma0), std::string("171"));
        QCOMPARE(stato.Testo(Casella::Somma1), std::string("186"));
        QCOMPARE(stato.Testo(Casella::DistanzaMin), std::string(std::to_string(r.txtDistanzaMin)));
        // The 12 set in init is replaced by the fixed 50.
        QCOMPARE(stato.Testo(Casella::DistanzaMax), std::string("50"));
        QCOMPARE(stato.combo6, 0);
        QCOMPARE(stato.Testo(Casella::Ncolonne), std::string("5"));
        QCOMPARE(stato.chkGruppiDispari[6], true); // keeps its load tick
        QCOMPARE(stato.chkInterruzioniPD[5], true);
        QCOMPARE(stato.chkInterruzioniPD[0], r.chkInterruzioniPD[0]);
        // Only the first three forecast numbers reach the list, as the argument 3 asks, and each
        // is unmarked.
        QCOMPARE(stato.list1, (std::vector<RigaFissa>{{10, false}, {20, false}, {30, false}}));

        // Positions 1..5 as analysed, each with a rule; 6..10 without.
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(condizioni.aPosizioneNumeri(p, 91), std::int16_t(p <= 5));
            for (int n = 1; n <= 90; ++n)
                QCOMPARE(condizioni.aPosizioneNumeri(p, n),
                         std::int16_t(p <= 5 ? r.PosizioniN[std::size_t(p)][std::size_t(n)] : 0));
        }
        // The second places are 14, 2 and 21, so numbers 14 and 2 are allowed there.
        QVERIFY(condizioni.aPosizioneNumeri(2, 14) == 1 && condizioni.aPosizioneNumeri(2, 2) == 1);
        // The first places 3, 1 and 20 tick indexes 2, 0 and 19.
        std::array<bool, 90> primi{};
        primi[0] = primi[2] = primi[19] = true;
        QCOMPARE(stato.check18, primi);
        QVERIFY(stato.check20);
        QVERIFY(!condizioni.aSchedeAttive[SchedaSezioni]); // accepted only by "Accetta"
    }

    // "Rit/Frq" takes the mean bounds only when some column was measured over full windows;
    // otherwise it keeps the fresh window's values and stays off.
    void ritardiFrequenze_data() {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("attiva");
        QTest::addColumn<QStringList>("testi"); // RitardoMin, RitardoMax, Ultime, FreqMin, FreqMax
        StatoSchede fresco;
        CondizioniAccettate vuote;
        CaricaSchede(fresco, vuote);
        // With no column measured, the boxes show what a fresh window shows.
        QTest::newRow("nessuna colonna") << 0 << false << TestiRitFrq(fresco);
        // With one measured column, the mean bounds go in unchanged, together with 90 draws.
        QTest::newRow("una colonna") << 1 << true << QStringList{"7", "31", "90", "4", "9"};
    }
    void ritardiFrequenze() {
        QFETCH(int, colonne);
        QFETCH(bool, attiva);
        QFETCH(QStringList, testi);
        RisultatoAnalisi r;
        r.colonneRitFrq = colonne;
        r.nRitMedioMin = colonne > 0 ? 7 : 100;
        r.nRitMedioMax = colonne > 0 ? 31 : 0;
        r.nFreqMedioMin = colonne > 0 ? 4 : 90;
        r.nFreqMedioMax = colonne > 0 ? 9 : 0;
        ImpostaParametriAnalisi(r, stato, condizioni, pronostico, 0);
        QCOMPARE(stato.chkAttivo[14], attiva);
        QCOMPARE(TestiRitFrq(stato), testi);
        QVERIFY(stato.chkAttivo[12]); // the other sheets as always
    }

    // The consecutive bounds go through the window's own rule.
    void minimoEMassimo_data() {
        QTest::addColumn<int>("combo1");
        QTest::addColumn<int>("combo2");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("massimo");
        // Index 5 ("6") comes back as 4 ("5"), and a maximum of index 0 also ends at 4.
        QTest::newRow("6 arriva come 5") << 5 << 0 << 4 << 4;
        // Indexes within range are kept.
        QTest::newRow("entro i limiti") << 1 << 3 << 1 << 3;
        QTest::newRow("massimo 5") << 2 << 4 << 2 << 4;
    }
    void minimoEMassimo() {
        QFETCH(int, combo1);
        QFETCH(int, combo2);
        QFETCH(int, minimo);
        QFETCH(int, massimo);
        RisultatoAnalisi r;
        r.combo1 = combo1;
        r.combo2 = combo2;
        ImpostaParametriAnalisi(r, stato, condizioni, pronostico, 0);
        QCOMPARE(stato.combo1, minimo);
        QCOMPARE(stato.combo2, massimo);
        QCOMPARE(stato.combo7, -1); // nothing selected stays so
        QVERIFY(stato.list1.empty());
    }

    void visorePosizioni_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("su");
        QTest::addColumn<QString>("dopo");
        // Going down from 1 and up from 5 stay put; steps inside 1 to 5 move by one.
        QTest::newRow("giù da 1") << "1" << false << "1";
        QTest::newRow("su da 5") << "5" << true << "5";
        QTest::newRow("su da 4") << "4" << true << "5";
        QTest::newRow("giù da 2") << "2" << false << "1";
        // Stepping up from empty text starts at 1.
        QTest::newRow("su da vuoto") << "" << true << "1";
        // From 7, going down gives 6, but going up stays at 7.
        QTest::newRow("giù da 7") << "7" << false << "6";
        QTest::newRow("su da 7") << "7" << true << "7";
    }
    void visorePosizioni() {
        QFETCH(QString, testo);
        QFETCH(bool, su);
        QFETCH(QString, dopo);
        QCOMPARE(QString::fromStdString(PassoPosizione(testo.toStdString(), su)), dopo);
    }

    void numeriInPosizione() {
        const RisultatoAnalisi r = Risultati();
        std::array<bool, 90> attesi{};
        attesi[59] = attesi[46] = attesi[60] = true; // fourth places: 60, 47, 61
        QCOMPARE(NumeriInPosizione(r, "4"), attesi);
        // Any text other than 1 to 5, including empty and non-numeric text, ticks no number.
        for (const char *nessuno : {"0", "6", "7", "", "x"})
            QCOMPARE(NumeriInPosizione(r, nessuno), (std::array<bool, 90>{}));
    }
};

BRENNAR_TEST(TestParametriAnalisi);
#include "TestParametriAnalisi.moc"
