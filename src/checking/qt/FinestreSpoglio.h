#pragma once
// What other windows do to the check window Form6 and the winning-columns window Form7.
// Until those windows exist these calls do nothing.

// Unloads the check window, errors ignored, so that its next showing reads the archive anew.
void ScaricaSpoglio();
// Loads the winning-columns window hidden and empties its list.
void SvuotaColonneVincenti();
