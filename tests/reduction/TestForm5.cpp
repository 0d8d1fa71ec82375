// The reduction settings window: its class rules and what it keeps between showings.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "reduction/RegoleGaranzia.h"
#include "reduction/qt/Form5.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QTest>

class TestForm5 : public QObject {
    Q_OBJECT

    // Shows the window modally; ANNULLA is pressed as soon as it is up. The option seen
    // meanwhile, or -1 when the steps in the window did not run.
    static int MostraEAnnulla(Form5 *f) {
        int vista = 0;
        PassiModali<Form5> passi([&vista](Form5 *r) {
            vista = r->OpzioneSelezionata();
            Clicca(r, "Command2");
        });
        f->exec();
        return passi.Completati() ? vista : -1;
    }

  private Q_SLOTS:
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    // Selecting a class with column size k: the class left selected and whether "100%" gets
    // ticked.
    void regolaClasse_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("risultato");
        QTest::addColumn<bool>("spunta");
        QTest::newRow("cinquina, k 6") << 5 << 6 << 5 << false;
        QTest::newRow("cinquina, k 10") << 5 << 10 << 5 << false;
        QTest::newRow("cinquina, k 5") << 5 << 5 << 4 << false;
        QTest::newRow("cinquina, k 4") << 5 << 4 << 3 << false;
        QTest::newRow("cinquina, k 3") << 5 << 3 << 2 << true;
        QTest::newRow("quaterna, k 5") << 4 << 5 << 4 << false;
        QTest::newRow("quaterna, k 4") << 4 << 4 << 3 << false;
        QTest::newRow("quaterna, k 2") << 4 << 2 << 2 << true;
        QTest::newRow("terno, k 4") << 3 << 4 << 3 << false;
        QTest::newRow("terno, k 3") << 3 << 3 << 2 << true;
        QTest::newRow("ambo, k 8") << 2 << 8 << 2 << true;
        QTest::newRow("nessun sistema, k 0") << 5 << 0 << 2 << true;
    }
    void regolaClasse() {
        QFETCH(int, classe);
        QFETCH(int, k);
        QFETCH(int, risultato);
        QFETCH(bool, spunta);
        QCOMPARE(RegoleGaranzia::RegolaClasse(classe, k),
                 (RegoleGaranzia::Esito{risultato, spunta}));

        // The window runs the same rule when an option is selected from code.
        Area().nNumeriColonna = k;
        Form5 *f = Finestre::Prendi<Form5>();
        Clicca(f, "Check1"); // "100%" off
        QVERIFY(!f->Garanzia100());
        f->SelezionaOpzione(RegoleGaranzia::OpzioneDellaClasse(classe));
        QCOMPARE(f->ClasseSelezionata(), risultato);
        QCOMPARE(f->Garanzia100(), spunta);
    }

    // Each showing: a class above k moves down; a class equal to k stays.
    void regolaDimensione_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("risultato");
        QTest::addColumn<bool>("spunta");
        QTest::newRow("cinquina, k 4: terno") << 5 << 4 << 3 << false;
        QTest::newRow("cinquina, k 3: ambo") << 5 << 3 << 2 << true;
        QTest::newRow("quaterna, k 2: ambo") << 4 << 2 << 2 << true;
        QTest::newRow("cinquina, k 5 resta") << 5 << 5 << 5 << false;
        QTest::newRow("terno, k 3 resta") << 3 << 3 << 3 << false;
        QTest::newRow("ambo, k 2 resta") << 2 << 2 << 2 << false;
    }
    void regolaDimensione() {
        QFETCH(int, classe);
        QFETCH(int, k);
        QFETCH(int, risultato);
        QFETCH(bool, spunta);
        QCOMPARE(RegoleGaranzia::RegolaDimensione(classe, k),
                 (RegoleGaranzia::Esito{risultato, spunta}));
    }

    // Opening a reduced system with columns of k: the class its file names, held in full or
    // not, and what the window then selects. Every class a reduction makes stays; the others
    // (a file edited by hand) take the class rule, as before.
    void regolaApertura_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("pieno");
        QTest::addColumn<int>("risultato");
        QTest::addColumn<bool>("spunta");
        QTest::newRow("cinquina non al 100%, k 5") << 5 << 5 << false << 5 << false;
        QTest::newRow("quaterna non al 100%, k 4") << 4 << 4 << false << 4 << false;
        QTest::newRow("terno non al 100%, k 3") << 3 << 3 << false << 3 << false;
        QTest::newRow("ambo non al 100%, k 2") << 2 << 2 << false << 2 << true;
        QTest::newRow("cinquina al 100%, k 6") << 5 << 6 << true << 5 << false;
        QTest::newRow("cinquina non al 100%, k 6") << 5 << 6 << false << 5 << false;
        QTest::newRow("terno al 100%, k 4") << 3 << 4 << true << 3 << false;
        QTest::newRow("ambo al 100%, k 3") << 2 << 3 << true << 2 << true;
        // No reduction makes these.
        QTest::newRow("cinquina al 100%, k 5") << 5 << 5 << true << 4 << false;
        QTest::newRow("terno al 100%, k 3") << 3 << 3 << true << 2 << true;
        QTest::newRow("cinquina non al 100%, k 4") << 5 << 4 << false << 3 << false;
        QTest::newRow("quaterna non al 100%, k 3") << 4 << 3 << false << 2 << true;
    }
    void regolaApertura() {
        QFETCH(int, classe);
        QFETCH(int, k);
        QFETCH(bool, pieno);
        QFETCH(int, risultato);
        QFETCH(bool, spunta);
        QCOMPARE(RegoleGaranzia::RegolaApertura(classe, k, pieno),
                 (RegoleGaranzia::Esito{risultato, spunta}));

        Area().nNumeriColonna = k;
        Form5 *f = Finestre::Prendi<Form5>();
        Clicca(f, "Check1"); // "100%" off
        f->RipristinaClasse(classe, pieno);
        QCOMPARE(f->ClasseSelezionata(), risultato);
        QCOMPARE(f->Garanzia100(), spunta);
    }

    void mostrataConColonneDiQuattro() {
        Area().nNumeriColonna = 6;
        Form5 *f = Finestre::Prendi<Form5>();
        QCOMPARE(f->windowTitle(), QString("IMPOSTAZIONE RIDUZIONE"));
        QCOMPARE(f->OpzioneSelezionata(), 1);
        Area().nNumeriColonna = 4;
        QCOMPARE(MostraEAnnulla(f), 3);
        // ANNULLA keeps the window and its choice.
        QVERIFY(Finestre::Caricata<Form5>());
        QCOMPARE(f->OpzioneSelezionata(), 3);
    }

    void caselle() {
        Form5 *f = Finestre::Prendi<Form5>();
        QVERIFY(f->Garanzia100());
        QVERIFY(!f->Accurato());
        Clicca(f, "Check1");
        Clicca(f, "Check2");
        // ACCURATO brings "100%" back; dropping "100%" drops ACCURATO.
        QVERIFY(f->Accurato() && f->Garanzia100());
        Clicca(f, "Check1");
        QVERIFY(!f->Accurato() && !f->Garanzia100());
    }

    void chiusuraDalBordoScarica() {
        Area().nNumeriColonna = 8;
        Form5 *f = Finestre::Prendi<Form5>();
        f->SelezionaOpzione(3);
        Clicca(f, "Check1");
        PassiModali<Form5> chiusa([](Form5 *r) { r->close(); });
        f->exec();
        QVERIFY(chiusa.Completati());
        QVERIFY(!Finestre::Caricata<Form5>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form5 *nuova = Finestre::Prendi<Form5>();
        QCOMPARE(nuova->OpzioneSelezionata(), 1);
        QVERIFY(nuova->Garanzia100());
    }
};

BRENNAR_TEST(TestForm5);
#include "TestForm5.moc"
