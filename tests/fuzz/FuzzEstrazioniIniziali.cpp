// The shipped draws over any bytes: all or nothing, and what is read obeys the file's rules.
#include "Verifica.h"
#include "archive/EstrazioniIniziali.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);
    const EstrazioniIniziali r = LeggiEstrazioniIniziali(testo);
    VERIFICA(r.estrazioni.empty() != r.errore.empty());
    for (std::size_t i = 0; i < r.estrazioni.size(); ++i) {
        const Estrazione &e = r.estrazioni[i];
        VERIFICA(e.id == static_cast<std::int32_t>(i + 1));
        VERIFICA(e.data.ok());
        if (i > 0) VERIFICA(r.estrazioni[i - 1].data < e.data);
    }
    return 0;
}
