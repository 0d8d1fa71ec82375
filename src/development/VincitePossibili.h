#pragma once
// The win multiplier table M(class, k): euro won per euro of a class's stake when a column of
// k numbers wins one combination of that class. The check of a system prices wins with it too.
#include "common/Valuta.h"

#include <optional>
#include <string>

// M(classe, k) for classe 1 (Estratto) .. 5 (Cinquina); no entry outside k = 2..10 or when
// the class is larger than the column.
std::optional<double> QuoteVincita(int classe, int k);

// Divisor of a win on "Tutte le ruote", and the deduction in per cent from every win shown.
constexpr int DivisoreTutteLeRuote = 10;
constexpr int TrattenutaPercento = 8;

// The gross win of one column for a class: the stake rounded to two decimals times M, as
// money, divided by 10 on all wheels. Zero when the class is not ticked or has no entry.
Valuta VincitaLorda(int classe, int k, bool spuntata, double puntata, bool tutteLeRuote);
// What the possible-wins window shows for a gross win: the net amount in the two-decimal
// form, or "-" when there is nothing to win.
std::string TestoVincitaNetta(Valuta lorda);
