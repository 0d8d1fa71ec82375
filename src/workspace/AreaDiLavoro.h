#pragma once
// The workspace: the one record of process-wide state that the windows read and write.
// Engines receive it (or the members they need) as arguments; windows reach it via Area().
// The draws archive is held by ArchivioDb. The enumeration state (position indexes, examined
// count, current column) belongs to the running engine, so no window can disturb it.
#include "common/ListaNumeri.h"
#include "common/TabellaColonne.h"
#include "common/Valuta.h"
#include "conditions/CondizioniAccettate.h"

#include <array>
#include <cstdint>
#include <vector>

struct AreaDiLavoro {
    // The forecast: aPronostico(1..nPronostico), ascending. Readers use the count.
    int nPronostico = 0;
    ListaNumeri aPronostico;
    // Numbers per column (2..10 once a system exists; 0 before).
    int nNumeriColonna = 0;
    // Minimum distance between adjacent numbers of a column (0: no rule).
    int nDistanzaMinUnita = 0;

    // Developed columns, rows 1..nCondizionate (64-bit: counts can pass 2^31).
    std::int64_t nCondizionate = 0;
    TabellaColonne aCondizionate;
    // Reduced columns, rows 1..nRidotte.
    std::int64_t nRidotte = 0;
    TabellaColonne aRidotte;
    // Guarantee of the reduction (0: not reduced) and whether it reached 100%.
    int nGaranzia = 0;
    bool bGaranzia100 = false;

    Valuta curCostoColonna;
    double nIntegrali = 0;

    // Fixed numbers: an empty list means none. The filter reads elements 1..upper bound,
    // the integral enumerators elements 1..nFisse.
    ListaNumeri aFisse;
    int nFisse = 0;

    bool bSistemaSalvato = false;
    bool bSistemaNuovo = false;
    bool bPercentualiCalcolate = false;
    std::int64_t nEsitiValutati = 0;

    // Work members of single subsystems.
    int nNumeriCombinazione = 0;
    std::int64_t nContatore = 0;
    TabellaColonne aGiocate;
    TabellaColonne aEsiti;
    int nMinCinquine = 0, nMinQuaterne = 0, nMinTerni = 0, nMinAmbi = 0;
    // Win counters of the percentage run: [class 1 ambo .. 4 cinquina][kind 1..2].
    std::array<std::array<std::int64_t, 3>, 5> aContaVincite{};
    // Delay and frequency of each number 0..90: scratch rebuilt in full by each producer.
    std::array<int, 91> aRitardi{};
    std::array<int, 91> aFrequenze{};
    // The condition sheets as the filter applies them (with aFisse, aRitardi, aFrequenze).
    CondizioniAccettate Condizioni;
    // First and last draw of the range the archive analysis examines.
    int nEstrazioneDa = 0;
    int nEstrazioneA = 0;

    // Set while an engine runs: the main window's input is disabled meanwhile and timed
    // actions wait for it to clear.
    bool bMotoreInCorso = false;
};
