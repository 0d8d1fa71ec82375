#include "FileRegolare.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileRegolare {
namespace {
QString NonRegolare(const QString &percorso) {
    return QStringLiteral("Il file %1 non è un file regolare").arg(percorso);
}
QString TroppoGrande(const QString &percorso, qint64 massimo) {
    return QStringLiteral("Il file %1 è troppo grande (più di %2 byte)").arg(percorso).arg(massimo);
}

// Opens without blocking (a pipe with no writer would wait otherwise) and checks the kind and
// size of what was opened, so nothing can be swapped in between; `dimensione` is the size
// measured. -1 when it is not to be read.
int Apri(const QString &percorso, qint64 massimo, Lettura &l, qint64 &dimensione) {
    const QByteArray nome = QFile::encodeName(percorso);
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        l.esito = errno == ENOENT ? Lettura::Esito::Assente : Lettura::Esito::NonApribile;
        if (l.esito == Lettura::Esito::NonApribile)
            l.errore = QStringLiteral("Impossibile aprire il file %1").arg(percorso);
        return -1;
    }
    struct stat s {};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        l.esito = Lettura::Esito::NonRegolare;
        l.errore = NonRegolare(percorso);
    } else if (s.st_size > massimo) {
        l.esito = Lettura::Esito::TroppoGrande;
        l.errore = TroppoGrande(percorso, massimo);
    } else {
        dimensione = s.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}
} // namespace

Lettura Leggi(const QString &percorso, qint64 massimo) {
    Lettura l;
    qint64 dimensione = 0;
    const int fd = Apri(percorso, massimo, l, dimensione);
    if (fd < 0) return l;
    // The buffer follows what the file holds, not the cap (a release's cap is 256 MiB). One
    // byte past the size measured tells a file that grew since; it may still grow up to one
    // byte past the cap, which refuses it.
    l.dati.resize(dimensione + 1);
    qint64 letti = 0;
    bool errore = false;
    for (;;) {
        if (letti == l.dati.size()) {
            if (letti > massimo) break;
            l.dati.resize(std::min(massimo + 1, 2 * letti));
        }
        const ssize_t n =
            ::read(fd, l.dati.data() + letti, static_cast<size_t>(l.dati.size() - letti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errore = n < 0;
            break;
        }
        letti += n;
    }
    ::close(fd);
    if (errore) {
        l = {Lettura::Esito::NonApribile,
             {},
             QStringLiteral("Impossibile leggere il file %1").arg(percorso)};
    } else if (letti > massimo) {
        l = {Lettura::Esito::TroppoGrande, {}, TroppoGrande(percorso, massimo)};
    } else {
        l.dati.truncate(letti);
        l.esito = Lettura::Esito::Letto;
    }
    return l;
}

bool Consentito(const QString &percorso, qint64 massimo, QString &errore) {
    Lettura l;
    qint64 dimensione = 0;
    const int fd = Apri(percorso, massimo, l, dimensione);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    errore = l.errore;
    return l.esito == Lettura::Esito::Assente;
}
} // namespace FileRegolare
