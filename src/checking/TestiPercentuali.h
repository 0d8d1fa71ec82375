#pragma once
// The texts that end a pass of the win-percentage run: the percentage cells and the
// guarantee captions.
#include "PercentualiVincita.h"
#include "RisultatiPercentuali.h"

#include <cstdint>
#include <optional>
#include <string>

// The share vincenti / esiti x 100 (divided first) in the signed-blank form without a zero
// before the point, cut to its first five characters; "100" when that reads above 100. A share
// below 0.0001 reads " .000", never a cut exponent.
std::string TestoPercentuale(std::int64_t vincenti, std::int64_t esiti);

// The guarantee of a pass of size m: the first class (cinquina .. ambo) whose minimum is above
// 0, as "1 TERNO CON 5 NUMERI"; none when every minimum is 0.
std::optional<std::string> TestoGaranzia(const ConteggiPassata &conteggi, int m);

// Writes the cells of column m (classes up to k) and the guarantees from a finished pass.
void ChiudiPassata(RisultatiPercentuali &risultati, const ConteggiPassata &conteggi, int k, int m);
