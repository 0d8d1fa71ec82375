// The slip layout file (cooxy.txt) over any bytes: the four box texts it gives, and the same
// texts saved and read again, as the print settings window does.
#include "Verifica.h"
#include "printing/ImpostazioniSchedina.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);
    const auto testi = ImpostazioniSchedina::Leggi(testo);
    VERIFICA(testi.size() <= 4);
    std::array<std::string, 4> caselle;
    for (std::size_t i = 0; i < testi.size(); ++i)
        caselle[i] = testi[i];
    const std::string salvato = ImpostazioniSchedina::Scrivi(caselle);
    const auto riletti = ImpostazioniSchedina::Leggi(salvato);
    VERIFICA(riletti.size() == 4);
    VERIFICA(ImpostazioniSchedina::Scrivi({riletti[0], riletti[1], riletti[2], riletti[3]}) ==
             salvato);
    // The bytes as a typed box text.
    (void)ImpostazioniSchedina::TestoValore(ImpostazioniSchedina::ValoreDaSalvare(testo));
    return 0;
}
