#pragma once
// The integral combination count of a development, kept in the workspace.
#include "AreaDiLavoro.h"
#include "common/Valuta.h"

// C(n, ultimo + 1), ultimo being the column size less one, built as the running product
// r = r * (n - i) / (i + 1) for i = 0..ultimo and left in area.nIntegrali (exact for every
// n <= 90 and column size <= 10). Returns the count as money-type value.
Valuta CalcolaCombinazioni(AreaDiLavoro &area, int ultimo, int n);
