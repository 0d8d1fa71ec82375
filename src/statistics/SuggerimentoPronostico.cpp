/*
 * Picks the numbers of a suggested forecast on a TabelloneProvvisorio, a scratch board that
 * records each number once in the order chosen. It also parses the count and percentage boxes and
 * splits the count into two group sizes. SelezionaPronostico dispatches on the mode:
 * SceltaStatistica reads the ranked grid using the sizes from CalcolaQuote, SceltaCasuale draws
 * through NumeroCasuale, and SceltaIntervallo filters the frequencies RicontaFrequenze fills. A
 * failed statistical choice returns empty instead of the partial board.
 */
#include "SuggerimentoPronostico.h"

#include "StatisticheNumeri.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>

namespace {

// Floors x into a 16-bit group size; empty beyond it.
std::optional<int> Quota16(double x) {
    // The negated comparison also rejects NaN. The cast truncates, which is the floor here because
    // callers floor first; for example, 32767 passes and 32768 is empty.
    if (!(x >= -32768.0 && x < 32768.0)) return std::nullopt;
    return static_cast<int>(x);
}

class TabelloneProvvisorio {
  public:
    bool Scelto(int n) const { return scelti_[static_cast<std::size_t>(n)]; }
    // Duplicates are ignored, so Conteggio counts distinct numbers. n must be within 0..90 to
    // index the bitset.
    void Scegli(int n) {
        if (Scelto(n)) return;
        scelti_[static_cast<std::size_t>(n)] = true;
        ordine_.push_back(static_cast<std::uint8_t>(n));
    }
    int Conteggio() const { return static_cast<int>(ordine_.size()); }
    // The rvalue qualifier moves the order out, so the board is spent once its numbers are taken.
    std::vector<std::uint8_t> Numeri() && { return std::move(ordine_); }

  private:
    std::bitset<91> scelti_;
    std::vector<std::uint8_t> ordine_;
};

bool SceltaStatistica(const ParametriPronostico &p, const GrigliaNumeri &griglia,
                      TabelloneProvvisorio &t) {
    const auto quote = CalcolaQuote(p.conteggio, p.percentuale1, p.percentuale2);
    if (!quote || p.ruota < 0 || p.ruota > PosizioneTutteLeRuote) return false;
    if (p.ruota != PosizioneTutteLeRuote) {
        // Group 1 runs from row 90 upward (the ranking's bottom) and group 2 from row 1 downward.
        // If a size passes 89, it reaches header row 0 and fails.
        for (int i = 1; i <= quote->g1; ++i) {
            const auto n = griglia.Numero(91 - i, p.ruota);
            if (!n) return false;
            t.Scegli(*n);
        }
        for (int i = 1; i <= quote->g2; ++i) {
            const auto n = griglia.Numero(i, p.ruota);
            if (!n) return false;
            t.Scegli(*n);
        }
        return true;
    }
    // Round-robin over Bari..Venezia; a column whose numbers are all chosen runs into the
    // header row (or past the grid) and fails.
    auto gruppo = [&](int quanti, int rigaIniziale, int passo) {
        int colonna = 0;
        for (int i = 1; i <= quanti; ++i) {
            int riga = rigaIniziale;
            for (;;) {
                const auto n = griglia.Numero(riga, colonna);
                if (!n) return false;
                if (!t.Scelto(*n)) {
                    t.Scegli(*n);
                    break;
                }
                riga += passo;
            }
            colonna = (colonna + 1) % 10;
        }
        return true;
    };
    return gruppo(quote->g1, 90, -1) && gruppo(quote->g2, 1, 1);
}

void SceltaCasuale(int c, GeneratoreCasuale &g, TabelloneProvvisorio &t) {
    // The 90 cap ends the loop even when c exceeds the board.
    while (t.Conteggio() < c && t.Conteggio() < 90)
        t.Scegli(NumeroCasuale(g.Prossimo()));
}

void SceltaIntervallo(const ParametriPronostico &p, const std::array<int, 91> &frequenze,
                      TabelloneProvvisorio &t) {
    auto dentro = [&](int n) {
        const int f = frequenze[static_cast<std::size_t>(n)];
        return p.minimo <= f && f <= p.massimo;
    };
    // Low numbers go up from 1 and high ones down from 90, and the loop stops as soon as the count
    // is reached.
    for (int n = 1; n <= 45; ++n) {
        if (dentro(n)) t.Scegli(n);
        if (t.Conteggio() >= p.conteggio) return;
    }
    for (int n = 90; n >= 46; --n) {
        if (dentro(n)) t.Scegli(n);
        if (t.Conteggio() >= p.conteggio) return;
    }
}

// A box's text without the blanks and tabs around it.
std::string_view SenzaSpaziAttorno(std::string_view testo) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!testo.empty() && blank(testo.front()))
        testo.remove_prefix(1);
    while (!testo.empty() && blank(testo.back()))
        testo.remove_suffix(1);
    return testo;
}

} // namespace

std::optional<int> LeggiConteggio(std::string_view testo) {
    testo = SenzaSpaziAttorno(testo);
    if (testo.empty()) return std::nullopt;
    int c = 0;
    for (const char ch : testo) {
        if (ch < '0' || ch > '9') return std::nullopt;
        // Leading zeros are accepted ("007" reads 7).
        c = c * 10 + (ch - '0');
        if (c > ConteggioMassimo) return std::nullopt; // also keeps a long paste from overflowing
    }
    // "0" reaches here as a number and is refused.
    if (c < ConteggioMinimo) return std::nullopt;
    return c;
}

std::optional<double> LeggiPercentuale(std::string_view testo) {
    testo = SenzaSpaziAttorno(testo);
    bool cifre = false, punto = false;
    for (const char ch : testo) {
        if (ch >= '0' && ch <= '9')
            cifre = true;
        else if (ch == '.' && !punto)
            punto = true;
        else
            return std::nullopt;
    }
    // A lone point has no digits and is refused.
    if (!cifre) return std::nullopt;
    // Digits and one point only, so the reader takes the whole text.
    const double p = NumeroIniziale(testo);
    if (p < PercentualeMinima || p > PercentualeMassima) return std::nullopt;
    return p;
}

std::optional<Quote> CalcolaQuote(double c, double p1, double p2) {
    // With c = 20 at 50% and 50%, each group is 10 and nothing is left over.
    const auto g1 = Quota16(std::floor(c / 100 * p1));
    const auto g2 = Quota16(std::floor(c / 100 * p2));
    if (!g1 || !g2) return std::nullopt;
    Quote q{*g1, *g2};
    const double resto = c - (q.g1 + q.g2);
    // With c = 58 at 50% and 50%, each group is 28, the remainder is 2, and g1 becomes 30.
    if (resto > 0) {
        const auto g = Quota16(ArrotondaPari(resto + q.g1));
        if (!g) return std::nullopt;
        q.g1 = *g;
    }
    // However the shares floor and round, the two groups hold at most c numbers together.
    const int tetto = c > 0 ? static_cast<int>(std::min(std::floor(c), 32767.0)) : 0;
    q.g2 = std::clamp(q.g2, 0, tetto);
    q.g1 = std::clamp(q.g1, 0, tetto - q.g2);
    return q;
}

int NumeroCasuale(float r) {
    const float x = r * 90.0f;
    char testo[32];
    const auto scritto =
        std::to_chars(testo, testo + sizeof testo, x, std::chars_format::general, 7);
    double letto = 0;
    // The floor applies to the 7-digit text, not to the float. A product just below 13 prints "13"
    // and gives 14, and one just below 90 prints "89.99999" and gives 90.
    std::from_chars(testo, scritto.ptr, letto);
    return static_cast<int>(std::floor(letto)) + 1;
}

std::optional<std::vector<std::uint8_t>> SelezionaPronostico(const ParametriPronostico &p,
                                                             const GrigliaNumeri &griglia,
                                                             const std::array<int, 91> &aFrequenze,
                                                             GeneratoreCasuale &generatore) {
    TabelloneProvvisorio t;
    // A count of 0 or less succeeds with no numbers, not with an empty optional.
    if (p.conteggio <= 0) return std::move(t).Numeri();
    switch (p.modo) {
    case ModoPronostico::Statistico:
        if (!SceltaStatistica(p, griglia, t)) return std::nullopt;
        break;
    case ModoPronostico::Casuale:
        SceltaCasuale(p.conteggio, generatore, t);
        break;
    case ModoPronostico::Intervallo:
        SceltaIntervallo(p, aFrequenze, t);
        break;
    }
    return std::move(t).Numeri();
}

int RicontaFrequenze(std::span<const Estrazione> estrazioni, int posizione, bool ultime,
                     long long N, std::array<int, 91> &aFrequenze) {
    // The list position becomes the wheel number. Position 11 (all wheels) is wheel 12, which
    // FrequenzeRuota leaves at zero, so the result is 0.
    FrequenzeRuota(estrazioni, posizione + 1, ultime, N, aFrequenze);
    int m = 0;
    for (int n = 1; n <= 90; ++n)
        m = std::max(m, aFrequenze[static_cast<std::size_t>(n)]);
    return m;
}
