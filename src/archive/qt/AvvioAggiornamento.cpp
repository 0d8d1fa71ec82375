/*
 * Reports the web update unavailable, and starting it does nothing.
 */
#include "AvvioAggiornamento.h"

bool AggiornamentoEstrazioniDisponibile() {
    return false;
}

void AggiornaEstrazioni(QWidget *) {}
