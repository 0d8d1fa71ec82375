#include "FinestreCondizioni.h"

#include "Form28.h"
#include "workspace/qt/Finestre.h"

void MostraCondizioni() {
    Form28::Mostra();
}

void AllineaFisseAlPronostico() {
    if (Finestre::Caricata<Form28>()) Finestre::Prendi<Form28>()->SeguiPronostico();
}
