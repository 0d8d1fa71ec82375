#include "FinestreStatistiche.h"

bool StatisticheArchivioDisponibili() {
    return false;
}

void MostraFrequenzeNumeri(QWidget *) {}
void MostraRitardiAmbi(QWidget *) {}
void MostraFrequenzeAmbi(QWidget *) {}
void ScaricaRitardiAmbi() {}

bool SuggerimentoDisponibile() {
    return false;
}
void SuggerisciPronostico(QWidget *) {}
