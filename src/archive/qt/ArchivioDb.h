#pragma once
// The draws archive archivio.db in the program folder: one SQLite connection for the run,
// and the statements the program runs on it, as typed functions with bound parameters.
//
// Numbering and order of Estrazioni: ids are unique; a draw stored without id gets the
// largest id + 1 (a freed newest id may be given again); deleting renumbers nothing, so
// after a delete an id can be larger than the draw's position. Every read is in ascending
// id, oldest draw first.
//
// Every function below but Apri/Aperto/Chiudi throws ErroreDatabase, with a description
// for the user, when the archive is not open or a statement fails. The functions that write
// first make sure the file at the archive's path is still the one opened.
#include "archive/ArchivioInMemoria.h"
#include "archive/Estrazione.h"
#include "archive/Vincite.h"
#include "platform/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

namespace ArchivioDb {
// Whether Apri creates the archive at `percorso`: nothing at all there (a link counts as
// something, also when its target is missing), or an empty regular file (which holds
// nothing, and is what a creation on a full disk used to leave). When the path cannot be
// looked at (a disk error, no permission), the open tries it and reports what fails.
bool DaCreare(const QString &percorso);
// Opens the archive, creating it with its schema when DaCreare. False with a description
// when the file cannot be opened or written, is in use by another program, or is not an
// archive; an existing file is checked before anything can write to it. A new archive gets
// the draws `iniziali` (ids as given) in the transaction that creates it; should the store
// refuse them, it is created empty and `avviso` says why. A creation never replaces what
// has the archive's name: when another start has created the archive meanwhile, that one is
// opened. A creation that fails (a full disk) leaves no file.
bool Apri(const QString &percorso, QString *errore, const std::vector<Estrazione> &iniziali = {},
          QString *avviso = nullptr);
bool Aperto();
// The open connection (invalid when the archive is not open).
QSqlDatabase Database();
// Its name, for record sets and navigators.
QString NomeConnessione();
// Closes the connection; errors are ignored.
void Chiudi();
// The archive's file name in the program folder.
QString NomeFile();

// Estrazioni.
// All draws ("select * from estrazioni order by id").
std::vector<Estrazione> Estrazioni();
// The draws with id >= primo.
std::vector<Estrazione> EstrazioniDaId(std::int32_t primo);
// The draws with id <= ultimo.
std::vector<Estrazione> EstrazioniFinoAId(std::int32_t ultimo);
// The draws with primo <= id <= ultimo.
std::vector<Estrazione> EstrazioniTraId(std::int32_t primo, std::int32_t ultimo);
// The latest `quante` draws by position in id order (all when there are fewer), oldest first.
// Gap-proof where id arithmetic is not: after a deleted draw ids run ahead of positions.
std::vector<Estrazione> UltimeEstrazioni(std::int64_t quante);
// Whether a draw of that date is stored.
bool EsisteData(std::chrono::year_month_day data);
std::int64_t NumeroEstrazioni();
// The newest draw (largest id), if any.
std::optional<Estrazione> UltimaEstrazione();
// Stores a draw: with its id when e.id > 0, otherwise with the largest id + 1. Refuses a
// draw that ErroreEstrazione refuses. Returns the id stored.
std::int32_t AggiungiEstrazione(const Estrazione &e);
// Deletes the draw with that id (no other draw changes); false when there was none.
bool CancellaEstrazione(std::int32_t id);

// EstrazioniTMP, the staging table of the web update.
// The staged draws in ascending id ("select * from EstrazioniTMP").
std::vector<Estrazione> EstrazioniStaging();
// From the highest staging id down ("select * from estrazionitmp order by id desc").
std::vector<Estrazione> EstrazioniStagingDiscendenti();
std::int64_t NumeroStaging();
// The largest staging id, 0 when the table is empty.
std::int32_t UltimoIdStaging();
// Stages a draw, as AggiungiEstrazione does.
std::int32_t AggiungiStaging(const Estrazione &e);
// Empties the staging table in one transaction.
void SvuotaStaging();

// Vincite.
Vincite LeggiVincite();
// Adds the outcome of a check to the tally in one update.
void AggiungiVincite(const Vincite &esito);

// Every draw read once for the computations that walk many of them: positions 1..N in id
// order (gap-proof after a deletion), Nazionale without value where the draw has none.
ArchivioInMemoria EstrazioniInMemoria();
} // namespace ArchivioDb

// The archive part of exit: unloads the windows holding record sets on the archive, then
// closes it; errors are ignored.
void ChiudiArchivio();
