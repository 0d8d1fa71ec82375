#include "FinestreSpoglio.h"

#include "Form16.h"
#include "Form7.h"
#include "app/AreaDiLavoro.h"
#include "app/qt/Finestre.h"

void ScaricaSpoglio() {}

void SvuotaColonneVincenti() {
    Finestre::Prendi<Form7>()->SvuotaLista();
}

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
    return true;
}
void MostraVincite(QWidget *) {
    // Loaded afresh at every opening: its load reads the tally.
    Finestre::Scarica<Form16>();
    Finestre::Prendi<Form16>()->exec();
}

void ScaricaPercentuali() {
    // What unloading the window does to the workspace.
    Area().bPercentualiCalcolate = false;
}
void CaricaPercentuali() {}
