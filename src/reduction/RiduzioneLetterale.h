#pragma once
// The guarantee reductions written step by step as the program always ran them: a table of
// flags per number rebuilt for every column examined, kept columns scanned in order, and,
// for the accurate reduction, every score recomputed over the whole open list at every pass.
// They are the reference that RiduciSemplice and RiduciAccurato must match on every input,
// progress calls included; tests and benchmarks use them, the program does not.
//
// In the accurate reduction the column that covers is always the marked one and the column
// covered the counted one, in phase 1, in the scores and in the re-test alike. With a
// repeated number in a column the two ways of counting differ, and a re-test that counted
// the other way could leave uncovered an entry that the chosen column was scored for: the
// same column would then be chosen again at every pass, without end.
#include "RiduzioneGaranzia.h"

EsitoRiduzione RiduciSempliceLetterale(const TabellaColonne &aCondizionate,
                                       std::int64_t nCondizionate, int k, int q,
                                       TabellaColonne &aRidotte, ProgressoMotore &progresso);

EsitoRiduzione RiduciAccuratoLetterale(const TabellaColonne &aCondizionate,
                                       std::int64_t nCondizionate, int k, int q,
                                       TabellaColonne &aRidotte, ProgressoMotore &progresso);
