#include "Preimpostazioni.h"

#include "Form28.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

void PreimpostaCondizioni() {
    // The window stays hidden: it is loaded when it is not, and shows the presets next time.
    Form28 *finestra = Finestre::Prendi<Form28>();
    AreaDiLavoro &a = Area();
    PreimpostaSchede(finestra->Stato(), a.aPronostico, a.nPronostico, a.nNumeriColonna, a.aFisse);
    finestra->AggiornaVistaPreimpostata();
}
