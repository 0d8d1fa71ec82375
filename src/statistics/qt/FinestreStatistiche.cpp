/*
 * Opens and unloads the number statistics window through the Finestre registry, and reports every
 * launcher defined here as available.
 */
#include "FinestreStatistiche.h"

#include "Form13.h"
#include "Form14.h"
#include "Form15.h"
#include "workspace/qt/Finestre.h"

bool FrequenzeNumeriDisponibili() {
    return true;
}

void MostraFrequenzeNumeri(QWidget *) {
    Finestre::Prendi<Form13>()->exec();
    // Unloaded right after it closes, so the next opening computes afresh.
    Finestre::Scarica<Form13>();
}

bool SuggerimentoDisponibile() {
    return true;
}

void SuggerisciPronostico(QWidget *genitore) {
    Finestre::Prendi<Form13>(); // loaded hidden: its load computes the statistics
    MostraSuggerimento(genitore);
    Finestre::Scarica<Form13>();
}

void ScaricaSmorfiaEFrequenzeNumeri() {
    Finestre::Scarica<Form15>();
    Finestre::Scarica<Form13>();
}
