/*
 * Hands out the one process-wide workspace, built on the first call to Area().
 */
#include "AreaDiLavoro.h"

AreaDiLavoro &Area() {
    static AreaDiLavoro area;
    return area;
}
