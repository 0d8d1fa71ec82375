// Drives the program's own executable from inside, as its user would, for the tests that run
// it (support/ProgrammaReale.h). A Qt generic plugin, loaded through QT_QPA_GENERIC_PLUGINS
// when the application starts; the program itself knows nothing of it. BRENNAR_PILOTA says
// what to do once the main window is up with no modal window over it:
//   "esci":  quit through File > Uscita;
//   "guida": open the guide with F1, wait until the opener has written the file that
//            BRENNAR_PILOTA_APERTA names, then quit the same way.
// A message box shown meanwhile is written to standard error as "MESSAGGIO: " and its text,
// and closed. A step that does not come within a minute ends the program with status 3.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
class Pilota : public QObject {
  public:
    explicit Pilota(QObject *genitore) : QObject(genitore) {
        copione_ = qEnvironmentVariable("BRENNAR_PILOTA");
        aperta_ = qEnvironmentVariable("BRENNAR_PILOTA_APERTA");
        connect(&timer_, &QTimer::timeout, this, &Pilota::Passo);
        timer_.start(50);
        orologio_.start();
    }

  private:
    enum class Fase { Attesa, Attivazione, GuidaAperta, Finito };

    void Passo() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) {
                std::fprintf(stderr, "MESSAGGIO: %s\n", qPrintable(m->text()));
                m->reject();
            }
        if (fase_ == Fase::Finito) return;
        if (orologio_.elapsed() > 60000) {
            std::fprintf(stderr, "PILOTA: nessun progresso dalla fase %d\n", int(fase_));
            fase_ = Fase::Finito;
            QCoreApplication::exit(3);
            return;
        }
        QWidget *form1 = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form1") && w->isVisible()) form1 = w;
        if (!form1 || QApplication::activeModalWidget()) return;
        switch (fase_) {
        case Fase::Attesa:
            if (copione_ != QLatin1String("guida")) return Esci(form1);
            form1->activateWindow();
            fase_ = Fase::Attivazione;
            return;
        case Fase::Attivazione:
            if (QApplication::activeWindow() != form1) return;
            QTest::keyClick(form1, Qt::Key_F1);
            fase_ = Fase::GuidaAperta;
            return;
        case Fase::GuidaAperta:
            if (QFileInfo(aperta_).size() > 0) Esci(form1);
            return;
        case Fase::Finito:
            return;
        }
    }

    void Esci(QWidget *form1) {
        fase_ = Fase::Finito;
        if (auto *uscita = form1->findChild<QAction *>(QStringLiteral("Uscita")))
            uscita->trigger();
        else
            std::fprintf(stderr, "PILOTA: manca il comando Uscita\n");
    }

    QString copione_, aperta_;
    Fase fase_ = Fase::Attesa;
    QTimer timer_;
    QElapsedTimer orologio_;
};
} // namespace

class PilotaProgramma : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "PilotaProgramma.json")

  public:
    QObject *create(const QString &, const QString &) override { return new Pilota(nullptr); }
};

#include "PilotaProgramma.moc"
