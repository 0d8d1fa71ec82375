#include "Aggiornamento.h"

// The download and verification of a newer program come with the update feature.
void ControllaAggiornamento() {}
