#include "FinestreSpoglio.h"

#include "workspace/qt/Area.h"

void ScaricaSpoglio() {}

void SvuotaColonneVincenti() {}

bool SpoglioDisponibile() {
    return false;
}
void MostraSpoglio(QWidget *) {}

bool PercentualiDisponibili() {
    return false;
}
void VisualizzaPercentuali(QWidget *) {}

bool InformazioniDisponibili() {
    return false;
}
void MostraInformazioni(QWidget *) {}

bool VinciteDisponibili() {
    return false;
}
void MostraVincite(QWidget *) {}

void ScaricaPercentuali() {
    // What unloading the window does to the workspace.
    Area().bPercentualiCalcolate = false;
}
void CaricaPercentuali() {}
