#pragma once
// The integral combination count of a system, kept in the workspace.
#include "AreaDiLavoro.h"
#include "common/Valuta.h"

// C(n, ultimo + 1), ultimo being the column size less one, as CalcolaCombinazioni counts it,
// left in area.nIntegrali (exact for every n <= 90 and column size <= 10). Returns the count
// as money-type value.
Valuta ContaIntegrali(AreaDiLavoro &area, int ultimo, int n);
