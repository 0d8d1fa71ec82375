#include "FinestreCondizioni.h"

#include "Form28.h"

void MostraCondizioni() {
    Form28::Mostra();
}
