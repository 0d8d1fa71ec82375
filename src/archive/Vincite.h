#pragma once
// The running tally of the stored checks: the one record of the archive's table Vincite.
#include "common/Valuta.h"

#include <cstdint>
#include <optional>

struct Vincite {
    std::int64_t cinquine = 0;
    std::int64_t quaterne = 0;
    std::int64_t terni = 0;
    std::int64_t ambi = 0;
    std::int64_t estratti = 0;
    Valuta sommavinta;
    Valuta sommaspesa;
    friend bool operator==(const Vincite &, const Vincite &) = default;
};

// What a field of the tally may hold, counts and amounts (in 1/10,000 euro) alike: from 0, as
// the tally starts at zero and only grows, to MassimoVincite. That is far beyond any real
// play and low enough that no sum of two fields, nor the balance, can overflow. A stored
// value outside the range is a damaged archive, never something to compute with.
inline constexpr std::int64_t MassimoVincite = 999'999'999'999'999;
constexpr bool ValoreVinciteValido(std::int64_t v) {
    return v >= 0 && v <= MassimoVincite;
}

// The tally once a check's outcome is added; nothing when a field of either, or of the sum,
// is out of range.
constexpr std::optional<Vincite> SommaVincite(const Vincite &totale, const Vincite &esito) {
    bool valida = true;
    const auto somma = [&valida](std::int64_t a, std::int64_t b) {
        valida = valida && ValoreVinciteValido(a) && ValoreVinciteValido(b) &&
                 ValoreVinciteValido(a + b);
        return valida ? a + b : 0;
    };
    const Vincite s{somma(totale.cinquine, esito.cinquine),
                    somma(totale.quaterne, esito.quaterne),
                    somma(totale.terni, esito.terni),
                    somma(totale.ambi, esito.ambi),
                    somma(totale.estratti, esito.estratti),
                    Valuta::DaDecimillesimi(
                        somma(totale.sommavinta.decimillesimi, esito.sommavinta.decimillesimi)),
                    Valuta::DaDecimillesimi(
                        somma(totale.sommaspesa.decimillesimi, esito.sommaspesa.decimillesimi))};
    if (!valida) return std::nullopt;
    return s;
}
