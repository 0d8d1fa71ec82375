#include "MaschereColonne.h"

#include "RiduzioneGaranzia.h"

Universo::Universo(const TabellaColonne &t, std::int64_t N, int k) {
    std::array<bool, 91> presente{};
    for (std::int64_t r = 1; r <= N; ++r) {
        const std::uint8_t *c = t.Riga(r).data();
        for (int p = 0; p < k; ++p)
            presente[c[p]] = true;
    }
    for (int x = 0; x <= 90; ++x)
        if (presente[static_cast<std::size_t>(x)])
            indice[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(U++);
}

SceltePosizioni::SceltePosizioni(int q) : q_(q) {
    if (q < 1 || q > 10) return;
    for (int m = q; m <= 10; ++m) {
        std::array<std::uint8_t, 10> p{};
        for (int j = 0; j < q; ++j)
            p[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
        auto &v = scelte_[static_cast<std::size_t>(m)];
        for (;;) {
            v.insert(v.end(), p.begin(), p.begin() + q);
            int j = q - 1;
            while (j >= 0 && p[static_cast<std::size_t>(j)] == m - q + j)
                --j;
            if (j < 0) break;
            ++p[static_cast<std::size_t>(j)];
            for (int i = j + 1; i < q; ++i)
                p[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(p[static_cast<std::size_t>(i - 1)] + 1);
        }
    }
}

std::string VerificaIngressoRiduzione(const TabellaColonne &aCondizionate,
                                      std::int64_t nCondizionate, int k) {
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
