#include "SviluppoCondizionato.h"

#include "common/TestiPannelli.h"
#include "common/TestoNumeri.h"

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
    if (nCondizionate > 0) {
        c.scriviPannello3 = true;
        c.pannello3 = TestiSviluppo::PannelloCosto(curCostoColonna * nCondizionate);
    }
    return c;
}
