#pragma once
// The yearly text export of the draws: two heading lines, then one draw per line, newest
// first: the date and the 55 numbers (Bari1 .. Nazionale5) separated by blanks or tabs. The
// site's banner line may repeat anywhere; the first blank line ends the draws.
#include "archive/Estrazione.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file's lines. A line ends with a carriage return, a line feed, or the two together
// (CR LF); web answers use any of them.
std::vector<std::string> RigheEsportazione(std::string_view testo);

// The counting pass: the lines before the first empty or all-blank line met once more than
// 10 lines have been counted (to the end when there is none). 0 only for an empty file.
int ContaRigheEsportazione(const std::vector<std::string> &righe);

// Runs of 6, then 5, 4, 3 and 2 blanks each become one blank, every length in one
// left-to-right pass without overlap; then every tab becomes a blank. A tab next to a
// blank therefore leaves two blanks, and so an empty token.
std::string RiduciSpazi(std::string riga);

// Splits at every blank: two blanks in a row give an empty token.
std::vector<std::string> DividiInToken(std::string_view riga);

// A date token as the store reads it, day first: d/m/yyyy (also with "-" or "."), or the
// ISO form yyyy-mm-dd. False for anything else or an impossible date.
bool LeggiDataEsportazione(std::string_view token, std::chrono::year_month_day &data);

// Reads the draws of year `anno`: lines 1 and 2 and every line equal to `banner` (when it
// is not empty) are skipped, the first line blank after the reduction ends the reading.
// Each draw gets the next id after `ultimoId`, in line order. For a year up to 2004 the
// reading stops when the first draw line reaches the Nazionale numbers, and nothing is
// read. Throws ErroreAggiornamento for a line with fewer than 56 tokens, a token that is
// not a whole number or a date, a number outside 1..90, an id past IdMassimoEstrazione, or,
// for a year after 2004, when no draw was read although the counting pass found lines past
// the headings that are neither blank nor the banner.
std::vector<Estrazione> LeggiEsportazione(const std::vector<std::string> &righe,
                                          std::string_view banner, int anno, std::int32_t ultimoId);
