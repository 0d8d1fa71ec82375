#include "ArchivioDb.h"
#include "Form3.h"
#include "checking/qt/FinestreSpoglio.h"
#include "workspace/qt/Finestre.h"

void ChiudiArchivio() {
    // The archive window (Form3) and the check window (Form6) hold record sets on the
    // archive: they are unloaded before the archive closes.
    Finestre::Scarica<Form3>();
    ScaricaSpoglio();
    ArchivioDb::Chiudi();
}
