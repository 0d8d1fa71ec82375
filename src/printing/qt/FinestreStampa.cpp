#include "FinestreStampa.h"

bool StampaDisponibile() {
    return false;
}

void MostraStampa(QWidget *) {}
