#pragma once
// The oracle of the conditioned development of fifteen numbers in columns of five: the
// literal filter over every combination, in the development's order.
#include "conditions/FiltroCondizioniSemplice.h"
#include "workspace/AreaDiLavoro.h"

#include <array>
#include <cstdint>
#include <vector>

inline std::vector<std::array<std::uint8_t, 5>> CinquineLetterali(const AreaDiLavoro &a) {
    std::vector<std::array<std::uint8_t, 5>> accettate;
    std::array<std::uint8_t, 5> I{}, colonna{};
    for (I[0] = 1; I[0] <= 11; ++I[0])
        for (I[1] = static_cast<std::uint8_t>(I[0] + 1); I[1] <= 12; ++I[1])
            for (I[2] = static_cast<std::uint8_t>(I[1] + 1); I[2] <= 13; ++I[2])
                for (I[3] = static_cast<std::uint8_t>(I[2] + 1); I[3] <= 14; ++I[3])
                    for (I[4] = static_cast<std::uint8_t>(I[3] + 1); I[4] <= 15; ++I[4])
                        if (VerificaCondizioniSemplice(a.Condizioni, a.aPronostico, a.aFisse,
                                                       a.aRitardi, a.aFrequenze, 5, I.data(),
                                                       colonna.data()))
                            accettate.push_back(colonna);
    return accettate;
}
