// The archive window's launchers of the two pair windows.
#include "FinestraAmbi.h"
#include "FinestreStatistiche.h"
#include "workspace/qt/Finestre.h"

bool RitardiAmbiDisponibili() {
    return true;
}

bool FrequenzeAmbiDisponibili() {
    return true;
}

void MostraRitardiAmbi(QWidget *) {
    Finestre::Prendi<Form25>()->exec();
}

void MostraFrequenzeAmbi(QWidget *) {
    Finestre::Prendi<Form27>()->exec();
}

void ScaricaRitardiAmbi() {
    Finestre::Scarica<Form25>();
}
