/*
 * Turns the state of the system in memory into the sentences of its information panel: its kind,
 * plain or reduced and to which class, and a ratio of two counts.
 */
#include "InformazioniSistema.h"

#include "common/TestoNumeri.h"

#include <array>
#include <cmath>

std::string TestoTipoSistema(std::int64_t righeGriglia, int nGaranzia, int opzione,
                             bool bGaranzia100) {
    if (righeGriglia == 0 || nGaranzia == 0)
        return std::string("Condizionato senza nessuna riduzione.") +
               (righeGriglia > 0 ? " Attualmente le giocate del sistema sono in lista."
                                 : " Attualmente le giocate non sono in lista.");
    static constexpr std::array<const char *, 4> Classi{"cinquina", "quaterna", "terno", "ambo"};
    // An option outside 1..4 falls back to element 0, so opzione 7 reads as cinquina.
    const int i = opzione >= 1 && opzione <= 4 ? opzione - 1 : 0;
    return std::string("Ridotto a garanzia ") + Classi[static_cast<std::size_t>(i)] +
           (bGaranzia100 ? "." : " non al 100%.");
}

std::string TestoRapporto(double dividendo, double divisore) {
    return "1:" + TestoConSegno(std::floor(dividendo / divisore));
}
