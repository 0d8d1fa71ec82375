#pragma once
// The measures of one archive column (the five numbers one wheel drew in one draw) that the
// condition sheets test on candidate columns, for the analysis of the archive.
#include <array>

// aColonna(1..5) holds the column; element 0 is not used.
using ColonnaArchivio = std::array<int, 6>;

struct MisureColonna {
    int nDistanzaMinima = 0;                  // smallest gap (numbers strictly between neighbours)
    int nConsecutive = 0;                     // consecutive neighbour pairs
    int nInterruzioni = 0;                    // non-consecutive neighbour pairs
    int nInterruzioniMaxConsecutive = 0;      // longest streak of them
    int nGruppiPari = 0;                      // maximal same-parity runs of length 2 or 4
    int nGruppiDispari = 0;                   // ... of length 1, 3 or 5
    std::array<int, 4> aPresenzeSezione{};    // [s] numbers in section s (1-30, 31-60, 61-90)
    std::array<int, 4> aConsecutiveSezione{}; // [s] consecutive pairs whose lower number is in s
    int nSomma = 0;
    int nPari = 0, nDispari = 0;
    int nPariMaxConsecutivi = 0, nDispariMaxConsecutivi = 0;
    int nInterruzioniPD = 0;               // parity changes between neighbours
    int nInterruzioniPDMaxConsecutive = 0; // longest streak of them
    bool operator==(const MisureColonna &) const = default;
};

// Puts aColonna(1..5) in ascending order by scanning values 1..largest: a value 0 is never
// placed, so the slots it leaves at the end hold 0; equal values are all kept.
void OrdinaColonna(ColonnaArchivio &aColonna);
// The measures of the sorted column.
MisureColonna MisuraColonna(const ColonnaArchivio &aColonna);
