#pragma once
// Delay and frequency of each number over the latest draws of a wheel, for the sheet
// "Rit/Frq" (and for the analysis of the archive, which ends its window at an earlier draw by
// passing the draws up to it).
#include "archive/Estrazione.h"

#include <array>
#include <span>

// Shown by the caller when a computation fails; the list keeps what was counted until then.
constexpr const char *TestoErroreRitardiFrequenze =
    "Si è verificato un errore! Controllare che l'archivio delle colonne sia presente nella "
    "directory del progamma e che contenga un numero di colonne sufficiente a garantire "
    "l'elaborazione.";

// estrazioni: the draws in id order, oldest first (only the latest N + 1 are read, so the
// caller may pass just those). ruota: 1..11 one wheel (NomiRuote order), 12 the ten wheels
// Bari..Venezia one after the other on the same list, anything else no wheel (the list stays
// all 0, no failure).
//
// The window is the N + 1 latest draws. aFrequenze(n) counts the times n was drawn in it;
// aRitardi(n) is the number of window draws after the last one that holds n (N + 1 when none
// does); for the ten wheels each pass starts from the previous wheel's values.
//
// False when fewer than N + 1 draws are given, N is negative, or a window draw lacks a number
// (0 or beyond 90) on a wheel it reads: the list then holds the counts made up to that field.
bool CalcolaFrequenze(std::span<const Estrazione> estrazioni, int ruota, int N,
                      std::array<int, 91> &aFrequenze);
bool CalcolaRitardi(std::span<const Estrazione> estrazioni, int ruota, int N,
                    std::array<int, 91> &aRitardi);
