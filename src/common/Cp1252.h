#pragma once
// Windows-1252 text, the encoding of saved-system files, to and from UTF-8.
#include <string>
#include <string_view>

std::string Cp1252InUtf8(std::string_view byte);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8InCp1252(std::string_view utf8);
