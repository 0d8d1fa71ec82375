/*
 * Reads every draw of the archive once and builds the in-memory archive from them.
 */
#include "ArchivioDb.h"

namespace ArchivioDb {
ArchivioInMemoria EstrazioniInMemoria() {
    return ArchivioInMemoria::DaEstrazioni(Estrazioni());
}
} // namespace ArchivioDb
