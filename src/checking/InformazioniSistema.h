#pragma once
// The texts of the system information: what kind of system is in memory and its reduction
// ratios.
#include <cstdint>
#include <string>

// The system type: not reduced (no listed rows, or nGaranzia 0), with whether its columns are
// listed; else reduced to the class of the reduction window's option (1 cinquina .. 4 ambo),
// "non al 100%" when the guarantee is not full.
std::string TestoTipoSistema(std::int64_t righeGriglia, int nGaranzia, int opzione,
                             bool bGaranzia100);
// "1:" and the quotient rounded down in the signed-blank form: 1000 / 80 gives "1: 12".
std::string TestoRapporto(double dividendo, double divisore);
