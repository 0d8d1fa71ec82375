#include "AccettazioneSchede.h"

#include "Form28.h"

// The acceptance of the sheets is not written yet: the window only hides, and the accepted
// conditions keep what the load and the list editors gave them.
bool AccettaSchede(Form28 &) {
    return true;
}
