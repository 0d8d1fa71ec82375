/*
 * Counts the wins of the listed columns in the plainest form, so that the sliced check can be
 * compared with it. Each row is read as text into its distinct numbers. For each checked wheel,
 * every box is compared with every number, and C(h, s) is added for each chosen class, with one
 * text line per winning combination. The lines are then sorted by their text, ignoring case.
 */
#include "SpoglioSemplice.h"

#include "common/Ruote.h"

#include <algorithm>
#include <cctype>

EsitoSpoglioSemplice SpoglioSemplice(const RigheGriglia &righe, const DatiSpoglio &dati) {
    EsitoSpoglioSemplice esito;
    std::array<int, CaselleEstrazione> caselle{};
    for (std::size_t i = 0; i < caselle.size(); ++i)
        caselle[i] = NumeroGiocato(dati.caselle[i]);
    const int campi = CampiLetti(dati.k);
    std::string testo;
    for (std::int64_t z = 0; z < righe.Righe(); ++z) {
        righe.Testo(z, testo);
        // The column's numbers, each once.
        std::vector<int> numeri;
        for (int p = 1; p <= campi; ++p) {
            const int n = NumeroGiocato(CampoRiga(testo, p));
            // Duplicates within the column are dropped here, while the box loop below lets a
            // number typed twice in one wheel's boxes score twice.
            if (n != 0 && std::find(numeri.begin(), numeri.end(), n) == numeri.end())
                numeri.push_back(n);
        }
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (dati.ruota != w && !(dati.ruota == TutteLeRuote && w <= 10)) continue;
            int h = 0;
            for (int j = 0; j < 5; ++j)
                for (int n : numeri)
                    if (caselle[static_cast<std::size_t>(5 * (w - 1) + j)] == n) ++h;
            for (int s = 5; s >= 1; --s) {
                if (!dati.classi[static_cast<std::size_t>(s - 1)] || h < s) continue;
                const int quante = CombinazioniVincenti(h, s);
                esito.punti[static_cast<std::size_t>(s - 1)] += quante;
                // One line per combination: a column with three hits adds three identical ambo
                // lines.
                for (int q = 0; q < quante; ++q)
                    esito.linee.push_back(RigaVincente(s, w, z, testo));
            }
        }
    }
    // The sort is stable, so lines equal apart from case keep their row order. The unsigned char
    // cast keeps tolower defined for bytes above 127.
    std::stable_sort(esito.linee.begin(), esito.linee.end(),
                     [](const std::string &a, const std::string &b) {
                         return std::lexicographical_compare(
                             a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                                 return std::tolower(static_cast<unsigned char>(x)) <
                                        std::tolower(static_cast<unsigned char>(y));
                             });
                     });
    return esito;
}
