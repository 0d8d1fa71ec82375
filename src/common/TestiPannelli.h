#pragma once
// The captions of the main window's three status panels; each panel shows its caption
// followed by its value.
#include <string_view>

namespace TestiPannelli {
constexpr std::string_view Condizionate = "CONDIZIONATE: ";
constexpr std::string_view Ridotte = "RIDOTTE: ";
constexpr std::string_view CostoSistema = "COSTO SISTEMA \xE2\x82\xAC: ";
} // namespace TestiPannelli
