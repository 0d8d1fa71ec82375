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
    if (file.error() != QFileDevice::NoError || !file.flush()) return annulla(file.errorString());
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
