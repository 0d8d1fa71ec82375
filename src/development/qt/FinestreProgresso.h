#pragma once
// The progress window Form4 as other subsystems' engines use it: modeless for a loop that
// yields to events (the reductions), or modal while an engine runs in timer ticks (the special
// reduction).
#include "common/ProgressoMotore.h"

#include <cstdint>
#include <memory>

// The progress window Form4 for another subsystem's engine: a fresh window, shown modeless by
// the engine's first phase, with the hourglass over it when asked. ESC, once confirmed,
// closes it, and the engine stops at its next visibility test.
std::unique_ptr<ProgressoMotore> ApriProgresso(bool clessidra);
// Unloads the progress window at the end of a run (nothing when ESC already closed it).
void ChiudiProgresso();

// Modal use: a fresh window for each run, its bar and counters, the modal showing, and its
// end. ESC, once confirmed, closes it on its own (panel 1 and ListaCol written, the special
// reduction's timer left off).
namespace ProgressoModale {
// Unloads a progress window left over and loads a fresh one, hidden, with its bar from 0 to
// `massimo`.
void Apri(double massimo);
// Whether the progress window is loaded: ESC + Yes and Chiudi unload it.
bool Aperto();
// The bar's value and the counters Text1 (kept) and Text2 (examined), repainted at once.
void Aggiorna(double valore, std::int64_t ok, std::int64_t esaminate);
// The busy pointer over the progress window, or the default one; the window is repainted.
void Cursore(bool occupato);
// Shows it modally; returns once it is closed.
void Mostra();
// Closes and unloads it, also from inside its own modal showing (a timer tick).
void Chiudi();
} // namespace ProgressoModale
