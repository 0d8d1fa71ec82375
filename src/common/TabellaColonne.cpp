#include "TabellaColonne.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

void TabellaColonne::Crea(std::int64_t capacita, int posizioni) {
    std::vector<std::uint8_t>().swap(dati_);
    capacita_ = capacita < 0 ? 0 : capacita;
    posizioni_ = posizioni < 0 ? 0 : posizioni;
    righe_ = 0;
}

void TabellaColonne::Svuota() {
    std::vector<std::uint8_t>().swap(dati_);
    righe_ = 0;
}

bool TabellaColonne::Garantisci(std::int64_t righe) {
    if (righe > capacita_) return false;
    const std::size_t necessari =
        static_cast<std::size_t>(righe) * static_cast<std::size_t>(posizioni_);
    if (necessari <= dati_.size()) return true;
    try {
        // Geometric growth, never past the capacity.
        std::size_t nuovi = std::max(necessari, dati_.size() + dati_.size() / 2 + 1024);
        nuovi = std::min(nuovi, static_cast<std::size_t>(capacita_) *
                                    static_cast<std::size_t>(posizioni_));
        dati_.resize(nuovi);
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    return true;
}

bool TabellaColonne::Aggiungi(const std::uint8_t *numeri) {
    if (!Garantisci(righe_ + 1)) return false;
    if (posizioni_ > 0)
        std::memcpy(&dati_[static_cast<std::size_t>(righe_) * static_cast<std::size_t>(posizioni_)],
                    numeri, static_cast<std::size_t>(posizioni_));
    ++righe_;
    return true;
}

bool TabellaColonne::ImpostaRighe(std::int64_t righe) {
    if (righe < 0 || !Garantisci(righe)) return false;
    if (righe > righe_)
        std::fill(dati_.begin() + static_cast<std::ptrdiff_t>(righe_ * posizioni_),
                  dati_.begin() + static_cast<std::ptrdiff_t>(righe * posizioni_), 0);
    righe_ = righe;
    return true;
}

void TabellaColonne::Tronca(std::int64_t righe) {
    if (righe >= 0 && righe < righe_) righe_ = righe;
}
