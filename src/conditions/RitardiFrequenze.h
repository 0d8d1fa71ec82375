#pragma once
// Delay and frequency of each number over a window of draws of a wheel: for the sheet
// "Rit/Frq" over the latest draws, and for the archive analysis as of an earlier draw. Both
// run the same walk.
//
// The window is the N + 1 latest draws of those given. aFrequenze(n) counts the times n was
// drawn in it; aRitardi(n) is the number of window draws after the last one that holds n
// (N + 1 when none does). ruota: 1..11 one wheel (NomiRuote order), 12 the ten wheels
// Bari..Venezia one after the other on the same list, each pass starting from the previous
// wheel's values; anything else no wheel (the list stays all 0, no failure).
//
// The walk clears the list first and goes draw by draw, oldest first; for delays each draw
// first adds 1 to every number 1..90. False when it stops: no draw given, fewer than N + 1
// (the first draw step then finds no draw: delays all 1, frequencies all 0), N negative, or
// a window field without value or beyond 90; the list holds what was done up to there. A 0
// counts in element 0.
#include "archive/ArchivioInMemoria.h"
#include "archive/Estrazione.h"

#include <array>
#include <cstdint>
#include <span>

// Shown when a computation fails; the list keeps what was counted until then.
constexpr const char *TestoErroreRitardiFrequenze =
    "Si è verificato un errore! Controllare che l'archivio delle colonne sia presente nella "
    "directory del progamma e che contenga un numero di colonne sufficiente a garantire "
    "l'elaborazione.";

// estrazioni: the draws in id order, oldest first (only the latest N + 1 are read, so the
// caller may pass just those); 0 in a field is no value.
bool CalcolaFrequenze(std::span<const Estrazione> estrazioni, int ruota, int N,
                      std::array<int, 91> &aFrequenze);
bool CalcolaRitardi(std::span<const Estrazione> estrazioni, int ruota, int N,
                    std::array<int, 91> &aRitardi);

// As of a draw of the archive: the draws given are those at positions 1..ultima.
bool ElaboraFrequenze(const ArchivioInMemoria &archivio, std::int64_t ultima, int N, int ruota,
                      std::array<int, 91> &aFrequenze);
bool ElaboraRitardi(const ArchivioInMemoria &archivio, std::int64_t ultima, int N, int ruota,
                    std::array<int, 91> &aRitardi);
