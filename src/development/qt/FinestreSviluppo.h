#pragma once
// The development choice Form20 as the main window opens it ("SVILUPPA", toolbar "sviluppo"):
// shown modally, and the development it prepares runs once it has closed.
#include "common/ProgressoMotore.h"

#include <memory>

class QWidget;

bool SceltaSviluppoDisponibile();
void MostraSceltaSviluppo(QWidget *genitore);

// The progress window Form4 for another subsystem's engine: a fresh window, shown modeless by
// the engine's first phase, with the hourglass over it when asked. ESC, once confirmed,
// closes it, and the engine stops at its next visibility test.
std::unique_ptr<ProgressoMotore> ApriProgresso(bool clessidra);
// Unloads the progress window at the end of a run (nothing when ESC already closed it).
void ChiudiProgresso();

// Selects the wheel option `opzione` (0..10 Bari..Nazionale, 11 Tutte le ruote) of the play
// settings, loading their window hidden when it is not loaded; nothing else of them changes.
void SelezionaRuotaGioco(int opzione);
