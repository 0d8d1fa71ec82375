#pragma once
// The replacement of the system by a suggested forecast: the caller offers to save an unsaved
// system, AzzeraSistema empties it (play settings, column size and the cost of a column stay),
// the caller marks its numbers with MarcaNumeri, and ApplicaPronostico hands them over as the
// new forecast.
#include "statistics/GeneratoreCasuale.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

void AzzeraSistema();
// Marks the numbers on the main window's board without the board's click reaction.
void MarcaNumeri(const std::vector<std::uint8_t> &numeri);
// posizione: the caller's wheel list position (0..10 the wheels, 11 all); ruota its text. No
// number stays fixed: the condition sheets offer the new forecast with nothing ticked.
void ApplicaPronostico(int posizione, const QString &ruota);

// The random generator of the suggestions and its one seeding point: the clock, or the seed
// a test has fixed.
GeneratoreCasuale &GeneratorePronostico();
void SeminaGeneratorePronostico();
void FissaSemePronosticoPerTest(std::optional<std::uint32_t> seme);
