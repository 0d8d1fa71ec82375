#pragma once
// A table of columns indexed (row, position) from 1. Its row capacity is a hard limit fixed
// when the table is created; memory grows as rows arrive, so a 20,000,000-row table costs
// nothing until it is filled.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TabellaColonne {
  public:
    static constexpr std::int64_t CapacitaSviluppo = 20'000'000;
    static constexpr std::int64_t CapacitaRiduzioneSpeciale = 2'000'000;

    TabellaColonne() = default;
    TabellaColonne(std::int64_t capacita, int posizioni) { Crea(capacita, posizioni); }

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
        return dati_[Indice(riga, posizione)];
    }
    std::uint8_t &operator()(std::int64_t riga, int posizione) {
        return dati_[Indice(riga, posizione)];
    }
    // The numbers of one row, positions 1..Posizioni().
    const std::uint8_t *Riga(std::int64_t riga) const { return &dati_[Indice(riga, 1)]; }

  private:
    std::size_t Indice(std::int64_t riga, int posizione) const {
        return static_cast<std::size_t>(riga - 1) * static_cast<std::size_t>(posizioni_) +
               static_cast<std::size_t>(posizione - 1);
    }
    bool Garantisci(std::int64_t righe);

    std::vector<std::uint8_t> dati_;
    std::int64_t capacita_ = 0;
    std::int64_t righe_ = 0;
    int posizioni_ = 0;
};
