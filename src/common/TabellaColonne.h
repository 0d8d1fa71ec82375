#pragma once
// A table of columns indexed (row, position) from 1. Its row capacity is a hard limit fixed
// when the table is created; memory grows as rows arrive, so a 20,000,000-row table costs
// nothing until it is filled. Rows live in fixed-size blocks, so growing never moves or
// copies the rows already stored; the positions of one row are contiguous.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TabellaColonne {
  public:
    static constexpr std::int64_t CapacitaSviluppo = 20'000'000;
    static constexpr std::int64_t CapacitaRiduzioneSpeciale = 2'000'000;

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
    // The numbers of one row, positions 1..Posizioni().
    const std::uint8_t *Riga(std::int64_t riga) const { return Cella(riga); }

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
    bool Garantisci(std::int64_t righe);

    std::vector<std::unique_ptr<std::uint8_t[]>> blocchi_;
    std::int64_t capacita_ = 0;
    std::int64_t righe_ = 0;
    int posizioni_ = 0;
};
