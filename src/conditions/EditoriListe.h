#pragma once
// The list editors of the sheets "Colonne Filtro", "Sezioni" and "SequelePD". Each keeps its
// list lines in the window state and its entries in the accepted conditions in lockstep:
// line s of the list is entry s + 1 of the tables, at every moment. They write the tables at
// once; the acceptance neither reads nor changes them.
//
// Every operation works on the sheet's own list and tables only. The entry controls keep
// their state after add, modify and delete; only clear and reset change them. Modify is
// delete followed by add: the new entry goes last.
#include "CondizioniAccettate.h"
#include "StatoSchede.h"

#include <string>
#include <string_view>

namespace TestiEditori {
constexpr std::string_view SequelaIncompleta =
    "La sequela deve essere di almeno 2 segni P/D a partire da sinistra";
constexpr std::string_view TitoloAttenzione = "Attenzione";
constexpr std::string_view ResetColonneFiltro =
    "Si è sicuri di voler cancellare tutte le colonne filtro?";
constexpr std::string_view ResetSezioni = "Si è sicuri di voler cancellare tutte le sezioni?";
constexpr std::string_view ResetSequelePD = "Si è sicuri di voler cancellare tutte le sequelePD?";
} // namespace TestiEditori

// The list line of the entry the controls describe.
std::string RigaColonnaFiltro(const StatoSchede &stato);
std::string RigaSezione(const StatoSchede &stato);
std::string RigaSequela(const StatoSchede &stato);

// "Colonne Filtro": nothing is refused, an entry without numbers or points included.
void AggiungiColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c);
void ModificaColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c);
void EliminaColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c);
// After the user confirmed: empty list, cleared controls, tables back to entry 0.
void ResettaColonneFiltro(StatoSchede &stato, CondizioniAccettate &c);
void AzzeraColonnaFiltro(StatoSchede &stato);

// "Sezioni": the values of the six boxes, the consecutives stored minus 1; the boxes keep
// their own limits, so nothing is refused here.
void AggiungiSezione(StatoSchede &stato, CondizioniAccettate &c);
void ModificaSezione(StatoSchede &stato, CondizioniAccettate &c);
void EliminaSezione(StatoSchede &stato, CondizioniAccettate &c);
void ResettaSezioni(StatoSchede &stato, CondizioniAccettate &c);
// 1, 90, 0, 6, 1, 6: not the window's opening texts.
void AzzeraSezione(StatoSchede &stato);

// "SequelePD": a sequence needs its first two signs. False when refused (the caller shows
// TestiEditori::SequelaIncompleta); nothing is added then. Modify deletes the selected entry
// before it finds the sequence refused.
bool AggiungiSequela(StatoSchede &stato, CondizioniAccettate &c);
bool ModificaSequela(StatoSchede &stato, CondizioniAccettate &c);
void EliminaSequela(StatoSchede &stato, CondizioniAccettate &c);
void ResettaSequele(StatoSchede &stato, CondizioniAccettate &c);
// Signs empty, step "1", no presence ticked. True when a presence box changed state (its own
// click reaction then moves the focus).
bool AzzeraSequela(StatoSchede &stato);
// A click on sign button i (0..2): none -> "P" -> "D" -> none.
void CambiaSegno(StatoSchede &stato, int i);
