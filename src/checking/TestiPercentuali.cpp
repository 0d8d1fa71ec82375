/*
 * Turns the counts of a finished pass into the texts of the percentage window: one cell per class
 * in column m, plus the two guarantee captions.
 */
#include "TestiPercentuali.h"

#include "common/TestoNumeri.h"

#include <array>

std::string TestoPercentuale(std::int64_t vincenti, std::int64_t esiti) {
    const double valore = static_cast<double>(vincenti) / static_cast<double>(esiti) * 100;
    std::string testo = TestoConSegnoSenzaZero(valore).substr(0, 5);
    if (NumeroIniziale(testo) > 100) testo = "100";
    return testo;
}

std::optional<std::string> TestoGaranzia(const ConteggiPassata &conteggi, int m) {
    // By class (cinquina first), the prefixes for a minimum of 1, 2, 3 or more.
    static constexpr std::array<std::array<const char *, 3>, 4> Prefissi{{
        {"1 CINQUINA CON ", "2 CINQUINE CON ", "PIU' CINQUINE "},
        {"1 QUATERNA CON ", "2 QUATERNE CON ", "PIU' QUATERNE CON "},
        {"1 TERNO CON ", "2 TERNI CON ", "PIU' TERNI CON "},
        {"1 AMBO CON ", "2 AMBI CON ", "PIU' AMBI CON "},
    }};
    for (int c = 5; c >= 2; --c) {
        const std::int64_t minimo = conteggi.aMinimi[static_cast<std::size_t>(c)];
        if (minimo <= 0) continue;
        const auto riga = static_cast<std::size_t>(5 - c);
        // A minimum of 1 or 2 picks its own prefix, and 3 or more picks the third. A terno minimum
        // of 2 with m = 5 gives "2 TERNI CON 5 NUMERI".
        const auto colonna = static_cast<std::size_t>(minimo >= 3 ? 2 : minimo - 1);
        return std::string(Prefissi[riga][colonna]) + std::to_string(m) + " NUMERI";
    }
    return std::nullopt;
}

void ChiudiPassata(RisultatiPercentuali &risultati, const ConteggiPassata &conteggi, int k, int m) {
    const auto im = static_cast<std::size_t>(m);
    const auto &a = conteggi.aContaVincite;
    const std::int64_t e = conteggi.nEsitiValutati;
    if (k >= 5) risultati.Perc5[im] = TestoPercentuale(a[5], e);
    // The cells are cumulative: each counts the outcomes with at least that many hits, so Perc4
    // sums the counts at index 4 and 5. Classes above k keep their previous text.
    if (k >= 4) risultati.Perc4[im] = TestoPercentuale(a[4] + a[5], e);
    if (k >= 3) risultati.Perc3[im] = TestoPercentuale(a[3] + a[4] + a[5], e);
    risultati.Perc2[im] = TestoPercentuale(a[2] + a[3] + a[4] + a[5], e);

    const auto &minimi = conteggi.aMinimi;
    // A cinquina minimum above 0, or a minimum above 2 for the other classes, shows "100" in place
    // of the computed share.
    if (minimi[5] > 0) risultati.Perc5[im] = "100";
    if (minimi[4] > 2) risultati.Perc4[im] = "100";
    if (minimi[3] > 2) risultati.Perc3[im] = "100";
    if (minimi[2] > 2) risultati.Perc2[im] = "100";

    if (const auto garanzia = TestoGaranzia(conteggi, m)) {
        // GaranziaMax takes only the first guarantee found while it still reads "nessuna".
        // GaranziaMin is overwritten by every pass that has a guarantee.
        if (risultati.GaranziaMax == "nessuna") risultati.GaranziaMax = *garanzia;
        risultati.GaranziaMin = *garanzia;
    }
}
