#pragma once
// What other windows do to the windows of checking and wins: the check window Form6, the
// winning-columns window Form7, the win percentages Form8, the system information Form9 and
// the win tally Form16. Until those windows exist these calls do nothing and the launchers
// report them unavailable (the main window then disables their commands). The win percentages
// and the system information have their own launchers.
#include "checking/qt/FinestrePercentuali.h"

class QWidget;

// Unloads the check window, errors ignored, so that its next showing reads the archive anew.
void ScaricaSpoglio();
// Loads the winning-columns window hidden and empties its list.
void SvuotaColonneVincenti();

// "SPOGLIO": the check window, shown modally.
bool SpoglioDisponibile();
void MostraSpoglio(QWidget *genitore);
// "Statistiche sulle vincite": the win tally, shown modally.
bool VinciteDisponibili();
void MostraVincite(QWidget *genitore);
