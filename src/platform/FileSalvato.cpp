#include "FileSalvato.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace FileSalvato {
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
