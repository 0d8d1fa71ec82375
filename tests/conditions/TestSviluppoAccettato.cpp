// From the board to the developed columns: the forecast clicked on the main window, sheets
// set and activated in the conditions window, "Accetta", then the conditioned development on
// the accepted settings. The columns must be exactly those the literal filter passes.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "CinquineLetterali.h"

#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "conditions/qt/Form28.h"
#include "development/qt/Form2.h"
#include "development/qt/Form20.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Draw `id`, five different numbers on every wheel, spread over 1..90.
Estrazione Estratta(int id) {
    // All 520 draws share this date; only the numbers differ between draws.
    Estrazione e;
    e.data = std::chrono::year(2001) / 1 / 1;
    for (int w = 1; w <= 11; ++w) {
        // base mixes the draw and the wheel so that wheels differ. For example, draw 1 on wheel 1
        // gives 37 + 11 + (1 + 1) % 13 = 50.
        const int base = id * 37 + w * 11 + (id * id + w) % 13;
        // The offsets p*17 run from 17 to 85 and differ pairwise by at most 68, which is less than
        // 90, so no number repeats within a wheel. For base 50 the numbers are 68, 86, 12, 29 and
        // 46.
        for (int p = 1; p <= 5; ++p)
            e.ImpostaNumero(w, p, static_cast<std::uint8_t>((base + p * 17) % 90 + 1));
    }
    return e;
}

// Steps through a combo box's entries with the keyboard.
void Scegli(const QWidget *f, const QString &nome, Qt::Key tasto, int volte) {
    // The combo box takes focus first so the key clicks reach it; each press moves one entry.
    auto *c = Trova<QComboBox>(f, nome);
    c->setFocus();
    for (int i = 0; i < volte; ++i)
        QTest::keyClick(c, tasto);
}
} // namespace

class TestSviluppoAccettato : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() {
        // The temporary folder lives as long as the test object, so the environment prepared in it
        // stays valid for every test.
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    // The reset runs both before and after each test, so no test sees state left by another.
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    void dalTabelloneAlleColonne() {
        Form1 *f1 = Finestre::Prendi<Form1>(); // opens the archive of the program folder
        // The timer is stopped before the window is shown, so the test runs with it off.
        f1->Timer6()->stop();
        f1->show();
        // Getting Form1 must already have opened the archive; the draws below are inserted into
        // it.
        QVERIFY(ArchivioDb::Aperto());
        QSqlDatabase db = ArchivioDb::Database();
        // All 520 insertions run in one transaction, and the commit must succeed before the board
        // is used.
        QVERIFY(db.transaction());
        for (int id = 1; id <= 520; ++id)
            ArchivioDb::AggiungiEstrazione(Estratta(id));
        QVERIFY(db.commit());
        Finestre::Prendi<Form2>()->ImpostaOpzione(7, true); // Roma

        const int k = 5;
        // Columns of five. After development the same value is checked again, because the
        // development must not change it.
        Area().nNumeriColonna = k;
        const std::vector<int> numeri = {2, 7, 11, 14, 20, 23, 31, 38, 44, 47, 52, 60, 67, 75, 83};
        for (int n : numeri)
            CliccaConMouse(f1, QStringLiteral("Command1_%1").arg(n - 1));
        // Fifteen clicks make a forecast of fifteen numbers, and choosing them must also have
        // loaded Form28.
        QCOMPARE(Area().nPronostico, 15);
        QVERIFY(Finestre::Caricata<Form28>());

        // The steps are set up before Form28::Mostra opens the window, and they run on it;
        // Completati then checks that they all ran.
        PassiModali<Form28> condizioni([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab5");
            CliccaConMouse(f, "chkAttivo_5");
            CliccaConMouse(Trova(f, "UpDown7_1"), "Giu");
            CliccaConMouse(f, "SSTab1_Tab6");
            CliccaConMouse(f, "chkAttivo_6");
            Digita(f, "txtPariMin", "3");
            Digita(f, "txtPariMax", "2"); // ordered by "Accetta": 3, and the run too
            CliccaConMouse(f, "SSTab1_Tab3");
            for (int i : {6, 19, 43, 66})
                CliccaConMouse(f, QStringLiteral("chkNumeriCF_%1").arg(i));
            CliccaConMouse(f, "chkPuntiCF_0");
            CliccaConMouse(f, "chkPuntiCF_1");
            CliccaConMouse(f, "Command1");
            CliccaConMouse(f, "chkAttivo_3");
            CliccaConMouse(f, "SSTab1_Tab4");
            Digita(f, "txtSezioneA", "40");
            Digita(f, "txtSezioneMin", "2");
            CliccaConMouse(f, "Command10");
            CliccaConMouse(f, "chkAttivo_4");
            CliccaConMouse(f, "SSTab1_Tab12");
            CliccaConMouse(f, "chkAttivo_12");
            Digita(f, "txtNcolonne", "30");
            Scegli(f, "Combo10", Qt::Key_Up, 4); // "2"
            CliccaConMouse(f, "SSTab1_Tab13");
            CliccaConMouse(f, "chkAttivo_14");
            Digita(f, "txtRitardoMax", "25");
            Digita(f, "txtFrequenzaMin", "4");
            CliccaConMouse(f, "SSTab1_Tab14");
            CliccaConMouse(f, "chkAttivo_13");
            Scegli(f, "Combo9", Qt::Key_Down, 1); // "1"
            // axButton1 is the "Accetta" named in the header; after it the window must be hidden.
            CliccaConMouse(f, "axButton1");
            QVERIFY(!f->isVisible());
        });
        Form28::Mostra();
        QVERIFY(condizioni.Completati());
        // Accepting must not raise any message box.
        QVERIFY(MsgBox::Mostrati().isEmpty());

        AreaDiLavoro &a = Area();
        const CondizioniAccettate &c = a.Condizioni;
        // Exactly these seven of the sixteen sheets must be active; any other set fails the
        // comparison.
        std::array<bool, 16> attese{};
        for (int flag : {SchedaColonneFiltro, SchedaSezioni, SchedaSomma, SchedaPariDispari,
                         SchedaPuntiColonne, SchedaRecupero, SchedaRitFrq})
            attese[static_cast<std::size_t>(flag)] = true;
        QCOMPARE(c.aSchedeAttive, attese);
        // These values match what was typed or picked above: 3 for the even numbers, 30 columns, 4
        // as the minimum frequency, and 40 and 2 in the section entry.
        QCOMPARE(c.aPariDispari[2], std::int16_t(3));
        QCOMPARE(c.aPuntiColonne.LimiteSuperiore(), 30);
        QCOMPARE(c.nPuntiColonneMax, std::int16_t(2));
        QCOMPARE(c.nErroriAmmessi, std::int16_t(1));
        QCOMPARE(c.aRitFrq(2, 1), 4.0f);
        QCOMPARE(c.aColonneFiltro.LimiteSuperiore(), 1);
        QCOMPARE(c.aSezioni.Voce(1), (std::array<std::int16_t, 7>{0, 1, 40, 2, 5, 0, 4}));

        // The development on the accepted settings: SVILUPPA, columns of five, AVVIA.
        PassiModali<Form20> sviluppo([](Form20 *f20) {
            Trova<QComboBox>(f20, "Combo1")->setCurrentText("CINQUINE");
            Clicca(f20, "Command1");
        });
        // Command3 on the main window opens Form20, whose steps choose CINQUINE and start the
        // development.
        Clicca(f1, "Command3");
        QVERIFY(sviluppo.Completati());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(a.nNumeriColonna, k);
        const std::int64_t nCondizionate = a.nCondizionate;
        const TabellaColonne &sviluppate = a.aCondizionate;

        // The literal filter over every combination, in the same order.
        const std::vector<std::array<std::uint8_t, 5>> oracolo = CinquineLetterali(a);
        QCOMPARE(nCondizionate, static_cast<std::int64_t>(oracolo.size()));
        // Fifteen numbers in columns of five give C(15,5) = 3003 combinations. The count must be
        // above zero and below that total, so the sheets drop some columns but not all of them.
        QVERIFY2(!oracolo.empty() && oracolo.size() < 3003, "the sheets must keep some columns");
        for (std::size_t r = 0; r < oracolo.size(); ++r)
            for (int p = 1; p <= k; ++p)
                QCOMPARE(sviluppate(static_cast<std::int64_t>(r) + 1, p),
                         oracolo[r][static_cast<std::size_t>(p - 1)]);
    }
};

BRENNAR_TEST(TestSviluppoAccettato);
#include "TestSviluppoAccettato.moc"
