/*
 * Computes, for each of the 11 wheels, how often each number 1..90 came out or how many draws have
 * passed since it last did, over a range of draws that Intervallo picks, and then ranks the
 * numbers by that value. CalcolaStatisticheNumeri runs FrequenzeRuota or RitardiRuota for each
 * wheel into that wheel's valori row and passes the row to Classifica. Both read a wheel's five
 * fields straight from the draw's stored numbers, starting at the offset CasellaEstrazione gives.
 * RitardoMassimo walks the whole archive for one number, and the text helpers format grid cells
 * and the detail lines.
 */
#include "StatisticheNumeri.h"

#include "common/TestoNumeri.h"
#include "common/Valuta.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

bool NumeroValido(int x) {
    return x >= 1 && x <= 90;
}

// The five fields of wheel `ruota` in the draw, as stored.
const std::uint8_t *CampiRuota(const Estrazione &e, int ruota) {
    return e.numeri.data() + CasellaEstrazione(ruota - 1, 1);
}

} // namespace

IntervalloEstrazioni Intervallo(std::size_t C, bool ultime, long long N) {
    // N is kept within 0..C before the unsigned cast, so a negative N never wraps. For example, C
    // = 10 and N = 3 with ultime give prima 8 and quante 3 (positions 8..10), while N = 20 gives
    // prima 1 and quante 10.
    const auto n = N <= 0
                       ? std::size_t{0}
                       : std::min(C, static_cast<std::size_t>(static_cast<unsigned long long>(N)));
    // With n = 0 and ultime, prima is C + 1, but quante 0 keeps every loop over the range empty.
    return {ultime ? C - n + 1 : 1, n};
}

long long ConteggioEstrazioni(double valore) {
    // The clamp keeps the rounded value inside the long long range (about 9.22e18) before the
    // cast, and NaN is caught first because clamp cannot order it.
    constexpr double limite = 9.0e18;
    if (std::isnan(valore)) return 0;
    return static_cast<long long>(ArrotondaPari(std::clamp(valore, -limite, limite)));
}

void FrequenzeRuota(std::span<const Estrazione> estrazioni, int ruota, bool ultime, long long N,
                    std::array<int, 91> &valori) {
    valori.fill(0);
    // A wheel outside 1..11 leaves every value at 0.
    if (ruota < 1 || ruota > 11) return;
    const IntervalloEstrazioni r = Intervallo(estrazioni.size(), ultime, N);
    // Positions are 1-based, hence the p - 1 index into the span.
    for (std::size_t p = r.prima; p < r.prima + r.quante; ++p) {
        const std::uint8_t *campi = CampiRuota(estrazioni[p - 1], ruota);
        // Fields outside 1..90 are skipped, so element 0 is never counted.
        for (int k = 0; k < 5; ++k)
            if (NumeroValido(campi[k])) ++valori[campi[k]];
    }
}

void RitardiRuota(std::span<const Estrazione> estrazioni, int ruota, bool ultime, long long N,
                  std::array<int, 91> &valori) {
    valori.fill(0);
    if (ruota < 1 || ruota > 11) return;
    const IntervalloEstrazioni r = Intervallo(estrazioni.size(), ultime, N);
    // One walk back from the range's last draw: a number's delay is the count of draws passed
    // before the first one holding it. The walk ends once every number has been met.
    std::bitset<91> visto;
    std::size_t mancanti = 90;
    std::size_t passate = 0;
    for (; passate < r.quante && mancanti > 0; ++passate) {
        // Positions are 1-based, so passate = 0 reads position prima + quante - 1, the range's
        // last draw; with prima 8 and quante 3 that is index 9, position 10.
        const std::uint8_t *campi = CampiRuota(estrazioni[r.prima + r.quante - 2 - passate], ruota);
        for (int k = 0; k < 5; ++k) {
            const int x = campi[k];
            if (NumeroValido(x) && !visto[static_cast<std::size_t>(x)]) {
                visto[static_cast<std::size_t>(x)] = true;
                valori[static_cast<std::size_t>(x)] = static_cast<int>(passate);
                --mancanti;
            }
        }
    }
    // A number never met in the range gets the range length. With quante 0 the walk does not run
    // and every value is 0.
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) valori[n] = static_cast<int>(r.quante);
}

std::array<std::uint8_t, 90> Classifica(const std::array<int, 91> &valori) {
    std::array<std::uint8_t, 90> numeri{};
    for (int i = 0; i < 90; ++i)
        numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    // The list starts in ascending order and the sort is stable, so numbers with equal values stay
    // in ascending order.
    std::stable_sort(numeri.begin(), numeri.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return valori[a] > valori[b]; });
    return numeri;
}

StatisticheNumeri CalcolaStatisticheNumeri(std::span<const Estrazione> estrazioni,
                                           MisuraNumeri misura, bool ultime, long long N) {
    StatisticheNumeri s;
    // Only wheels 1..11 are filled; row 0 of valori and classifica stays zero.
    for (int w = 1; w <= 11; ++w) {
        auto &v = s.valori[static_cast<std::size_t>(w)];
        if (misura == MisuraNumeri::Frequenza)
            FrequenzeRuota(estrazioni, w, ultime, N, v);
        else
            RitardiRuota(estrazioni, w, ultime, N, v);
        s.classifica[static_cast<std::size_t>(w)] = Classifica(v);
    }
    return s;
}

std::string TestoCellaNumero(int numero, int valore, MisuraNumeri misura, bool vediValori) {
    if (!vediValori) return std::to_string(numero);
    return TestoConSegno(numero) + (misura == MisuraNumeri::Frequenza ? " F.= " : " R.= ") +
           TestoConSegno(valore);
}

int NumeroDaCella(std::string_view cella) {
    // Only the first three characters are read. ConteggioEstrazioni then rounds the leading
    // number, halves to even, and maps NaN to 0.
    return static_cast<int>(ConteggioEstrazioni(NumeroIniziale(cella.substr(0, 3))));
}

RitardoNumero RitardoMassimo(std::span<const Estrazione> estrazioni, int ruota, int numero) {
    RitardoNumero r;
    if (ruota < 1 || ruota > 11) return r;
    // Each draw without the number extends the open run. A draw holding it closes the run into
    // massimo and restarts it. For example, absent, absent, present, absent gives massimo 2 and
    // attuale 1. A number outside 1..90 is never found, so attuale ends at the archive size and
    // massimo at 0.
    for (const Estrazione &e : estrazioni) {
        const std::uint8_t *campi = CampiRuota(e, ruota);
        if (NumeroValido(numero) && std::find(campi, campi + 5, numero) != campi + 5) {
            r.massimo = std::max(r.massimo, r.attuale);
            r.attuale = 0;
        } else {
            ++r.attuale;
        }
    }
    return r;
}

std::string TestoRitardoMassimo(int numero, std::string_view ruota, const RitardoNumero &r) {
    return "Numero " + TestoConSegno(numero) + " a " + std::string(ruota) + ":\n" +
           "Ritardo massimo: " + TestoConSegno(static_cast<double>(r.massimo)) + "\n" +
           "Ritardo attuale: " + TestoConSegno(static_cast<double>(r.attuale));
}
