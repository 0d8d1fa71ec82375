#pragma once
// The draws archive archivio.db in the program folder: one SQLite connection for the run.
#include <QSqlDatabase>
#include <QString>

namespace ArchivioDb {
// Opens the archive, creating it with its schema when the file is missing. False with a
// description when the file cannot be opened or is not an archive.
bool Apri(const QString &percorso, QString *errore);
bool Aperto();
// The open connection (invalid when the archive is not open).
QSqlDatabase Database();
// Closes the connection; errors are ignored.
void Chiudi();
// The archive's file name in the program folder.
QString NomeFile();
} // namespace ArchivioDb
