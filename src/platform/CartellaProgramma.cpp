/*
 * Works out the per-user program folder and the folder of shipped files. Each one can be replaced
 * by a test folder, which is kept in a function-local static string; an empty string means no
 * replacement.
 */
#include "CartellaProgramma.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace CartellaProgramma {
namespace {
QString &Forzata() {
    static QString s;
    return s;
}
QString &InstallatiForzata() {
    static QString s;
    return s;
}
} // namespace

QString Percorso() {
    QString c = Forzata();
    // Order of choice: the test folder, then Qt's writable app data location, then a fixed path
    // under the home folder.
    if (c.isEmpty()) {
        c = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (c.isEmpty()) c = QDir::homePath() + QStringLiteral("/.local/share/Brennar");
    }
    // Runs on every call, so a folder that was removed in the meantime is created again.
    QDir().mkpath(c);
    return c;
}

QString File(const QString &nome) {
    return QDir(Percorso()).filePath(nome);
}

// Unlike Percorso, this creates no folder.
QString FileInstallato(const QString &nome) {
    const QString c = InstallatiForzata().isEmpty() ? QCoreApplication::applicationDirPath()
                                                    : InstallatiForzata();
    return QDir(c).filePath(nome);
}

void ImpostaPerTest(const QString &cartella) {
    Forzata() = cartella;
}
void ImpostaInstallatiPerTest(const QString &cartella) {
    InstallatiForzata() = cartella;
}
} // namespace CartellaProgramma
