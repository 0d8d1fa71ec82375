#include "FinestreSpoglio.h"

void ScaricaSpoglio() {}

void SvuotaColonneVincenti() {}
