#pragma once
// The reductions of the developed columns to a guarantee: two columns cover each other when
// they share at least q numbers. The plain reduction keeps, in stored order, every column
// that no column kept so far covers; the accurate one keeps column 1 and then, pass after
// pass, the column that covers most of the columns still uncovered (ties to the lowest row).
//
// Sharing is counted as the program always counted it: the numbers of one column are marked
// and the numbers of the other are counted one by one, so a number repeated in the counted
// column (possible in an opened or hand-typed system) counts each time it appears. Both
// engines give exactly the results of the step-by-step forms in RiduzioneLetterale.h, which
// stay as their reference.
#include "common/ProgressoMotore.h"
#include "common/TabellaColonne.h"

#include <cstdint>
#include <string>

enum class FineRiduzione {
    Completata, // every column examined (plain) or covered (accurate)
    Interrotta, // the progress window was gone at a visibility test
    Errore,     // a failure: the plain reduction keeps what it had, the accurate one nothing
};

struct EsitoRiduzione {
    FineRiduzione fine = FineRiduzione::Completata;
    // Rows 1..nRidotte of the reduced table.
    std::int64_t nRidotte = 0;
    // Accurate reduction: its set-up ran, so the guarantee is claimed in full, the system is
    // changed and the grid is emptied, even when a failure follows.
    bool impostata = false;
    // The failure's description, for "Si è verificato l'errore seguente: ".
    std::string errore;
    bool operator==(const EsitoRiduzione &) const = default;
};

namespace TestiRiduzione {
constexpr const char *RiduzioneInCorso = "Riduzione in corso...";
constexpr const char *Fase1 = "Calcolo in corso...(fase 1 di 2)";
constexpr const char *Fase2 = "Calcolo in corso...(fase 2 di 2)";
constexpr const char *MemoriaEsaurita = "Memoria esaurita";
constexpr const char *FuoriIntervallo = "Indice non compreso nell'intervallo";
} // namespace TestiRiduzione

// Plain reduction at cover level q of the developed rows 1..nCondizionate, k numbers each.
// aRidotte is recreated with room for nCondizionate rows of k positions and holds the kept
// columns at every moment. Progress: the caption and maximum N, one yield, then every 500
// columns bar and counters (kept, examined), a yield and the visibility test, before that
// column is examined. A failure ends the pass silently with the columns kept so far.
EsitoRiduzione RiduciSemplice(const TabellaColonne &aCondizionate, std::int64_t nCondizionate,
                              int k, int q, TabellaColonne &aRidotte, ProgressoMotore &progresso);

// Limits of the accurate reduction's working memory.
struct OpzioniAccurato {
    // The index of the q-subsets of every column, which finds a column's neighbours at once,
    // is built when it fits in this many bytes; otherwise the columns are scanned as masks.
    std::int64_t memoriaIndice = std::int64_t{1} << 30;
};

// Accurate reduction at cover level q. aRidotte is recreated at the end with exactly the kept
// rows (column 1 first, then the chosen ones in order of choice), also after a stop; after a
// failure it is left empty and nRidotte is 0. Progress: phase 1 with maximum N, the bar every
// 100 columns and no test; phase 2 with maximum M (the columns that column 1 does not cover),
// every 200 candidates of a pass a visibility test and then bar and counters (chosen so far,
// covered so far) and a yield, and after every choice a yield and the test.
EsitoRiduzione RiduciAccurato(const TabellaColonne &aCondizionate, std::int64_t nCondizionate,
                              int k, int q, TabellaColonne &aRidotte, ProgressoMotore &progresso,
                              const OpzioniAccurato &opzioni = {});

// The input check both engines make before anything else: k 1..10 within the table's
// positions, rows 1..nCondizionate stored, numbers 0..90. Empty when the input holds.
std::string VerificaIngressoRiduzione(const TabellaColonne &aCondizionate,
                                      std::int64_t nCondizionate, int k);
