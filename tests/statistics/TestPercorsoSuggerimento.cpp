/*
 * Drives one path through the real windows: with the board emptied and Label2 set to 0, the
 * archive window's Command1 opens the statistics window, whose steps pick frequency over the last
 * 3 draws and press its own Command1, which opens the suggestion window; that window's steps ask
 * for 3 numbers with 0 in Text2 and confirm. The test then checks that both modal windows ran
 * their steps and were unloaded, that exactly one success message was shown, and that the forecast
 * on the board and in Area() holds 1, 7 and 13.
 */
#include "support/RegistroTest.h"

#include "SupportoStatistiche.h"
#include "archive/qt/Form3.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form14.h"
#include "workspace/qt/Area.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// From the archive window to the board: "Fr./Rit. Num.", the statistics by frequency over the
// last draws, "IMPOSTA UN PRONOSTICO", the suggestion's OK.
class TestPercorsoSuggerimento : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() { PreparaAmbienteFinestre(cartella_.path()); }
    // Every test starts from a reset program with the statistics loaded, and cleanup resets it
    // again so later tests see no leftover windows or forecast.
    void init() {
        AzzeraProgramma();
        ApriStatistiche();
    }
    void cleanup() { AzzeraProgramma(); }

    void dallArchivioAlTabellone() {
        Form1 *principale = Finestre::Prendi<Form1>();
        principale->SvuotaTabellone();
        principale->ImpostaLabel2(0);
        Form3 *archivio = Finestre::Prendi<Form3>();
        archivio->show();
        bool statisticheNascoste = false;
        // Held by pointer because the Form14 steps can only be set up inside the Form13 steps,
        // once the statistics are chosen and just before the click that opens the suggestion
        // window.
        std::unique_ptr<PassiModali<Form14>> suggerimento;
        PassiModali<Form13> statistiche([&](Form13 *s) {
            Trova<QRadioButton>(s, "Option1")->click();
            Trova<QLineEdit>(s, "Text1")->setText("3");
            Clicca(s, "Check3"); // the last 3 draws: 7 twice, 1 and 13..24 once
            suggerimento = std::make_unique<PassiModali<Form14>>([&](Form14 *f) {
                // Records whether the statistics window is hidden while the suggestion window is
                // up; this is checked once both windows have closed.
                statisticheNascoste = s->isHidden();
                Trova<QLineEdit>(f, "Text1")->setText("3");
                Trova<QLineEdit>(f, "Text2")->setText("0");
                Clicca(f, "Command1");
            });
            Clicca(s, "Command1");
        });
        Clicca(archivio, "Command1");
        QVERIFY(statistiche.Completati());
        QVERIFY(suggerimento && suggerimento->Completati());
        QVERIFY(statisticheNascoste);
        QVERIFY(!Finestre::Caricata<Form13>());
        QVERIFY(!Finestre::Caricata<Form14>());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        // The three most frequent on Bari over the last 3 draws.
        QCOMPARE(principale->Label2(), 3);
        QCOMPARE(Area().nPronostico, 3);
        // With 7 seen twice and 1 and 13..24 once each, the lowest two once-seen numbers, 1 and
        // 13, fill the other places; the forecast array is read from index 1, in ascending order.
        QCOMPARE(Area().aPronostico[1], std::uint8_t(1));
        QCOMPARE(Area().aPronostico[2], std::uint8_t(7));
        QCOMPARE(Area().aPronostico[3], std::uint8_t(13));
    }
};
BRENNAR_TEST(TestPercorsoSuggerimento);
#include "TestPercorsoSuggerimento.moc"
