/*
 * Connects FileSistema's byte-level writer and reader to Qt files. Both Salva overloads hand their
 * serialiser to Scrivi, which streams into a QSaveFile, discards it on failure and commits it
 * through FileSalvato. Apri checks that the path is an existing regular file, then feeds QFile
 * reads and optional progress to FileSistema::Leggi. Each failure returns false with a message in
 * errore.
 */
#include "SalvataggioSistema.h"

#include "platform/FileSalvato.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
bool Scrivi(const QString &percorso, QString &errore,
            const std::function<FileSistema::Esito(const FileSistema::ScriviByte &)> &scrivi) {
    QSaveFile file(percorso);
    QString motivo;
    if (!FileSalvato::Apri(file, motivo)) {
        errore = QStringLiteral("Impossibile creare il file %1: %2").arg(percorso, motivo);
        return false;
    }
    QString erroreScrittura;
    // The callback returns true only after all quanti bytes are written. A write that returns zero
    // or less stops it and keeps the file's error string.
    const FileSistema::Esito esito = scrivi([&](const char *dati, std::int64_t quanti) {
        // A write cut short (the disk filling up) reports no reason: the rest is tried again,
        // and that write fails with the system's reason.
        while (quanti > 0) {
            const qint64 scritti = file.write(dati, quanti);
            if (scritti <= 0) {
                erroreScrittura = file.errorString();
                return false;
            }
            dati += scritti;
            quanti -= scritti;
        }
        return true;
    });
    if (!esito) {
        // Discards the temporary file, so any existing target stays as it was.
        file.cancelWriting();
        // The I/O message takes precedence when there is one; otherwise the serialiser's own error
        // is reported.
        errore =
            erroreScrittura.isEmpty()
                ? QString::fromStdString(esito.errore)
                : QStringLiteral("Errore di I/O sul file %1: %2").arg(percorso, erroreScrittura);
        return false;
    }
    QString erroreDisco;
    if (!FileSalvato::Concludi(file, erroreDisco)) {
        errore = QStringLiteral("Errore di I/O sul file %1: %2").arg(percorso, erroreDisco);
        return false;
    }
    return true;
}
} // namespace

namespace SalvataggioSistema {
bool Salva(const QString &percorso, const IstantaneaSistema &sistema, QString &errore) {
    return Scrivi(percorso, errore, [&](const FileSistema::ScriviByte &destinazione) {
        return FileSistema::Scrivi(sistema, destinazione);
    });
}

bool Salva(const QString &percorso, const AreaDiLavoro &area, const DatiFinestreSistema &finestre,
           const GrigliaColonne &griglia, QString &errore) {
    return Scrivi(percorso, errore, [&](const FileSistema::ScriviByte &destinazione) {
        return FileSistema::Scrivi(area, finestre, griglia, destinazione);
    });
}

bool Apri(const QString &percorso, IstantaneaSistema &sistema, QString &errore,
          const Avanzamento &avanzamento) {
    QFile file(percorso);
    const QFileInfo informazioni(percorso);
    if (!informazioni.exists()) {
        errore = QStringLiteral("Impossibile trovare il file %1").arg(percorso);
        return false;
    }
    // A folder, a pipe or a device: opening a pipe would wait for a writer.
    if (!informazioni.isFile()) {
        errore = QStringLiteral("Il file %1 non è un file regolare").arg(percorso);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        errore =
            QStringLiteral("Impossibile aprire il file %1: %2").arg(percorso, file.errorString());
        return false;
    }
    // The size is taken once, so every progress report shares the same total; passo stays empty
    // when no callback was given.
    const qint64 dimensione = file.size();
    const FileSistema::LeggiByte sorgente = [&](char *dest, std::int64_t massimo) {
        return static_cast<std::int64_t>(file.read(dest, massimo));
    };
    FileSistema::Avanzamento passo;
    if (avanzamento)
        passo = [&](std::uint64_t posizione) {
            avanzamento(static_cast<qint64>(posizione), dimensione);
        };
    const FileSistema::Esito esito =
        FileSistema::Leggi(sorgente, static_cast<std::uint64_t>(dimensione), sistema, passo);
    if (!esito) {
        errore = QString::fromStdString(esito.errore);
        return false;
    }
    return true;
}
} // namespace SalvataggioSistema
