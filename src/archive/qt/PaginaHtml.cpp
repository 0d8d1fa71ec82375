/*
 * Adapts DocumentoHtml to the page reader's interface by wrapping each HTML element. Text and tag
 * queries pass the class lottoDraws as their limit, so the contents of a nested draw element are
 * kept apart from the draw that encloses it.
 */
#include "PaginaHtml.h"

namespace {
constexpr std::string_view ClasseEstrazione = "lottoDraws";

class ElementoHtml : public ElementoPagina {
  public:
    explicit ElementoHtml(DocumentoHtml::Elemento e) : e_(e) {}
    std::string Classe() const override { return e_.Attributo("class"); }
    std::string Testo() const override { return e_.Testo(ClasseEstrazione); }
    std::vector<std::unique_ptr<ElementoPagina>> PerTag(std::string_view tag) const override {
        return Avvolgi(e_.PerTag(tag, ClasseEstrazione));
    }
    // Wraps the elements one by one in the order the document returned them, allocating one heap
    // object for each.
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
} // namespace

std::vector<std::unique_ptr<ElementoPagina>> PaginaHtml::PerClasse(std::string_view classe) const {
    return ElementoHtml::Avvolgi(documento_.PerClasse(classe));
}
