#include "FinestreSviluppo.h"

#include "Form20.h"

bool SceltaSviluppoDisponibile() {
    return true;
}

void MostraSceltaSviluppo(QWidget *) {
    EseguiSceltaSviluppo();
}
