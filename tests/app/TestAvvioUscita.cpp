// Start-up, exit, the engine guard and the splash and About windows.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/GuardiaMotore.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {
void MuoviMouse(QWidget *w, QPoint punto) {
    QMouseEvent e(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

class TestAvvioUscita : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

    Form1 *Avvia() {
        Form1 *f = Finestre::Prendi<Form1>();
        return f;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        // A "Sì" to the save question shows the save dialog: cancelled, as no path is queued.
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        QFile::remove(ArchivioDb::NomeFile());
    }
    void cleanup() { AzzeraProgramma(); }

    void avvioNormale() {
        Area().aFisse.Dimensiona(6);
        Area().bSistemaSalvato = false;
        Area().nCondizionate = 7;
        Form1 *f = Avvia();
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(f->windowTitle(), QString("BRENNAR 2.0 - sistema non salvato"));
        QCOMPARE(f->Pannello(1), QString("CONDIZIONATE: 0"));
        QCOMPARE(f->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(f->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QCOMPARE(Trova<QLabel>(f, "lblVersion")->text(), QString("2.0.35"));
        QCOMPARE(Trova<QLabel>(f, "Label2")->text(), QString("0"));
        QCOMPARE(Trova<QLabel>(f, "ListaCol")->text(), QString("0"));
        QCOMPARE(f->RiepilogoGiocata(), QString("Non selezionata"));
        QVERIFY(ArchivioDb::Aperto());
        QVERIFY(QFile::exists(ArchivioDb::NomeFile()));
        QVERIFY(Area().bSistemaSalvato);
        QCOMPARE(Area().nCondizionate, std::int64_t(0));
        QCOMPARE(Area().aCondizionate.Capacita(), std::int64_t(20'000'000));
        // No fixed numbers: an empty list, not zeros the filter would demand.
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 0);
        QVERIFY(f->Timer6()->isActive());
        QVERIFY(!f->Timer4()->isActive());
    }

    void archivioDanneggiato() {
        QFile file(ArchivioDb::NomeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        Form1 *f = Avvia();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QVERIFY2(m.testo.startsWith("Si è verificato l'errore seguente: ") &&
                     m.testo.size() > QString("Si è verificato l'errore seguente: ").size(),
                 qPrintable(m.testo));
        QCOMPARE(m.titolo, QString("Brennar"));
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
        // The window opens with its start-up texts; later steps were skipped.
        QCOMPARE(f->windowTitle(), QString("BRENNAR 2.0 - sistema non salvato"));
        QCOMPARE(f->Pannello(1), QString("CONDIZIONATE: 0"));
        QCOMPARE(f->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QCOMPARE(Trova<QLabel>(f, "lblVersion")->text(), QString());
        QVERIFY(!ArchivioDb::Aperto());
        // The damaged file is left as it was.
        QCOMPARE(QFileInfo(ArchivioDb::NomeFile()).size(), qint64(4096));
    }

    void uscita_data() {
        QTest::addColumn<bool>("salvato");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("domanda");
        QTest::newRow("salvato: nessuna domanda") << true << -1 << false;
        QTest::newRow("non salvato, No") << false << int(MsgBox::Risposta::No) << true;
        // Yes runs the save; a cancelled save still ends the program.
        QTest::newRow("non salvato, Sì e salvataggio annullato")
            << false << int(MsgBox::Risposta::Si) << true;
    }
    void uscita() {
        QFETCH(bool, salvato);
        QFETCH(int, risposta);
        QFETCH(bool, domanda);
        Form1 *f = Avvia();
        QVERIFY(ArchivioDb::Aperto());
        Area().bSistemaSalvato = salvato;
        if (risposta >= 0) MsgBox::AccodaRisposta(MsgBox::Risposta(risposta));
        CommonDialog::AccodaAnnulla();
        f->Esci();
        // Only Yes opens the save dialog; its cancel does not stop the exit.
        const bool salvataggio = risposta == int(MsgBox::Risposta::Si);
        QCOMPARE(CommonDialog::Mostrati().size(), salvataggio ? 1 : 0);
        if (salvataggio) QCOMPARE(CommonDialog::Mostrati()[0].tipo, CommonDialog::Tipo::Salva);
        QCOMPARE(MsgBox::Mostrati().size(), domanda ? 1 : 0);
        if (domanda) {
            const MsgBox::Mostrato m = MsgBox::Mostrati().first();
            QCOMPARE(m.testo, QString("Vuoi salvare il sistema ?"));
            QCOMPARE(m.titolo, QString("ATTENZIONE"));
            QCOMPARE(m.icona, MsgBox::Icona::Avviso);
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::SiNo);
        }
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(Terminazioni(), 1);
    }

    void uscitaDaiTrePunti() {
        Form1 *f = Avvia();
        Area().bSistemaSalvato = true;
        Trova<QAction>(f, "Uscita")->trigger();
        QCOMPARE(Terminazioni(), 1);
        Finestre::Scarica<Form1>();
        f = Avvia();
        Trova<QAction>(f, "Toolbar1_uscita")->trigger();
        QCOMPARE(Terminazioni(), 2);
        Finestre::Scarica<Form1>();
        f = Avvia();
        f->show();
        f->close();
        QCOMPARE(Terminazioni(), 3);
        QVERIFY(!ArchivioDb::Aperto());
    }

    void guardiaMotore() {
        Form1 *f = Avvia();
        QWidget *area = f->centralWidget();
        QVERIFY(area->isEnabled());
        {
            GuardiaMotore g;
            QVERIFY(Area().bMotoreInCorso);
            QVERIFY(!area->isEnabled());
            QVERIFY(!f->menuBar()->isEnabled());
            QVERIFY(!Trova<QToolBar>(f, "Toolbar1")->isEnabled());
            { GuardiaMotore interna; }
            // The inner guard's end leaves the outer run's state alone.
            QVERIFY(Area().bMotoreInCorso);
            QVERIFY(!area->isEnabled());
        }
        QVERIFY(!Area().bMotoreInCorso);
        QVERIFY(area->isEnabled());
        QVERIFY(f->menuBar()->isEnabled());
        QVERIFY(Trova<QToolBar>(f, "Toolbar1")->isEnabled());
    }

    void timer6AttendeIlMotore() {
        Form1 *f = Avvia();
        QTimer *t = f->Timer6();
        t->stop();
        {
            GuardiaMotore g;
            t->start(0);
            QTRY_COMPARE(t->interval(), 500);
            // Still waiting while the engine runs.
            QVERIFY(t->isActive());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!t->isActive(), 3000);
    }

    void splashChiusoDalClic() {
        frmSplash::ImpostaDurataPerTest(60'000);
        frmSplash s;
        s.Form_Load();
        QCOMPARE(Trova<QLabel>(&s, "lblVersion")->text(), QString("2.0.35"));
        PassiModali<frmSplash> clic(
            [](frmSplash *splash) { QTest::mouseClick(Trova(splash, "Frame1"), Qt::LeftButton); });
        QElapsedTimer orologio;
        orologio.start();
        QCOMPARE(s.exec(), int(QDialog::Accepted));
        QVERIFY(clic.Completati());
        QVERIFY(orologio.elapsed() < 10'000);
        frmSplash::ImpostaDurataPerTest(0);
    }

    void nomiDeiControlli_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QStringList>("nomi");
        QStringList form1{"Toolbar1", "Label6",      "Label7",       "lblVersion", "Label4",
                          "Label1",   "Label2",      "Frame1",       "txtNoFocus", "Shape2",
                          "Label12",  "Command3",    "Shape1",       "Label11",    "Command7",
                          "Command8", "Shape3",      "Label16",      "Command6",   "Label3",
                          "ListaCol", "MSFlexGrid1", "ProgressBar1", "Command9",   "Command5",
                          "Label5",   "Command2",    "StatusBar1",   "Timer6",     "Timer4",
                          "Uscita"};
        for (int i = 0; i < 90; ++i)
            form1 << QString("Command1_%1").arg(i);
        QTest::newRow("Form1") << "Form1" << form1;
        QTest::newRow("frmSplash") << "frmSplash" << QStringList{"Frame1", "lblVersion", "Timer1"};
        QTest::newRow("frmAbout") << "frmAbout"
                                  << QStringList{"Label6",  "Label7", "lblDescription", "Line1_0",
                                                 "Line1_1", "Label2", "cmdOK"};
    }
    void nomiDeiControlli() {
        QFETCH(QString, finestra);
        QFETCH(QStringList, nomi);
        std::unique_ptr<QObject> tenuta;
        QObject *f = nullptr;
        if (finestra == "Form1") {
            f = Avvia();
        } else if (finestra == "frmSplash") {
            tenuta = std::make_unique<frmSplash>();
            f = tenuta.get();
        } else {
            tenuta = std::make_unique<frmAbout>();
            f = tenuta.get();
        }
        QCOMPARE(f->objectName(), finestra);
        for (const QString &n : nomi)
            QVERIFY2(f->findChild<QObject *>(n), qPrintable(n));
    }

    void informazioni() {
        for (int volta = 0; volta < 2; ++volta) {
            frmAbout a;
            QCOMPARE(a.windowTitle(), QString("INFORMAZIONI SU BRENNAR "));
            QCOMPARE(Trova<QLabel>(&a, "Label6")->text(), QString("Brennar 2.0"));
            QCOMPARE(Trova<QLabel>(&a, "lblDescription")->text(),
                     QString("Programma per lo sviluppo di sistemi per LOTTO"));
            a.show();
            auto *ok = Trova<QPushButton>(&a, "cmdOK");
            auto *etichetta = Trova<QLabel>(&a, "Label2");
            QVERIFY(!ok->isVisible());
            MuoviMouse(etichetta, QPoint(2, 2));
            QVERIFY(ok->isVisible());
            // A move over the button itself keeps it.
            MuoviMouse(ok, QPoint(2, 2));
            QVERIFY(ok->isVisible());
            MuoviMouse(&a, QPoint(3, a.height() / 2));
            QVERIFY(!ok->isVisible());
            MuoviMouse(etichetta, QPoint(2, 2));
            QTest::mouseClick(ok, Qt::LeftButton);
            QCOMPARE(a.result(), int(QDialog::Accepted));
            QVERIFY(!a.isVisible());
        }
    }
};

BRENNAR_TEST(TestAvvioUscita);
#include "TestAvvioUscita.moc"
