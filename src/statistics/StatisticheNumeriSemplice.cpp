/*
 * Computes the same StatisticheNumeri as CalcolaStatisticheNumeri with direct loops. Frequencies
 * count every field in the range. Each number's delay is counted on its own by stepping back from
 * the range's last draw until a draw holds it. Each column's ranking lists numbers value by value,
 * from the largest down to 0 and ascending within a value. Fields are read through
 * Estrazione::Numero.
 */
#include "StatisticheNumeriSemplice.h"

StatisticheNumeri CalcolaStatisticheNumeriSemplice(std::span<const Estrazione> estrazioni,
                                                   MisuraNumeri misura, bool ultime, long long N) {
    const long long C = static_cast<long long>(estrazioni.size());
    // N is clamped to 0..C, as Intervallo does, so both versions read the same range.
    N = N < 0 ? 0 : (N > C ? C : N);
    // Draw p (1..C) holds n on wheel w.
    auto contiene = [&](long long p, int w, int n) {
        for (int k = 1; k <= 5; ++k)
            if (estrazioni[static_cast<std::size_t>(p - 1)].Numero(w, k) == n) return true;
        return false;
    };
    StatisticheNumeri s;
    for (int w = 1; w <= 11; ++w) {
        auto &v = s.valori[static_cast<std::size_t>(w)];
        if (misura == MisuraNumeri::Frequenza) {
            const long long da = ultime ? C - N + 1 : 1;
            for (long long p = da; p < da + N; ++p)
                for (int k = 1; k <= 5; ++k) {
                    const int x = estrazioni[static_cast<std::size_t>(p - 1)].Numero(w, k);
                    if (x >= 1 && x <= 90) ++v[static_cast<std::size_t>(x)];
                }
        } else {
            // E is the range's last position. The inner loop steps back over at most N draws and
            // stops at the first one holding n, so a number absent from the range gets N.
            const long long E = ultime ? C : N;
            for (int n = 1; n <= 90; ++n)
                for (long long p = E; p > E - N && !contiene(p, w, n); --p)
                    ++v[static_cast<std::size_t>(n)];
        }
        int m = 0;
        for (int n = 1; n <= 90; ++n)
            if (v[static_cast<std::size_t>(n)] > m) m = v[static_cast<std::size_t>(n)];
        std::size_t r = 0;
        // Values are never negative, so running k down to 0 places all 90 numbers and r ends at
        // 90.
        for (int k = m; k >= 0; --k)
            for (int n = 1; n <= 90; ++n)
                if (v[static_cast<std::size_t>(n)] == k)
                    s.classifica[static_cast<std::size_t>(w)][r++] = static_cast<std::uint8_t>(n);
    }
    return s;
}
