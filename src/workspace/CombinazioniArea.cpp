/*
 * Counts a system's integral combinations and leaves the count in the workspace.
 */
#include "CombinazioniArea.h"

#include "common/Combinazioni.h"

Valuta ContaIntegrali(AreaDiLavoro &area, int ultimo, int n) {
    area.nIntegrali = CalcolaCombinazioni(n, ultimo + 1);
    return Valuta::DaDouble(area.nIntegrali);
}
