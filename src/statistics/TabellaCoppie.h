#pragma once
// The 4005 pairs of the numbers 1..90 and one value per pair and wheel (a delay or a
// frequency), with the orders in which the pair windows list them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int NumeroCoppie = 4005;

// Lexicographic index of the pair a < b: (1,2) = 1, (1,90) = 89, (2,3) = 90, (89,90) = 4005.
constexpr int IndiceCoppia(int a, int b) {
    return (a - 1) * (180 - a) / 2 + (b - a);
}

struct Coppia {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
};

// The pair of index k (1..4005).
Coppia NumeriCoppia(int k);

// Values of the pairs on the wheels 1..11 (NomiRuote order). A wheel holds values once a
// computation has written it; until then it is not computed and every value reads 0.
class TabellaCoppie {
  public:
    TabellaCoppie();

    bool Calcolata(int ruota) const { return calcolata_[Slot(ruota)]; }
    std::int32_t Valore(int ruota, int k) const { return valori_[Indice(ruota, k)]; }
    // Writes every pair of the wheel with `valore` and marks it computed.
    void Inizializza(int ruota, std::int32_t valore);
    std::int32_t &Valore(int ruota, int k) { return valori_[Indice(ruota, k)]; }
    // The wheel's values by pair index, element 0 unused.
    const std::int32_t *Valori(int ruota) const { return &valori_[Indice(ruota, 0)]; }
    std::int32_t *Valori(int ruota) { return &valori_[Indice(ruota, 0)]; }

  private:
    static std::size_t Slot(int ruota) { return static_cast<std::size_t>(ruota); }
    static std::size_t Indice(int ruota, int k) {
        return Slot(ruota) * (NumeroCoppie + 1) + static_cast<std::size_t>(k);
    }
    std::vector<std::int32_t> valori_;
    std::array<bool, 13> calcolata_{};
};

// The pair indexes of a wheel in listing order: by value from the highest down, equal values
// in ascending pair index (perValore), or in pair-index order. 4005 elements.
std::vector<std::uint16_t> OrdineCoppie(const TabellaCoppie &tabella, int ruota, bool perValore);

// A pair's cell text: " 5  17   R.= 120" with etichetta "R.=" (each number with the blank of
// its sign place).
std::string TestoCoppia(int k, std::int32_t valore, const char *etichetta);
