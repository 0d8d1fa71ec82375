#include "support/RegistroTest.h"

#include "SupportoStatistiche.h"
#include "app/AreaDiLavoro.h"
#include "archive/qt/Form3.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form14.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// From the archive window to the board: "Fr./Rit. Num.", the statistics by frequency over the
// last draws, "IMPOSTA UN PRONOSTICO", the suggestion's OK.
class TestPercorsoSuggerimento : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { PreparaStatistiche(); }
    void cleanup() {
        Finestre::Scarica<Form3>();
        MsgBox::AzzeraTest();
    }

    void dallArchivioAlTabellone() {
        Form1 *principale = Finestre::Prendi<Form1>();
        principale->SvuotaTabellone();
        principale->ImpostaLabel2(0);
        Form3 *archivio = Finestre::Prendi<Form3>();
        archivio->show();
        bool statisticheAperte = false, suggerimentoAperto = false, statisticheNascoste = false;
        QTimer::singleShot(0, [&] {
            Form13 *s = Finestre::Prendi<Form13>();
            statisticheAperte = s->isVisible();
            Controllo<QRadioButton>(s, "Option1")->click();
            Controllo<QLineEdit>(s, "Text1")->setText("3");
            Clicca(s, "Check3"); // the last 3 draws: 7 twice, 1 and 13..24 once
            QTimer::singleShot(0, [&] {
                Form14 *f = Finestre::Prendi<Form14>();
                suggerimentoAperto = f->isVisible();
                statisticheNascoste = s->isHidden();
                Controllo<QLineEdit>(f, "Text1")->setText("3");
                Controllo<QLineEdit>(f, "Text2")->setText("0");
                Clicca(f, "Command1");
            });
            Clicca(s, "Command1");
        });
        Clicca(archivio, "Command1");
        QVERIFY(statisticheAperte);
        QVERIFY(suggerimentoAperto);
        QVERIFY(statisticheNascoste);
        QVERIFY(!Finestre::Caricata<Form13>());
        QVERIFY(!Finestre::Caricata<Form14>());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        // The three most frequent on Bari over the last 3 draws.
        QCOMPARE(principale->Label2(), 3);
        QCOMPARE(Area().nPronostico, 3);
        QCOMPARE(Area().aPronostico[1], std::uint8_t(1));
        QCOMPARE(Area().aPronostico[2], std::uint8_t(7));
        QCOMPARE(Area().aPronostico[3], std::uint8_t(13));
    }
};
BRENNAR_TEST(TestPercorsoSuggerimento);
#include "TestPercorsoSuggerimento.moc"
