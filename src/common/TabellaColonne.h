#pragma once
// A table of columns indexed (row, position) from 1. Its row capacity is a hard limit fixed
// when the table is created; memory grows as rows arrive, so a 20,000,000-row table costs
// nothing until it is filled. Rows live in fixed-size blocks, so growing never moves or
// copies the rows already stored: the positions of one row are contiguous, but consecutive
// rows are so only within a block. Read rows in runs through VisitaTratti, never by stepping
// past one row's numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TabellaColonne {
  public:
    static constexpr std::int64_t CapacitaSviluppo = 20'000'000;
    static constexpr std::int64_t CapacitaRiduzioneParticolare = 2'000'000;

    TabellaColonne() = default;
    TabellaColonne(std::int64_t capacita, int posizioni) { Crea(capacita, posizioni); }
    TabellaColonne(const TabellaColonne &altra);
    TabellaColonne &operator=(const TabellaColonne &altra);
    TabellaColonne(TabellaColonne &&) noexcept = default;
    TabellaColonne &operator=(TabellaColonne &&) noexcept = default;

    // Discards the contents and fixes capacity and positions per row (1..posizioni).
    void Crea(std::int64_t capacita, int posizioni);
    // Empties the table, keeping capacity and positions.
    void Svuota();

    std::int64_t Capacita() const { return capacita_; }
    int Posizioni() const { return posizioni_; }
    // Rows stored so far: rows 1..Righe() are readable.
    std::int64_t Righe() const { return righe_; }

    // Appends a row of Posizioni() numbers. False, with nothing changed, when the table is
    // full or memory runs out.
    bool Aggiungi(const std::uint8_t *numeri);
    bool Aggiungi(std::span<const std::uint8_t> numeri) { return Aggiungi(numeri.data()); }
    // Makes rows 1..righe readable (new rows zero). False past the capacity or out of memory.
    bool ImpostaRighe(std::int64_t righe);
    // Drops rows after the given count.
    void Tronca(std::int64_t righe);

    std::uint8_t operator()(std::int64_t riga, int posizione) const {
        return Cella(riga)[posizione - 1];
    }
    std::uint8_t &operator()(std::int64_t riga, int posizione) {
        return Cella(riga)[posizione - 1];
    }
    // The numbers of one row, positions 1..Posizioni(); the next row need not follow them.
    std::span<const std::uint8_t> Riga(std::int64_t riga) const {
        return {Cella(riga), static_cast<std::size_t>(posizioni_)};
    }

    // Visits rows da..a (from 1; rows past Righe() are left out) in runs of rows stored one
    // after another: visita(righe, prima, quante) gets `quante` rows from row `prima`, row
    // prima + i at righe + i x Posizioni(). A run never crosses a storage block and holds at
    // most `massimo` rows. Stops at the first run for which visita returns false, and then
    // returns false.
    template <class Visita>
    bool VisitaTratti(std::int64_t da, std::int64_t a, std::int64_t massimo,
                      Visita &&visita) const {
        da = std::max<std::int64_t>(da, 1);
        a = std::min(a, righe_);
        massimo = std::max<std::int64_t>(massimo, 1);
        while (da <= a) {
            const std::int64_t fine =
                std::min({a, FineBlocco(da), massimo > a - da ? a : da + massimo - 1});
            if (!visita(posizioni_ > 0 ? static_cast<const std::uint8_t *>(Cella(da)) : nullptr, da,
                        fine - da + 1))
                return false;
            da = fine + 1;
        }
        return true;
    }

  private:
    static constexpr int BitRigheBlocco = 16;
    static constexpr std::int64_t RigheBloccoMax = std::int64_t{1} << BitRigheBlocco;

    std::uint8_t *Cella(std::int64_t riga) const {
        const auto i = static_cast<std::size_t>(riga - 1);
        return blocchi_[i >> BitRigheBlocco].get() +
               (i & static_cast<std::size_t>(RigheBloccoMax - 1)) *
                   static_cast<std::size_t>(posizioni_);
    }
    // Rows per block: a small table takes one block of its capacity.
    std::int64_t RigheBlocco() const {
        return capacita_ < RigheBloccoMax ? capacita_ : RigheBloccoMax;
    }
    // The last row of the block that holds a row.
    std::int64_t FineBlocco(std::int64_t riga) const {
        return ((riga - 1) / RigheBlocco() + 1) * RigheBlocco();
    }
    bool Garantisci(std::int64_t righe);

    std::vector<std::unique_ptr<std::uint8_t[]>> blocchi_;
    std::int64_t capacita_ = 0;
    std::int64_t righe_ = 0;
    int posizioni_ = 0;
};
