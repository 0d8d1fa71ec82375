#pragma once
// The progress window Form4 shown modally while another subsystem's engine runs in timer
// ticks (the special reduction): a fresh window for each run, its bar and counters, the modal
// showing, and its end. ESC, once confirmed, closes it on its own (panel 1 and ListaCol
// written, the special reduction's timer left off).
#include <cstdint>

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
