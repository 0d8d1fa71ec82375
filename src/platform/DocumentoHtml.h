#pragma once
// An HTML document parsed by gumbo (HTML5 rules, so any markup reads as a tree), queried by
// class name and tag name in document order, with the text content of its elements.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct GumboInternalNode;

class DocumentoHtml {
  public:
    // An element; valid as long as its document lives.
    class Elemento {
      public:
        // Tag name in lower case ("ul", "li", or the name of an unknown element).
        std::string Tag() const;
        // The attribute's value, or "" when absent.
        std::string Attributo(std::string_view nome) const;
        // The concatenated text of every descendant text node.
        std::string Testo() const;
        // Descendant elements (not the element itself), in document order.
        std::vector<Elemento> PerTag(std::string_view tag) const;
        // The same two leaving out every descendant element whose class list holds
        // `confine`, with all it contains: the part of the element that belongs to it and
        // not to a nested element of its own kind.
        std::string Testo(std::string_view confine) const;
        std::vector<Elemento> PerTag(std::string_view tag, std::string_view confine) const;
        std::vector<Elemento> PerClasse(std::string_view classe) const;

      private:
        friend class DocumentoHtml;
        explicit Elemento(const GumboInternalNode *n) : nodo_(n) {}
        const GumboInternalNode *nodo_;
    };

    // Parses the text (UTF-8; invalid bytes read as replacement characters). Markup that
    // nests so deep that parsing it would take unbounded time and memory is refused instead:
    // Valido() is then false and the document has no elements.
    explicit DocumentoHtml(std::string_view html);
    ~DocumentoHtml();
    DocumentoHtml(const DocumentoHtml &) = delete;
    DocumentoHtml &operator=(const DocumentoHtml &) = delete;

    bool Valido() const;
    // Every element whose class list holds the class (a whole, case-sensitive token).
    std::vector<Elemento> PerClasse(std::string_view classe) const;
    // Every element of the tag (any case).
    std::vector<Elemento> PerTag(std::string_view tag) const;

    // Nesting beyond which a text is refused.
    static constexpr int ProfonditaMassima = 500;
    // An upper estimate of the element nesting the text produces, from its tags alone.
    static int StimaProfondita(std::string_view html);

  private:
    struct Dati;
    std::unique_ptr<Dati> d_;
};
