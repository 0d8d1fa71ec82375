#pragma once
// What other windows do to the windows of checking and wins: the check window Form6, the
// winning-columns window Form7, the win percentages Form8, the system information Form9 and
// the win tally Form16. Until those windows exist these calls do nothing and the launchers
// report them unavailable (the main window then disables their commands).
#include "checking/RisultatiPercentuali.h"

class QWidget;

// Unloads the check window, errors ignored, so that its next showing reads the archive anew.
void ScaricaSpoglio();
// Loads the winning-columns window hidden and empties its list.
void SvuotaColonneVincenti();

// "SPOGLIO": the check window, shown modally.
bool SpoglioDisponibile();
void MostraSpoglio(QWidget *genitore);
// "Visualizza percentuali di vincita": the whole command (its own refusal, the listing when
// the grid is empty, the run and the window).
bool PercentualiDisponibili();
void VisualizzaPercentuali(QWidget *genitore);
// "Informazioni": the system information, shown modally (the main window guards it).
bool InformazioniDisponibili();
void MostraInformazioni(QWidget *genitore);
// "Statistiche sulle vincite": the win tally, shown modally.
bool VinciteDisponibili();
void MostraVincite(QWidget *genitore);

// A new system unloads the win-percentage window (which clears bPercentualiCalcolate) and
// loads it again hidden, so its result labels hold their design texts for the listing.
void ScaricaPercentuali();
void CaricaPercentuali();

// The captions of the win-percentage window's result labels, as the listing reads them.
// Unloading the window returns them to their design texts.
RisultatiPercentuali &Percentuali();
