/*
 * Fills and edits the in-memory draw table, where ids and rows of fields are two parallel vectors
 * that always grow together, and each field is a number or NumeroAssente.
 */
#include "ArchivioInMemoria.h"

ArchivioInMemoria ArchivioInMemoria::DaEstrazioni(std::span<const Estrazione> estrazioni) {
    ArchivioInMemoria a;
    a.id_.reserve(estrazioni.size());
    a.numeri_.reserve(estrazioni.size());
    for (const Estrazione &e : estrazioni) {
        a.id_.push_back(e.id);
        auto &riga = a.numeri_.emplace_back();
        for (std::size_t i = 0; i < riga.size(); ++i)
            riga[i] = e.numeri[i] >= 1 && e.numeri[i] <= 90 ? e.numeri[i] : NumeroAssente;
    }
    return a;
}

void ArchivioInMemoria::AggiungiEstrazione(std::int32_t id) {
    id_.push_back(id);
    numeri_.emplace_back().fill(NumeroAssente);
}

void ArchivioInMemoria::ImpostaNumero(std::int64_t pos, int ruota, int posto, int n) {
    // pos and ruota are 1-based and are shifted before indexing. Unlike DaEstrazioni, this keeps 0
    // as a number.
    numeri_[static_cast<std::size_t>(pos - 1)]
           [static_cast<std::size_t>(CasellaEstrazione(ruota - 1, posto))] =
               n >= 0 && n <= 90 ? static_cast<std::uint8_t>(n) : NumeroAssente;
}
