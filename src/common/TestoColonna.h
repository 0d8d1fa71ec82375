#pragma once
// Column text: one row of the grid, a three-character field per number (" 5 ", " 45").
#include <cstdint>
#include <string>
#include <string_view>

// The text of one number's field: the number with a leading blank, padded to three characters.
std::string CampoNumero(int numero);
// The column text of k numbers.
std::string TestoColonna(const std::uint8_t *numeri, int k);
// Field p (from 1) of a row: the last three characters of the row's first 3p characters,
// as a number; 0 when the field is missing or not a number.
int CampoColonna(std::string_view riga, int p);
