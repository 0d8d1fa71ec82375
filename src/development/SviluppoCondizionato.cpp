/*
 * Builds the texts that close a development: the count of developed columns, the system's cost as
 * the column cost times that count, and the out-of-memory message when the table filled or the
 * filter failed.
 */
#include "SviluppoCondizionato.h"

#include "common/TabellaColonne.h"
#include "common/TestiPannelli.h"
#include "common/TestoNumeri.h"
#include "development/ImpostazioniGioco.h"

#include <limits>

// A column costs at most what the play settings make (opening a system refuses more): the
// cost of a full table of columns is held.
static_assert(ImpostazioniGioco::CostoColonnaMassimo.decimillesimi <=
              std::numeric_limits<std::int64_t>::max() / TabellaColonne::CapacitaSviluppo);

namespace TestiSviluppo {
std::string PannelloCondizionate(std::int64_t n) {
    return std::string(TestiPannelli::Condizionate) + std::to_string(n);
}

std::string PannelloCosto(Valuta costo) {
    return std::string(TestiPannelli::CostoSistema) + TestoSemplice(costo);
}

std::string MemoriaEsaurita(std::int64_t n) {
    return "Impossibile elaborare oltre  " + std::to_string(n) +
           " di colonne, attivare le condizioni!";
}
} // namespace TestiSviluppo

ChiusuraSviluppo ChiudiSviluppo(FineSviluppo fine, std::int64_t nCondizionate,
                                Valuta curCostoColonna) {
    ChiusuraSviluppo c;
    if (fine == FineSviluppo::TabellaPiena || fine == FineSviluppo::Errore) {
        c.mostraMessaggio = true;
        c.messaggio = TestiSviluppo::MemoriaEsaurita(nCondizionate);
    }
    c.pannello1 = TestiSviluppo::PannelloCondizionate(nCondizionate);
    // With no columns kept, panel 3 is left as it was.
    if (nCondizionate > 0) {
        c.scriviPannello3 = true;
        // A column cost of 1,50 with 4 kept columns gives a system cost of 6. The static_assert
        // above bounds this product for a full table.
        c.pannello3 = TestiSviluppo::PannelloCosto(curCostoColonna * nCondizionate);
    }
    return c;
}
