#pragma once
// The run of a special reduction that the special reduction window has prepared: the main
// window's Timer4 drives the engine in ticks of about 30 ms of work while the progress window
// is shown modally, each tick appending the columns it finished to the grid; the last tick
// runs the end (the last column, the integral columns rebuilt, the status panels). ESC and Yes
// in the progress window stop the timer for good: the grid and aGiocate keep the finished
// columns, the open column is dropped, and no developed column is left (the candidates are
// the engine's own), so panel 1 reads "CONDIZIONATE: 0".
#include "reduction/RiduzioneParticolare.h"

#include <cstdint>
#include <functional>
#include <memory>

// Runs the engine from its first tick to its end or its cancel; returns when the progress
// window has closed.
void EseguiRiduzioneParticolare(std::unique_ptr<RiduzioneParticolare> motore);

namespace RiduzioneParticolarePerTest {
// Examinations per tick instead of a time budget (0: about 30 ms of work per tick).
void ImpostaEsamiPerTick(std::int64_t esami);
// Called after every tick that did not end the run, with the tick's number from 1.
void ImpostaDopoTick(std::function<void(int)> osservatore);
// Row capacities of the candidate list and of the integral rebuild (0: the real ones).
void ImpostaCapacita(std::int64_t candidati, std::int64_t integrali);
std::int64_t CapacitaCandidati();
// Everything back to the real behaviour.
void Azzera();
} // namespace RiduzioneParticolarePerTest
