#pragma once
// The progress window Form4 as the computations of other subsystems drive it: a fresh window
// for each run, its bar and counters, a modal showing, and its end. ESC, once confirmed,
// closes it on its own (panel 1 and ListaCol written, the special reduction's timer left off).
#include <cstdint>

// Unloads a progress window left over and loads a fresh one, hidden, with its bar from 0 to
// `massimo`.
void ApriProgresso(double massimo);
// Whether the progress window is loaded: ESC + Yes and ChiudiProgresso unload it.
bool ProgressoAperto();
// The bar's value and the counters Text1 (kept) and Text2 (examined), repainted at once.
void AggiornaProgresso(double valore, std::int64_t ok, std::int64_t esaminate);
// The busy pointer over the progress window, or the default one; the window is repainted.
void CursoreProgresso(bool occupato);
// Shows it modally; returns once it is closed.
void MostraProgressoModale();
// Closes and unloads it, also from inside its own modal showing.
void ChiudiProgresso();
