#pragma once
// The sum limits that the sheet "Somma" takes from the forecast after every board click.
#include "common/ListaNumeri.h"

struct LimitiSomma {
    int nMinima = 0;
    int nMassima = 0;
    bool operator==(const LimitiSomma &) const = default;
};

// n is the count of chosen numbers (aPronostico(1..n), ascending), k the column size of the
// last development (0 before the first). With n >= k and n >= 5 the limits are the sums of
// the k smallest and of the k largest numbers; otherwise both are the sum of the forecast.
LimitiSomma CalcolaSommePreimpostate(const ListaNumeri &aPronostico, int n, int k);
