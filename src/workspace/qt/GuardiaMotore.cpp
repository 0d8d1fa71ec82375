#include "GuardiaMotore.h"

#include "app/qt/Form1.h"
#include "workspace/AreaDiLavoro.h"
#include "workspace/qt/Finestre.h"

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
