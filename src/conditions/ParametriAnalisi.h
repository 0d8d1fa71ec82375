#pragma once
// What the analysis window does with its results: turns them into condition sheet settings
// ("Imposta questi parametri"), and shows, one place at a time, which numbers stood there.
#include "common/ListaNumeri.h"
#include "conditions/AnalisiArchivio.h"
#include "conditions/CondizioniAccettate.h"
#include "conditions/StatoSchede.h"

#include <array>
#include <string>
#include <string_view>

// "N° sestine considerate": the analysis never writes it (the points use ten draws); it is
// what the sheet "Punti su colonne" receives.
constexpr std::string_view TestoSestineConsiderate = "5";

// The sheets activated by the transfer, by chkAttivo index; "Rit/Frq" (14) only when some
// analysed column had its full delay and frequency windows.
constexpr std::array<int, 11> SchedeImpostateDallAnalisi = {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 14};

// Copies the results into a freshly loaded conditions window and ticks the eleven sheets:
// its controls through the same rules as a choice made in them (the consecutive bounds keep
// the minimum not above the maximum), the section and position tables of the record
// directly; the forecast aPronostico(1..nPronostico) becomes the list of possible fixed
// numbers. Without any column measured for "Rit/Frq" that sheet is left unticked with its
// load values. Nothing is accepted yet.
void ImpostaParametriAnalisi(const RisultatoAnalisi &r, StatoSchede &stato,
                             CondizioniAccettate &condizioni, const ListaNumeri &aPronostico,
                             int nPronostico);

// The position viewer: the number boxes for the position the box's text names (its value;
// a text that is not a number is 0). Positions other than 1..5 show no number.
std::array<bool, 90> NumeriInPosizione(const RisultatoAnalisi &r, std::string_view testo);
// The viewer's arrows: the box's text after one step down (not below 1) or up (not above 5);
// the same text when the step is refused.
std::string PassoPosizione(std::string_view testo, bool su);
