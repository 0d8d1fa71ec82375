#include "support/RegistroTest.h"

#include "ArchivioReale.h"
#include "common/Ruote.h"
#include "conditions/AnalisiArchivio.h"
#include "conditions/RitardiFrequenze.h"

#include <QTest>

namespace {
constexpr int Bari = 1, Roma = 8, Venezia = 10, Nazionale = 11;
using Cinque = std::array<int, 5>;

// Draws whose wheels all hold 41..45 and whose Nazionale holds 86..90, to be marked.
ArchivioInMemoria Archivio(int R) {
    ArchivioInMemoria a;
    for (int i = 1; i <= R; ++i) {
        a.AggiungiEstrazione(i);
        for (int w = 1; w <= 11; ++w)
            for (int k = 1; k <= 5; ++k)
                a.ImpostaNumero(i, w, k, (w == Nazionale ? 85 : 40) + k);
    }
    return a;
}
void Metti(ArchivioInMemoria &a, int pos, int ruota, Cinque n) {
    for (int k = 1; k <= 5; ++k)
        a.ImpostaNumero(pos, ruota, k, n[static_cast<std::size_t>(k - 1)]);
}
// A column whose smallest gap is g (0..20): gaps g, g+1, g+1, g+1.
Cinque ConDistanza(int g) {
    return {1, g + 2, 2 * g + 4, 3 * g + 6, 4 * g + 8};
}

// The position of the first draw with a Nazionale wheel.
std::int64_t PrimaNazionale(const ArchivioInMemoria &a) {
    for (std::int64_t pos = 1; pos <= a.Numero(); ++pos)
        if (a.Numero(pos, Nazionale, 1) != ArchivioInMemoria::NumeroAssente) return pos;
    return 0;
}
} // namespace

class TestAnalisiArchivio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // One draw: the least and greatest consecutive count are its own, and with equal ends
    // the mean distance is the draw's gap, halved and rounded up.
    void unaEstrazione_data() {
        QTest::addColumn<Cinque>("colonna");
        QTest::addColumn<int>("consecutive");
        QTest::addColumn<int>("distanza");
        QTest::newRow("distanza 5") << Cinque{70, 10, 16, 50, 30} << 0 << 3;
        QTest::newRow("distanza 0") << Cinque{1, 2, 3, 4, 5} << 4 << 0;
        QTest::newRow("distanza 1") << Cinque{10, 12, 14, 16, 60} << 0 << 1;
        QTest::newRow("due coppie") << Cinque{10, 11, 13, 14, 60} << 2 << 0;
    }
    void unaEstrazione() {
        QFETCH(Cinque, colonna);
        QFETCH(int, consecutive);
        QFETCH(int, distanza);
        ArchivioInMemoria a = Archivio(3);
        Metti(a, 2, Roma, colonna);
        const RisultatoAnalisi r = AnalizzaArchivio(a, 2, 2, Roma);
        QVERIFY(r.errore.empty());
        QCOMPARE(r.combo1, consecutive);
        QCOMPARE(r.combo2, consecutive);
        QCOMPARE(r.combo10, 0);
        QCOMPARE(r.txtDistanzaMin, distanza);
        QCOMPARE(r.nContatore, std::optional<std::int64_t>(2));
    }

    // Sums of the draws' gaps over the difference of the ends, halves to the even neighbour.
    void mediaDistanze() {
        ArchivioInMemoria a = Archivio(100);
        for (int i = 1; i <= 100; ++i)
            Metti(a, i, Bari, ConDistanza(i <= 4 ? 3 : 4));            // 4 * 3 + 96 * 4 = 396
        QCOMPARE(AnalizzaArchivio(a, 1, 100, Bari).txtDistanzaMin, 2); // 396 / 99 = 4

        a = Archivio(3);
        Metti(a, 1, Bari, ConDistanza(2));
        Metti(a, 2, Bari, ConDistanza(2));
        Metti(a, 3, Bari, ConDistanza(1));
        QCOMPARE(AnalizzaArchivio(a, 1, 3, Bari).txtDistanzaMin, 1); // 5 / 2 = 2.5 -> 2
    }

    // "Tutte le ruote": ten columns per draw, the mean of a draw's ten gaps rounded half to
    // even, the Nazionale never looked at.
    void tutteLeRuote() {
        ArchivioInMemoria a = Archivio(2);
        for (int w = 1; w <= 10; ++w) {
            Metti(a, 1, w, ConDistanza(w <= 5 ? 5 : 0)); // 25 -> 2
            Metti(a, 2, w, ConDistanza(w <= 5 ? 7 : 0)); // 35 -> 4
        }
        Metti(a, 1, Venezia, {3, 4, 6, 8, 10}); // smallest gap 0, like ConDistanza(0)
        Metti(a, 1, Nazionale, {11, 12, 13, 14, 15});
        for (int k = 1; k <= 5; ++k)
            a.ImpostaNumero(2, Nazionale, k, -1);
        const RisultatoAnalisi r = AnalizzaArchivio(a, 1, 2, TutteLeRuote);
        QVERIFY(r.errore.empty());
        QCOMPARE(r.txtDistanzaMin, 3); // (2 + 4) / 1
        QCOMPARE(r.combo2, 1);         // the Nazionale's 11..15 would give 4
        QCOMPARE(r.PosizioniN[1][11], 0);
        QCOMPARE(r.PosizioniN[1][1], 1);
        QCOMPARE(r.PosizioniN[1][3], 1); // the tenth wheel is analysed
        QCOMPARE(r.txtSomma[0], 1 + 2 + 4 + 6 + 8);
    }

    // Points start at the eleventh draw of the range; a draw counts as the union of its ten
    // wheels, without the Nazionale.
    void punti() {
        ArchivioInMemoria a = Archivio(12);
        Metti(a, 2, Bari, {1, 50, 51, 52, 53});
        Metti(a, 2, Roma, {2, 50, 51, 52, 53});
        Metti(a, 2, Nazionale, {3, 4, 5, 6, 7});
        for (int w = 1; w <= 10; ++w)
            Metti(a, 12, w, {1, 2, 3, 4, 5});
        QCOMPARE(AnalizzaArchivio(a, 2, 12, TutteLeRuote).combo10, 2);
        QCOMPARE(AnalizzaArchivio(a, 3, 12, TutteLeRuote).combo10, 0); // ten draws
        QCOMPARE(AnalizzaArchivio(a, 2, 12, Bari).combo10, 1);
        QCOMPARE(AnalizzaArchivio(a, 2, 11, Bari).combo10, 0);
        QCOMPARE(AnalizzaArchivio(a, 1, 11, Bari).combo10, 5); // 41..45 again
    }

    // The shapes of the results: the sections list, the streak of parity changes and the
    // position boxes.
    void risultatiMostrati() {
        ArchivioInMemoria a = Archivio(2);
        Metti(a, 1, Bari, {1, 2, 3, 4, 5});
        Metti(a, 2, Bari, {2, 4, 6, 8, 10});
        RisultatoAnalisi r = AnalizzaArchivio(a, 1, 1, Bari);
        QCOMPARE(r.list3, (std::vector<std::string>{"Da 1 a 30, min 5 max 5, c.min 5 c.max 5",
                                                    "Da 31 a 60, min 0 max 0, c.min 1 c.max 2",
                                                    "Da 61 a 90, min 0 max 0, c.min 1 c.max 2"}));
        QCOMPARE(r.combo7, 3);
        QCOMPARE(r.combo5, 0);
        r = AnalizzaArchivio(a, 2, 2, Bari);
        QCOMPARE(r.combo7, -1); // one parity only
        QCOMPARE(r.combo5, 3);
        QCOMPARE(r.txtPariCons, 5);
        QCOMPARE(r.txtDispariMin, 0);
        QCOMPARE(r.txtDispariMax, 0);
        r = AnalizzaArchivio(a, 1, 2, Bari);
        std::array<bool, 90> primi{};
        primi[0] = primi[1] = true;
        QCOMPARE(r.check18, primi);
        QCOMPARE(r.PosizioniN[5][10], 1);
        QCOMPARE(r.PosizioniN[5][5], 1);
        QCOMPARE(r.check1, (std::array<bool, 6>{true, false, false, false, true, false}));
        QCOMPARE(r.chkGruppiDispari,
                 (std::array<bool, 7>{false, true, false, false, false, true, false}));
        QCOMPARE(r.aSection[3][1], 5);
        QCOMPARE(r.aSection[6][1], 4);
        QCOMPARE(r.aSection[5][1], 0);
    }

    // Failures stop the analysis where they happen; what came before stays, the lists of
    // the end are not written.
    void errori() {
        ArchivioInMemoria a = Archivio(5);
        Metti(a, 1, Nazionale, {10, 20, 30, 40, 50});
        Metti(a, 2, Nazionale, {11, 21, 31, 41, 51});
        for (int k = 1; k <= 5; ++k)
            a.ImpostaNumero(3, Nazionale, k, -1);
        RisultatoAnalisi r = AnalizzaArchivio(a, 1, 5, Nazionale);
        QCOMPARE(r.errore, std::string("Utilizzo non valido di Null"));
        QCOMPARE(r.txtSomma, (std::array<int, 2>{150, 155}));
        QVERIFY(r.list3.empty());
        QCOMPARE(r.check18, (std::array<bool, 90>{}));
        QCOMPARE(r.PosizioniN[1][10], 1);
        QCOMPARE(r.nContatore, std::optional<std::int64_t>(3));

        for (const auto &[da, a2] : {std::pair{6, 5}, std::pair{7, 9}, std::pair{4, 3}}) {
            r = AnalizzaArchivio(a, da, a2, Bari);
            QCOMPARE(r.errore, std::string("Nessun record corrente."));
            QCOMPARE(r.combo1, 5);
            QCOMPARE(r.combo2, 0);
            QCOMPARE(r.txtSomma, (std::array<int, 2>{440, 15}));
            QVERIFY(r.list3.empty());
            QCOMPARE(r.nRitMedioMin, 0);
            QVERIFY(!r.nContatore);
        }

        r = AnalizzaArchivio(a, 1, 5, 0); // no wheel chosen: no message, the load values
        QVERIFY(r.errore.empty());
        QVERIFY(r.list3.empty());
        QCOMPARE(r.aSection[1][3], 61);
        QCOMPARE(r.aSection[6][2], 1);
        QCOMPARE(r.combo1, 5);
        QVERIFY(!r.nContatore);
    }

    // Mean delay and frequency as of the draw before each column. Draws whose windows do not
    // exist yet are left out of those bounds only; the lists keep the last computation.
    void ritardiFrequenze() {
        ArchivioInMemoria a = Archivio(600);
        for (int i = 1; i <= 600; ++i)
            Metti(a, i, Bari, {1, 2, 3, 4, 5});
        Metti(a, 599, Bari, {6, 7, 8, 9, 10});
        RisultatoAnalisi r = AnalizzaArchivio(a, 495, 598, Bari);
        QCOMPARE(r.calcoliFalliti, 7); // delays as of draws 494..500
        QCOMPARE(r.colonneRitFrq, 104 - 7);
        QCOMPARE(r.nRitMedioMin, 0);
        QCOMPARE(r.nRitMedioMax, 0);
        QCOMPARE(r.nFreqMedioMin, 90); // the start never rises: 1..5 have 91
        QCOMPARE(r.nFreqMedioMax, 91);
        r = AnalizzaArchivio(a, 495, 600, Bari);
        QCOMPARE(r.nRitMedioMax, 501); // draw 599: 6..10 never drawn before
        QCOMPARE(r.nFreqMedioMin, 0);
        QVERIFY(r.aRitardi && r.aFrequenze);
        QCOMPARE((*r.aRitardi)[6], 0); // as of draw 599
        QCOMPARE((*r.aRitardi)[1], 1);
        QCOMPARE((*r.aFrequenze)[1], 90);
        QCOMPARE((*r.aFrequenze)[6], 1);

        // The whole archive from "0": the first draw is still measured as of the draw before.
        r = AnalizzaArchivio(a, 0, 600, Bari);
        QCOMPARE((*r.aRitardi)[6], 0);
        QCOMPARE(r.calcoliFalliti, 501 + 91);
        QCOMPARE(r.colonneRitFrq, 600 - 501); // the frequency failures are among those draws
        QCOMPARE(r.txtDistanzaMin, 0);

        // At the limit: the 502nd draw is the first with 501 draws before it.
        QCOMPARE(AnalizzaArchivio(a, 495, 501, Bari).colonneRitFrq, 0);
        QCOMPARE(AnalizzaArchivio(a, 495, 502, Bari).colonneRitFrq, 1);
        QCOMPARE(AnalizzaArchivio(a, 495, 502, TutteLeRuote).colonneRitFrq, 10);

        r = AnalizzaArchivio(a, 1, 1, Bari); // nothing before the first draw
        QCOMPARE(r.calcoliFalliti, 2);
        QCOMPARE(r.colonneRitFrq, 0);
        QCOMPARE(r.nRitMedioMin, 100);
        QCOMPARE(r.nFreqMedioMin, 90);
        QCOMPARE(*r.aRitardi, (std::array<int, 91>{}));
        r = AnalizzaArchivio(a, 2, 2, Bari); // one draw before: too few
        std::array<int, 91> uno{};
        std::fill(uno.begin() + 1, uno.end(), 1);
        QCOMPARE(*r.aRitardi, uno);
        QCOMPARE(*r.aFrequenze, (std::array<int, 91>{}));
    }

    // A column's mean delay and mean frequency are the whole parts of the means.
    void medieParteIntera() {
        // Bari holds 41..45 in draws 1..501, but 41 42 43 44 1 in draws 484..487; draw 502,
        // the one analysed, holds 41 42 43 44 1 as well. As of draw 501, 41..44 have delay 0
        // and 1 has 14 (501 - 487); over draws 411..501, 41..44 came out 91 times each and 1
        // four times.
        ArchivioInMemoria a = Archivio(502);
        for (int i = 484; i <= 487; ++i)
            Metti(a, i, Bari, {41, 42, 43, 44, 1});
        Metti(a, 502, Bari, {41, 42, 43, 44, 1});
        const RisultatoAnalisi r = AnalizzaArchivio(a, 502, 502, Bari);
        QCOMPARE(r.calcoliFalliti, 0);
        QCOMPARE(r.nRitMedioMin, 2); // 14 / 5 = 2.8
        QCOMPARE(r.nRitMedioMax, 2);
        QCOMPARE(r.nFreqMedioMin, 73); // (4 x 91 + 4) / 5 = 73.6
        QCOMPARE(r.nFreqMedioMax, 73);
    }

    // The sliding tables give what computing every column from scratch gives, over the real
    // archive: the whole of it on one wheel, ranges of it on the ten wheels and on the
    // Nazionale, whose first draws have windows reaching back before it began.
    void archivioReale_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("finoAllUltima"); // a counts back from the last draw
        QTest::newRow("Roma, tutto") << Roma << 0 << 0 << 1;
        QTest::newRow("tutte, inizio") << TutteLeRuote << 1 << 14 << 0;
        QTest::newRow("tutte, attorno a 91") << TutteLeRuote << 85 << 97 << 0;
        QTest::newRow("tutte, attorno a 501") << TutteLeRuote << 494 << 506 << 0;
        QTest::newRow("tutte, fine") << TutteLeRuote << -12 << 0 << 1;
        QTest::newRow("Venezia, metà") << Venezia << 3000 << 3700 << 0;
        QTest::newRow("Nazionale") << Nazionale << 0 << 0 << 2;
    }
    void archivioReale() {
        QFETCH(int, ruota);
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(int, finoAllUltima);
        const auto archivio = ArchivioReale();
        QVERIFY2(archivio, "data/estrazioni.csv could not be read");
        const int R = static_cast<int>(archivio->Numero());
        QVERIFY(R > 7000);
        if (finoAllUltima == 1) {
            da += R;
            a += R;
            if (da > R) da = 1;
        }
        if (finoAllUltima == 2) { // the Nazionale's first 600 draws
            da = static_cast<int>(PrimaNazionale(*archivio));
            a = da + 600;
        }
        if (ruota == Roma) da = 1;
        const RisultatoAnalisi veloce = AnalizzaArchivio(*archivio, da, a, ruota);
        const RisultatoAnalisi letterale = AnalizzaArchivioLetterale(*archivio, da, a, ruota);
        QVERIFY(veloce.errore.empty());
        QCOMPARE(veloce.calcoliFalliti, letterale.calcoliFalliti);
        QCOMPARE(veloce.nRitMedioMin, letterale.nRitMedioMin);
        QCOMPARE(veloce.nRitMedioMax, letterale.nRitMedioMax);
        QCOMPARE(veloce.nFreqMedioMin, letterale.nFreqMedioMin);
        QCOMPARE(veloce.nFreqMedioMax, letterale.nFreqMedioMax);
        QVERIFY(veloce == letterale);
    }

    // The whole archive on the ten wheels: every draw's delays and frequencies exist from
    // the 502nd and the 92nd draw on.
    void archivioRealeTutte() {
        const auto archivio = ArchivioReale();
        QVERIFY2(archivio, "data/estrazioni.csv could not be read");
        const int R = static_cast<int>(archivio->Numero());
        const RisultatoAnalisi r = AnalizzaArchivio(*archivio, 1, R, TutteLeRuote);
        QVERIFY(r.errore.empty());
        QCOMPARE(r.calcoliFalliti, 10 * (501 + 91));
        QCOMPARE(r.list3.size(), std::size_t(3));
        std::array<int, 91> ritardi{}, frequenze{};
        QVERIFY(ElaboraRitardi(*archivio, R - 1, 500, TutteLeRuote, ritardi));
        QVERIFY(ElaboraFrequenze(*archivio, R - 1, 90, TutteLeRuote, frequenze));
        QCOMPARE(*r.aRitardi, ritardi);
        QCOMPARE(*r.aFrequenze, frequenze);
        QVERIFY(r.nRitMedioMin < r.nRitMedioMax);
        QVERIFY(r.nFreqMedioMin < r.nFreqMedioMax);
    }
};

BRENNAR_TEST(TestAnalisiArchivio);
#include "TestAnalisiArchivio.moc"
