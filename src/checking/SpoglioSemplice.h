#pragma once
// The check written step by step as the window describes it: every row read as text, its
// fields compared with every box of every checked wheel, one text per winning line, the
// lines sorted at the end. It is the reference the sliced check (SpoglioColonne) must match
// on every input; tests and benchmarks use it, the window does not.
#include "checking/SpoglioColonne.h"

#include <string>
#include <vector>

struct EsitoSpoglioSemplice {
    PuntiSpoglio punti{};
    std::vector<std::string> linee; // ascending text, ignoring case
};

EsitoSpoglioSemplice SpoglioSemplice(const RigheGriglia &righe, const DatiSpoglio &dati);
