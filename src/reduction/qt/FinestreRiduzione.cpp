/*
 * Both reduction launchers report the reduction unavailable and show nothing; only the
 * guarantee-option query reaches Form5.
 */
#include "FinestreRiduzione.h"

#include "Form5.h"
#include "workspace/qt/Finestre.h"

bool RiduzioneDisponibile() {
    return false;
}

bool RiduzioneParticolareDisponibile() {
    return false;
}

void MostraRiduzioneParticolare(QWidget *) {}

int OpzioneRiduzioneSelezionata() {
    return Finestre::Prendi<Form5>()->OpzioneSelezionata();
}
