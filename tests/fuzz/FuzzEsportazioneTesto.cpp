// The yearly text export over any bytes, for a year with and one without the Nazionale.
#include "Verifica.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/EsportazioneTesto.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    // The first byte is spent as option bits, so an empty input leaves nothing to test; the rest
    // is the export text.
    if (quanti == 0) return 0;
    const std::uint8_t scelta = dati[0];
    const std::string_view testo(reinterpret_cast<const char *>(dati + 1), quanti - 1);
    const auto righe = RigheEsportazione(testo);
    const int contate = ContaRigheEsportazione(righe);
    // The counted rows are never negative and never more than the rows split off.
    VERIFICA(contate >= 0 && static_cast<std::size_t>(contate) <= righe.size());
    const int anno = (scelta & 1) ? 2004 : 2025;
    const std::string_view banner = (scelta & 2) ? std::string_view("Estrazioni del lotto") : "";
    try {
        // Bit 4 passes 7 rather than 0 as the last argument; every draw accepted must carry a
        // valid calendar date.
        const auto lette = LeggiEsportazione(righe, banner, anno, (scelta & 4) ? 7 : 0);
        for (const Estrazione &e : lette)
            VERIFICA(e.data.ok());
    } catch (const ErroreAggiornamento &e) {
        VERIFICA(*e.what() != '\0');
    }
    for (std::size_t i = 0; i < righe.size() && i < 4; ++i) {
        // In the first four rows, each token, with spaces reduced, that parses as a date must give
        // a valid one.
        std::chrono::year_month_day d;
        for (const auto &t : DividiInToken(RiduciSpazi(righe[i])))
            if (LeggiDataEsportazione(t, d)) VERIFICA(d.ok());
    }
    return 0;
}
