#include "FinestreSviluppo.h"

bool SceltaSviluppoDisponibile() {
    return false;
}

void MostraSceltaSviluppo(QWidget *) {}
