#include "FinestreRiduzione.h"

bool RiduzioneDisponibile() {
    return false;
}

bool RiduzioneParticolareDisponibile() {
    return true;
}
