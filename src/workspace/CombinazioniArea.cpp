#include "CombinazioniArea.h"

Valuta CalcolaCombinazioni(AreaDiLavoro &area, int ultimo, int n) {
    area.nIntegrali = 1.0;
    for (int i = 0; i <= ultimo; ++i)
        area.nIntegrali = area.nIntegrali * (n - i) / (i + 1);
    return Valuta::DaDouble(area.nIntegrali);
}
