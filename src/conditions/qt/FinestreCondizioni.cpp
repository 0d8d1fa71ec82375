#include "FinestreCondizioni.h"

#include "Form28.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

void MostraCondizioni() {
    Form28::Mostra();
}

void AllineaFisseAlPronostico() {
    if (!Finestre::Caricata<Form28>()) return;
    Form28 *finestra = Finestre::Prendi<Form28>();
    AreaDiLavoro &a = Area();
    AttivaSchede(finestra->Stato(), a.aPronostico, a.nPronostico, a.aFisse);
    finestra->AggiornaVista();
}
