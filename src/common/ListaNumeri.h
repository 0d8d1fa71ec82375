#pragma once
// An ascending list of Lotto numbers read from element 1. Its length is kept apart by the
// owner (a count member), so removing numbers may leave stale elements past the count.
#include <cstddef>
#include <cstdint>
#include <vector>

class ListaNumeri {
  public:
    ListaNumeri() = default;

    // Gives the list elements 0..limiteSuperiore, all zero (element 0 holds nothing).
    void Dimensiona(int limiteSuperiore) {
        elementi_.assign(limiteSuperiore < 0 ? 0 : static_cast<std::size_t>(limiteSuperiore) + 1,
                         0);
    }
    // Keeps the existing elements while changing the upper bound.
    void Ridimensiona(int limiteSuperiore) {
        elementi_.resize(limiteSuperiore < 0 ? 0 : static_cast<std::size_t>(limiteSuperiore) + 1,
                         0);
    }
    // No elements at all: the upper bound is 0 and nothing can be read.
    void Svuota() { elementi_.clear(); }
    bool Vuota() const { return elementi_.size() <= 1; }
    // Highest valid index; 0 when the list has no elements.
    int LimiteSuperiore() const {
        return elementi_.empty() ? 0 : static_cast<int>(elementi_.size()) - 1;
    }

    std::uint8_t &operator[](int i) { return elementi_.at(static_cast<std::size_t>(i)); }
    std::uint8_t operator[](int i) const { return elementi_.at(static_cast<std::size_t>(i)); }

    const std::uint8_t *Dati() const { return elementi_.data(); }
    bool operator==(const ListaNumeri &) const = default;

  private:
    std::vector<std::uint8_t> elementi_;
};
