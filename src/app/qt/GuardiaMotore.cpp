/*
 * Scoped guard for a running engine: each instance saves and later restores bMotoreInCorso, while
 * a file-wide depth count disables Form1's input only at the outermost construction and re-enables
 * it at the outermost destruction.
 */
#include "GuardiaMotore.h"

#include "Finestre.h"
#include "Form1.h"
#include "app/AreaDiLavoro.h"

namespace {
int profondita = 0;
} // namespace

GuardiaMotore::GuardiaMotore() : precedente_(Area().bMotoreInCorso) {
    if (profondita++ == 0 && Finestre::Caricata<Form1>())
        Finestre::Prendi<Form1>()->ImpostaInputAbilitato(false);
    Area().bMotoreInCorso = true;
}

GuardiaMotore::~GuardiaMotore() {
    Area().bMotoreInCorso = precedente_;
    if (--profondita == 0 && Finestre::Caricata<Form1>())
        Finestre::Prendi<Form1>()->ImpostaInputAbilitato(true);
}

bool GuardiaMotore::Attiva() {
    return profondita > 0;
}
