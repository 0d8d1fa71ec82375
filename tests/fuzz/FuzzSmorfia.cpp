// The dream book's plain layer over any bytes: the source reader and the tables built from
// it, and the lookup rules applied to the bytes as a typed text.
#include "Verifica.h"
#include "statistics/RegoleSmorfia.h"
#include "statistics/SorgenteSmorfia.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);

    SorgenteSmorfia sorgente;
    std::string errore;
    if (LeggiSorgenteSmorfia(testo, sorgente, errore)) {
        VERIFICA(sorgente.significati.size() == 90);
        for (const TabelleIniziale &t : TabelleSmorfia(sorgente)) {
            VERIFICA(t.iniziale.size() == 1 && t.iniziale[0] >= 'a' && t.iniziale[0] <= 'z');
            std::vector<RigaOggetto> righe;
            for (const auto &o : t.oggetti)
                righe.push_back({o.puntatore, o.fineBlocco});
            for (const auto &s : t.soggetti) {
                const Blocco b = BloccoOggetti(righe, s.puntatorePrimaVoce);
                VERIFICA(b.inizio <= b.fine && b.fine <= righe.size());
                VERIFICA(s.puntatorePrimaVoce == 0 || b.fine - b.inizio >= 2);
            }
        }
    } else {
        VERIFICA(!errore.empty());
    }

    // The same bytes as a typed subject or object.
    const std::string chiave = ChiaveSmorfia(testo);
    VERIFICA(ChiaveSmorfia(chiave) == chiave);
    const std::string iniziale = InizialeSmorfia(testo);
    VERIFICA(iniziale.empty() == testo.empty());
    (void)TabellaSoggetti(iniziale);
    (void)TabellaOggetti(iniziale);
    if (const auto prefisso = PrefissoApostrofo(testo)) {
        VERIFICA(prefisso->find('\'') == std::string::npos);
        // No wildcard of the user's survives unescaped: every '%' or '_' but the final '%'
        // follows a backslash that is itself not escaped.
        const std::string modello = ModelloIniziaCon(*prefisso);
        VERIFICA(!modello.empty() && modello.back() == '%');
        for (std::size_t i = 0; i + 1 < modello.size(); ++i) {
            const char c = modello[i];
            if (c == '\\') {
                VERIFICA(i + 2 < modello.size());
                ++i;
            } else {
                VERIFICA(c != '%' && c != '_');
            }
        }
    }

    // Object rows from the bytes: pointer and flag from each pair.
    std::vector<RigaOggetto> righe;
    for (std::size_t i = 0; i + 1 < quanti && righe.size() < 64; i += 2)
        righe.push_back({dati[i] % 16, (dati[i + 1] & 1) != 0});
    for (std::int64_t p = 0; p < 16; ++p) {
        const Blocco b = BloccoOggetti(righe, p);
        VERIFICA(b.inizio <= b.fine && b.fine <= righe.size());
    }
    return 0;
}
