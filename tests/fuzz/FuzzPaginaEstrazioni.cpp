// The yearly draw page over any markup: gumbo's tree read by the draw reader, with the
// stored dates answered from the input so both the "already stored" stop and a full read
// are reached.
#include "Verifica.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/qt/PaginaHtml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    if (quanti == 0) return 0;
    // The first byte picks which dates count as stored and where the staging ids start.
    const std::uint8_t scelta = dati[0];
    const std::string_view html(reinterpret_cast<const char *>(dati + 1), quanti - 1);
    const PaginaHtml pagina(html);
    const std::int32_t ultimoId = (scelta & 0x80) ? IdMassimoEstrazione - 3 : scelta;
    try {
        const auto lette =
            LeggiPaginaEstrazioni(pagina, ultimoId, [scelta](std::chrono::year_month_day d) {
                return (scelta & 1) && static_cast<unsigned>(d.day()) % 7 == scelta % 7;
            });
        std::int32_t precedente = ultimoId;
        for (const Estrazione &e : lette) {
            VERIFICA(e.id > precedente && e.id <= IdMassimoEstrazione);
            VERIFICA(e.data.ok());
            precedente = e.id;
        }
    } catch (const ErroreAggiornamento &e) {
        VERIFICA(*e.what() != '\0');
    }
    return 0;
}
