#pragma once
// The win-percentage run written out step by step as its rules read: the outcomes stored in a
// table, each scanned against every column with the class and guarantee counts. It is the
// reference that the fast evaluator must match, in the tests and the benchmarks.
#include "PercentualiVincita.h"
#include "common/TabellaColonne.h"

#include <cstdint>

// Appends every m-subset of pronostico[1..n] that the rules accept to aEsiti (positions 1..m
// of tables with at least m positions), in lexicographic order; returns how many.
std::int64_t GeneraEsitiSemplice(const std::uint8_t *pronostico, int n, int m,
                                 const RegoleEsiti &regole, TabellaColonne &aEsiti);

// Evaluates the outcome aColonna[1..m] against rows 1..righe of aGiocate (positions 1..k) and
// adds it to the pass's counters.
void ValutaEsitoSemplice(const TabellaColonne &aGiocate, std::int64_t righe, int k,
                         const std::uint8_t *aColonna, int m, ConteggiPassata &conteggi);
