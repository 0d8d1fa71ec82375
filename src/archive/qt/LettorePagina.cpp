#include "LettorePagina.h"

#include "archive/AggiornamentoArchivio.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/DocumentoHtml.h"

#include <QSqlDatabase>

namespace {
// What lies inside a nested draw element belongs to that draw only.
constexpr std::string_view ClasseEstrazione = "lottoDraws";

class ElementoHtml : public ElementoPagina {
  public:
    explicit ElementoHtml(DocumentoHtml::Elemento e) : e_(e) {}
    std::string Classe() const override { return e_.Attributo("class"); }
    std::string Testo() const override { return e_.Testo(ClasseEstrazione); }
    std::vector<std::unique_ptr<ElementoPagina>> PerTag(std::string_view tag) const override {
        return Avvolgi(e_.PerTag(tag, ClasseEstrazione));
    }
    static std::vector<std::unique_ptr<ElementoPagina>>
    Avvolgi(const std::vector<DocumentoHtml::Elemento> &elementi) {
        std::vector<std::unique_ptr<ElementoPagina>> v;
        v.reserve(elementi.size());
        for (const auto &e : elementi)
            v.push_back(std::make_unique<ElementoHtml>(e));
        return v;
    }

  private:
    DocumentoHtml::Elemento e_;
};

class PaginaHtml : public DocumentoPagina {
  public:
    explicit PaginaHtml(std::string_view html) : documento_(html) {}
    bool Valida() const { return documento_.Valido(); }
    std::vector<std::unique_ptr<ElementoPagina>> PerClasse(std::string_view classe) const override {
        return ElementoHtml::Avvolgi(documento_.PerClasse(classe));
    }

  private:
    DocumentoHtml documento_;
};
} // namespace

std::string GetHTML(const std::string &url, const Http::Opzioni &opzioni, Http::Esito *esito) {
    Http::Opzioni o = opzioni;
    o.userAgent = "Mozilla/5.0";
    o.accept = "text/html";
    Http::Risposta r = Http::Richiedi(url, o);
    if (esito) *esito = r.esito;
    if (!r.Riuscita() || r.stato != 200) return {};
    return std::move(r.corpo);
}

std::unique_ptr<DocumentoPagina> DocumentoPaginaHtml(std::string_view html) {
    return std::make_unique<PaginaHtml>(html);
}

void ParseLottoHTML(const std::string &html) {
    PaginaHtml pagina(html);
    if (!pagina.Valida()) throw ErroreAggiornamento("La pagina non è un documento leggibile.");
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
    if (!db.commit()) {
        db.rollback();
        throw ErroreAggiornamento("Le estrazioni della pagina non sono state registrate.");
    }
}
