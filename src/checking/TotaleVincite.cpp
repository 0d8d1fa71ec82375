/*
 * Builds what storing a check adds to the tally, and the texts the tally window shows from it.
 */
#include "TotaleVincite.h"

#include "checking/CalcolaVincita.h"
#include "common/TestoNumeri.h"
#include "development/ImpostazioniGioco.h"
#include "workspace/GrigliaColonne.h"

#include <limits>

// A column costs at most what the play settings make (opening a system refuses more), so the
// spending of the fullest grid is held with room to spare.
static_assert(ImpostazioniGioco::CostoColonnaMassimo.decimillesimi <=
              std::numeric_limits<std::int64_t>::max() / GrigliaColonne::RigheMassime);

Vincite EsitoDaMemorizzare(const PuntiSpoglio &punti, const std::array<bool, 5> &classi,
                           Valuta vintaNetta, std::int64_t righe, Valuta costoColonna) {
    Vincite v;
    const auto contato = [&](int c) {
        const auto i = static_cast<std::size_t>(c);
        // A class that was not chosen adds 0, even when the check counted wins for it.
        return classi[i] ? punti[i] : std::int64_t{0};
    };
    v.estratti = contato(0);
    v.ambi = contato(1);
    v.terni = contato(2);
    v.quaterne = contato(3);
    v.cinquine = contato(4);
    v.sommavinta = ArrotondaCentesimi(vintaNetta);
    // The product fits in int64 by the assertion above, as long as righe stays within
    // RigheMassime. Rounding to cents comes after the multiplication.
    v.sommaspesa = ArrotondaCentesimi(costoColonna * righe);
    return v;
}

std::string TestoImportoTotale(Valuta v) {
    std::string s = TestoSemplice(v);
    // Only the point changes, so "12.5" becomes "12,5".
    for (char &c : s)
        if (c == '.') c = ',';
    return s;
}

TestiTotale TestiDelTotale(const Vincite &v) {
    TestiTotale t;
    t.conteggi = {std::to_string(v.cinquine), std::to_string(v.quaterne), std::to_string(v.terni),
                  std::to_string(v.ambi), std::to_string(v.estratti)};
    t.vinta = TestoImportoTotale(v.sommavinta);
    t.spesa = TestoImportoTotale(v.sommaspesa);
    const Valuta saldo = v.sommavinta - v.sommaspesa;
    t.saldo = TestoImportoTotale(saldo);
    // Any balance below zero sets the flag that the window uses to paint the balance red.
    t.saldoNegativo = saldo < Valuta{};
    return t;
}
