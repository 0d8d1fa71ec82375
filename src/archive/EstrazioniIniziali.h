#pragma once
// The draws shipped with the program (estrazioni.csv beside it), the first content of a new
// archive: a heading line, then one draw per line, oldest first: the ISO date and the 55
// numbers Bari1 .. Nazionale5 separated by commas; the Nazionale fields are empty on draws
// before that wheel began.
#include "archive/Estrazione.h"

#include <string>
#include <string_view>
#include <vector>

// The first draw with a Nazionale wheel is of this date; every earlier one has none.
constexpr std::chrono::year_month_day PrimaDataNazionale{
    std::chrono::year(2005), std::chrono::month(5), std::chrono::day(4)};

struct EstrazioniIniziali {
    // The draws in file order, ids 1..N; empty when the text does not read cleanly.
    std::vector<Estrazione> estrazioni;
    // Why the text was refused (with the line), or empty.
    std::string errore;
};

// Reads the whole text, or nothing: lines end with LF or CR LF; the heading must name the
// fields in order; every draw has a valid date later than the one before, every number
// 1..90, five different numbers per wheel, and Nazionale empty exactly on the draws before
// PrimaDataNazionale. A text with no draw is refused too.
EstrazioniIniziali LeggiEstrazioniIniziali(std::string_view testo);
