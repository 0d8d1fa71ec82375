#pragma once
// The program's text forms of numbers. The user's locale is always Italian.
#include <string>
#include <string_view>

struct Valuta;

// Plain number: "." as decimal separator, at most 15 significant digits, no grouping, no
// trailing zeros, no leading blank ("1.5", "30", "0").
std::string TestoSemplice(double x);
// The exact amount of a Valuta as a plain number ("12.5", "0").
std::string TestoSemplice(const Valuta &v);
// Signed-blank form: the plain number with one leading blank when not negative (" 1.5", "-2").
std::string TestoConSegno(double x);
// Italian two-decimal form with digit grouping ("0,00", "1.234,50").
std::string TestoDueDecimali(double x);
// Italian general form: decimal comma, no grouping, only the decimals needed ("1,5", "2").
std::string TestoGenerale(double x);
// The leading number of a text: blanks and tabs skipped, then an optional sign, digits, an
// optional "." with digits and an optional exponent, read as far as they go ("12abc" is 12,
// "3,5" is 3); 0 when the text does not start with a number.
double NumeroIniziale(std::string_view testo);
// Reads an Italian number ("1,5", "1.234,5", " 2 "); false when the text is not a number.
bool LeggiNumeroItaliano(const std::string &testo, double &valore);
// The signed-blank form with no zero before the point below 1 (" .5", "-.25", " 12.5", " 0").
std::string TestoConSegnoSenzaZero(double x);
