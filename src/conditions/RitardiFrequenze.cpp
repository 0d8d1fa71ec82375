#include "RitardiFrequenze.h"

#include "common/Ruote.h"

namespace {

// Runs passo(number) over the wheel's five numbers of every window draw, wheel after wheel.
template <typename Passo, typename InizioEstrazione>
bool PercorriFinestra(std::span<const Estrazione> estrazioni, int ruota, int N,
                      InizioEstrazione &&inizioEstrazione, Passo &&passo) {
    if (ruota < 1 || ruota > TutteLeRuote) return true;
    if (N < 0) return false;
    const auto R = static_cast<long long>(estrazioni.size());
    if (R < static_cast<long long>(N) + 1) return false;
    const int prima = ruota == TutteLeRuote ? 1 : ruota;
    const int ultima = ruota == TutteLeRuote ? 10 : ruota; // never the Nazionale here
    for (int w = prima; w <= ultima; ++w)
        for (long long i = R - N - 1; i < R; ++i) {
            const Estrazione &e = estrazioni[static_cast<std::size_t>(i)];
            inizioEstrazione();
            for (int p = 1; p <= 5; ++p) {
                const int x = e.Numero(w, p);
                if (x < 1 || x > 90) return false;
                passo(x);
            }
        }
    return true;
}

} // namespace

bool CalcolaFrequenze(std::span<const Estrazione> estrazioni, int ruota, int N,
                      std::array<int, 91> &aFrequenze) {
    aFrequenze.fill(0);
    return PercorriFinestra(
        estrazioni, ruota, N, [] {}, [&](int x) { ++aFrequenze[static_cast<std::size_t>(x)]; });
}

bool CalcolaRitardi(std::span<const Estrazione> estrazioni, int ruota, int N,
                    std::array<int, 91> &aRitardi) {
    aRitardi.fill(0);
    return PercorriFinestra(
        estrazioni, ruota, N,
        [&] {
            for (int n = 1; n <= 90; ++n)
                ++aRitardi[static_cast<std::size_t>(n)];
        },
        [&](int x) { aRitardi[static_cast<std::size_t>(x)] = 0; });
}
