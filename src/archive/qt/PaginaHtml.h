#pragma once
// The draw page reader's view of an HTML document: what lies inside a nested draw element
// belongs to that draw only.
#include "archive/PaginaEstrazioni.h"
#include "platform/DocumentoHtml.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PaginaHtml : public DocumentoPagina {
  public:
    explicit PaginaHtml(std::string_view html) : documento_(html) {}
    // False when the document refused its text (it then has no elements).
    bool Valida() const { return documento_.Valido(); }
    std::vector<std::unique_ptr<ElementoPagina>> PerClasse(std::string_view classe) const override;

  private:
    DocumentoHtml documento_;
};
