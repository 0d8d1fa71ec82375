#pragma once
// Ending a QSaveFile write. QSaveFile::commit() renames the new file over the old one even
// when the data it still buffers could not be written (a full disk), so the old file would be
// replaced by a short or empty one. Concludi makes sure every byte reached the disk first.
#include <QSaveFile>
#include <QString>

namespace FileSalvato {
// Flushes, syncs and commits `file`. On any failure the write is cancelled, the old file
// stays as it was, and `errore` holds the system's reason.
bool Concludi(QSaveFile &file, QString &errore);
} // namespace FileSalvato
