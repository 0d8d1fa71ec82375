/*
 * Checks and formats a single draw. ErroreEstrazione validates the date and every wheel's range,
 * and uses HaNazionale to treat the Nazionale as all or nothing. NumeroRipetuto finds a repeat
 * within one wheel using a 128-bit set. DataIso and LeggiDataIso convert dates to and from the
 * fixed ten-character yyyy-mm-dd form, and the reader accepts only that exact shape.
 */
#include "Estrazione.h"

#include "common/Ruote.h"

#include <cstdio>

// A single nonzero Nazionale box is enough to count as having the wheel, so a draw with only
// Nazionale3 set is then held to all five in ErroreEstrazione.
bool Estrazione::HaNazionale() const {
    for (int p = 1; p <= 5; ++p)
        if (Numero(11, p) != 0) return true;
    return false;
}

std::string ErroreEstrazione(const Estrazione &e) {
    if (!e.data.ok()) return "La data dell'estrazione non è valida.";
    const bool nazionale = e.HaNazionale();
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int n = e.Numero(w, p);
            if (w == 11 && !nazionale) continue;
            if (n < 1 || n > 90)
                return "Il valore " + std::to_string(n) + " del campo " +
                       std::string(NomiRuote[static_cast<std::size_t>(w)]) + std::to_string(p) +
                       " non è ammesso: il numero deve essere da 1 a 90.";
        }
    return {};
}

std::string NumeroRipetuto(const Estrazione &e, int ruota) {
    std::uint64_t visti[2] = {0, 0};
    for (int p = 1; p <= 5; ++p) {
        const std::uint8_t n = e.Numero(ruota, p);
        if (n == 0) continue;
        // Numbers 1..90 fall in word 0 (0..63) or word 1 (64..127); for example 70 goes to word 1,
        // bit 6.
        std::uint64_t &parola = visti[n / 64];
        const std::uint64_t bit = std::uint64_t{1} << (n % 64);
        if (parola & bit)
            return "il numero " + std::to_string(n) + " è ripetuto su " +
                   std::string(NomiRuote[static_cast<std::size_t>(ruota)]);
        parola |= bit;
    }
    return {};
}

std::string DataIso(std::chrono::year_month_day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

bool LeggiDataIso(std::string_view t, std::chrono::year_month_day &d) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    int v[3] = {0, 0, 0};
    const std::size_t inizio[3] = {0, 5, 8}, lunghezza[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k)
        for (std::size_t i = inizio[k]; i < inizio[k] + lunghezza[k]; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            v[k] = v[k] * 10 + (t[i] - '0');
        }
    const std::chrono::year_month_day letta{std::chrono::year(v[0]),
                                            std::chrono::month(static_cast<unsigned>(v[1])),
                                            std::chrono::day(static_cast<unsigned>(v[2]))};
    // A text of the right shape but an impossible date, such as 2026-02-30, fails here and leaves
    // d untouched.
    if (!letta.ok()) return false;
    d = letta;
    return true;
}
