#include "ApriDocumento.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace {
std::function<void(const QString &)> &Sostituto() {
    static std::function<void(const QString &)> f;
    return f;
}

// Watches one opener (xdg-open, a child of ours) until it ends, and tells a failure by its
// exit status. It never ends the opener: xdg-open may wait for the viewer it ran, and that
// viewer is the user's to close, also after the program has ended.
class Sorveglianza : public QObject {
  public:
    Sorveglianza(pid_t pid, std::function<void(ApriDocumento::Fallimento)> seFallisce)
        : QObject(QCoreApplication::instance()), pid_(pid), seFallisce_(std::move(seFallisce)) {
        // Through syscall: glibc 2.36's <sys/pidfd.h> does not declare it for C++.
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (pidfd_ >= 0) {
            notifica_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(notifica_, &QSocketNotifier::activated, this, &Sorveglianza::Controlla);
        } else {
            // A kernel without pidfd: a look every second costs nothing.
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, &Sorveglianza::Controlla);
            timer_->start(1000);
        }
    }
    ~Sorveglianza() override {
        if (pidfd_ >= 0) ::close(pidfd_);
    }
    Sorveglianza(const Sorveglianza &) = delete;
    Sorveglianza &operator=(const Sorveglianza &) = delete;

  private:
    void Controlla() {
        if (!seFallisce_) return; // told already
        int stato = 0;
        const pid_t r = ::waitpid(pid_, &stato, WNOHANG);
        if (r == 0) return; // still running
        // A program started with SIGCHLD ignored has its children reaped by the kernel: the
        // opener's status is gone (ECHILD), and nothing says it failed.
        const bool riuscito = (r == pid_ && WIFEXITED(stato) && WEXITSTATUS(stato) == 0) ||
                              (r < 0 && errno == ECHILD);
        // Told once: the report may show a message box, whose event loop must not find the
        // ended opener again.
        const std::function<void(ApriDocumento::Fallimento)> seFallisce = seFallisce_;
        seFallisce_ = nullptr;
        if (notifica_) notifica_->setEnabled(false);
        if (timer_) timer_->stop();
        deleteLater();
        if (!riuscito) seFallisce(ApriDocumento::Fallimento::NessunVisualizzatore);
    }

    pid_t pid_;
    int pidfd_ = -1;
    QSocketNotifier *notifica_ = nullptr;
    QTimer *timer_ = nullptr;
    std::function<void(ApriDocumento::Fallimento)> seFallisce_;
};

std::vector<QPointer<Sorveglianza>> &Sorveglianze() {
    static std::vector<QPointer<Sorveglianza>> s;
    return s;
}

// Starts xdg-open on the document in a session of its own (a viewer that outlives the
// program is not tied to its terminal), with nothing open but /dev/null on its standard
// files. The child's id, or -1.
pid_t Avvia(const QString &apritore, const QString &documento) {
    const QByteArray programma = QFile::encodeName(apritore);
    const QByteArray argomento = QFile::encodeName(documento);
    char *argv[] = {const_cast<char *>(programma.constData()),
                    const_cast<char *>(argomento.constData()), nullptr};
    posix_spawn_file_actions_t azioni;
    posix_spawnattr_t attributi;
    posix_spawn_file_actions_init(&azioni);
    posix_spawnattr_init(&attributi);
    posix_spawn_file_actions_addopen(&azioni, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&azioni, 1, 2);
    posix_spawn_file_actions_addclosefrom_np(&azioni, 3);
    sigset_t segnali;
    sigemptyset(&segnali);
    posix_spawnattr_setsigmask(&attributi, &segnali);
    sigaddset(&segnali, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributi, &segnali);
    posix_spawnattr_setflags(&attributi,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int errore =
        ::posix_spawn(&pid, programma.constData(), &azioni, &attributi, argv, environ);
    posix_spawnattr_destroy(&attributi);
    posix_spawn_file_actions_destroy(&azioni);
    return errore == 0 ? pid : -1;
}
} // namespace

namespace ApriDocumento {
void Apri(const QString &percorso, std::function<void(Fallimento)> seFallisce) {
    if (Sostituto()) {
        Sostituto()(percorso);
        return;
    }
    if (!QFileInfo(percorso).isFile()) {
        seFallisce(Fallimento::DocumentoMancante);
        return;
    }
    const QString apritore = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const pid_t pid = apritore.isEmpty() ? -1 : Avvia(apritore, percorso);
    if (pid < 0) {
        seFallisce(Fallimento::NessunVisualizzatore);
        return;
    }
    static const bool collegato = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         &CongedaVisualizzatori);
        return true;
    }();
    Q_UNUSED(collegato);
    std::erase_if(Sorveglianze(), [](const QPointer<Sorveglianza> &s) { return s.isNull(); });
    Sorveglianze().push_back(new Sorveglianza(pid, std::move(seFallisce)));
}

void CongedaVisualizzatori() {
    for (const QPointer<Sorveglianza> &s : Sorveglianze())
        delete s.data();
    Sorveglianze().clear();
}

void ImpostaPerTest(std::function<void(const QString &)> apri) {
    Sostituto() = std::move(apri);
}
} // namespace ApriDocumento
