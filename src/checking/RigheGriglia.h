#pragma once
// The listed columns as the check reads them: the rows of the columns grid, each stored
// compactly as its numbers (one byte each) or, for a row in any other form (typed by hand,
// read from a file), as its exact text.
#include <cstdint>
#include <string>

class RigheGriglia {
  public:
    virtual ~RigheGriglia() = default;
    virtual std::int64_t Righe() const = 0;
    // Numbers per row stored as numbers; 0 when no row is.
    virtual int Passo() const = 0;
    // The numbers of a row (from 0), Passo() of them; null for a row kept as text.
    virtual const std::uint8_t *Numeri(std::int64_t riga) const = 0;
    // The exact text of a row, as the grid shows it.
    virtual void Testo(std::int64_t riga, std::string &testo) const = 0;
};

// Any row store with those four members, seen through the interface.
template <class Griglia> class RigheDi final : public RigheGriglia {
  public:
    explicit RigheDi(const Griglia &griglia) : g_(griglia) {}
    std::int64_t Righe() const override { return g_.Righe(); }
    int Passo() const override { return g_.Passo(); }
    const std::uint8_t *Numeri(std::int64_t riga) const override { return g_.Numeri(riga); }
    void Testo(std::int64_t riga, std::string &testo) const override { g_.Testo(riga, testo); }

  private:
    const Griglia &g_;
};
