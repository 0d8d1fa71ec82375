/*
 * Holds the program's single workspace as a function-local static, built on first call.
 */
#include "Area.h"

AreaDiLavoro &Area() {
    static AreaDiLavoro area;
    return area;
}
