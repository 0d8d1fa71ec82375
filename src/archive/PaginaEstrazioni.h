#pragma once
// The yearly page of the draws, read by its markup: every element of class `lottoDraws` is
// a draw, newest first; inside it the first `strong` holds "del dd/mm/yyyy", the first 11
// `ul` whose class contains "ballRow" (any case) are the wheels Bari .. Nazionale, and in each
// of them the `li` whose class contains "ball" (any case) are the five numbers.
#include "archive/Estrazione.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The page as the reader queries it. Lists are in document order. The text and the
// descendants of an element leave out any draw element nested in it and all it contains, so
// each part of the page is looked at for one draw only and the reading stays linear in the
// page's size however the draw elements nest.
class ElementoPagina {
  public:
    virtual ~ElementoPagina() = default;
    // The class attribute as written ("" when absent).
    virtual std::string Classe() const = 0;
    // The text of every descendant text node, concatenated.
    virtual std::string Testo() const = 0;
    // Descendant elements of the tag.
    virtual std::vector<std::unique_ptr<ElementoPagina>> PerTag(std::string_view tag) const = 0;
};

class DocumentoPagina {
  public:
    virtual ~DocumentoPagina() = default;
    // Elements whose class list holds the class as a whole token.
    virtual std::vector<std::unique_ptr<ElementoPagina>>
    PerClasse(std::string_view classe) const = 0;
};

// Exactly 10 characters with "/" as the 3rd and 6th; nothing else is looked at.
bool IsDataValida(std::string_view s);
// "dd/mm/yyyy" as "yyyy-mm-dd" (the parts between the slashes in reverse order).
std::string DataToISO(std::string_view s);
// The date text of a draw from its strong's text: white space runs (blanks, tabs, line
// ends, no-break spaces) become one blank, then trimmed, every "del" (lower case only)
// removed, trimmed again.
std::string TestoDataEstrazione(std::string_view testo);
// A ball's number: leading white space skipped, then the digits that follow; 0 when there
// are none. Values past 999 read as 999 (no Lotto number in any case).
int LeggiNumeroPalla(std::string_view testo);

// A year has at most about 160 draws: a page with more draw elements than this is no
// page of draws, and reading it is refused rather than left to run long.
constexpr std::size_t MassimoElementiPagina = 1000;

// Reads the page's draws before the first one whose date `esisteData` finds stored (that
// one and every later one are not read). An element without a strong or with a malformed
// date is skipped; a draw with fewer than 11 rows is dropped; a draw with a row of other
// than 5 balls is dropped after its id was taken, so the ids may have gaps. Ids follow
// `ultimoIdStaging`. Throws ErroreAggiornamento for a date of the right shape that is no
// date, for a read draw with a number outside 1..90 (an empty ball reads as 0), for an id
// past IdMassimoEstrazione, or for more than MassimoElementiPagina draw elements.
std::vector<Estrazione>
LeggiPaginaEstrazioni(const DocumentoPagina &documento, std::int32_t ultimoIdStaging,
                      const std::function<bool(std::chrono::year_month_day)> &esisteData);
