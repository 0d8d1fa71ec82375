/*
 * A file-wide nesting count lets only the outermost guard disable and re-enable the main window's
 * input, while each guard restores the busy flag it found.
 */
#include "GuardiaMotore.h"

#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"

namespace {
int profondita = 0;
} // namespace

GuardiaMotore::GuardiaMotore() : precedente_(Area().bMotoreInCorso) {
    if (profondita++ == 0 && PrincipaleCaricata()) Principale()->ImpostaInputAbilitato(false);
    Area().bMotoreInCorso = true;
}

GuardiaMotore::~GuardiaMotore() {
    Area().bMotoreInCorso = precedente_;
    if (--profondita == 0 && PrincipaleCaricata()) Principale()->ImpostaInputAbilitato(true);
}

bool GuardiaMotore::Attiva() {
    return profondita > 0;
}
