/*
 * Fetches the draw page over HTTP and stages the draws it reads into the archive's staging table.
 * All of a page's inserts run in one transaction, so a failure on any draw leaves none of that
 * page staged.
 */
#include "LettorePagina.h"

#include "archive/AggiornamentoArchivio.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/PaginaHtml.h"

#include <QSqlDatabase>

std::string GetHTML(const std::string &url, const Http::Opzioni &opzioni, Http::Esito *esito,
                    std::string *motivo) {
    // The caller's options are copied, so the fixed user agent and accept header do not change
    // them.
    Http::Opzioni o = opzioni;
    o.userAgent = "Mozilla/5.0";
    o.accept = "text/html";
    Http::Risposta r = Http::RichiediAttendendo(url, o);
    if (esito) *esito = r.esito;
    if (motivo) *motivo = Http::Motivo(r);
    // A non-200 final status yields an empty body, just like a request that got no answer. Only
    // esito tells the two apart.
    if (!r.Riuscita() || r.stato != 200) return {};
    return std::move(r.corpo);
}

std::unique_ptr<DocumentoPagina> DocumentoPaginaHtml(std::string_view html) {
    return std::make_unique<PaginaHtml>(html);
}

void ParseLottoHTML(const std::string &html) {
    PaginaHtml pagina(html);
    if (!pagina.Valida()) throw ErroreAggiornamento("La pagina non è un documento leggibile.");
    // The reader gets the highest id already staged and a lookup of the dates stored in the
    // archive.
    const std::vector<Estrazione> lette = LeggiPaginaEstrazioni(
        pagina, ArchivioDb::UltimoIdStaging(),
        [](std::chrono::year_month_day d) { return ArchivioDb::EsisteData(d); });
    if (lette.empty()) return;
    QSqlDatabase db = ArchivioDb::Database();
    db.transaction();
    try {
        for (const Estrazione &e : lette)
            ArchivioDb::AggiungiStaging(e);
    } catch (...) {
        db.rollback();
        throw;
    }
    // A failed commit is rolled back and reported as an update error.
    if (!db.commit()) {
        db.rollback();
        throw ErroreAggiornamento("Le estrazioni della pagina non sono state registrate.");
    }
}
