#pragma once
// Writing a file through QSaveFile. QSaveFile follows links and renames its temporary file
// over whatever stands at the name, so a pipe, a device or a socket there (or behind a link)
// would be replaced by a regular file; and commit() renames even when the data it still
// buffers could not be written (a full disk), so the old file would be replaced by a short or
// empty one. Apri and Concludi keep both from happening.
#include <QSaveFile>
#include <QString>

namespace FileSalvato {
// Whether a save may put a regular file at `percorso`: nothing is there, or a regular file
// is (links followed, as QSaveFile follows them). Otherwise false, with the reason in `motivo`.
// Nothing is opened, so a pipe cannot block it.
bool Sostituibile(const QString &percorso, QString &motivo);

// Opens `file` for writing once Sostituibile allows its name, so nothing is created otherwise.
// On failure `motivo` holds the reason.
bool Apri(QSaveFile &file, QString &motivo);

// Flushes, syncs and commits `file`. On any failure the write is cancelled, the old file
// stays as it was, and `errore` holds the system's reason.
bool Concludi(QSaveFile &file, QString &errore);
} // namespace FileSalvato
