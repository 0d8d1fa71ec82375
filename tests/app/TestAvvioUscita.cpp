// Start-up, exit, the engine guard and the splash and About windows.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/ProgrammaReale.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/ApriDocumento.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/GuardiaMotore.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

namespace {
// A stand-in for xdg-open in `cartella`: it writes its process id into `aperta`, then runs
// `poi` (what it does while the viewer it ran is open).
bool ScriviApritore(const QString &cartella, const QString &aperta, const QString &poi) {
    QFile script(cartella + QStringLiteral("/xdg-open"));
    if (!script.open(QIODevice::WriteOnly)) return false;
    script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1.tmp' && mv '%1.tmp' '%1'\n%2\n")
                     .arg(aperta, poi)
                     .toUtf8());
    script.close();
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

pid_t IdScritto(const QString &aperta) {
    QFile f(aperta);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
}

// A guide for the program run in-process: guida.pdf installed beside it, and first on PATH a
// stand-in xdg-open that writes its id to Aperta(), waits until LasciaFinire() and then exits
// with the given code. PATH and the installed folder come back when it goes.
class GuidaDiProva {
  public:
    bool Prepara(int codice) {
        if (!cartella_.isValid()) return false;
        if (!ScriviApritore(cartella_.path(), Aperta(),
                            QStringLiteral("while [ ! -e '%1' ]; do sleep 0.05; done\nexit %2")
                                .arg(Fine())
                                .arg(codice)))
            return false;
        QFile guida(cartella_.filePath(QStringLiteral("guida.pdf")));
        if (!guida.open(QIODevice::WriteOnly)) return false;
        guida.close();
        vecchioPath_ = qgetenv("PATH");
        preparata_ = true;
        qputenv("PATH", cartella_.path().toLocal8Bit() + ':' + vecchioPath_);
        CartellaProgramma::ImpostaInstallatiPerTest(cartella_.path());
        ApriDocumento::ImpostaPerTest({});
        return true;
    }
    ~GuidaDiProva() {
        if (!preparata_) return;
        qputenv("PATH", vecchioPath_);
        CartellaProgramma::ImpostaInstallatiPerTest(QString());
    }
    GuidaDiProva() = default;
    GuidaDiProva(const GuidaDiProva &) = delete;
    GuidaDiProva &operator=(const GuidaDiProva &) = delete;

    QString Aperta() const { return cartella_.filePath(QStringLiteral("aperta")); }
    bool LasciaFinire() const {
        QFile segnale(Fine());
        return segnale.open(QIODevice::WriteOnly);
    }

  private:
    QString Fine() const { return cartella_.filePath(QStringLiteral("fine")); }

    QTemporaryDir cartella_;
    QByteArray vecchioPath_;
    bool preparata_ = false;
};

// The state letter of a process ('Z' for one that ended and was not waited for), or 0 when
// there is no such process.
char StatoProcesso(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray riga = f.readAll();
    const qsizetype fine = riga.lastIndexOf(')');
    return fine >= 0 && fine + 2 < riga.size() ? riga[fine + 2] : 0;
}

template <class F> F Reale(const char *nome) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}

// A kernel without pidfd, while set: pidfd_open is refused with ENOSYS (the refusals are
// counted). Other system calls go through.
std::atomic<bool> pidfdRifiutato{false};
std::atomic<int> pidfdRifiuti{0};
// The last process that waitpid, asked for it alone, found to be no child of ours (ECHILD).
std::atomic<pid_t> ultimoNonFiglio{0};
} // namespace

// This executable's syscall and waitpid come before the C library's, for the program's code
// and for Qt's alike.
extern "C" long syscall(long numero, ...) noexcept {
    va_list lista;
    va_start(lista, numero);
    long a[6];
    for (long &x : a)
        x = va_arg(lista, long);
    va_end(lista);
    if (numero == SYS_pidfd_open && pidfdRifiutato.load()) {
        ++pidfdRifiuti;
        errno = ENOSYS;
        return -1;
    }
    static const auto reale = Reale<long (*)(long, ...)>("syscall");
    return reale(numero, a[0], a[1], a[2], a[3], a[4], a[5]);
}

extern "C" pid_t waitpid(pid_t pid, int *stato, int opzioni) {
    static const auto reale = Reale<pid_t (*)(pid_t, int *, int)>("waitpid");
    const pid_t r = reale(pid, stato, opzioni);
    const int errore = errno;
    if (r < 0 && errore == ECHILD && pid > 0) ultimoNonFiglio = pid;
    errno = errore;
    return r;
}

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

    // The program itself, quit while its guide is open where xdg-open waits for the viewer it
    // ran (a plain window manager): it ends normally with status 0 and no message, and the
    // viewer stays open.
    void guidaApertaAllUscita() {
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        const QString bin = casa.filePath(QStringLiteral("bin"));
        const QString aperta = casa.filePath(QStringLiteral("aperta"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(ScriviApritore(bin, aperta, QStringLiteral("exec sleep 120")));
        ProgrammaReale programma(casa.path());
        programma.Imposta(QStringLiteral("PATH"),
                          bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        programma.Imposta(QStringLiteral("BRENNAR_PILOTA_APERTA"), aperta);
        programma.Avvia(QStringLiteral("guida"));
        QVERIFY2(programma.Attendi(), qPrintable(programma.Errori()));
        const pid_t visualizzatore = IdScritto(aperta);
        const auto chiudi = qScopeGuard([visualizzatore] {
            if (visualizzatore > 0) ::kill(visualizzatore, SIGKILL);
        });
        QVERIFY2(programma.UscitoNormalmente() && programma.Codice() == 0,
                 qPrintable(programma.Errori()));
        QCOMPARE(programma.Messaggi(), QStringList());
        QVERIFY(visualizzatore > 0);
        const char stato = StatoProcesso(visualizzatore);
        QVERIFY2(stato != 0 && stato != 'Z', qPrintable(QString(QChar(stato))));
    }

    // Once the exit has begun nothing more is said of the guide: its opener failing then
    // (no viewer for PDF files) shows no message.
    void guidaMutaDopoLUscita() {
        GuidaDiProva guida;
        QVERIFY(guida.Prepara(3));

        Form1 *f = Avvia();
        Area().bSistemaSalvato = false;
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Trova<QAction>(f, "sommario")->trigger();
        QTRY_VERIFY(IdScritto(guida.Aperta()) > 0);
        const pid_t apritore = IdScritto(guida.Aperta());
        f->Esci();
        QCOMPARE(Terminazioni(), 1);
        QVERIFY(guida.LasciaFinire());
        QTRY_VERIFY(StatoProcesso(apritore) == 'Z' || StatoProcesso(apritore) == 0);
        QCoreApplication::processEvents();
        ::waitpid(apritore, nullptr, WNOHANG);
        QCOMPARE(MsgBox::Mostrati().size(), 1); // the save question alone
        QCOMPARE(MsgBox::Mostrati().first().testo, QStringLiteral("Vuoi salvare il sistema ?"));
    }

    // A program started with SIGCHLD ignored cannot wait for the guide's opener: the kernel
    // reaps it. An opener that then ends well is no failure, whether the program watches it
    // through a pidfd or, on a kernel without pidfd, looks every second.
    void guidaConSigchldIgnorato_data() {
        QTest::addColumn<bool>("pidfd");
        QTest::newRow("pidfd") << true;
        QTest::newRow("senza pidfd") << false;
    }
    void guidaConSigchldIgnorato() {
        QFETCH(bool, pidfd);
        GuidaDiProva guida;
        QVERIFY(guida.Prepara(0));
        struct sigaction ignora {};
        struct sigaction prima {};
        ignora.sa_handler = SIG_IGN;
        QCOMPARE(::sigaction(SIGCHLD, &ignora, &prima), 0);
        const auto ripristina = qScopeGuard([&] {
            ::sigaction(SIGCHLD, &prima, nullptr);
            pidfdRifiutato = false;
        });
        pidfdRifiutato = !pidfd;
        pidfdRifiuti = 0;

        Form1 *f = Avvia();
        Trova<QAction>(f, "sommario")->trigger();
        QTRY_VERIFY(IdScritto(guida.Aperta()) > 0);
        const pid_t apritore = IdScritto(guida.Aperta());
        QCOMPARE(pidfdRifiuti.load() > 0, !pidfd);
        QVERIFY(guida.LasciaFinire());
        // The program has looked for the ended opener and found it reaped.
        QTRY_COMPARE_WITH_TIMEOUT(ultimoNonFiglio.load(), apritore, 10'000);
        QCoreApplication::processEvents();
        QCOMPARE(MsgBox::Mostrati().size(), 0);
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
            Muovi(etichetta, QPoint(2, 2));
            QVERIFY(ok->isVisible());
            // A move over the button itself keeps it.
            Muovi(ok, QPoint(2, 2));
            QVERIFY(ok->isVisible());
            Muovi(&a, QPoint(3, a.height() / 2));
            QVERIFY(!ok->isVisible());
            Muovi(etichetta, QPoint(2, 2));
            QTest::mouseClick(ok, Qt::LeftButton);
            QCOMPARE(a.result(), int(QDialog::Accepted));
            QVERIFY(!a.isVisible());
        }
    }
};

BRENNAR_TEST(TestAvvioUscita);
#include "TestAvvioUscita.moc"
