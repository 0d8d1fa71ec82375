#include "FinestreSpoglio.h"

#include "Form16.h"
#include "Form6.h"
#include "Form7.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

void ScaricaSpoglio() {
    // Unloading a window never shown still creates it first, which uses up the run's
    // first showing on the newest draw.
    Form6::SegnaInizializzata();
    Finestre::Scarica<Form6>();
}

void SvuotaColonneVincenti() {
    Finestre::Prendi<Form7>()->SvuotaLista();
}

bool SpoglioDisponibile() {
    return true;
}
void MostraSpoglio(QWidget *) {
    Finestre::Prendi<Form6>()->exec();
}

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
    Percentuali() = RisultatiPercentuali{};
}
void CaricaPercentuali() {}

RisultatiPercentuali &Percentuali() {
    static RisultatiPercentuali risultati;
    return risultati;
}
