/*
 * Lets other windows act on the condition sheets: MostraCondizioni runs Form28's own loop, and
 * PreimpostaFisse re-presets a loaded Form28 from the forecast.
 */
#include "FinestreCondizioni.h"

#include "Form28.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

void MostraCondizioni() {
    Form28::Mostra();
}

void PreimpostaFisse() {
    if (!Finestre::Caricata<Form28>()) return;
    Form28 *f = Finestre::Prendi<Form28>();
    AreaDiLavoro &a = Area();
    SvuotaFisse(f->Stato(), a.aPronostico, a.nPronostico, a.aFisse);
    f->AggiornaVistaPreimpostata();
}
