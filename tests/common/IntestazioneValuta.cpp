// The money header read before any other, so that it must bring what its comparison needs
// (the build fails otherwise).
#include "common/Valuta.h"

static_assert(Valuta{-1} < Valuta{} && Valuta{} <= Valuta{} && Valuta{2} > Valuta{1});
