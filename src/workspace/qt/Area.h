#pragma once
// The single workspace of the program, as the windows reach it. Engines never call this:
// they receive the workspace (or the members they need) as arguments.
#include "workspace/AreaDiLavoro.h"

AreaDiLavoro &Area();
