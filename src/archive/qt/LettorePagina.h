#pragma once
// The yearly page of the draws: fetched over https and read into the staging table.
#include "archive/PaginaEstrazioni.h"
#include "platform/Http.h"

#include <memory>
#include <string>
#include <string_view>

// The page's body (taken as UTF-8 whatever charset it declares), or "" on any failure: a
// final status other than 200 or no answer at all. `esito` tells the second case apart, and
// `motivo` says why the page did not come. The request runs off the UI thread while the
// windows stay painted (Http::RichiediAttendendo).
std::string GetHTML(const std::string &url, const Http::Opzioni &opzioni,
                    Http::Esito *esito = nullptr, std::string *motivo = nullptr);

// Stages into EstrazioniTMP the page's draws before the first one already stored, in page
// order. Throws ErroreAggiornamento for a page that cannot be read as HTML, an impossible
// date or a number outside 1..90, ErroreDatabase for a store failure; in both cases nothing
// of the page is staged.
void ParseLottoHTML(const std::string &html);

// The page as the reader's document (an HTML document that refused its text has no
// elements; ParseLottoHTML tells that case apart).
std::unique_ptr<DocumentoPagina> DocumentoPaginaHtml(std::string_view html);
