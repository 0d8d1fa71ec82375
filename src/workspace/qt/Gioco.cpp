/*
 * Holds one shared play-settings object, built on first call; RuotaSelezionata reads its chosen
 * wheel.
 */
#include "Gioco.h"

ImpostazioniGioco &Gioco() {
    static ImpostazioniGioco gioco;
    return gioco;
}

int RuotaSelezionata() {
    return Gioco().RuotaSelezionata();
}
