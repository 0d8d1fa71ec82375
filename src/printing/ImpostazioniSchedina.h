#pragma once
// The slip layout file: four lines (top margin, left margin, vertical step, horizontal step,
// in millimetres), "." as the decimal point, CR LF line ends.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ImpostazioniSchedina {
// Four short lines; a larger file is not a layout file and is not read.
inline constexpr long long DimensioneMassima = 64 * 1024;
// The box texts the file's lines give, first line first: at most four, each the line's
// number by the leading-number rule written back as text ("5.30" -> "5.3", "5,5" -> "5",
// letters -> "0"). Lines after the fourth are ignored; missing lines give no text.
std::vector<std::string> Leggi(std::string_view contenuto);
// A number as the layout boxes and the file show it: "." decimals, 15 significant digits,
// no leading blank (5, 4.9, -0.1).
std::string TestoValore(double valore);
// The number a layout spinner steps from: every "," becomes "." first, so a pasted "5,5"
// steps to 5.6.
double ValorePerPasso(std::string_view testoCasella);
// The file's contents for the four layout values as the print run and the preview read them
// from the boxes (leading-number rule: a pasted "5,5" is 5), so the file keeps what was
// printed.
std::string Scrivi(const std::array<double, 4> &valori);
} // namespace ImpostazioniSchedina
