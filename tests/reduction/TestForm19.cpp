// The special reduction window and its run on the main window's timer: the list rules, the
// hover buttons, the set-up, the ticks with the progress window, ESC, the end and its panels.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "development/qt/Form4.h"
#include "platform/MsgBox.h"
#include "reduction/qt/EsecuzioneRiduzioneParticolare.h"
#include "reduction/qt/Form19.h"
#include "reduction/qt/Form5.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A list change as a selection: the window's rules run on it.
void Seleziona(Form19 *f, const char *lista, int indice) {
    // setCurrentIndex rather than a click: the window's rules react to the index change just as
    // they do to a selection.
    Trova<QComboBox>(f, QString::fromLatin1(lista))->setCurrentIndex(indice);
}

// Column size and class by their entries, then "Avvia".
void Avvia(Form19 *f, const QString &colonne, const QString &garanzia) {
    // On these lists setCurrentText selects the entry whose caption matches. A caption not in the
    // list leaves the selection as it was.
    Trova<QComboBox>(f, "Combo1")->setCurrentText(colonne);
    Trova<QComboBox>(f, "Combo2")->setCurrentText(garanzia);
    Clicca(f, "Command1");
}

// The column text: each number with a leading blank, padded to three characters.
QString Testo(std::initializer_list<int> numeri) {
    // Each number becomes a blank plus its digits, padded on the right to three characters. For
    // example {1, 12} gives " 1 " + " 12" = " 1  12".
    QString t;
    for (int n : numeri)
        t += (QLatin1Char(' ') + QString::number(n)).leftJustified(3);
    return t;
}

// Grid rows are numbered from 1 up to RigheGriglia().
QStringList ElencoGriglia(Form1 *f) {
    QStringList r;
    for (qint64 i = 1; i <= f->RigheGriglia(); ++i)
        r << f->TestoRiga(i);
    return r;
}

// Six columns: the result of an undisturbed run over forecast 1..8 with QUARTINE and Ambo. esc
// compares against them in full and by prefix.
const QStringList Otto{Testo({1, 2, 3, 4}), Testo({1, 5, 6, 7}), Testo({1, 2, 5, 8}),
                       Testo({2, 3, 6, 7}), Testo({3, 4, 5, 8}), Testo({4, 6, 7, 8})};
} // namespace

class TestForm19 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Set in init to a fresh main window after each program reset.
    Form1 *principale_ = nullptr;

    // Clears the board, then clicks buttons 0..n-1; the tests read the result as the forecast
    // 1..n.
    void Pronostico(int n) {
        principale_->SvuotaTabellone();
        for (int i = 0; i < n; ++i)
            principale_->Command1_Click(i);
    }
    // "Sviluppo ridotto" from the menu; `passi` run in the window's modal showing. True when
    // they ran to their end.
    bool SviluppoRidotto(const std::function<void(Form19 *)> &passi) {
        // The steps are registered before trigger(), because trigger() blocks inside the window's
        // modal showing.
        PassiModali<Form19> p(passi);
        Trova<QAction>(principale_, "SviluppoRidotto")->trigger();
        return p.Completati();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        principale_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    // Selections in order ("1:7" puts Combo1 on entry 7), and the entries left selected.
    void regoleListe_data() {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("garanzia");
        // -1 means no entry selected. With three numbers, DECINE (entry 7) falls back to entry 0.
        // With five numbers it becomes entry 2, and choosing a first-class guarantee (2:1) clears
        // both lists.
        QTest::newRow("3 numeri: DECINE torna TERZINE") << 3 << QStringList{"1:7"} << 0 << -1;
        QTest::newRow("3 numeri: solo Ambo") << 3 << QStringList{"1:7", "2:3"} << 0 << 0;
        QTest::newRow("5 numeri: DECINE diventa CINQUINE") << 5 << QStringList{"1:7"} << 2 << -1;
        QTest::newRow("5 numeri, DECINE e Cinquina") << 5 << QStringList{"1:7", "2:3"} << 2 << 2;
        QTest::newRow("SESTINE e Cinquina, poi CINQUINE")
            << 10 << QStringList{"1:3", "2:3", "1:2"} << 2 << 2;
        QTest::newRow("TERZINE e Quaterna") << 10 << QStringList{"1:0", "2:2"} << 0 << 0;
        QTest::newRow("classe prima: annullata") << 10 << QStringList{"2:1"} << -1 << -1;
        QTest::newRow("DECINE con 10 numeri") << 10 << QStringList{"1:7", "2:3"} << 7 << 3;
    }
    void regoleListe() {
        QFETCH(int, numeri);
        QFETCH(QStringList, scelte);
        QFETCH(int, colonne);
        QFETCH(int, garanzia);
        Pronostico(numeri);
        Form19 *f = Finestre::Prendi<Form19>();
        // A fresh window opens with both lists unselected.
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), -1);
        QCOMPARE(Trova<QComboBox>(f, "Combo2")->currentIndex(), -1);
        for (const QString &s : scelte)
            Seleziona(f, s.startsWith('1') ? "Combo1" : "Combo2", s.mid(2).toInt());
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), colonne);
        QCOMPARE(Trova<QComboBox>(f, "Combo2")->currentIndex(), garanzia);
    }

    // The buttons lie hidden under their captions until the mouse passes over them.
    void pulsantiAComparsa() {
        Form19 *f = Finestre::Prendi<Form19>();
        QCOMPARE(f->windowTitle(), QString("RIDUZIONI PARTICOLARI"));
        // The captions are labels, " Avvia" with a leading blank, separate from the buttons lying
        // under them.
        QCOMPARE(Trova<QLabel>(f, "Label3")->text(), QString(" Avvia"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QString("Annulla"));
        QCOMPARE(Trova<QPushButton>(f, "Command1")->text(), QString("Avvia"));
        // The window must be shown for isVisible() to reflect the hover state.
        f->show();
        auto *avvia = Trova<QPushButton>(f, "Command1");
        auto *annulla = Trova<QPushButton>(f, "Command2");
        QVERIFY(!avvia->isVisible() && !annulla->isVisible());
        Muovi(Trova<QLabel>(f, "Label3"));
        QVERIFY(avvia->isVisible() && !annulla->isVisible());
        Muovi(Trova<QLabel>(f, "Label4"));
        QVERIFY(annulla->isVisible());
        // Moving onto the form itself hides both buttons again.
        Muovi(f);
        QVERIFY(!avvia->isVisible() && !annulla->isVisible());
    }

    // A missing choice: "Avvia" does nothing. "Annulla" and the close box unload the window
    // and change nothing; the next opening starts with empty lists.
    void usciteSenzaAvvio() {
        Pronostico(6);
        // The panel and nRidotte are given values the exits must leave untouched, including the
        // panel's double blank.
        principale_->ImpostaPannello(2, "RIDOTTE:  4");
        Area().nRidotte = 4;
        bool aperta = false;
        QVERIFY(SviluppoRidotto([&](Form19 *f) {
            Seleziona(f, "Combo1", 1);
            // Only the column size is chosen, so Avvia neither starts nor closes the window;
            // visibility is read before Annulla.
            Clicca(f, "Command1");
            aperta = f->isVisible();
            Clicca(f, "Command2");
        }));
        QVERIFY(aperta);
        QVERIFY(!Finestre::Caricata<Form19>());
        QVERIFY(SviluppoRidotto([&](Form19 *f) {
            QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), -1);
            Seleziona(f, "Combo1", 1);
            Seleziona(f, "Combo2", 0);
            // The close box unloads the window the same way Annulla does.
            f->close();
        }));
        QVERIFY(!Finestre::Caricata<Form19>());
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE:  4"));
        QCOMPARE(Area().nRidotte, std::int64_t(4));
        // The progress window never loaded, because no run started.
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // Forecast 1..6, QUARTINE, Ambo: the set-up, the progress window in its ticks, and the end
    // with its panels, over a system that held an earlier reduction.
    void sviluppoCompleto() {
        Pronostico(6);
        AreaDiLavoro &a = Area();
        // At the end the cost panel reads 4.5 for three columns, so Valuta{15000} counts as 1.5
        // per column.
        a.curCostoColonna = Valuta{15000};
        // Earlier reduction state: nRidotte, nIntegrali and the flags are all reset by the run, as
        // checked after it.
        a.nRidotte = 7;
        a.nIntegrali = 99;
        a.bSistemaSalvato = true;
        a.bSistemaNuovo = true;
        a.bPercentualiCalcolate = true;
        // A leftover grid row from an earlier system; by tick 1 the grid holds only the new first
        // column.
        QVERIFY(principale_->AggiungiRigaGriglia(Testo({9, 10, 11})));
        principale_->ImpostaPannello(1, "CONDIZIONATE: 20");
        // One exam per tick makes the run take many ticks, more than 10 as checked after it.
        RiduzioneParticolarePerTest::ImpostaEsamiPerTick(1);
        int tick = 0;
        bool controllato = false;
        // Called after each tick with its number; the checks run only at tick 1, while the
        // progress window is up.
        RiduzioneParticolarePerTest::ImpostaDopoTick([&](int t) {
            tick = t;
            if (t != 1) return;
            Form4 *p = Finestre::Prendi<Form4>();
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(p));
            QCOMPARE(p->Minimo(), 0.0f);
            // With forecast 1..6 and Ambo, 15 + 1 = 16, matching the 15 pairs of six numbers. In
            // tabellePiene a candidate cap of 10 likewise gives 11.
            QCOMPARE(p->Massimo(), 16.0f); // N + 1
            QCOMPARE(Trova<QLineEdit>(p, "Text2")->text(), QString("2"));
            QCOMPARE(Trova<QLineEdit>(p, "Text1")->text(), QString("1"));
            // Panel 1 waits for the end; the others were reset at the start.
            QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 20"));
            QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 0"));
            QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 0"));
            // The run starts from the first column of the forecast alone.
            QCOMPARE(ElencoGriglia(principale_), QStringList{Testo({1, 2, 3, 4})});
            // The main window's content is disabled while the run goes on.
            QVERIFY(!principale_->centralWidget()->isEnabled());
            // Keys other than ESC change nothing.
            QTest::keyClick(Trova<QLineEdit>(p, "Text3"), Qt::Key_A);
            // The timer keeps running after a non-ESC key.
            QVERIFY(principale_->Timer4()->isActive());
            controllato = true;
        });
        // The ticks all run before SviluppoRidotto returns, as the checks below rely on.
        QVERIFY(SviluppoRidotto([](Form19 *f) { Avvia(f, "QUARTINE", "Ambo"); }));
        QVERIFY(controllato);
        QVERIFY(tick > 10);
        // These three columns cover all 15 pairs of 1..6. For example, 1-5, 1-6, 2-5, 2-6 and 5-6
        // come from the second and 3-5 to 4-6 from the third.
        QCOMPARE(ElencoGriglia(principale_),
                 (QStringList{Testo({1, 2, 3, 4}), Testo({1, 2, 5, 6}), Testo({3, 4, 5, 6})}));
        QCOMPARE(a.aGiocate.Righe(), std::int64_t(3));
        QCOMPARE(principale_->ListaCol(), QString("3"));
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 3"));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 15"));
        // Three columns at 1.5 each.
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 4.5"));
        QCOMPARE(a.nCondizionate, std::int64_t(15));
        QCOMPARE(a.aCondizionate.Righe(), std::int64_t(15));
        // All 15 four-number combinations of 1..6. The last row starts with 3, as the last
        // combination in order is 3 4 5 6.
        QCOMPARE(a.aCondizionate.Posizioni(), 4);
        QCOMPARE(a.aCondizionate(15, 1), std::uint8_t(3));
        QCOMPARE(a.nIntegrali, 15.0);
        QCOMPARE(a.nNumeriColonna, 4);
        QCOMPARE(a.nGaranzia, 2);
        QVERIFY(a.bGaranzia100);
        QCOMPARE(a.nRidotte, std::int64_t(0));
        QVERIFY(!a.bSistemaSalvato && !a.bSistemaNuovo && !a.bPercentualiCalcolate);
        // The reduction window records option 4 and the 100% guarantee but stays hidden.
        Form5 *f5 = Finestre::Prendi<Form5>();
        QCOMPARE(f5->OpzioneSelezionata(), 4);
        QVERIFY(f5->Garanzia100());
        QVERIFY(f5->isHidden());
        QVERIFY(!principale_->Timer4()->isActive());
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(!Finestre::Caricata<Form19>());
        QVERIFY(principale_->centralWidget()->isEnabled());
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // ESC in the progress window: No resumes (the columns are those of a run left alone),
    // Yes stops for good with the finished columns listed and no developed column left.
    void esc_data() {
        QTest::addColumn<bool>("annulla");
        QTest::addColumn<int>("esamiPerTick");
        QTest::addColumn<int>("tickEsc");
        // With three exams per tick, ESC comes at tick 2 instead of 12.
        QTest::newRow("No, un esame per tick") << false << 1 << 12;
        QTest::newRow("No, tre esami per tick") << false << 3 << 2;
        QTest::newRow("Si") << true << 1 << 12;
    }
    void esc() {
        QFETCH(bool, annulla);
        QFETCH(int, esamiPerTick);
        QFETCH(int, tickEsc);
        Pronostico(8);
        // Valuta{10000} is 1 per column, so the cost panel equals the number of columns listed.
        Area().curCostoColonna = Valuta{10000};
        Area().nIntegrali = 99;
        RiduzioneParticolarePerTest::ImpostaEsamiPerTick(esamiPerTick);
        // The answer to "Annullare l'elaborazione?" is queued before the run starts.
        MsgBox::AccodaRisposta(annulla ? MsgBox::Risposta::Si : MsgBox::Risposta::No);
        QStringList primaDiEsc;
        bool premuto = false;
        RiduzioneParticolarePerTest::ImpostaDopoTick([&](int t) {
            if (t != tickEsc) return;
            // The grid is captured before ESC, so the Yes case can check that stopping adds no
            // column.
            primaDiEsc = ElencoGriglia(principale_);
            QTest::keyClick(Trova<QLineEdit>(Finestre::Prendi<Form4>(), "Text3"), Qt::Key_Escape);
            // Right after the answer, the timer runs only if the answer was No.
            QCOMPARE(principale_->Timer4()->isActive(), !annulla);
            premuto = true;
        });
        QVERIFY(SviluppoRidotto([](Form19 *f) { Avvia(f, "QUARTINE", "Ambo"); }));
        QVERIFY(premuto);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Annullare l'elaborazione?"));
        QVERIFY(!principale_->Timer4()->isActive());
        QVERIFY(!Finestre::Caricata<Form4>());
        if (!annulla) {
            // No: the same six columns as an undisturbed run, and 70 = C(8,4) conditioned columns.
            QCOMPARE(ElencoGriglia(principale_), Otto);
            QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 6"));
            QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 70"));
            return;
        }
        // The grid keeps the columns finished before ESC, aGiocate the same ones.
        const QStringList righe = ElencoGriglia(principale_);
        QCOMPARE(righe, primaDiEsc);
        // At least two columns were finished and fewer than all six, so the stop fell midway.
        QVERIFY(righe.size() >= 2 && righe.size() < Otto.size());
        QCOMPARE(righe, Otto.mid(0, righe.size()));
        QCOMPARE(Area().aGiocate.Righe(), qint64(righe.size()));
        // The second column is 1 5 6 7, so its fourth number is 7.
        QCOMPARE(Area().aGiocate(2, 4), std::uint8_t(7));
        QCOMPARE(principale_->ListaCol(), QString::number(righe.size()));
        QCOMPARE(principale_->Pannello(3), QStringLiteral("COSTO SISTEMA €: %1").arg(righe.size()));
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(Area().nCondizionate, std::int64_t(0));
        QCOMPARE(Area().aCondizionate.Righe(), std::int64_t(0));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 0"));
        // On Yes, nIntegrali keeps its value from before the run.
        QCOMPARE(Area().nIntegrali, 99.0);
        QVERIFY(principale_->centralWidget()->isEnabled());
    }

    // The rebuild of a forecast above 30 numbers with columns above 4 is asked for first;
    // No leaves no developed column, the reduction stays.
    void domandaIntegrali_data() {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<bool>("chiesta");
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<qint64>("integrali");
        // The counts are the column combinations: C(31,5) = 169911, C(30,5) = 142506 and C(31,4) =
        // 31465. Only 31 numbers with CINQUINE asks first; No gives 0.
        QTest::newRow("31 numeri, CINQUINE, No") << 31 << "CINQUINE" << true << false << 0ll;
        QTest::newRow("31 numeri, CINQUINE, Si") << 31 << "CINQUINE" << true << true << 169'911ll;
        QTest::newRow("30 numeri, CINQUINE") << 30 << "CINQUINE" << false << false << 142'506ll;
        QTest::newRow("31 numeri, QUARTINE") << 31 << "QUARTINE" << false << false << 31'465ll;
    }
    void domandaIntegrali() {
        QFETCH(int, numeri);
        QFETCH(QString, colonne);
        QFETCH(bool, chiesta);
        QFETCH(bool, risposta);
        QFETCH(qint64, integrali);
        Pronostico(numeri);
        // An answer is queued only for the case that shows the question.
        if (chiesta) MsgBox::AccodaRisposta(risposta ? MsgBox::Risposta::Si : MsgBox::Risposta::No);
        QVERIFY(SviluppoRidotto([&](Form19 *f) { Avvia(f, colonne, "Terno"); }));
        QCOMPARE(MsgBox::Mostrati().size(), chiesta ? 1 : 0);
        if (chiesta) {
            const MsgBox::Mostrato &m = MsgBox::Mostrati()[0];
            QCOMPARE(m.testo, QString("Attenzione l'elaborazione delle giocate integrali potrebbe "
                                      "richiedere parecchi minuti e non potrà essere annullata, "
                                      "proseguire ugualmente?"));
            QCOMPARE(m.titolo, QString("ATTENZIONE"));
            // The enums are compared as ints.
            QCOMPARE(int(m.icona), int(MsgBox::Icona::Domanda));
            QCOMPARE(int(m.pulsanti), int(MsgBox::Pulsanti::SiNoPredefinitoNo));
        }
        QCOMPARE(Area().nCondizionate, integrali);
        QCOMPARE(principale_->Pannello(1), QStringLiteral("CONDIZIONATE: %1").arg(integrali));
        const qint64 r = principale_->RigheGriglia();
        // Even with no conditioned columns the reduction produces several rows, and RIDOTTE and
        // aGiocate agree with the grid.
        QVERIFY(r > 1);
        QCOMPARE(principale_->Pannello(2), QStringLiteral("RIDOTTE: %1").arg(r));
        QCOMPARE(Area().aGiocate.Righe(), r);
    }

    // Full tables: the candidate list and the rebuild each say so with the same message, and
    // the run goes on with what they hold.
    void tabellePiene() {
        Pronostico(8);
        // Caps the candidate list at 10 and the rebuild at 5: Massimo reads 10 + 1 and
        // CONDIZIONATE stops at 5.
        RiduzioneParticolarePerTest::ImpostaCapacita(10, 5);
        float massimo = 0;
        RiduzioneParticolarePerTest::ImpostaEsamiPerTick(1);
        RiduzioneParticolarePerTest::ImpostaDopoTick(
            [&](int) { massimo = Finestre::Prendi<Form4>()->Massimo(); });
        QVERIFY(SviluppoRidotto([](Form19 *f) { Avvia(f, "QUARTINE", "Ambo"); }));
        QCOMPARE(massimo, 11.0f);
        // One message from each full table, both with the same text.
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati()) {
            QCOMPARE(m.testo, QString("Memoria insufficiente per elaborare le giocate integrali!"));
            QCOMPARE(m.titolo, QString("Attenzione"));
            QCOMPARE(int(m.icona), int(MsgBox::Icona::Critico));
        }
        QCOMPARE(Area().nCondizionate, std::int64_t(5));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 5"));
        // Candidates 1-2 .. 2-5: the columns cover those.
        QCOMPARE(principale_->TestoRiga(1), Testo({1, 2, 3, 4}));
    }

    // No candidate (a distance restored with a system): the first column alone, the end at
    // the first tick. A repeat case: the candidate left out gets its column, counted.
    void casiEstremi() {
        Pronostico(6);
        // A distance of 20 leaves no candidate with six numbers: only the first column is listed
        // and nothing is counted as conditioned.
        Area().nDistanzaMinUnita = 20;
        QVERIFY(SviluppoRidotto([](Form19 *f) { Avvia(f, "QUARTINE", "Ambo"); }));
        QCOMPARE(ElencoGriglia(principale_), QStringList{Testo({1, 2, 3, 4})});
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 1"));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 0"));

        Area().nDistanzaMinUnita = 0;
        Pronostico(12);
        // Twelve numbers with CINQUINE give C(12,5) = 792 conditioned columns.
        QVERIFY(SviluppoRidotto([](Form19 *f) { Avvia(f, "CINQUINE", "Terno"); }));
        const QStringList righe = ElencoGriglia(principale_);
        // The column for the candidate left out appears in the list and is counted in RIDOTTE.
        QVERIFY(righe.contains(Testo({1, 6, 7, 11, 12})));
        QCOMPARE(righe.last(), Testo({1, 2, 7, 10, 12}));
        QCOMPARE(principale_->Pannello(2), QStringLiteral("RIDOTTE: %1").arg(righe.size()));
        QCOMPARE(Area().aGiocate.Righe(), qint64(righe.size()));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 792"));
    }
};

BRENNAR_TEST(TestForm19);
#include "TestForm19.moc"
