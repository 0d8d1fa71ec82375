#pragma once
// The delays and frequencies of RitardiFrequenze as of draw U for U = u0, u0 + 1, ... of an
// archive, without walking each window again: per wheel the last position each number came
// out, and the counts of the frequency window, each moved on by one draw per step. Gives
// exactly what ElaboraRitardi / ElaboraFrequenze give when they succeed; reports the window
// failed where they fail (the partial lists of a failure are not reproduced).
#include "archive/ArchivioInMemoria.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class RitardiFrequenzeScorrevoli {
  public:
    // ruota as RitardiFrequenze takes it (no wheel: all 0, never a failure); windows of
    // colonneRitardi + 1 and colonneFrequenze + 1 draws.
    RitardiFrequenzeScorrevoli(const ArchivioInMemoria &archivio, int ruota, int colonneRitardi,
                               int colonneFrequenze);

    // Moves to the windows ending at position U (0..Numero()): the first call may name any U,
    // every later one the U after the previous.
    void Vai(std::int64_t U);

    // The lists as of U; false (the list untouched) when the plain walk would fail.
    bool Ritardi(std::array<int, 91> &aRitardi) const;
    bool Frequenze(std::array<int, 91> &aFrequenze) const;

  private:
    bool Completa(int N) const;
    void Vista(std::int64_t pos);
    void Conta(std::int64_t pos, int segno);

    const ArchivioInMemoria &archivio_;
    const bool nessunaRuota_;
    const int prima_, ultima_;
    const int colonneRitardi_, colonneFrequenze_;
    // mancanti_[pos]: draws up to pos with a field of the wheels looked at without value.
    std::vector<std::int64_t> mancanti_;
    // [wheel 1..11][number 0..90]: position of the latest draw up to U holding it, 0 none.
    std::array<std::array<std::int64_t, 91>, 12> ultimaVista_{};
    std::array<int, 91> conteggi_{};
    std::optional<std::int64_t> U_;
};
