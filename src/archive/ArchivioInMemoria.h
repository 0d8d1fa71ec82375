#pragma once
// The draws of the archive read once into memory for the computations that walk many of
// them (the archive analysis): draw positions 1..Numero() in ascending id order, and each
// draw's 55 number fields, where "no value" stays apart from 0.
#include "archive/Estrazione.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ArchivioInMemoria {
  public:
    // A field without value (Nazionale before that wheel existed). A value outside 0..90 is
    // held the same way: neither can be used as a number.
    static constexpr std::uint8_t NumeroAssente = 0xFF;

    // From draws in ascending id order; their 0 is "no value", as Estrazione holds it.
    static ArchivioInMemoria DaEstrazioni(std::span<const Estrazione> estrazioni);

    // Appends a draw with every field without value.
    void AggiungiEstrazione(std::int32_t id);
    // Field (wheel 1..11 in NomiRuote order, place 1..5) of the draw at 1-based position
    // pos: 0..90 or NumeroAssente.
    std::uint8_t Numero(std::int64_t pos, int ruota, int posto) const {
        return numeri_[static_cast<std::size_t>(pos - 1)]
                      [static_cast<std::size_t>(CasellaEstrazione(ruota - 1, posto))];
    }
    void ImpostaNumero(std::int64_t pos, int ruota, int posto, int n);
    std::int32_t Id(std::int64_t pos) const { return id_[static_cast<std::size_t>(pos - 1)]; }
    std::int64_t Numero() const { return static_cast<std::int64_t>(id_.size()); }

  private:
    std::vector<std::int32_t> id_;
    std::vector<std::array<std::uint8_t, NumeriEstrazione>> numeri_;
};
