#include "Preimpostazioni.h"

void PreimpostaCondizioni() {}
