#pragma once
// The real archive of the project's data/estrazioni.csv in memory, for the tests that compare
// the analysis' fast paths with the plain ones on thousands of real draws.
#include "archive/ArchivioInMemoria.h"
#include "archive/EstrazioniIniziali.h"

#include <fstream>
#include <optional>
#include <sstream>

// Nothing when the file cannot be read (the caller fails).
inline std::optional<ArchivioInMemoria> ArchivioReale() {
    std::ifstream f(BRENNAR_DATI_PROGETTO "/estrazioni.csv", std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream testo;
    testo << f.rdbuf();
    const EstrazioniIniziali lette = LeggiEstrazioniIniziali(testo.str());
    if (!lette.errore.empty()) return std::nullopt;
    return ArchivioInMemoria::DaEstrazioni(lette.estrazioni);
}
