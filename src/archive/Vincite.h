#pragma once
// The running tally of the stored checks: the one record of the archive's table Vincite.
#include "common/Valuta.h"

#include <array>
#include <cstddef>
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

// The fields of the tally in their order, and what each counts, as a message names it.
inline constexpr int CampiVincite = 7;
inline constexpr const char *NomiCampiVincite[CampiVincite] = {
    "delle cinquine", "delle quaterne", "dei terni",  "degli ambi",
    "degli estratti", "delle vincite",  "delle spese"};

// The fields in that order, amounts in 1/10,000 euro.
constexpr std::array<std::int64_t, CampiVincite> ValoriCampi(const Vincite &v) {
    return {v.cinquine,
            v.quaterne,
            v.terni,
            v.ambi,
            v.estratti,
            v.sommavinta.decimillesimi,
            v.sommaspesa.decimillesimi};
}

// The first field (0 cinquine .. 4 estratti, 5 sommavinta, 6 sommaspesa) that adding a check's
// outcome to the tally would take out of range, or that is out of range in either already;
// nothing when every sum holds.
constexpr std::optional<int> CampoOltreIlMassimo(const Vincite &totale, const Vincite &esito) {
    const auto a = ValoriCampi(totale), b = ValoriCampi(esito);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!ValoreVinciteValido(a[i]) || !ValoreVinciteValido(b[i]) ||
            !ValoreVinciteValido(a[i] + b[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

// The tally once a check's outcome is added; nothing when a field of either, or of the sum,
// is out of range.
constexpr std::optional<Vincite> SommaVincite(const Vincite &totale, const Vincite &esito) {
    if (CampoOltreIlMassimo(totale, esito)) return std::nullopt;
    return Vincite{totale.cinquine + esito.cinquine,    totale.quaterne + esito.quaterne,
                   totale.terni + esito.terni,          totale.ambi + esito.ambi,
                   totale.estratti + esito.estratti,    totale.sommavinta + esito.sommavinta,
                   totale.sommaspesa + esito.sommaspesa};
}
