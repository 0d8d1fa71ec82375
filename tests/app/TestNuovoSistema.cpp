// "Nuovo": the save question and what it resets or leaves alone.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/RegistroTest.h"

#include "SupportoSistemi.h"
#include "app/qt/MenuPrincipale.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike; the non-empty check after the named save rules that case out.
QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Each test starts from a program reset by AzzeraProgramma and works through the main window's
// actions. Dialog answers are queued beforehand with MsgBox::AccodaRisposta and
// CommonDialog::AccodaPercorso or AccodaAnnulla, and the dialogs shown are checked afterwards
// through their Mostrati records.
class TestNuovoSistema : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Fetched again in every init, after the reset, so each test works on the window Finestre
    // hands out at that moment.
    Form1 *f_ = nullptr;

  private Q_SLOTS:
    // The temporary folder must exist before the window environment is prepared in it. It lasts
    // for the whole class, so a file written by one test is still there for the next unless
    // removed.
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    // Reset first, then take the window, so the window belongs to the freshly reset program.
    void init() {
        AzzeraProgramma();
        f_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    // The save question: asked only for an unsaved system; whatever the answer and whatever
    // the save does, the system is emptied.
    void domanda_data() {
        // salvato is the workspace's saved flag before Nuovo and risposta the answer queued for
        // the question, -1 for none. domanda says whether the question must appear, and scritto
        // whether vecchio.brn must exist afterwards.
        QTest::addColumn<bool>("salvato");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<QString>("scelta"); // the save dialog: a file name, or "" for Cancel
        QTest::addColumn<bool>("domanda");
        QTest::addColumn<bool>("scritto");
        // A saved system: no answer is queued, none may be asked for, and no save dialog is
        // expected.
        QTest::newRow("salvato: nessuna domanda") << true << -1 << "" << false << false;
        QTest::newRow("non salvato, No")
            << false << int(MsgBox::Risposta::No) << "" << true << false;
        QTest::newRow("non salvato, Sì, salvato")
            << false << int(MsgBox::Risposta::Si) << "vecchio.brn" << true << true;
        // Sì, then Cancel in the save dialog: the dialog is shown, nothing is written, and the
        // system is still emptied.
        QTest::newRow("non salvato, Sì, Annulla")
            << false << int(MsgBox::Risposta::Si) << "" << true << false;
    }
    void domanda() {
        QFETCH(bool, salvato);
        QFETCH(int, risposta);
        QFETCH(QString, scelta);
        QFETCH(bool, domanda);
        QFETCH(bool, scritto);
        SupportoSistemi::PreparaSistema(f_);
        Area().bSistemaSalvato = salvato;
        // Only rows that expect the question queue an answer; the saved row queues none.
        if (risposta >= 0) MsgBox::AccodaRisposta(MsgBox::Risposta(risposta));
        // Removing the file first makes its existence afterwards prove that this run's save wrote
        // it.
        QFile::remove(cartella_.filePath("vecchio.brn"));
        // A dialog answer is queued in every row, even where no dialog should open; the count of
        // shown dialogs below then shows it was used only after Sì.
        if (scelta.isEmpty())
            CommonDialog::AccodaAnnulla();
        else
            CommonDialog::AccodaPercorso(cartella_.filePath(scelta));

        Trova<QAction>(f_, "Nuovo")->trigger();

        QCOMPARE(MsgBox::Mostrati().size(), domanda ? 1 : 0);
        if (domanda) {
            const MsgBox::Mostrato m = MsgBox::Mostrati().first();
            QCOMPARE(m.testo, QString("Vuoi salvare il sistema ?"));
            QCOMPARE(m.titolo, QString("ATTENZIONE"));
            QCOMPARE(m.icona, MsgBox::Icona::Avviso);
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::SiNo);
        }
        // The save dialog is expected exactly when the answer was Sì; the saved row's -1 never
        // matches.
        const bool dialogo = risposta == int(MsgBox::Risposta::Si);
        QCOMPARE(CommonDialog::Mostrati().size(), dialogo ? 1 : 0);
        if (dialogo) QCOMPARE(CommonDialog::Mostrati().first().tipo, CommonDialog::Tipo::Salva);
        QCOMPARE(QFile::exists(cartella_.filePath("vecchio.brn")), scritto);
        // Emptied in every case, the saved file name forgotten too.
        QCOMPARE(Area().nCondizionate, std::int64_t(0));
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        QCOMPARE(f_->windowTitle(), Form1::TitoloSenzaNome());
        QVERIFY(NomeFileSistema().isEmpty());
        // The file name is forgotten, so Salva has no target and stays disabled.
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
    }

    // Several workspace values are first moved away from their reset state, so that each check
    // afterwards tells what Nuovo resets apart from what it keeps. The saved flag is set, so no
    // question is asked.
    void cosaAzzera() {
        SupportoSistemi::PreparaSistema(f_);
        AreaDiLavoro &a = Area();
        a.nIntegrali = 10;
        a.nEsitiValutati = 123;
        a.bPercentualiCalcolate = true;
        a.bSistemaSalvato = true;
        a.bSistemaNuovo = false;
        // Snapshot of the reduced table, compared after Nuovo to show that its rows survive.
        const auto ridotte = SupportoSistemi::Righe(a.aRidotte, 4);
        Trova<QAction>(f_, "Nuovo")->trigger();
        QVERIFY(MsgBox::Mostrati().isEmpty());

        QCOMPARE(f_->RiepilogoGiocata(), QString("Non selezionata"));
        QCOMPARE(f_->ListaCol(), QString("0"));
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        // None of the 90 board numbers is chosen.
        for (int n = 1; n <= 90; ++n)
            QVERIFY(!f_->NumeroScelto(n));
        QCOMPARE(f_->Label2(), 0);
        QCOMPARE(Trova<QLabel>(f_, "Label2")->text(), QString("0"));
        QCOMPARE(a.nPronostico, 0);
        QCOMPARE(a.aPronostico.LimiteSuperiore(), 0);
        QVERIFY(a.bSistemaNuovo);
        QVERIFY(!a.bSistemaSalvato);
        QVERIFY(!a.bPercentualiCalcolate);
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
        // The developed-columns table comes back empty, with the development capacity and two
        // positions.
        QCOMPARE(a.aCondizionate.Capacita(), TabellaColonne::CapacitaSviluppo);
        QCOMPARE(a.aCondizionate.Posizioni(), 2);
        QCOMPARE(a.aCondizionate.Righe(), std::int64_t(0));
        QCOMPARE(a.nCondizionate, std::int64_t(0));
        QCOMPARE(a.nRidotte, std::int64_t(0));
        QCOMPARE(a.nGaranzia, 0);
        QCOMPARE(a.curCostoColonna, Valuta{});
        QCOMPARE(a.nEsitiValutati, std::int64_t(0));
        QCOMPARE(f_->Pannello(1), QString("CONDIZIONATE: 0"));
        QCOMPARE(f_->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QCOMPARE(f_->windowTitle(), QString("BRENNAR 2.0 -  sistema senza nome"));
        // Left as they were.
        QCOMPARE(a.nNumeriColonna, 3);
        QCOMPARE(a.nDistanzaMinUnita, 1);
        // nIntegrali was set to 10 just before Nuovo and survives it; so do the reduced rows,
        // compared next.
        QCOMPARE(a.nIntegrali, 10.0);
        QVERIFY(!a.bGaranzia100);
        QCOMPARE(SupportoSistemi::Righe(a.aRidotte, 4), ridotte);

        // The play settings start again from their defaults.
        QVERIFY(!Finestre::Caricata<Form2>());
        // Form2 is not loaded after Nuovo, so Prendi builds a new one, and its settings are the
        // ones checked.
        const ImpostazioniGioco &g = Finestre::Prendi<Form2>()->Impostazioni();
        QCOMPARE(g.OpzioneRuota(), ImpostazioniGioco::OpzioneTutteLeRuote);
        for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c)
            QVERIFY(!g.Classe(c));

        // The old system was reduced; nothing is listed now.
        MsgBox::AzzeraTest();
        // The shown-box record was just cleared, so only the listing's message counts. The reduced
        // rows are still in the table, but with both counts at zero the listing finds nothing.
        f_->VisualizzaGiocate();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo, QString("Nessuna giocata presente in memoria!"));
    }

    void salvaDopoNuovoNonScrive() {
        // A system saved under a name, then a new system: the toolbar's "salva" must not write
        // over the old file.
        SupportoSistemi::PreparaSistema(f_);
        const QString percorso = cartella_.filePath("precedente.brn");
        // This path answers the save-as dialog opened by SalvaConNome.
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        const QByteArray prima = Contenuto(percorso);
        // A non-empty file proves that the named save wrote it, which gives the byte comparison at
        // the end its meaning.
        QVERIFY(!prima.isEmpty());
        QVERIFY(Trova<QAction>(f_, "Salva")->isEnabled());
        Trova<QAction>(f_, "Nuovo")->trigger();
        // Clicks the first three board buttons, numbers 1, 2 and 3, so the new system has changes
        // to save.
        for (int n : {1, 2, 3})
            f_->Command1_Click(n - 1);
        // Clears the dialog record so the check below sees only what the toolbar save does.
        CommonDialog::AzzeraTest();
        Trova<QAction>(f_, "Toolbar1_salva")->trigger();
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QCOMPARE(Contenuto(percorso), prima);
        // The new system stays unsaved: the toolbar save neither wrote nor asked for a name.
        QVERIFY(!Area().bSistemaSalvato);
    }
};

BRENNAR_TEST(TestNuovoSistema);
#include "TestNuovoSistema.moc"
