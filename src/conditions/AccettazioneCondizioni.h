#pragma once
// "Accetta" of the condition sheets: the window's controls become the accepted conditions the
// filter applies. The simple sheets, the active flags and the tolerance are copied with their
// encodings; "Punti su colonne" takes its draw rows from the archive and "Rit/Frq" its delays
// and frequencies, each only while its sheet is active. The list tables and the fixed numbers
// belong to their own editors and are not touched.
//
// Draws are taken by their position in id order, never by id arithmetic: after a deleted draw
// the ids have gaps, and the latest N draws are still the last N positions.
#include "CondizioniAccettate.h"
#include "StatoSchede.h"
#include "archive/Estrazione.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// Where the acceptance reads the draws. Any failure is thrown.
class FonteEstrazioni {
  public:
    virtual ~FonteEstrazioni() = default;
    virtual std::int64_t NumeroEstrazioni() = 0;
    // The latest `quante` draws, oldest first (all of them when the archive holds fewer).
    virtual std::vector<Estrazione> UltimeEstrazioni(std::int64_t quante) = 0;
};

// A box value or a draw the acceptance cannot use; what() is the description for the user.
class ErroreAccettazione : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class EsitoAccettazione {
    // Everything written; the window hides.
    Accettata,
    // "Punti su colonne" is active and no wheel is chosen: the box corrections and the simple
    // sheets are written, nothing else, and the window stays open without a message.
    SenzaRuota,
    // The delays or frequencies of "Rit/Frq" could not be computed from the archive: nothing
    // is written, the window stays open and the caller shows TestoErroreRitardiFrequenze.
    ErroreStatistiche,
};

// Runs the acceptance on the window state, the chosen wheel (1..10 Bari..Venezia,
// 11 Nazionale, 12 "Tutte le ruote", 0 none) and the archive. Writes the accepted
// conditions, the workspace's delays and frequencies (while "Rit/Frq" is active) and the
// boxes it corrects. Throws ErroreAccettazione, or what the archive throws, with the state,
// the conditions and the statistics left exactly as they were.
EsitoAccettazione AccettaCondizioni(StatoSchede &stato, int ruota, FonteEstrazioni &archivio,
                                    CondizioniAccettate &condizioni, std::array<int, 91> &aRitardi,
                                    std::array<int, 91> &aFrequenze);

// The window of the delays: the latest 501 draws.
constexpr int FinestraRitardi = 500;
