/*
 * Checks ImpostazioniGioco as a plain object with no window. It has five classes, Estratto (0),
 * Ambo (1) up to Cinquina (4), each with a block of 13 denomination boxes, plus a set of wheel
 * options. Tests tick classes and boxes, then read labels, the cost, the summary text and Valuta
 * amounts counted in ten-thousandths of a euro. They also restore settings from a GiocoSalvato and
 * parse stakes and summaries back into boxes. Free functions are checked too, for stake limits,
 * the multiplier table and possible winnings.
 */
#include "support/RegistroTest.h"

#include "common/TestoNumeri.h"
#include "development/ImpostazioniGioco.h"
#include "development/VincitePossibili.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace {
// Ticks a class and the boxes of the given denomination offsets within it.
void Spunta(ImpostazioniGioco &g, int classe, std::initializer_list<int> tagli) {
    // The class is ticked first; a box is addressed as the class's first box plus the offset, so
    // offset 4 is box 4 for Ambo and box 17 for Terno.
    g.ImpostaClasse(classe, true);
    for (int d : tagli)
        g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(classe) + d, true);
}
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}
} // namespace

class TestImpostazioniGioco : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void blocchiDeiTagli() {
        // Ambo, Terno, Quaterna and Cinquina take boxes 0..51 in that order, 13 each, and
        // Estratto, class 0, comes last at 52.
        QCOMPARE(ImpostazioniGioco::PrimoTaglio(1), 0);
        QCOMPARE(ImpostazioniGioco::PrimoTaglio(2), 13);
        QCOMPARE(ImpostazioniGioco::PrimoTaglio(3), 26);
        QCOMPARE(ImpostazioniGioco::PrimoTaglio(4), 39);
        QCOMPARE(ImpostazioniGioco::PrimoTaglio(0), 52);
        // Every box maps back to a class whose block of 13 contains it.
        for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t) {
            const int c = ImpostazioniGioco::ClasseDelTaglio(t);
            QVERIFY(t >= ImpostazioniGioco::PrimoTaglio(c));
            QVERIFY(t < ImpostazioniGioco::PrimoTaglio(c) + 13);
        }
    }

    // Settings as a list of (class, denomination offsets); wheel option -1 clears the
    // default selection.
    void puntateERiepilogo_data() {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QList<QList<int>>>("spunte");
        QTest::addColumn<QStringList>("etichette");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("riepilogo");
        QTest::addColumn<qint64>("costoColonna");
        // Option 11 is every wheel; with nothing ticked all labels and the cost read 0,00 and the
        // summary is the wheel followed by five empty parts.
        QTest::newRow("niente") << 11 << QList<QList<int>>{}
                                << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"} << "0,00"
                                << "Tutte le ruote, , , , , " << qint64(0);
        // Ambo boxes 4 and 3 (1,00 and 0,50) sum to 1,50: the label drops trailing zeros (1,5),
        // the cost keeps two decimals, the summary uses a dot, and the column cost is 15000
        // ten-thousandths.
        QTest::newRow("ambo 1 e 0,50")
            << 11 << QList<QList<int>>{{1, 4, 3}}
            << QStringList{"0,00", "1,5", "0,00", "0,00", "0,00"} << "1,50"
            << "Tutte le ruote, , Ambo €  1.5, , , " << qint64(15000);
        // Option 0 is Bari; a whole stake is written without decimals, 1 rather than 1,00.
        QTest::newRow("bari ambo 1") << 0 << QList<QList<int>>{{1, 4}}
                                     << QStringList{"0,00", "1", "0,00", "0,00", "0,00"} << "1,00"
                                     << "Bari, , Ambo €  1, , , " << qint64(10000);
        // Estratto boxes 0..2 give 0,05 + 0,10 + 0,20 = 0,35 and Cinquina box 12 alone gives 200,
        // so the cost is 200,35; option 10 is Nazionale.
        QTest::newRow("estratto in testa")
            << 10 << QList<QList<int>>{{0, 0, 1, 2}, {4, 12}}
            << QStringList{"0,35", "0,00", "0,00", "0,00", "200"} << "200,35"
            << "Nazionale, Estratto €  0.35, , , , Cinquina €  200" << qint64(2003500);
        // A ticked class with no boxes still appears in the summary at 0, while its label stays
        // 0,00; option 7 is Roma.
        QTest::newRow("classe senza tagli")
            << 7 << QList<QList<int>>{{2}} << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}
            << "0,00"
            << "Roma, , , Terno €  0, , " << qint64(0);
        // All 13 boxes add up to 391,85, the largest stake one class can have.
        QTest::newRow("tutti i tagli")
            << 11 << QList<QList<int>>{{3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}
            << QStringList{"0,00", "0,00", "0,00", "391,85", "0,00"} << "391,85"
            << "Tutte le ruote, , , , Quaterna €  391.85, " << qint64(3918500);
        // Clearing option 11 leaves no wheel: the summary starts with an empty part and
        // RuotaSelezionata is 0.
        QTest::newRow("nessuna ruota")
            << -1 << QList<QList<int>>{{1, 1}} << QStringList{"0,00", "0,1", "0,00", "0,00", "0,00"}
            << "0,10"
            << ", , Ambo €  0.1, , , " << qint64(1000);
    }
    void puntateERiepilogo() {
        QFETCH(int, opzione);
        QFETCH(QList<QList<int>>, spunte);
        QFETCH(QStringList, etichette);
        QFETCH(QString, costo);
        QFETCH(QString, riepilogo);
        QFETCH(qint64, costoColonna);
        ImpostazioniGioco g;
        if (opzione < 0)
            g.ImpostaOpzione(11, false);
        else
            g.ImpostaOpzione(opzione, true);
        for (const auto &s : spunte) {
            // s[0] is the class, the remaining entries its box offsets.
            g.ImpostaClasse(s[0], true);
            for (int i = 1; i < s.size(); ++i)
                g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(s[0]) + s[i], true);
        }
        // Labels are compared for all five classes, Estratto (0) to Cinquina (4).
        for (int c = 0; c < 5; ++c)
            QCOMPARE(Q(g.TestoPuntata(c)), etichette[c]);
        QCOMPARE(Q(g.TestoCosto()), costo);
        QCOMPARE(Q(g.Riepilogo()), riepilogo);
        // 1,50 € is 15000 ten-thousandths.
        QCOMPARE(qint64(g.CostoColonna().decimillesimi), costoColonna);
        // RuotaSelezionata is the option index plus one, or 0 when no option is chosen.
        QCOMPARE(g.RuotaSelezionata(), opzione < 0 ? 0 : opzione + 1);
    }

    // Every stake label the window can write opens again from a saved system, with boxes that
    // make it: the 8,192 choices of one class's denominations (5,376 different sums), and the
    // largest column cost, five classes with every box (5 x 391,85).
    void ogniPuntataSiRiapre() {
        // The denominations in cents, box order.
        const int tagli[13] = {5, 10, 20, 50, 100, 200, 300, 500, 1000, 2000, 5000, 10000, 20000};
        ImpostazioniGioco g;
        g.ImpostaClasse(1, true);
        QSet<int> somme;
        // Each of the 2^13 = 8192 bit patterns ticks box d when bit d is set, e.g. pattern 0b1001
        // ticks 0,05 and 0,50 for 55 cents.
        for (int scelta = 0; scelta < 1 << ImpostazioniGioco::TagliPerClasse; ++scelta) {
            int centesimi = 0;
            for (int d = 0; d < ImpostazioniGioco::TagliPerClasse; ++d) {
                g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(1) + d, (scelta >> d & 1) != 0);
                if (scelta >> d & 1) centesimi += tagli[d];
            }
            somme.insert(centesimi);
            const std::string &testo = g.TestoPuntata(1);
            const std::optional<Valuta> letta = LeggiTestoPuntata(testo);
            // The label must read back as the same amount; cents × 100 gives ten-thousandths.
            QVERIFY2(letta && letta->decimillesimi == centesimi * 100, testo.c_str());
            // Only the sum of the rebuilt boxes is checked, since several box sets give one stake:
            // 3,00 is box 6 alone or boxes 4 and 5 together.
            const auto riaperti = ImpostazioniGioco::TagliDellaPuntata(*letta);
            QVERIFY2(riaperti, testo.c_str());
            int somma = 0;
            for (int d = 0; d < ImpostazioniGioco::TagliPerClasse; ++d)
                if ((*riaperti)[std::size_t(d)]) somma += tagli[d];
            QVERIFY2(somma == centesimi, testo.c_str());
        }
        QCOMPARE(somme.size(), 5376);
        for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c)
            Spunta(g, c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QCOMPARE(qint64(g.CostoColonna().decimillesimi), qint64(19'592'500));
        // CostoColonnaMassimo must equal this all-boxes cost exactly.
        QCOMPARE(g.CostoColonna(), ImpostazioniGioco::CostoColonnaMassimo);
        QCOMPARE(Q(g.TestoPuntata(4)), QString("391,85"));
        // Stakes no boxes make.
        for (std::int64_t centesimi : {1, 7, 39186, -5})
            QVERIFY(
                !ImpostazioniGioco::TagliDellaPuntata(Valuta::DaDecimillesimi(centesimi * 100)));
    }

    // What a play summary says of Estratto: its stake when ticked, not ticked when its part is
    // empty, nothing when the text is no summary the window writes or names a stake no boxes
    // make (-1: not ticked; -2: nothing).
    void estrattoDelRiepilogo_data() {
        QTest::addColumn<QString>("riepilogo");
        QTest::addColumn<qint64>("centesimi");
        // A summary is the wheel and exactly five parts joined by ", ", Estratto first; the amount
        // follows "€" and two spaces and uses a dot, so 0.2 is 20 cents.
        QTest::newRow("spuntato") << "Bari, Estratto €  0.2, Ambo €  1.5, Terno €  1, , "
                                  << qint64(20);
        QTest::newRow("la più alta")
            << "Tutte le ruote, Estratto €  391.85, , , , " << qint64(39185);
        QTest::newRow("spuntato senza tagli") << "Roma, Estratto €  0, , , , " << qint64(0);
        QTest::newRow("nessuna ruota") << ", Estratto €  3.5, , , , " << qint64(350);
        // An empty Estratto part parses as not ticked, with a stake of 0.
        QTest::newRow("non spuntato") << "Bari, , Ambo €  1, , , " << qint64(-1);
        QTest::newRow("niente") << "Tutte le ruote, , , , , " << qint64(-1);
        // The rejected forms follow: the wrong number of parts, amounts no boxes make (0.07, above
        // 391.85), one space, a comma decimal, three decimals, a sign, or a first part naming
        // another class.
        QTest::newRow("solo la ruota") << "Bari" << qint64(-2);
        QTest::newRow("vuoto") << "" << qint64(-2);
        QTest::newRow("una parte in più") << "Bari, , , , , , " << qint64(-2);
        QTest::newRow("una parte in meno") << "Bari, Estratto €  1, , , " << qint64(-2);
        QTest::newRow("nessun taglio la fa") << "Bari, Estratto €  0.07, , , , " << qint64(-2);
        QTest::newRow("oltre la più alta") << "Bari, Estratto €  392, , , , " << qint64(-2);
        QTest::newRow("un solo spazio") << "Bari, Estratto € 1, , , , " << qint64(-2);
        QTest::newRow("virgola decimale") << "Bari, Estratto €  1,5, , , , " << qint64(-2);
        QTest::newRow("tre decimali") << "Bari, Estratto €  1.505, , , , " << qint64(-2);
        QTest::newRow("altra classe") << "Bari, Ambo €  1, , , , " << qint64(-2);
        QTest::newRow("segno") << "Bari, Estratto € -1, , , , " << qint64(-2);
    }
    void estrattoDelRiepilogo() {
        QFETCH(QString, riepilogo);
        QFETCH(qint64, centesimi);
        const std::optional<EstrattoRiepilogo> e = EstrattoDelRiepilogo(riepilogo.toStdString());
        // Rows marked -2 must fail to parse; rows marked -1 parse with Estratto unticked.
        QCOMPARE(e.has_value(), centesimi != -2);
        if (!e) return;
        QCOMPARE(e->spuntato, centesimi >= 0);
        // Cents × 100 gives the expected ten-thousandths; an unticked Estratto carries 0.
        QCOMPARE(qint64(e->puntata.decimillesimi), centesimi >= 0 ? centesimi * 100 : 0);
    }

    // Opening restores the boxes that make each stake and Estratto from the summary and the
    // cost, over settings left by an earlier system (Estratto at 1,00 and Ambo at 2,00 + 0,05,
    // on Bari) or over new ones. The file: Ambo..Cinquina ticked and stakes, summary, cost (in
    // cents). A summary the forecast windows wrote names the wheel alone: Estratto is then the
    // cost less the other stakes. Where summary and cost settle no stake, Estratto is unticked
    // whatever the earlier system had.
    void ripristina_data() {
        QTest::addColumn<bool>("nuovo");
        QTest::addColumn<QList<bool>>("classi");
        QTest::addColumn<QStringList>("puntate");
        QTest::addColumn<QString>("riepilogo");
        QTest::addColumn<qint64>("costo");
        QTest::addColumn<QList<bool>>("spuntate"); // Estratto .. Cinquina afterwards
        QTest::addColumn<QStringList>("etichette");
        QTest::addColumn<QList<int>>("caselle"); // the boxes ticked afterwards
        QTest::addColumn<QString>("costoEtichetta");
        // Shorthands for Ambo alone saved at 1 in the file, and for the result expected from it.
        const QList<bool> nessuna{false, false, false, false};
        const QStringList zeri{"0,00", "0,00", "0,00", "0,00"};
        const QList<bool> ambo{true, false, false, false};
        const QStringList ambo1{"1", "0,00", "0,00", "0,00"};
        const QList<bool> soloAmbo{false, true, false, false, false};
        const QStringList etichetteAmbo1{"0,00", "1", "0,00", "0,00", "0,00"};
        // Terno's 3,5 rebuilds as boxes 19 and 16 (3,00 and 0,50 in the Terno block at 13), and
        // the summary's Estratto 0,2 as box 54 (52 + 2); 3,50 + 0,20 matches the cost 3,70, and
        // the earlier Estratto and Ambo boxes are gone.
        QTest::newRow("estratto e terno")
            << false << QList<bool>{false, true, false, false}
            << QStringList{"0,00", "3,5", "0,00", "0,00"}
            << "Napoli, Estratto €  0.2, , Terno €  3.5, , " << qint64(370)
            << QList<bool>{true, false, true, false, false}
            << QStringList{"0,2", "0,00", "3,5", "0,00", "0,00"} << QList<int>{19, 16, 54}
            << "3,70";
        // With no Estratto in the summary, Estratto ends unticked although the earlier settings
        // had it at 1,00; Ambo 1 is box 4.
        QTest::newRow("senza estratto")
            << false << ambo << ambo1 << "Bari, , Ambo €  1, , , " << qint64(100) << soloAmbo
            << etichetteAmbo1 << QList<int>{4} << "1,00";
        // An empty saved stake is taken from the summary: Ambo 2,05 becomes boxes 5 and 0, and
        // Estratto 1 becomes box 56.
        QTest::newRow("puntata vuota")
            << false << ambo << QStringList{"", "0,00", "0,00", "0,00"}
            << "Bari, Estratto €  1, Ambo €  2.05, , , " << qint64(305)
            << QList<bool>{true, true, false, false, false}
            << QStringList{"1", "2,05", "0,00", "0,00", "0,00"} << QList<int>{0, 5, 56} << "3,05";
        // Ambo 0,07 keeps its tick and label, but no box set makes it, so no box is ticked and the
        // cost label reads 0,00.
        QTest::newRow("puntata che nessun taglio fa")
            << false << ambo << QStringList{"0,07", "0,00", "0,00", "0,00"}
            << "Bari, , Ambo €  0.07, , , " << qint64(7) << soloAmbo
            << QStringList{"0,00", "0,07", "0,00", "0,00", "0,00"} << QList<int>{} << "0,00";
        // Every box of all five classes; the cost label groups thousands with a dot.
        QTest::newRow("tutti i tagli di cinque classi")
            << false << QList<bool>{true, true, true, true}
            << QStringList{"391,85", "391,85", "391,85", "391,85"}
            << "Bari, Estratto €  391.85, Ambo €  391.85, Terno €  391.85, Quaterna €  391.85, "
               "Cinquina €  391.85"
            << qint64(195925) << QList<bool>{true, true, true, true, true}
            << QStringList{"391,85", "391,85", "391,85", "391,85", "391,85"} <<
            [] {
                QList<int> tutte;
                for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t)
                    tutte << t;
                return tutte;
            }()
            << "1.959,25";
        // Each of these cases runs over the earlier settings and over fresh ones, and both must
        // give the same result.
        for (bool nuovo : {false, true}) {
            const char *su = nuovo ? "nuove" : "di un altro sistema";
            // Ambo 1,2, Terno 0,05, Quaterna 0,1 and Estratto 0,6 (0,50 + 0,10): 1,95.
            QTest::addRow("sola ruota, estratto nel costo, su impostazioni %s", su)
                << nuovo << QList<bool>{true, true, true, false}
                << QStringList{"1,2", "0,05", "0,1", "0,00"} << "Bari" << qint64(195)
                << QList<bool>{true, true, true, true, false}
                << QStringList{"0,6", "1,2", "0,05", "0,1", "0,00"}
                << QList<int>{2, 4, 13, 27, 53, 55} << "1,95";
            // The cost equals the other stakes, so Estratto would be 0 and ends unticked.
            QTest::addRow("sola ruota, differenza zero, su impostazioni %s", su)
                << nuovo << ambo << ambo1 << "Bari" << qint64(100) << soloAmbo << etichetteAmbo1
                << QList<int>{4} << "1,00";
            QTest::addRow("sola ruota, niente giocato, su impostazioni %s", su)
                << nuovo << nessuna << zeri << "Roma" << qint64(0)
                << QList<bool>{false, false, false, false, false}
                << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"} << QList<int>{} << "0,00";
            // Files edited by hand: no stake the boxes make.
            QTest::addRow("sola ruota, costo sotto le altre puntate, su impostazioni %s", su)
                << nuovo << ambo << ambo1 << "Bari" << qint64(50) << soloAmbo << etichetteAmbo1
                << QList<int>{4} << "1,00";
            // A difference of 0,07 is no box set, so Estratto stays unticked.
            QTest::addRow("sola ruota, differenza che nessun taglio fa, su impostazioni %s", su)
                << nuovo << ambo << ambo1 << "Bari" << qint64(107) << soloAmbo << etichetteAmbo1
                << QList<int>{4} << "1,00";
            // The summary's stakes add up to 1,00 while the cost says 2,50, so Estratto is
            // unticked.
            QTest::addRow("riepilogo e costo discordi, su impostazioni %s", su)
                << nuovo << ambo << ambo1 << "Bari, , Ambo €  1, , , " << qint64(250) << soloAmbo
                << etichetteAmbo1 << QList<int>{4} << "1,00";
            // The summary names Estratto 0,5, the cost leaves 1,5 to it: both are stakes the
            // boxes make, and neither settles it.
            QTest::addRow("estratto del riepilogo discorde dal costo, su impostazioni %s", su)
                << nuovo << ambo << ambo1 << "Bari, Estratto €  0.5, Ambo €  1, , , " << qint64(250)
                << soloAmbo << etichetteAmbo1 << QList<int>{4} << "1,00";
        }
    }
    void ripristina() {
        QFETCH(bool, nuovo);
        QFETCH(QList<bool>, classi);
        QFETCH(QStringList, puntate);
        QFETCH(QString, riepilogo);
        QFETCH(qint64, costo);
        QFETCH(QList<bool>, spuntate);
        QFETCH(QStringList, etichette);
        QFETCH(QList<int>, caselle);
        QFETCH(QString, costoEtichetta);
        ImpostazioniGioco g;
        if (!nuovo) {
            g.ImpostaOpzione(0, true);
            Spunta(g, 0, {4});
            Spunta(g, 1, {5, 0});
        }
        GiocoSalvato salvato;
        salvato.opzioneRuota = 5;
        for (int c = 0; c < 4; ++c) {
            // The file holds Ambo..Cinquina only, so saved index c is class c + 1: {false, true,
            // false, false} ticks Terno.
            salvato.classi[std::size_t(c)] = classi[c];
            salvato.puntate[std::size_t(c)] = puntate[c].toStdString();
        }
        salvato.riepilogo = riepilogo.toStdString();
        // The data give the cost in cents; × 100 makes ten-thousandths.
        salvato.costoColonna = Valuta::DaDecimillesimi(costo * 100);
        g.Ripristina(salvato);

        // The saved wheel option comes back unchanged, whatever the earlier settings held.
        QCOMPARE(g.OpzioneRuota(), 5);
        QList<bool> lette;
        QStringList testi;
        for (int c = 0; c < 5; ++c) {
            lette << g.Classe(c);
            testi << Q(g.TestoPuntata(c));
        }
        QCOMPARE(lette, spuntate);
        QCOMPARE(testi, etichette);
        QList<int> tagli;
        for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t)
            if (g.Taglio(t)) tagli << t;
        // Rows list boxes in any order while tagli is built ascending, so the expected list is
        // sorted before comparing.
        std::sort(caselle.begin(), caselle.end());
        QCOMPARE(tagli, caselle);
        QCOMPARE(Q(g.TestoCosto()), costoEtichetta);
    }

    void tagliSenzaClasseNonContano() {
        ImpostazioniGioco g;
        // Box 17 is Terno's 1,00; while Terno is unticked it adds nothing.
        g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(2) + 4, true);
        QCOMPARE(Q(g.TestoCosto()), QString("0,00"));
        QCOMPARE(Q(g.TestoPuntata(2)), QString("0,00"));
        g.ImpostaClasse(2, true);
        QCOMPARE(Q(g.TestoCosto()), QString("1,00"));
        QCOMPARE(Q(g.TestoPuntata(2)), QString("1"));
        // Valuta{10000} is 1,00 €.
        QCOMPARE(g.CalcolaPuntata(), Valuta{10000});
    }

    // A saved system writes labels that need not match the boxes; they stay until a click.
    void etichetteDaFileFinoAlClick() {
        ImpostazioniGioco g;
        Spunta(g, 1, {4});
        // A label written from a file is read as the stake and counted in the cost and summary,
        // although the box says 1,00.
        g.ImpostaTestoPuntata(1, "2,5");
        QCOMPARE(g.Puntata(1), 2.5);
        QCOMPARE(qint64(g.CostoColonna().decimillesimi), qint64(25000));
        QCOMPARE(Q(g.Riepilogo()), QString("Tutte le ruote, , Ambo €  2.5, , , "));
        // A box click recomputes from the boxes, 1,00 + 0,50, and the file's 2,5 is lost.
        g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(1) + 3, true);
        QCOMPARE(Q(g.TestoPuntata(1)), QString("1,5"));
        // Setting a box to the value it already has runs no reaction.
        g.ImpostaTestoPuntata(1, "7");
        // Ambo is already ticked, so nothing is recomputed and 7 survives.
        g.ImpostaClasse(1, true);
        QCOMPARE(Q(g.TestoPuntata(1)), QString("7"));
        g.ImpostaTestoPuntata(1, "rotto");
        // An unreadable label counts as 0.
        QCOMPARE(g.Puntata(1), 0.0);
    }

    void opzioniRuota() {
        ImpostazioniGioco g;
        // By default option 11 (every wheel) is selected, reported as 12.
        QCOMPARE(g.RuotaSelezionata(), 12);
        g.ImpostaOpzione(3, true);
        QCOMPARE(g.RuotaSelezionata(), 4);
        QVERIFY(!g.Opzione(11));
        g.ImpostaOpzione(5, false); // not the selected one: nothing changes
        QCOMPARE(g.RuotaSelezionata(), 4);
        g.ImpostaOpzione(3, false);
        // Clearing the selected option leaves none, reported as 0.
        QCOMPARE(g.RuotaSelezionata(), 0);
    }

    void attivazione_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<bool>>("abilitate");
        // Estratto is enabled for every k here; Ambo from k 2, Terno from 3, Quaterna from 4, and
        // Cinquina at 10 but not at 4.
        QTest::newRow("k 0") << 0 << QList<bool>{true, false, false, false, false};
        QTest::newRow("k 2") << 2 << QList<bool>{true, true, false, false, false};
        QTest::newRow("k 3") << 3 << QList<bool>{true, true, true, false, false};
        QTest::newRow("k 4") << 4 << QList<bool>{true, true, true, true, false};
        QTest::newRow("k 10") << 10 << QList<bool>{true, true, true, true, true};
    }
    void attivazione() {
        QFETCH(int, k);
        QFETCH(QList<bool>, abilitate);
        ImpostazioniGioco g;
        g.Attiva(k);
        for (int c = 0; c < 5; ++c)
            QCOMPARE(g.Abilitata(c), abilitate[c]);
    }

    // A Terno ticked at k = 5 stays ticked and counted after a development with k = 2.
    void classeDisabilitataContaAncora() {
        ImpostazioniGioco g;
        g.Attiva(5);
        Spunta(g, 2, {4});
        // Attiva(2) disables Terno but keeps its tick and its 1,00 in the stake.
        g.Attiva(2);
        QVERIFY(!g.Abilitata(2));
        QVERIFY(g.Classe(2));
        QCOMPARE(g.CalcolaPuntata(), Valuta{10000});
        // Estratto, once enabled, stays enabled.
        g.Attiva(0);
        QVERIFY(g.Abilitata(0));
    }

    void limiti_data() {
        QTest::addColumn<double>("totale");
        QTest::addColumn<qint64>("condizionate");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("vincite");
        const int v = int(EsitoPuntata::Valida), meno = int(EsitoPuntata::InferioreAlMinimo),
                  piu = int(EsitoPuntata::SuperioreAlMassimo);
        // Totals from 1 to 200 inclusive pass; 0,95 and 200,05 fall outside.
        QTest::newRow("1 con colonne") << 1.0 << qint64(5) << v << v;
        QTest::newRow("200 con colonne") << 200.0 << qint64(5) << v << v;
        QTest::newRow("0,95 con colonne") << 0.95 << qint64(1) << meno << meno;
        QTest::newRow("200,05 con colonne") << 200.05 << qint64(1) << piu << piu;
        // With no conditioned columns, VerificaPuntataOk reports Valida whatever the total, while
        // VerificaPuntataVincite ignores columns and still rejects.
        QTest::newRow("0,95 senza colonne") << 0.95 << qint64(0) << v << meno;
        QTest::newRow("200,05 senza colonne") << 200.05 << qint64(0) << v << piu;
        QTest::newRow("0 senza colonne") << 0.0 << qint64(0) << v << meno;
    }
    void limiti() {
        QFETCH(double, totale);
        QFETCH(qint64, condizionate);
        QFETCH(int, ok);
        QFETCH(int, vincite);
        QCOMPARE(int(VerificaPuntataOk(Valuta::DaDouble(totale), condizionate)), ok);
        QCOMPARE(int(VerificaPuntataVincite(Valuta::DaDouble(totale))), vincite);
    }

    void vincitePossibili_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("spuntata");
        QTest::addColumn<double>("puntata");
        QTest::addColumn<bool>("tutte");
        QTest::addColumn<QString>("testo");
        // The expected texts equal multiplier × stake × 0,92, divided by 10 over all wheels:
        // Cinquina k5 gives 6,000,000 × 1 × 0,92 = 5.520.000,00, or 552.000,00 over all wheels.
        QTest::newRow("bari cinquina k5") << 5 << 5 << true << 1.0 << false << "5.520.000,00";
        QTest::newRow("tutte cinquina k5") << 5 << 5 << true << 1.0 << true << "552.000,00";
        QTest::newRow("estratto k3") << 1 << 3 << true << 1.0 << false << "3,44";
        // A class with no multiplier at that k, an unticked class, a zero stake or k 0 each give
        // "-".
        QTest::newRow("quaterna k3") << 4 << 3 << true << 1.0 << false << "-";
        QTest::newRow("cinquina k3") << 5 << 3 << true << 5.0 << false << "-";
        QTest::newRow("non spuntata") << 2 << 3 << false << 1.0 << false << "-";
        QTest::newRow("puntata zero") << 2 << 3 << true << 0.0 << false << "-";
        QTest::newRow("k 0") << 1 << 0 << true << 1.0 << false << "-";
        // 83,3 × 1,5 × 0,92 = 114,954, written 114,95.
        QTest::newRow("ambo k3 83,3") << 2 << 3 << true << 1.5 << false << "114,95";
        // 952 × 0,05 / 10 × 0,92 = 4,3792, written 4,38.
        QTest::newRow("quaterna k9 952") << 4 << 9 << true << 0.05 << true << "4,38";
        QTest::newRow("quaterna k10 571") << 4 << 10 << true << 2.0 << false << "1.050,64";
    }
    void vincitePossibili() {
        QFETCH(int, classe);
        QFETCH(int, k);
        QFETCH(bool, spuntata);
        QFETCH(double, puntata);
        QFETCH(bool, tutte);
        QFETCH(QString, testo);
        QCOMPARE(Q(TestoVincitaNetta(VincitaLorda(classe, k, spuntata, puntata, tutte))), testo);
    }

    // The whole multiplier table, as published: Estratto .. Cinquina by k; -1 is no entry.
    void quote_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<double>>("quote");
        const double x = -1;
        // k 0, 1 and 11 have no entries; at each k from 2 to 5 one more class gains a multiplier.
        QTest::newRow("k 0") << 0 << QList<double>{x, x, x, x, x};
        QTest::newRow("k 1") << 1 << QList<double>{x, x, x, x, x};
        QTest::newRow("k 2") << 2 << QList<double>{5.62, 250, x, x, x};
        QTest::newRow("k 3") << 3 << QList<double>{3.74, 83.3, 4500, x, x};
        QTest::newRow("k 4") << 4 << QList<double>{2.81, 41.67, 1125, 120000, x};
        QTest::newRow("k 5") << 5 << QList<double>{2.25, 25, 450, 24000, 6000000};
        QTest::newRow("k 6") << 6 << QList<double>{1.87, 16.67, 225, 8000, 1000000};
        QTest::newRow("k 7") << 7 << QList<double>{1.6, 11.9, 128.57, 3428.57, 285714.29};
        QTest::newRow("k 8") << 8 << QList<double>{1.4, 8.93, 80.36, 1714.29, 107142.86};
        QTest::newRow("k 9") << 9 << QList<double>{1.25, 6.94, 53.57, 952, 47619.05};
        QTest::newRow("k 10") << 10 << QList<double>{1.12, 5.56, 37.5, 571, 23809.52};
        QTest::newRow("k 11") << 11 << QList<double>{x, x, x, x, x};
    }
    void quote() {
        QFETCH(int, k);
        QFETCH(QList<double>, quote);
        for (int c = 1; c <= 5; ++c) {
            const std::optional<double> m = QuoteVincita(c, k);
            const double attesa = quote[c - 1];
            // An entry exists exactly where the table holds a non-negative multiplier.
            QVERIFY2(m.has_value() == (attesa >= 0), qPrintable(QString("classe %1").arg(c)));
            // The constants are used exactly as written, not rounded results of a division.
            if (m)
                QVERIFY2(*m == attesa,
                         qPrintable(QString("classe %1: %2").arg(c).arg(*m, 0, 'g', 17)));
        }
        // Classes outside 1..5 have no multiplier at any k.
        QVERIFY(!QuoteVincita(0, k));
        QVERIFY(!QuoteVincita(6, k));
    }
};

BRENNAR_TEST(TestImpostazioniGioco);
#include "TestImpostazioniGioco.moc"
