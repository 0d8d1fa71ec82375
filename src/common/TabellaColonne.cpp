/*
 * Stores rows of `posizioni_` bytes in blocks that are allocated only as rows are added.
 * Garantisci adds blocks up to the capacity, and Cella maps a 1-based row to its block and offset.
 * Appending, resizing and copying all go through these two. A copy reads the source run by run and
 * writes each run into the identical block layout.
 */
#include "TabellaColonne.h"

#include <algorithm>
#include <cstring>
#include <new>

// The copy has the same capacity and positions, and so the same rows per block. Each run, which
// never crosses a source block, therefore lands contiguously in one destination block.
TabellaColonne::TabellaColonne(const TabellaColonne &altra)
    : capacita_(altra.capacita_), posizioni_(altra.posizioni_) {
    if (!Garantisci(altra.righe_)) throw std::bad_alloc();
    // Both tables share the block layout: one copy per block.
    if (posizioni_ > 0)
        altra.VisitaTratti(1, altra.righe_, RigheBloccoMax,
                           [&](const std::uint8_t *righe, std::int64_t prima, std::int64_t quante) {
                               std::memcpy(Cella(prima), righe,
                                           static_cast<std::size_t>(quante) *
                                               static_cast<std::size_t>(posizioni_));
                               return true;
                           });
    righe_ = altra.righe_;
}

TabellaColonne &TabellaColonne::operator=(const TabellaColonne &altra) {
    // The copy is built before anything is moved in. If it throws bad_alloc, *this stays as it
    // was.
    if (this != &altra) *this = TabellaColonne(altra);
    return *this;
}

void TabellaColonne::Crea(std::int64_t capacita, int posizioni) {
    // Swapping with an empty vector frees both the blocks and the vector's own storage.
    decltype(blocchi_)().swap(blocchi_);
    capacita_ = capacita < 0 ? 0 : capacita;
    posizioni_ = posizioni < 0 ? 0 : posizioni;
    righe_ = 0;
}

void TabellaColonne::Svuota() {
    decltype(blocchi_)().swap(blocchi_);
    righe_ = 0;
}

bool TabellaColonne::Garantisci(std::int64_t righe) {
    // The capacity test comes first. Any positive row count therefore has a capacity of at least
    // 1, and RigheBlocco is never zero below.
    if (righe > capacita_) return false;
    if (righe <= 0 || posizioni_ == 0) return true;
    // Blocks needed, rounded up. With capacity 100,000, blocks hold 65,536 rows, so 70,000 rows
    // need (70,000 + 65,535) / 65,536 = 2 blocks. With capacity 1,000, one block of 1,000 rows
    // serves the whole table.
    const std::size_t necessari =
        static_cast<std::size_t>((righe + RigheBlocco() - 1) / RigheBlocco());
    if (necessari <= blocchi_.size()) return true;
    // Blocks are left unfilled: memory is touched only when rows are written.
    const std::size_t byte =
        static_cast<std::size_t>(RigheBlocco()) * static_cast<std::size_t>(posizioni_);
    try {
        blocchi_.reserve(necessari);
        while (blocchi_.size() < necessari) {
            // Allocation failure shows up as null here, and reserve failure as bad_alloc below.
            // Blocks added before the failure stay allocated.
            std::unique_ptr<std::uint8_t[]> blocco(new (std::nothrow) std::uint8_t[byte]);
            if (!blocco) return false;
            blocchi_.push_back(std::move(blocco));
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

namespace {
// A row copy with the size known to the compiler: a few moves instead of a library call.
template <std::size_t N> void CopiaRiga(std::uint8_t *a, const std::uint8_t *da) {
    std::memcpy(a, da, N);
}
} // namespace

bool TabellaColonne::Aggiungi(const std::uint8_t *numeri) {
    // The row count grows only after the space is guaranteed, so a failure leaves the table
    // unchanged.
    if (!Garantisci(righe_ + 1)) return false;
    ++righe_;
    std::uint8_t *riga = Cella(righe_);
    // Row widths 1..10 get a fixed-size copy. Wider rows fall back to a copy of run-time length.
    switch (posizioni_) {
    case 0:
        break;
    case 1:
        CopiaRiga<1>(riga, numeri);
        break;
    case 2:
        CopiaRiga<2>(riga, numeri);
        break;
    case 3:
        CopiaRiga<3>(riga, numeri);
        break;
    case 4:
        CopiaRiga<4>(riga, numeri);
        break;
    case 5:
        CopiaRiga<5>(riga, numeri);
        break;
    case 6:
        CopiaRiga<6>(riga, numeri);
        break;
    case 7:
        CopiaRiga<7>(riga, numeri);
        break;
    case 8:
        CopiaRiga<8>(riga, numeri);
        break;
    case 9:
        CopiaRiga<9>(riga, numeri);
        break;
    case 10:
        CopiaRiga<10>(riga, numeri);
        break;
    default:
        std::memcpy(riga, numeri, static_cast<std::size_t>(posizioni_));
    }
    return true;
}

bool TabellaColonne::ImpostaRighe(std::int64_t righe) {
    // The negative count is rejected here, because Garantisci would accept it.
    if (righe < 0 || !Garantisci(righe)) return false;
    // New rows read zero; a block at a time.
    for (std::int64_t r = righe_ + 1; r <= righe && posizioni_ > 0;) {
        const std::int64_t fine = std::min(righe, FineBlocco(r));
        std::memset(Cella(r), 0,
                    static_cast<std::size_t>(fine - r + 1) * static_cast<std::size_t>(posizioni_));
        r = fine + 1;
    }
    righe_ = righe;
    return true;
}

void TabellaColonne::Tronca(std::int64_t righe) {
    // Only lowers the count. Blocks and the bytes of dropped rows stay allocated.
    if (righe >= 0 && righe < righe_) righe_ = righe;
}
