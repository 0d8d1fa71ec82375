// The slip layout file (cooxy.txt) over any bytes: the four box texts it gives, and the
// values of the same texts saved and read again, as the print settings window does.
#include "Verifica.h"
#include "common/TestoNumeri.h"
#include "printing/ImpostazioniSchedina.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);
    const auto testi = ImpostazioniSchedina::Leggi(testo);
    VERIFICA(testi.size() <= 4);
    // Each box's value as the print run reads it; an empty box reads 0.
    const auto valori = [](const auto &caselle) {
        std::array<double, 4> v{};
        for (std::size_t i = 0; i < caselle.size() && i < v.size(); ++i)
            v[i] = NumeroIniziale(caselle[i]);
        return v;
    };
    const std::string salvato = ImpostazioniSchedina::Scrivi(valori(testi));
    const auto riletti = ImpostazioniSchedina::Leggi(salvato);
    VERIFICA(riletti.size() == 4);
    VERIFICA(ImpostazioniSchedina::Scrivi(valori(riletti)) == salvato);
    // The bytes as a typed box text.
    (void)ImpostazioniSchedina::TestoValore(ImpostazioniSchedina::ValorePerPasso(testo));
    return 0;
}
