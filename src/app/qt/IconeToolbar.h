#pragma once
// The pictures of the toolbar's buttons, drawn in code so that no image files ship.
#include "app/GuardieComandi.h"

#include <QIcon>

QIcon IconaToolbar(ChiaveToolbar chiave);
