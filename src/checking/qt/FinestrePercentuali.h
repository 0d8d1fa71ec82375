#pragma once
// What other windows do to the win-percentage window Form8 and the system information Form9.
#include "checking/RisultatiPercentuali.h"

class QWidget;

// "Visualizza percentuali di vincita": the whole command (its own refusal, the listing when
// the grid is empty, the run and the window).
bool PercentualiDisponibili();
void VisualizzaPercentuali(QWidget *genitore);
// "Informazioni": the system information, shown modally (the main window guards it).
bool InformazioniDisponibili();
void MostraInformazioni(QWidget *genitore);

// A new system unloads the win-percentage window (which clears bPercentualiCalcolate) and
// loads it again hidden, so its result labels hold their design texts for the listing.
void ScaricaPercentuali();
void CaricaPercentuali();

// The captions of the win-percentage window's result labels, as the listing reads them.
// Unloading the window returns them to their design texts.
RisultatiPercentuali &Percentuali();
