#include "FileSalvato.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSalvato {
bool Sostituibile(const QString &percorso, QString &motivo) {
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat s {};
    if (::stat(nome.constData(), &s) == 0) {
        if (S_ISREG(s.st_mode)) return true;
        motivo = QStringLiteral("non è un file regolare");
        return false;
    }
    // Only a name that leads nowhere is free. Any other failure (a chain of links too long
    // for the system, which QSaveFile would still follow to its end) is a refusal.
    if (errno == ENOENT) return true;
    motivo = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool Apri(QSaveFile &file, QString &motivo) {
    if (!Sostituibile(file.fileName(), motivo)) return false;
    if (file.open(QIODevice::WriteOnly)) return true;
    motivo = file.errorString();
    return false;
}

bool Concludi(QSaveFile &file, QString &errore) {
    const auto annulla = [&](const QString &motivo) {
        errore = motivo;
        file.cancelWriting();
        return false;
    };
    if (file.error() != QFileDevice::NoError) return annulla(file.errorString());
    // A flush cut short keeps the rest of the buffer but gives no reason ("Unknown error"):
    // a second flush writes on, or fails with the system's reason.
    if (!file.flush() && !file.flush()) return annulla(file.errorString());
    const int fd = file.handle();
    if (fd < 0) return annulla(file.errorString());
    // Some file systems only report a full disk or a device error when the data is synced.
    if (::fsync(fd) != 0) return annulla(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        errore = file.errorString();
        return false;
    }
    return true;
}
} // namespace FileSalvato
