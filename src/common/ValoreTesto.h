#pragma once
// The leading-number rule by which a text box or a column field is read as a number.
#include <string_view>

// The number at the start of the text, leading blanks skipped, the point as decimal
// separator; 0 when the text does not start with a number (an empty box reads 0).
double ValoreTesto(std::string_view testo);
