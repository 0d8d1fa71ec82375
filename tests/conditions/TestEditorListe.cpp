/*
 * Tests the list editors of the conditions window. The filter-column, section and P/D sequence
 * lists each keep display lines in a StatoSchede and numbered entries in a CondizioniAccettate,
 * and every add, delete, modify or reset must move both in step. The helpers build ticked states
 * and read entries and list rows back. The data-driven tests check the exact line text and the
 * plain tests call the editor functions directly. nellaFinestra drives the same editors through
 * Form28's controls inside a modal run, answering the confirmation boxes from a queue.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "conditions/EditoriListe.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Preimpostazioni.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Ticks number n in box n-1, so numbers 1..90 fill the 90 boxes, and ticks point p in box p;
// StatoCon({3}, {0}) ticks chkNumeriCF[2] and chkPuntiCF[0].
StatoSchede StatoCon(std::initializer_list<int> numeri, std::initializer_list<int> punti) {
    StatoSchede s;
    for (int n : numeri)
        s.chkNumeriCF[static_cast<std::size_t>(n - 1)] = true;
    for (int p : punti)
        s.chkPuntiCF[static_cast<std::size_t>(p)] = true;
    return s;
}

// Fills the six section boxes in the order Da, A, Min, Max, CMin, CMax as raw text; nothing is
// parsed or checked here.
void ScriviSezione(StatoSchede &s, const std::array<const char *, 6> &testi) {
    const std::array<Casella, 6> caselle = {Casella::SezioneDa,   Casella::SezioneA,
                                            Casella::SezioneMin,  Casella::SezioneMax,
                                            Casella::SezioneCMin, Casella::SezioneCMax};
    for (std::size_t i = 0; i < 6; ++i)
        s.Testo(caselle[i]) = testi[i];
}

// The numbers of filter column r, ascending.
std::vector<int> NumeriColonna(const CondizioniAccettate &c, int r) {
    std::vector<int> v;
    // Scans 0..90 because the filter table is 91 wide and a stored number n sits at index n.
    for (int n = 0; n <= 90; ++n)
        if (c.aColonneFiltro(n, r)) v.push_back(n);
    return v;
}
std::vector<int> Punti(const CondizioniAccettate &c, int r) {
    std::vector<int> v;
    // Points are stored one above their box, so a ticked point 0 reads back here as 1.
    for (int i = 0; i < 12; ++i)
        if (c.aPuntiFiltro(i, r)) v.push_back(i);
    return v;
}

// The rows of a list box, and a row selected with the mouse.
QStringList Righe(const QWidget *f, const QString &lista) {
    QStringList r;
    auto *l = Trova<QListWidget>(f, lista);
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
void Seleziona(const QWidget *f, const QString &lista, int riga) {
    auto *l = Trova<QListWidget>(f, lista);
    // Clicks the centre of the row's rectangle on the viewport rather than setting the row
    // directly, so the selection goes through the widget's mouse handling and reaches the form's
    // state.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(riga)).center());
}
} // namespace

class TestEditorListe : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt runs init before and cleanup after each test function, so every test starts from a reset
    // program state and leaves one behind.
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    void righe_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("attesa");
        // Numbers come out ascending and each number and point is followed by a comma; the
        // "colonna 90" row ticks 90 before 1 yet prints 1,90.
        QTest::newRow("colonna filtro")
            << QString::fromStdString(RigaColonnaFiltro(StatoCon({3, 17, 45}, {0, 1})))
            << QStringLiteral("3,17,45,  Punti: 0,1,");
        QTest::newRow("colonna vuota") << QString::fromStdString(RigaColonnaFiltro(StatoSchede()))
                                       << QStringLiteral("  Punti: ");
        QTest::newRow("colonna 90")
            << QString::fromStdString(RigaColonnaFiltro(StatoCon({90, 1}, {5})))
            << QStringLiteral("1,90,  Punti: 5,");
        StatoSchede s;
        ScriviSezione(s, {"1", "30", "0", "2", "1", "2"});
        QTest::newRow("sezione") << QString::fromStdString(RigaSezione(s))
                                 << QStringLiteral("Da 1 a 30, min 0 max 2, c.min 1 c.max 2");
        // The section line copies the box texts as they are: empty boxes leave gaps and "x" passes
        // straight through.
        ScriviSezione(s, {"", "9", "0", "", "x", "6"});
        QTest::newRow("sezione, testi come sono")
            << QString::fromStdString(RigaSezione(s))
            << QStringLiteral("Da  a 9, min 0 max , c.min x c.max 6");
        StatoSchede q;
        q.command11 = {"P", "D", ""};
        q.check2[0] = q.check2[1] = true;
        // Signs are joined with empty ones dropped, and presences list the ticked check2 indices;
        // the default combo8 prints Passo 1 while combo8 0 prints N.
        QTest::newRow("sequela") << QString::fromStdString(RigaSequela(q))
                                 << QStringLiteral("PD;  Passo: 1; Presenze: 0,1,");
        q.command11 = {"D", "D", "P"};
        q.combo8 = 0;
        q.check2 = {};
        q.check2[5] = true;
        QTest::newRow("sequela N") << QString::fromStdString(RigaSequela(q))
                                   << QStringLiteral("DDP;  Passo: N; Presenze: 5,");
    }
    void righe() {
        QFETCH(QString, riga);
        QFETCH(QString, attesa);
        QCOMPARE(riga, attesa);
    }

    // Lines and entries move together: delete shifts the later entries down, modify puts the
    // new entry last, and with no selection modify is a plain add.
    void colonneFiltro() {
        CondizioniAccettate c;
        StatoSchede s = StatoCon({3, 17, 45}, {0, 1});
        AggiungiColonnaFiltro(s, c);
        s.chkNumeriCF = {};
        s.chkPuntiCF = {};
        AggiungiColonnaFiltro(s, c); // nothing ticked: added all the same
        s = StatoCon({1, 90}, {5});
        // Reassigning s dropped list2, so the two lines already added are put back to keep the
        // list and the tables the same length.
        s.list2 = {"3,17,45,  Punti: 0,1,", "  Punti: "};
        AggiungiColonnaFiltro(s, c);
        QCOMPARE(s.list2.size(), std::size_t(3));
        QCOMPARE(c.aColonneFiltro.LimiteSuperiore(), 3);
        QCOMPARE(c.aPuntiFiltro.LimiteSuperiore(), 3);
        QCOMPARE(NumeriColonna(c, 1), (std::vector<int>{3, 17, 45}));
        // Points 0 and 1 are stored as 1 and 2, and below point 5 becomes 6.
        QCOMPARE(Punti(c, 1), (std::vector<int>{1, 2}));
        QVERIFY(NumeriColonna(c, 2).empty() && Punti(c, 2).empty());
        QCOMPARE(NumeriColonna(c, 3), (std::vector<int>{1, 90}));
        QCOMPARE(Punti(c, 3), (std::vector<int>{6}));

        // Nothing selected: delete does nothing, modify adds.
        EliminaColonnaFiltro(s, c);
        QCOMPARE(c.aColonneFiltro.LimiteSuperiore(), 3);
        s.list2Selezionata = 0;
        EliminaColonnaFiltro(s, c);
        QCOMPARE(s.list2, (std::vector<std::string>{"  Punti: ", "1,90,  Punti: 5,"}));
        QCOMPARE(s.list2Selezionata, -1);
        QCOMPARE(c.aColonneFiltro.LimiteSuperiore(), 2);
        QVERIFY(NumeriColonna(c, 1).empty());
        QCOMPARE(NumeriColonna(c, 2), (std::vector<int>{1, 90}));
        QCOMPARE(Punti(c, 2), (std::vector<int>{6}));

        s = StatoCon({7}, {2});
        s.list2 = {"  Punti: ", "1,90,  Punti: 5,"};
        AggiungiColonnaFiltro(s, c);
        s = StatoCon({8}, {3});
        s.list2 = {"  Punti: ", "1,90,  Punti: 5,", "7,  Punti: 2,"};
        s.list2Selezionata = 1;
        ModificaColonnaFiltro(s, c);
        QCOMPARE(s.list2,
                 (std::vector<std::string>{"  Punti: ", "7,  Punti: 2,", "8,  Punti: 3,"}));
        QCOMPARE(c.aColonneFiltro.LimiteSuperiore(), 3);
        QCOMPARE(NumeriColonna(c, 2), (std::vector<int>{7}));
        QCOMPARE(NumeriColonna(c, 3), (std::vector<int>{8}));
        QCOMPARE(Punti(c, 3), (std::vector<int>{4}));
        // The previous modify left no selection, so this one only adds: four lines and four
        // entries.
        ModificaColonnaFiltro(s, c);
        QCOMPARE(s.list2.size(), std::size_t(4));
        QCOMPARE(c.aPuntiFiltro.LimiteSuperiore(), 4);

        // Reset empties the lines, the ticks and both tables, which then compare equal to freshly
        // built ones.
        ResettaColonneFiltro(s, c);
        QVERIFY(s.list2.empty());
        QCOMPARE(s.chkNumeriCF, (std::array<bool, 90>{}));
        QCOMPARE(s.chkPuntiCF, (std::array<bool, 6>{}));
        QCOMPARE(c.aColonneFiltro, (TabellaVoci<bool, 91>()));
        QCOMPARE(c.aPuntiFiltro, (TabellaVoci<bool, 12>()));
    }

    void sezioni() {
        CondizioniAccettate c;
        StatoSchede s;
        ScriviSezione(s, {"1", "30", "0", "2", "1", "2"});
        AggiungiSezione(s, c);
        ScriviSezione(s, {"31", "60", "1", "3", "2", "5"});
        AggiungiSezione(s, c);
        ScriviSezione(s, {"61", "90", "", "4", "0", "3"});
        AggiungiSezione(s, c);
        QCOMPARE(c.aSezioni.LimiteSuperiore(), 3);
        // Each entry holds seven values: slot 0 stays 0, then Da, A, Min and Max as typed, then
        // c.min and c.max each less one. The third section shows an empty Min read as 0 and c.min
        // 0 stored as -1.
        QCOMPARE(c.aSezioni.Voce(1), (std::array<std::int16_t, 7>{0, 1, 30, 0, 2, 0, 1}));
        QCOMPARE(c.aSezioni.Voce(3), (std::array<std::int16_t, 7>{0, 61, 90, 0, 4, -1, 2}));
        s.list3Selezionata = 0;
        EliminaSezione(s, c);
        QCOMPARE(c.aSezioni.LimiteSuperiore(), 2);
        QCOMPARE(c.aSezioni.Voce(1), (std::array<std::int16_t, 7>{0, 31, 60, 1, 3, 1, 4}));
        QCOMPARE(c.aSezioni.Voce(2), (std::array<std::int16_t, 7>{0, 61, 90, 0, 4, -1, 2}));
        QCOMPARE(s.list3.front(), std::string("Da 31 a 60, min 1 max 3, c.min 2 c.max 5"));

        // AzzeraSezione puts the boxes back to 1, 90, 0, 6, 1, 6. ResettaSezioni then clears the
        // list and the table but leaves those boxes as they are.
        AzzeraSezione(s);
        QCOMPARE(RigaSezione(s), std::string("Da 1 a 90, min 0 max 6, c.min 1 c.max 6"));
        ResettaSezioni(s, c);
        QVERIFY(s.list3.empty());
        QCOMPARE(c.aSezioni.LimiteSuperiore(), 0);
        QCOMPARE(s.Testo(Casella::SezioneMax), std::string("6"));
    }

    void sequele_data() {
        QTest::addColumn<QStringList>("segni");
        QTest::addColumn<bool>("accettata");
        QTest::addColumn<QList<int>>("campi");
        // Signs map to 1 for P, 2 for D and 0 for empty; only rows whose first two signs are set
        // are accepted.
        QTest::newRow("P D -") << QStringList{"P", "D", ""} << true << QList<int>{1, 2, 0};
        QTest::newRow("D P D") << QStringList{"D", "P", "D"} << true << QList<int>{2, 1, 2};
        QTest::newRow("P - D") << QStringList{"P", "", "D"} << false << QList<int>{};
        QTest::newRow("- P D") << QStringList{"", "P", "D"} << false << QList<int>{};
        QTest::newRow("- - -") << QStringList{"", "", ""} << false << QList<int>{};
    }
    // A sequence needs its first two signs; under modify the selected entry is gone before
    // the refusal.
    void sequele() {
        QFETCH(QStringList, segni);
        QFETCH(bool, accettata);
        QFETCH(QList<int>, campi);
        CondizioniAccettate c;
        StatoSchede s;
        s.command11 = {"P", "P", "P"};
        s.combo8 = 3;
        s.check2[2] = true;
        // A full PPP entry with step 3 and presence 2 goes in first. It is stored as signs 1, 1, 1
        // followed by step 3, with presence 2 at index 3.
        QVERIFY(AggiungiSequela(s, c));
        for (int i = 0; i < 3; ++i)
            s.command11[static_cast<std::size_t>(i)] = segni[i].toStdString();
        s.combo8 = 0;
        s.check2 = {};
        s.check2[0] = s.check2[4] = true;
        QCOMPARE(AggiungiSequela(s, c), accettata);
        // L counts the entries after the second add: two when it was accepted, one otherwise.
        const int L = accettata ? 2 : 1;
        QCOMPARE(static_cast<int>(s.list4.size()), L);
        QCOMPARE(c.aSequelePD.LimiteSuperiore(), L);
        QCOMPARE(c.aPresenzeSequelePD.LimiteSuperiore(), L);
        QCOMPARE(c.aSequelePD.Voce(1), (std::array<std::int16_t, 5>{0, 1, 1, 1, 3}));
        QVERIFY(c.aPresenzeSequelePD(3, 1));
        if (accettata) {
            QCOMPARE(c.aSequelePD.Voce(2),
                     (std::array<std::int16_t, 5>{0, static_cast<std::int16_t>(campi[0]),
                                                  static_cast<std::int16_t>(campi[1]),
                                                  static_cast<std::int16_t>(campi[2]), 0}));
            // Presences 0 and 4 are stored one higher, at 1 and 5, and combo8 0 is stored as step
            // 0.
            QCOMPARE(c.aPresenzeSequelePD.Voce(2),
                     (std::array<bool, 12>{false, true, false, false, false, true}));
        }
        // Modify of entry 1 with these signs.
        s.list4Selezionata = 0;
        QCOMPARE(ModificaSequela(s, c), accettata);
        // Modify deletes entry 1 before judging the signs, so a refusal leaves one entry fewer and
        // an acceptance the same count; both tables stay as long as list4.
        QCOMPARE(static_cast<int>(s.list4.size()), L - 1 + (accettata ? 1 : 0));
        QCOMPARE(c.aSequelePD.LimiteSuperiore(), static_cast<int>(s.list4.size()));
        QCOMPARE(c.aPresenzeSequelePD.LimiteSuperiore(), static_cast<int>(s.list4.size()));
    }

    void segniEAzzera() {
        StatoSchede s;
        QStringList visti;
        for (int k = 0; k < 4; ++k) {
            // Each CambiaSegno moves box 1 along empty, P, D and back to empty.
            CambiaSegno(s, 1);
            visti << QString::fromStdString(s.command11[1]);
        }
        QCOMPARE(visti, (QStringList{"P", "D", "", "P"}));
        s.combo8 = 3;
        // With no presence ticked the call returns false, yet it still clears the signs and sets
        // combo8 to 1.
        QVERIFY(!AzzeraSequela(s));
        QCOMPARE(s.command11, (std::array<std::string, 3>{}));
        QCOMPARE(s.combo8, 1);
        s.check2[3] = true;
        // With a presence ticked the call returns true and clears every check2 box.
        QVERIFY(AzzeraSequela(s));
        QCOMPARE(s.check2, (std::array<bool, 6>{}));
    }

    // The editors through the window's controls: exact lines, the refusal, reset asked.
    void nellaFinestra() {
        // Four forecast numbers, 13, 23, 33 and 43, are loaded before the conditions are preset
        // and the form is shown.
        AreaDiLavoro &a = Area();
        a.aPronostico.Dimensiona(4);
        for (int i = 1; i <= 4; ++i)
            a.aPronostico[i] = static_cast<std::uint8_t>(i * 10 + 3);
        a.nPronostico = 4;
        PreimpostaCondizioni();
        // The steps run while Form28::Mostra shows the form modally; Completati then confirms they
        // all ran.
        PassiModali<Form28> passi([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab3");
            // Boxes 12 and 42 stand for numbers 13 and 43, one above the index, as in StatoCon.
            CliccaConMouse(f, "chkNumeriCF_12");
            CliccaConMouse(f, "chkNumeriCF_42");
            CliccaConMouse(f, "chkPuntiCF_0");
            CliccaConMouse(f, "Command1");
            // Ticks stay after Command1 adds, so the second line carries points 0 and 2.
            CliccaConMouse(f, "chkPuntiCF_2");
            CliccaConMouse(f, "Command1");
            QCOMPARE(Righe(f, "List2"), (QStringList{"13,43,  Punti: 0,", "13,43,  Punti: 0,2,"}));
            Seleziona(f, "List2", 0);
            QCOMPARE(f->Stato().list2Selezionata, 0);
            CliccaConMouse(f, "Command3");
            QCOMPARE(Righe(f, "List2"), (QStringList{"13,43,  Punti: 0,2,"}));
            QCOMPARE(Area().Condizioni.aPuntiFiltro.LimiteSuperiore(), 1);
            // Point 2 of the remaining entry is stored at index 3.
            QVERIFY(Area().Condizioni.aPuntiFiltro(3, 1));
            CliccaConMouse(f, "Command5");
            QVERIFY(!Trova<QPushButton>(f, "chkNumeriCF_12")->isChecked());
            QVERIFY(!Trova<QPushButton>(f, "chkPuntiCF_2")->isChecked());
            QVERIFY(Trova<QLineEdit>(f, "Text1")->hasFocus());
            // The answer is queued before the click that asks for it, and the confirmation takes
            // it from the queue; No leaves the one line in place.
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            CliccaConMouse(f, "Command4");
            QCOMPARE(Righe(f, "List2").size(), 1);
            const MsgBox::Mostrato domanda = MsgBox::Mostrati().last();
            QCOMPARE(domanda.testo,
                     QStringLiteral("Si è sicuri di voler cancellare tutte le colonne filtro?"));
            QCOMPARE(domanda.titolo, QStringLiteral("Attenzione"));
            QCOMPARE(domanda.icona, MsgBox::Icona::Domanda);
            QCOMPARE(domanda.pulsanti, MsgBox::Pulsanti::SiNoPredefinitoNo);
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            CliccaConMouse(f, "Command4");
            QVERIFY(Righe(f, "List2").isEmpty());
            QCOMPARE(Area().Condizioni.aColonneFiltro.LimiteSuperiore(), 0);

            // "Sezioni": a typed box is left (and corrected) before the button acts.
            CliccaConMouse(f, "SSTab1_Tab4");
            auto *massimo = Trova<QLineEdit>(f, "txtSezioneMax");
            massimo->setFocus(Qt::MouseFocusReason);
            massimo->selectAll();
            QTest::keyClicks(massimo, "3");
            // Clicking Command10 takes focus off the max box. The added line shows the typed 3 and
            // c.max 5, so leaving the box took effect before the add.
            CliccaConMouse(f, "Command10");
            CliccaConMouse(f, "Command6");
            QCOMPARE(Trova<QLineEdit>(f, "txtSezioneCMax")->text(), QStringLiteral("6"));
            CliccaConMouse(f, "Command10");
            QCOMPARE(Righe(f, "List3"), (QStringList{"Da 1 a 90, min 0 max 3, c.min 1 c.max 5",
                                                     "Da 1 a 90, min 0 max 6, c.min 1 c.max 6"}));
            // Column 6 of entry 2 is the default c.max 6 stored less one.
            QCOMPARE(Area().Condizioni.aSezioni(6, 2), std::int16_t(5));
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            CliccaConMouse(f, "Command7");
            QCOMPARE(MsgBox::Mostrati().last().testo,
                     QStringLiteral("Si è sicuri di voler cancellare tutte le sezioni?"));
            QVERIFY(Righe(f, "List3").isEmpty());

            // "SequelePD": signs cycle on their buttons; an incomplete sequence is refused.
            CliccaConMouse(f, "SSTab1_Tab11");
            CliccaConMouse(f, "Command11_0");
            QCOMPARE(Trova<QPushButton>(f, "Command11_0")->text(), QStringLiteral("P"));
            QVERIFY(Trova<QLineEdit>(f, "Text1")->hasFocus());
            // Two clicks take sign 2 from empty through P to D, leaving P, empty, D, which is
            // refused because the second sign is empty.
            CliccaConMouse(f, "Command11_2");
            CliccaConMouse(f, "Command11_2");
            QCOMPARE(Trova<QPushButton>(f, "Command11_2")->text(), QStringLiteral("D"));
            const int mostrati = MsgBox::Mostrati().size();
            CliccaConMouse(f, "Command15");
            QCOMPARE(MsgBox::Mostrati().size(), mostrati + 1);
            const MsgBox::Mostrato rifiuto = MsgBox::Mostrati().last();
            QCOMPARE(rifiuto.testo, QStringLiteral("La sequela deve essere di almeno 2 segni P/D "
                                                   "a partire da sinistra"));
            QCOMPARE(rifiuto.titolo, QStringLiteral("Attenzione"));
            QCOMPARE(rifiuto.icona, MsgBox::Icona::Critico);
            QCOMPARE(rifiuto.pulsanti, MsgBox::Pulsanti::Ok);
            QVERIFY(Righe(f, "List4").isEmpty());
            CliccaConMouse(f, "Command11_1");
            CliccaConMouse(f, "Check2_1");
            CliccaConMouse(f, "Command15");
            // Clicking sign 1 once fills the gap with P, so PPD with presence 1 is accepted.
            QCOMPARE(Righe(f, "List4"), (QStringList{"PPD;  Passo: 1; Presenze: 1,"}));
            CliccaConMouse(f, "Command16");
            QCOMPARE(Trova<QPushButton>(f, "Command11_0")->text(), QString());
            QVERIFY(!Trova<QPushButton>(f, "Check2_1")->isChecked());
            Seleziona(f, "List4", 0);
            CliccaConMouse(f, "Command14"); // refused after the delete: the entry is gone
            QVERIFY(Righe(f, "List4").isEmpty());
            QCOMPARE(Area().Condizioni.aSequelePD.LimiteSuperiore(), 0);
            QCOMPARE(MsgBox::Mostrati().last().testo, rifiuto.testo);
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
    }
};

BRENNAR_TEST(TestEditorListe);
#include "TestEditorListe.moc"
