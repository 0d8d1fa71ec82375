#pragma once
// The random source of the forecast suggestion: single-precision values 0 <= r < 1. Seeded
// once per suggested forecast; a fixed seed gives the same numbers every time.
#include <cstdint>
#include <random>

class GeneratoreCasuale {
  public:
    void Semina(std::uint32_t seme) { motore_.seed(seme); }
    // 24 random bits scaled by 2^-24: every value is exact in a float and below 1 (a float
    // made from all 32 bits could round up to 1).
    float Prossimo() {
        return static_cast<float>(static_cast<std::uint32_t>(motore_()) >> 8) * 0x1p-24f;
    }

  private:
    std::mt19937 motore_;
};
