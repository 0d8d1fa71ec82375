#pragma once
// The rows of the columns grid, kept compactly. A row in the column text's own form (three-
// character fields " 7 ", " 45") is stored as its numbers, one byte each; any other row (typed
// by hand, read from a file) keeps its exact text, one after another in one buffer, with 16
// bytes of bookkeeping. 20,000,000 rows of 10 numbers take 200 MB.
#include "common/TabellaColonne.h"
#include "common/Valuta.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GrigliaColonne {
  public:
    // The most rows the grid holds: a whole development listed plus rows typed by hand. A
    // saved system never holds more, so every system the program writes opens again.
    static constexpr std::int64_t RigheMassime = TabellaColonne::CapacitaSviluppo + 1'000'000;

    std::int64_t Righe() const { return righe_; }
    // Numbers per stored row; 0 until the first row of numbers.
    int Passo() const { return passo_; }

    // No rows; the memory is given back.
    void Svuota();
    // Makes room for `righe` more rows of `posizioni` numbers. False when memory runs out.
    bool Riserva(std::int64_t righe, int posizioni);
    // Appends a row of numbers. False, with nothing changed, when memory runs out or the grid
    // is full (RigheMassime).
    bool AggiungiNumeri(const std::uint8_t *numeri, int posizioni);
    // Appends `righe` rows of `posizioni` numbers, row r starting at numeri + r x passo
    // (passo >= posizioni). False when memory runs out or the grid is full, with the rows
    // before the failing one appended.
    bool AggiungiBlocco(const std::uint8_t *numeri, std::int64_t righe, int passo, int posizioni);
    // Appends a row given as text, unchanged. False when memory runs out or the grid is full.
    bool AggiungiTesto(std::string_view testo);
    // Makes room for the bookkeeping of `righe` more rows kept as text (not for their texts).
    // False when memory runs out.
    bool RiservaTesti(std::int64_t righe);
    // Gives back the room reserved beyond the rows held.
    void Compatta();
    // Removes rows da..a (from 0, both included) in one pass.
    void Elimina(std::int64_t da, std::int64_t a);

    // The text of a row (from 0), as the grid shows it.
    std::string Testo(std::int64_t riga) const;
    void Testo(std::int64_t riga, std::string &testo) const;
    // The numbers of a row stored as numbers (Passo() of them); null for a row kept as text.
    const std::uint8_t *Numeri(std::int64_t riga) const;

    // Bytes in use (numbers and texts), for the benchmarks.
    std::size_t MemoriaUsata() const;

  private:
    struct RigaTesto {
        std::int64_t riga;  // grid row, from 0
        std::uint64_t fine; // end of its text in testo_; it begins where the previous one ends
    };
    // The index in testi_ of the first text row at or after a grid row.
    std::size_t PrimoTestoDa(std::int64_t riga) const;
    std::size_t InizioTesto(std::size_t i) const { return i == 0 ? 0 : testi_[i - 1].fine; }
    bool AggiungiComeTesto(std::string_view testo);

    std::vector<std::uint8_t> numeri_; // the rows of numbers only, in order, passo_ each
    std::vector<RigaTesto> testi_;     // rows kept as text, by ascending row
    std::string testo_;                // their texts, one after another
    std::int64_t righe_ = 0;
    int passo_ = 0;
};

// Status panel 3 by the row-count rule: "COSTO SISTEMA €: " and rows x cost of a column,
// computed in double and written as a plain number (UTF-8).
std::string TestoCostoSistema(std::int64_t righe, const Valuta &costoColonna);
