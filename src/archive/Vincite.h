#pragma once
// The running tally of the stored checks: the one record of the archive's table Vincite.
#include "common/Valuta.h"

#include <cstdint>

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
