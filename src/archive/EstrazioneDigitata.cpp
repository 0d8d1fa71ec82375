/*
 * Decides whether a hand-typed draw may be stored and returns the first reason it may not as a
 * full sentence ending in the shared NonMemorizzata suffix. The checks run in a fixed order, so a
 * draw with both a repeated number and a future date reports only the repeat. The archive lookup
 * through esisteData runs only for a date already admitted.
 */
#include "EstrazioneDigitata.h"

#include "common/Ruote.h"

#include <cstdio>

namespace {
// "21/08/2026", as the windows show a date.
std::string DataBreve(std::chrono::year_month_day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return buf;
}

constexpr const char *NonMemorizzata = ": l'estrazione non è stata memorizzata.";
} // namespace

bool DataEstrazioneAmmessa(std::chrono::year_month_day data, std::chrono::year_month_day oggi) {
    // Dates compare chronologically: with oggi 2026-08-21, that same day passes and 2026-08-22
    // does not, while every day of 1871 passes.
    return data.ok() && !(data.year() < PrimoAnnoLotto) && !(oggi < data);
}

std::string
RifiutoEstrazioneDigitata(const Estrazione &e, std::chrono::year_month_day oggi,
                          const std::function<bool(std::chrono::year_month_day)> &esisteData) {
    for (int w = 1; w <= NumeroRuote; ++w) {
        std::string ripetuto = NumeroRipetuto(e, w);
        if (!ripetuto.empty()) {
            // The repeat message comes back lower-case from NumeroRipetuto and here becomes the
            // start of the user's sentence.
            ripetuto[0] = 'I'; // "il numero ..." opens the sentence
            return ripetuto + NonMemorizzata;
        }
    }
    if (!e.data.ok()) return std::string("La data dell'estrazione non è valida") + NonMemorizzata;
    if (!DataEstrazioneAmmessa(e.data, oggi)) {
        if (oggi < e.data)
            return "La data " + DataBreve(e.data) + " è successiva a oggi" + NonMemorizzata;
        return "La data " + DataBreve(e.data) + " è anteriore al " +
               std::to_string(static_cast<int>(PrimoAnnoLotto)) +
               ", primo anno del Lotto unificato" + NonMemorizzata;
    }
    if (esisteData(e.data))
        return "Nell'archivio è già presente un'estrazione del " + DataBreve(e.data) +
               NonMemorizzata;
    return {};
}
