#pragma once
// Things that are not regular files, made inside a test's own folder, and the kind of what
// stands at a name. A device node is a character device with /dev/null's numbers when the
// tests run as root (only root may make one); otherwise a bound UNIX socket stands in for it,
// another kind that is neither a file nor a folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace FileNonRegolari {
// Makes a "pipe", a "dispositivo" or a "cartella" at `percorso`; true when made.
inline bool Crea(const QString &tipo, const QString &percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    if (tipo == QLatin1String("pipe")) return ::mkfifo(nome.constData(), 0600) == 0;
    if (tipo == QLatin1String("cartella")) return QDir().mkdir(percorso);
    if (tipo != QLatin1String("dispositivo")) return false;
    if (::geteuid() == 0) return ::mknod(nome.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    if (nome.size() >= static_cast<qsizetype>(sizeof indirizzo.sun_path)) return false;
    std::memcpy(indirizzo.sun_path, nome.constData(), static_cast<std::size_t>(nome.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool legato =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&indirizzo), sizeof indirizzo) == 0;
    ::close(fd); // the socket's name stays in the folder
    return legato;
}

// The kind (S_IFMT bits) of what stands at `percorso`, links not followed; 0 when nothing.
inline mode_t Tipo(const QString &percorso) {
    struct stat s {};
    return ::lstat(QFile::encodeName(percorso).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}
} // namespace FileNonRegolari
