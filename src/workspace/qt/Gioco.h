#pragma once
// The play settings of the program: wheel, bet classes and stakes. The play-settings window
// Form2 is their view and their only writer; when it is unloaded they return to their
// defaults. Every other window reads them here.
#include "development/ImpostazioniGioco.h"

ImpostazioniGioco &Gioco();

// The chosen wheel (1..10 Bari..Venezia, 11 Nazionale, 12 Tutte le ruote; 0 none).
int RuotaSelezionata();
