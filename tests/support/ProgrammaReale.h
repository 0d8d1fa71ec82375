#pragma once
// The program's own executable run as its user starts it, for the tests that need the whole
// program, its start and its end included: a home folder of its own under `casa` (program
// folder, settings, caches), offscreen windows, and the pilot plugin
// (support/PilotaProgramma) doing what `copione` says. The tests read its exit, the message
// boxes it showed and its program folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class ProgrammaReale {
  public:
    explicit ProgrammaReale(const QString &casa) : casa_(casa) {
        QDir().mkpath(casa_ + QStringLiteral("/run"));
        QFile::setPermissions(casa_ + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ambiente_ = QProcessEnvironment::systemEnvironment();
        ambiente_.insert(QStringLiteral("HOME"), casa_);
        ambiente_.insert(QStringLiteral("XDG_DATA_HOME"), casa_ + QStringLiteral("/dati"));
        ambiente_.insert(QStringLiteral("XDG_CONFIG_HOME"), casa_ + QStringLiteral("/config"));
        ambiente_.insert(QStringLiteral("XDG_CACHE_HOME"), casa_ + QStringLiteral("/cache"));
        ambiente_.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa_ + QStringLiteral("/run"));
        ambiente_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente_.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(BRENNAR_PLUGIN_PILOTA));
        ambiente_.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                         QStringLiteral("pilotaprogramma"));
        processo_.setProcessEnvironment(ambiente_);
    }
    ~ProgrammaReale() {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished();
        }
    }
    ProgrammaReale(const ProgrammaReale &) = delete;
    ProgrammaReale &operator=(const ProgrammaReale &) = delete;

    // A variable of its environment, before Avvia.
    void Imposta(const QString &nome, const QString &valore) {
        ambiente_.insert(nome, valore);
        processo_.setProcessEnvironment(ambiente_);
    }
    void Avvia(const QString &copione) {
        Imposta(QStringLiteral("BRENNAR_PILOTA"), copione);
        processo_.start(QStringLiteral(BRENNAR_PROGRAMMA), {});
    }
    // Waits for its end; false when it is still running after `ms`.
    bool Attendi(int ms = 120000) { return processo_.waitForFinished(ms); }

    bool UscitoNormalmente() const { return processo_.exitStatus() == QProcess::NormalExit; }
    int Codice() const { return processo_.exitCode(); }
    QString Errori() {
        errori_ += QString::fromLocal8Bit(processo_.readAllStandardError());
        return errori_;
    }
    // The texts of the message boxes it showed.
    QStringList Messaggi() {
        QStringList m;
        static const QRegularExpression riga(QStringLiteral("^MESSAGGIO: (.*)$"),
                                             QRegularExpression::MultilineOption);
        for (auto i = riga.globalMatch(Errori()); i.hasNext();)
            m << i.next().captured(1);
        return m;
    }
    QString Casa() const { return casa_; }
    // Its program folder (where the archive lies).
    QString Cartella() const { return casa_ + QStringLiteral("/dati/Brennar/Brennar"); }

  private:
    QString casa_;
    QProcessEnvironment ambiente_;
    QProcess processo_;
    QString errori_;
};
