/*
 * Drives the development choice window (Form20) end to end through the real main window. Each test
 * fills the board, presses SVILUPPA and runs scripted steps while the choice is shown modally,
 * then checks the workspace, the main window's panels and list, and the messages recorded by
 * MsgBox. init and cleanup reset the whole program, so no workspace value or loaded window carries
 * from one test to the next. Timers queued just before AVVIA fire at the run's first yield, which
 * lets a test read state while the engine is still going.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "development/SviluppoCondizionato.h"
#include "development/qt/Form2.h"
#include "development/qt/Form20.h"
#include "development/qt/Form4.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Expected text of the critical message shown when the board cannot be developed in the chosen
// column size; both refusals in troppiPochiNumeri compare against it.
const QString Rifiuto = QStringLiteral("Non è possibile sviluppare questo sistema, controllare "
                                       "che i numeri in pronostico siano corretti.");

// SVILUPPA on the main window; `passi` run inside the development choice's modal showing.
// True when they ran to their end.
bool Sviluppa(const std::function<void(Form20 *)> &passi) {
    // Built before the click so the steps are already waiting when Command3 opens the choice
    // modally; Completati is read only after the click returns.
    PassiModali<Form20> scelta(passi);
    Clicca(Finestre::Prendi<Form1>(), "Command3");
    return scelta.Completati();
}
// Selects a column size by its combo text, then presses AVVIA (Command1).
void Avvia(Form20 *f, const QString &voce) {
    Trova<QComboBox>(f, "Combo1")->setCurrentText(voce);
    Clicca(f, "Command1");
}
} // namespace

class TestSceltaSviluppo : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Fetched again in init after each program reset, so it always points at the current main
    // window.
    Form1 *principale_ = nullptr;

    // The board holds exactly the given numbers.
    void Pronostico(std::initializer_list<int> numeri) {
        // Emptying first leaves only the listed numbers; board buttons count from zero, so number
        // n is button n - 1.
        principale_->SvuotaTabellone();
        for (int n : numeri)
            principale_->Command1_Click(n - 1);
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        // The temporary folder lives as long as the test object, so every test works inside the
        // same fresh folder.
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        // Reset before fetching Form1, so each test gets the freshly reset main window.
        AzzeraProgramma();
        principale_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    // The player's road: numbers on the board, a stake, SVILUPPA, AVVIA, VISUALIZZA.
    void sviluppoCompleto() {
        // Six numbers taken in triples give C(6,3) = 20 columns.
        Pronostico({1, 2, 3, 4, 5, 6});
        Form2 *gioco = Finestre::Prendi<Form2>();
        gioco->show();
        Clicca(gioco, "Option1_0");
        Clicca(gioco, "Check0");
        Clicca(gioco, "chkAmbo_56"); // Estratto 1,00
        Clicca(gioco, "chkAmbo_55"); // Estratto 0,50
        // Confirms the stake; the summary then reads Bari, Estratto at 1.5 per column.
        Clicca(gioco, "Command1");
        QCOMPARE(principale_->RiepilogoGiocata(), QString("Bari, Estratto €  1.5, , , , "));
        // Non-default values, so the checks below prove the run resets each of them.
        Area().bSistemaSalvato = true;
        Area().nRidotte = 4;
        Area().nGaranzia = 3;

        // Both start opposite to the expected values, so passing checks prove the timer really
        // fired during the run.
        bool motoreInCorso = false, inputAbilitato = true;
        QVERIFY(Sviluppa([&](Form20 *f) {
            // TERZINE is the choice on a first showing.
            QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentText(), QString("TERZINE"));
            // Seen from inside the run, at its first yield.
            QTimer::singleShot(0, [&] {
                motoreInCorso = Area().bMotoreInCorso;
                inputAbilitato = principale_->centralWidget()->isEnabled();
            });
            Avvia(f, "TERZINE");
        }));
        // A completed run shows no message box.
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(motoreInCorso);
        QVERIFY(!inputAbilitato);
        // Input is disabled during the run and enabled again once it ends.
        QVERIFY(principale_->centralWidget()->isEnabled());
        QVERIFY(!Area().bMotoreInCorso);
        const AreaDiLavoro &a = Area();
        QCOMPARE(a.nCondizionate, std::int64_t(20));
        QCOMPARE(StatoSviluppo().nEsaminate, std::int64_t(20));
        QCOMPARE(a.nNumeriColonna, 3);
        QCOMPARE(a.nRidotte, std::int64_t(0));
        QCOMPARE(a.nGaranzia, 0);
        QCOMPARE(a.nIntegrali, 20.0);
        QVERIFY(!a.bSistemaSalvato);
        QVERIFY(!a.bSistemaNuovo);
        QVERIFY(!a.bPercentualiCalcolate);
        // Panel 3: 20 columns at 1.5 each give 30.
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 20"));
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 30"));
        // The list stays at 0 and the grid empty until VisualizzaGiocate fills them; both the
        // progress and the choice forms are unloaded after the run.
        QCOMPARE(principale_->ListaCol(), QString("0"));
        QCOMPARE(principale_->RigheGriglia(), qint64(0));
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(!Finestre::Caricata<Form20>());

        // Fills the list with the stored columns; the cost panel keeps its value.
        principale_->VisualizzaGiocate();
        QCOMPARE(principale_->ListaCol(), QString("20"));
        // Rows follow lexicographic order, each number padded to two characters: row 1 is 1 2 3,
        // row 2 is 1 2 4, row 20 is 4 5 6.
        QCOMPARE(principale_->TestoRiga(1), QString(" 1  2  3 "));
        QCOMPARE(principale_->TestoRiga(2), QString(" 1  2  4 "));
        QCOMPARE(principale_->TestoRiga(20), QString(" 4  5  6 "));
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 30"));
    }

    void troppiPochiNumeri() {
        // Two numbers cannot form triples, so both AVVIA and Command4 are refused.
        Pronostico({7, 8});
        // Preset values that the refusals must leave untouched.
        principale_->ImpostaPannello(1, "CONDIZIONATE: 9");
        Area().nCondizionate = 9;
        QVERIFY(Sviluppa([](Form20 *f) {
            Avvia(f, "TERZINE");
            QVERIFY(f->isVisible()); // a refused AVVIA leaves it open
            Clicca(f, "Command4");   // "Imposta le condizioni" refuses the same way
            Clicca(f, "Command2");
        }));
        // One critical message per refusal, each titled with the program's title.
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        for (const auto &m : MsgBox::Mostrati()) {
            QCOMPARE(m.testo, Rifiuto);
            QCOMPARE(m.titolo, MsgBox::TitoloProgramma());
            QCOMPARE(int(m.icona), int(MsgBox::Icona::Critico));
        }
        QCOMPARE(Area().nCondizionate, std::int64_t(9));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 9"));
        // Still loaded, because Command2 only hid it.
        QVERIFY(Finestre::Caricata<Form20>());
    }

    void sceltaConservata() {
        Pronostico({1, 2, 3});
        QVERIFY(Sviluppa([](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText("SESTINE");
            Clicca(f, "Command2"); // ANNULLA hides it with its choice
        }));
        QString vista;
        QVERIFY(Sviluppa([&](Form20 *f) {
            vista = Trova<QComboBox>(f, "Combo1")->currentText();
            f->close(); // the close box discards it
        }));
        // The second showing reused the hidden form, so it still held SESTINE.
        QCOMPARE(vista, QString("SESTINE"));
        // The close box unloaded the form, so the next showing builds a new one and starts again
        // from TERZINE.
        QVERIFY(!Finestre::Caricata<Form20>());
        QVERIFY(Sviluppa([&](Form20 *f) {
            vista = Trova<QComboBox>(f, "Combo1")->currentText();
            QTest::keyClick(f, Qt::Key_Escape); // Esc does nothing
            QVERIFY(f->isVisible());
            Clicca(f, "Command2");
        }));
        QCOMPARE(vista, QString("TERZINE"));
    }

    // n = k: one combination, a progress maximum of 1; a distance from an opened file ends.
    void tantiNumeriQuantiLaColonna() {
        // Four numbers in quadruples make exactly one column.
        Pronostico({10, 20, 30, 40});
        Area().nDistanzaMinUnita = 2;
        double massimo = 0;
        QVERIFY(Sviluppa([&](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText("QUARTINE");
            // Read at the first yield, while the progress window (Form4) exists.
            QTimer::singleShot(0, [&] { massimo = Finestre::Prendi<Form4>()->Massimo(); });
            Clicca(f, "Command1");
        }));
        QCOMPARE(massimo, 1.0);
        QCOMPARE(Area().nIntegrali, 1.0);
        QCOMPARE(Area().nCondizionate, std::int64_t(1));
        // The distance set before the run is cleared to 0 by it.
        QCOMPARE(Area().nDistanzaMinUnita, 0);
        // No column cost is set in this test, so the cost panel shows 0.
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 0"));
    }

    void nessunaColonnaPassa() {
        Pronostico({1, 2, 3, 4, 5});
        CondizioniAccettate &c = Area().Condizioni;
        c.aSchedeAttive[SchedaSomma] = true;
        // With this sum condition active no pair of 1..5 passes, as the count of 0 below shows.
        c.aSomma = {0, 200, 210};
        // A cost of 1.00 per column; with no stored columns the closing does not rewrite panel 3.
        Area().curCostoColonna = Valuta{10000};
        QVERIFY(Sviluppa([](Form20 *f) { Avvia(f, "COPPIE"); }));
        QCOMPARE(Area().nCondizionate, std::int64_t(0));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 0"));
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 0")); // as AVVIA left it
    }

    // ESC and Yes: the run stops at its next yield and leaves its columns; no closing steps.
    void interrottoConEsc() {
        // Ten numbers in the default triples; only the first value of the second position is
        // reached before Esc takes effect.
        Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Area().curCostoColonna = Valuta{10000};
        Area().bSistemaSalvato = true;
        // Queued answer Yes for the cancel question that Esc raises.
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        QVERIFY(Sviluppa([](Form20 *f) {
            Clicca(f, "Command1");
            Form4 *progresso = Finestre::Prendi<Form4>();
            // Esc is posted to the progress window's Text3 field.
            QCoreApplication::postEvent(
                Trova<QLineEdit>(progresso, "Text3"),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Annullare l'elaborazione?"));
        QCOMPARE(Area().nCondizionate, std::int64_t(8)); // (1,2,3)..(1,2,10)
        QCOMPARE(Area().aCondizionate.Righe(), std::int64_t(8));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 8"));
        QCOMPARE(principale_->ListaCol(), QString("0"));
        // Eight columns at 1.00 would cost 8, yet panel 3 shows 0: the closing step that writes it
        // did not run.
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(principale_->centralWidget()->isEnabled());
    }

    // A full column table ends the run with the message, then panels 1 and 3.
    void tabellaPiena() {
        // C(7,4) = 35 candidates, more than the capacity of 12 forced below.
        Pronostico({1, 2, 3, 4, 5, 6, 7});
        Area().curCostoColonna = Valuta{3500};
        // Forces the column table's capacity to 12 for this run.
        Form20::ImpostaCapacitaPerTest(12);
        QVERIFY(Sviluppa([](Form20 *f) { Avvia(f, "QUARTINE"); }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("Impossibile elaborare oltre  12 di colonne, attivare le condizioni!"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("MEMORIA ESAURITA"));
        QCOMPARE(int(MsgBox::Mostrati()[0].icona), int(MsgBox::Icona::Critico));
        QCOMPARE(Area().nCondizionate, std::int64_t(12));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 12"));
        // Twelve stored columns at 0.35 each give 4.2, written after the message.
        QCOMPARE(principale_->Pannello(3), QString("COSTO SISTEMA €: 4.2"));
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(!Area().bSistemaSalvato);
    }

    void erroreNellaPreparazione() {
        Pronostico({1, 2, 3, 4});
        // Preset with a double space, so the check below shows the preparation rewrote panel 2
        // before it failed.
        principale_->ImpostaPannello(2, "RIDOTTE:  5");
        // Makes the preparation fail with this text; the message shows it after "Errore: ".
        Form20::ImpostaGuastoPerTest("Memoria insufficiente");
        bool apertaDopo = false;
        QVERIFY(Sviluppa([&](Form20 *f) {
            Clicca(f, "Command1");
            // The form stays open after the failed AVVIA; Command2 then dismisses it.
            apertaDopo = f->isVisible();
            Clicca(f, "Command2");
        }));
        QVERIFY(apertaDopo);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Errore: Memoria insufficiente"));
        QCOMPARE(int(MsgBox::Mostrati()[0].icona), int(MsgBox::Icona::Critico));
        // The resets done so far stay; the progress window stays created and hidden.
        QCOMPARE(principale_->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(Area().nNumeriColonna, 3);
        QVERIFY(Finestre::Caricata<Form4>());
        QVERIFY(!Finestre::Prendi<Form4>()->isVisible());
    }

    // The close box during a run does nothing: no save question, the run goes to its end
    // and the main window stays. Afterwards it exits as before.
    void chiusuraDuranteLoSviluppo() {
        // Ten numbers in triples give C(10,3) = 120 columns.
        Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        principale_->show();
        // Left unsaved, so a close after the run asks whether to save.
        Area().bSistemaSalvato = false;
        bool chiusa = true, inCorso = false;
        QVERIFY(Sviluppa([&](Form20 *f) {
            // Fires at the first yield: the close attempt is refused there without any question.
            QTimer::singleShot(0, [&] {
                inCorso = Area().bMotoreInCorso;
                chiusa = principale_->close();
            });
            Avvia(f, "TERZINE");
        }));
        QVERIFY(inCorso);
        QVERIFY(!chiusa);
        QVERIFY(principale_->isVisible());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        // Terminazioni counts program exits; none happened during the run.
        QCOMPARE(Terminazioni(), 0);
        QCOMPARE(Area().nCondizionate, std::int64_t(120));
        QCOMPARE(principale_->Pannello(1), QString("CONDIZIONATE: 120"));

        // Answering No to the save question lets this close go through, counting one exit.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        QVERIFY(principale_->close());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Vuoi salvare il sistema ?"));
        QCOMPARE(Terminazioni(), 1);
    }
};

BRENNAR_TEST(TestSceltaSviluppo);
#include "TestSceltaSviluppo.moc"
