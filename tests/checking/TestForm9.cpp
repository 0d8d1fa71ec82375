/*
 * Drives the system information window through three openings of the main window's Informazioni
 * action, each served in turn by one step queued in PassiModali. The workspace is filled by hand
 * with counts and ten reduced rows. Between openings the test changes the selected reduction
 * option, clears the 100% flag and empties the grid, so each step checks that the labels are
 * rebuilt from the state at that opening.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "checking/qt/Form9.h"
#include "reduction/qt/Form5.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString Testo(QWidget *f, const char *nome) {
    return Trova<QLabel>(f, QString::fromLatin1(nome))->text();
}
} // namespace

class TestForm9 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    Form1 *principale_ = nullptr;

    void Informazioni() { Trova<QAction>(principale_, "Informazioni")->trigger(); }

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

    void dopoUnaRiduzione() {
        // A system of 80 developed columns of 6 reduced to 10 at terno, 100%, then listed.
        AreaDiLavoro &a = Area();
        // The ratios below come from these counts. Integrals over developed, 1000/80 = 12.5, reads
        // "1: 12"; integrals over reduced, 1000/10, reads "1: 100"; developed over reduced, 80/10,
        // reads "1: 8".
        a.nNumeriColonna = 6;
        a.nCondizionate = 80;
        a.nIntegrali = 1000;
        a.aRidotte.Crea(100, 6);
        for (int r = 1; r <= 10; ++r) {
            std::uint8_t riga[6];
            for (int p = 0; p < 6; ++p)
                riga[p] = static_cast<std::uint8_t>(r + p);
            a.aRidotte.Aggiungi(riga);
        }
        a.nRidotte = 10;
        // Option 3 is the one the first step names terno; option 4, chosen before the second
        // opening, names ambo.
        Finestre::Prendi<Form5>()->SelezionaOpzione(3);
        a.nGaranzia = 3;
        a.bGaranzia100 = true;
        principale_->VisualizzaGiocate();
        QCOMPARE(principale_->RigheGriglia(), qint64(10));

        PassiModali<Form9> passi(
            {[](Form9 *f) {
                 QCOMPARE(f->windowTitle(), QString("INFORMAZIONI SUL SISTEMA"));
                 QCOMPARE(Testo(f, "TipoSistema"), QString("Ridotto a garanzia terno."));
                 QCOMPARE(Testo(f, "Tipogiocata"), QString("Non selezionata"));
                 QCOMPARE(Testo(f, "CondInt"), QString("1: 12"));
                 QCOMPARE(Testo(f, "RidInt"), QString("1: 100"));
                 QCOMPARE(Testo(f, "RidCond"), QString("1: 8"));
                 // Command1 is awaited only after the pointer moves over the window, with
                 // QTRY_VERIFY polling until it shows.
                 QTest::mouseMove(Trova<QWidget>(f, "Label5"));
                 QTRY_VERIFY(Trova<QWidget>(f, "Command1")->isVisible());
                 Clicca(f, "Command1");
             },
             [](Form9 *f) {
                 // Recomputed at the next opening: the class named is the
                 // option now selected, the fullness from the flag.
                 QCOMPARE(Testo(f, "TipoSistema"), QString("Ridotto a garanzia ambo non al 100%."));
                 QCOMPARE(Testo(f, "RidCond"), QString("1: 8"));
             },
             [](Form9 *f) {
                 QCOMPARE(Testo(f, "TipoSistema"), QString("Condizionato senza nessuna riduzione. "
                                                           "Attualmente le giocate non sono in "
                                                           "lista."));
                 QCOMPARE(Testo(f, "CondInt"), QString("1: 12"));
                 QCOMPARE(Testo(f, "RidInt"), QString("-"));
                 QCOMPARE(Testo(f, "RidCond"), QString("-"));
             }});
        Informazioni();
        QVERIFY(Finestre::Caricata<Form9>());
        Finestre::Prendi<Form5>()->SelezionaOpzione(4);
        a.bGaranzia100 = false;
        Informazioni();
        // With the grid empty, the third opening reports the rows as not listed and the two
        // reduced ratios as "-", while the developed ratio still reads "1: 12".
        principale_->SvuotaGriglia();
        Informazioni();
        QVERIFY(passi.Completati());
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }
};

BRENNAR_TEST(TestForm9);
#include "TestForm9.moc"
