/*
 * Prepares the shared inputs of the fast reductions: the renumbering of the numbers in use, the
 * table of position choices for q-subsets, and the input check that rejects bad sizes or numbers.
 */
#include "MaschereColonne.h"

#include "RiduzioneGaranzia.h"
#include "common/Combinazioni.h"

Universo::Universo(const TabellaColonne &t, std::int64_t N, int k) {
    std::array<bool, 91> presente{};
    // Only the first k positions of rows 1..N count.
    for (std::int64_t r = 1; r <= N; ++r) {
        const std::uint8_t *c = t.Riga(r).data();
        for (int p = 0; p < k; ++p)
            presente[c[p]] = true;
    }
    // Ranks are assigned in ascending order. For columns that use only 3, 7 and 90, those numbers
    // get indices 0, 1 and 2, and U = 3.
    for (int x = 0; x <= 90; ++x)
        if (presente[static_cast<std::size_t>(x)])
            indice[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(U++);
}

SceltePosizioni::SceltePosizioni(int q) : q_(q) {
    // When q is outside 1..10 every table stays empty, so Conteggio is 0 for any m.
    if (q < 1 || q > 10) return;
    for (int m = q; m <= 10; ++m) {
        // Positions 1..m in lexicographic order, stored from 0.
        std::array<std::uint8_t, 10> p{};
        for (int j = 0; j < q; ++j)
            p[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j + 1);
        auto &v = scelte_[static_cast<std::size_t>(m)];
        // For q = 2 and m = 3 the stored choices are (0,1), (0,2), (1,2). When m is below q the
        // loop does not start.
        do
            for (int j = 0; j < q; ++j)
                v.push_back(static_cast<std::uint8_t>(p[static_cast<std::size_t>(j)] - 1));
        while (AvanzaCombinazione(p.data(), q, m, q - 1));
    }
}

std::string VerificaIngressoRiduzione(const TabellaColonne &aCondizionate,
                                      std::int64_t nCondizionate, int k) {
    // k and the row count are checked before any row is read, so Riga is called only within the
    // table.
    if (k < 1 || k > 10 || k > aCondizionate.Posizioni() || nCondizionate < 1 ||
        nCondizionate > aCondizionate.Righe())
        return TestiRiduzione::FuoriIntervallo;
    for (std::int64_t r = 1; r <= nCondizionate; ++r) {
        const std::uint8_t *c = aCondizionate.Riga(r).data();
        for (int p = 0; p < k; ++p)
            if (c[p] > 90) return TestiRiduzione::FuoriIntervallo;
    }
    return {};
}
