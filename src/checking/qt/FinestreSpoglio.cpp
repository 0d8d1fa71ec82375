#include "FinestreSpoglio.h"

void ScaricaSpoglio() {}

void SvuotaColonneVincenti() {}

bool SpoglioDisponibile() {
    return false;
}
void MostraSpoglio(QWidget *) {}

bool VinciteDisponibili() {
    return false;
}
void MostraVincite(QWidget *) {}
