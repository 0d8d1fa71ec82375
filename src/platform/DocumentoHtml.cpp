/*
 * Parses a text with gumbo once a depth estimate has accepted it, and answers queries by class or
 * tag through one iterative walk, VisitaDiscendenti, which the document and each Elemento share.
 * The parsed tree points into the copy kept in Dati, so that copy must outlive the GumboOutput,
 * and every Elemento holds a raw node pointer into that same tree. Tag names are compared ignoring
 * ASCII case, class tokens exactly. A refused text leaves uscita null, and the document's queries
 * then return empty lists.
 */
#include "DocumentoHtml.h"

#include <gumbo.h>

#include <algorithm>

namespace {
// ASCII-only lowering: bytes outside A-Z, UTF-8 bytes included, pass unchanged.
char Minuscola(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Sizes are compared first, so std::equal never reads past the end of b: "UL" against "ul" is
// true, "ul" against "u" is false.
bool UgualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscola(x) == Minuscola(y);
           });
}

// The five HTML whitespace characters; the vertical tab is not one of them.
bool SpazioHtml(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Splits the attribute on HTML whitespace and compares each token whole. In "menu  voce", "voce"
// matches but "voc" does not, and the empty span between the two spaces is skipped by the j > i
// test.
bool ClasseContiene(std::string_view attributo, std::string_view classe) {
    std::size_t i = 0;
    while (i < attributo.size()) {
        while (i < attributo.size() && SpazioHtml(attributo[i]))
            ++i;
        std::size_t j = i;
        while (j < attributo.size() && !SpazioHtml(attributo[j]))
            ++j;
        if (j > i && attributo.substr(i, j - i) == classe) return true;
        i = j;
    }
    return false;
}

// Template nodes keep their data in v.element as well, so both kinds are treated as elements.
bool EElemento(const GumboNode *n) {
    return n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE;
}

// Only the document node keeps its children in v.document; impila calls this only for the document
// or an element.
const GumboVector &Figli(const GumboNode *n) {
    return n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
}

// Known tags take gumbo's normalized name. For an unknown tag the original source text, such as
// "<My-Tag attr>", is narrowed to the bare name and lowered, giving "my-tag".
std::string NomeTag(const GumboNode *n) {
    if (n->v.element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(n->v.element.tag);
    GumboStringPiece s = n->v.element.original_tag;
    gumbo_tag_from_original_text(&s);
    std::string nome(s.data ? s.data : "", s.length);
    std::transform(nome.begin(), nome.end(), nome.begin(), Minuscola);
    return nome;
}

// Non-elements have no attributes and never match; this is the test that confines a walk.
bool HaClasse(const GumboNode *n, std::string_view classe) {
    if (!EElemento(n)) return false;
    const GumboAttribute *a = gumbo_get_attribute(&n->v.element.attributes, "class");
    return a && ClasseContiene(a->value, classe);
}

// Visits the descendants of n in document order, without recursion (the tree may be deep).
// With a `confine` class, elements of that class are neither visited nor entered.
template <class F>
void VisitaDiscendenti(const GumboNode *n, F &&visita, std::string_view confine = {}) {
    // An explicit stack, so the depth of the tree never grows the call stack.
    std::vector<const GumboNode *> pila;
    auto impila = [&pila](const GumboNode *p) {
        if (p->type != GUMBO_NODE_DOCUMENT && !EElemento(p)) return;
        const GumboVector &f = Figli(p);
        // Children are pushed last to first so the first child is popped next: A, B, C are pushed
        // as C, B, A, and A is visited first, keeping document order.
        for (unsigned i = f.length; i > 0; --i)
            pila.push_back(static_cast<const GumboNode *>(f.data[i - 1]));
    };
    impila(n);
    while (!pila.empty()) {
        const GumboNode *c = pila.back();
        pila.pop_back();
        // The confined element is skipped before impila, so nothing beneath it is visited. The
        // starting node n is never tested, as it is expanded without passing through this check.
        if (!confine.empty() && HaClasse(c, confine)) continue;
        visita(c);
        impila(c);
    }
}

bool InElenco(std::string_view nome, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), nome) != elenco.end();
}
} // namespace

// testo must outlive uscita, because gumbo's nodes point into it; both live in the one Dati that
// d_ owns.
struct DocumentoHtml::Dati {
    std::string testo; // gumbo's tree points into it
    GumboOutput *uscita = nullptr;
};

DocumentoHtml::DocumentoHtml(std::string_view html) : d_(std::make_unique<Dati>()) {
    // The text is measured before it is copied or parsed. A refused text leaves uscita null, so
    // Valido is false and every query finds nothing.
    if (StimaProfondita(html) > ProfonditaMassima) return;
    d_->testo.assign(html);
    GumboOptions opzioni = kGumboDefaultOptions;
    opzioni.max_errors = 0; // parse errors are of no use here; do not collect them
    // The parse runs over the copy in testo, never over the caller's view, which may not outlive
    // the document.
    d_->uscita = gumbo_parse_with_options(&opzioni, d_->testo.data(), d_->testo.size());
}

DocumentoHtml::~DocumentoHtml() {
    // Output is destroyed only when a parse took place; a refused text has nothing to free.
    if (d_->uscita) gumbo_destroy_output(&kGumboDefaultOptions, d_->uscita);
}

bool DocumentoHtml::Valido() const {
    return d_->uscita != nullptr;
}

std::vector<DocumentoHtml::Elemento> DocumentoHtml::PerClasse(std::string_view classe) const {
    std::vector<Elemento> trovati;
    if (!d_->uscita) return trovati;
    // The walk starts at the document node, so every element of the tree, html included, is a
    // candidate.
    VisitaDiscendenti(d_->uscita->document, [&](const GumboNode *c) {
        if (!EElemento(c)) return;
        const GumboAttribute *a = gumbo_get_attribute(&c->v.element.attributes, "class");
        if (a && ClasseContiene(a->value, classe)) trovati.push_back(Elemento(c));
    });
    return trovati;
}

std::vector<DocumentoHtml::Elemento> DocumentoHtml::PerTag(std::string_view tag) const {
    std::vector<Elemento> trovati;
    if (!d_->uscita) return trovati;
    VisitaDiscendenti(d_->uscita->document, [&](const GumboNode *c) {
        // NomeTag builds a string for each element, and the comparison ignores ASCII case, so "LI"
        // finds every li.
        if (EElemento(c) && UgualeSenzaMaiuscole(NomeTag(c), tag)) trovati.push_back(Elemento(c));
    });
    return trovati;
}

std::string DocumentoHtml::Elemento::Tag() const {
    return NomeTag(nodo_);
}

std::string DocumentoHtml::Elemento::Attributo(std::string_view nome) const {
    const std::string n(nome);
    // gumbo_get_attribute needs a NUL-terminated name, hence the copy of the view.
    const GumboAttribute *a = gumbo_get_attribute(&nodo_->v.element.attributes, n.c_str());
    return a ? std::string(a->value) : std::string();
}

std::string DocumentoHtml::Elemento::Testo() const {
    return Testo({});
}

// Only the descendants are tested against confine: an element that has that class itself still
// yields its own text.
std::string DocumentoHtml::Elemento::Testo(std::string_view confine) const {
    std::string testo;
    VisitaDiscendenti(
        nodo_,
        [&](const GumboNode *c) {
            // Comments and other node kinds add nothing; whitespace nodes keep the spacing between
            // words.
            if (c->type == GUMBO_NODE_TEXT || c->type == GUMBO_NODE_WHITESPACE ||
                c->type == GUMBO_NODE_CDATA)
                testo += c->v.text.text;
        },
        confine);
    return testo;
}

std::vector<DocumentoHtml::Elemento> DocumentoHtml::Elemento::PerTag(std::string_view tag) const {
    return PerTag(tag, {});
}

std::vector<DocumentoHtml::Elemento>
DocumentoHtml::Elemento::PerTag(std::string_view tag, std::string_view confine) const {
    std::vector<Elemento> trovati;
    VisitaDiscendenti(
        nodo_,
        [&](const GumboNode *c) {
            if (EElemento(c) && UgualeSenzaMaiuscole(NomeTag(c), tag))
                trovati.push_back(Elemento(c));
        },
        confine);
    return trovati;
}

std::vector<DocumentoHtml::Elemento>
DocumentoHtml::Elemento::PerClasse(std::string_view classe) const {
    std::vector<Elemento> trovati;
    // No confine here: matches nested inside other matches are returned too, in document order.
    VisitaDiscendenti(nodo_, [&](const GumboNode *c) {
        if (!EElemento(c)) return;
        const GumboAttribute *a = gumbo_get_attribute(&c->v.element.attributes, "class");
        if (a && ClasseContiene(a->value, classe)) trovati.push_back(Elemento(c));
    });
    return trovati;
}

// gumbo's time and memory grow with the square of the nesting depth (5,000 nested elements
// take seconds and hundreds of megabytes), so a text is measured before it is parsed. The
// estimate tokenizes tags as the HTML rules do and keeps a stack of open elements, leaving
// out the void elements and those whose end tag may be omitted (they close themselves).
// Where it cannot follow the rules exactly (comments, scripts) it reads more markup than the
// parser would, so it errs only upwards.
int DocumentoHtml::StimaProfondita(std::string_view html) {
    // Names of the open elements, innermost last; its size is the current depth.
    std::vector<std::string> aperti;
    int massima = 0;
    int estranei = 0; // open svg or math elements, inside which "/>" closes an element
    const std::size_t n = html.size();
    std::size_t i = 0;
    auto lettera = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto spazi = [&](std::size_t &j) {
        while (j < n && SpazioHtml(html[j]))
            ++j;
    };
    while (i < n) {
        // A byte that cannot start a tag is skipped, and so is a '<' that is the last byte.
        if (html[i] != '<' || i + 1 >= n) {
            ++i;
            continue;
        }
        const bool chiusura = html[i + 1] == '/';
        std::size_t j = i + 1 + (chiusura ? 1 : 0);
        // A tag needs a letter right after "<" or "</"; otherwise the "<" is text, as in "a < b".
        if (j >= n || !lettera(html[j])) {
            // Comments, doctype, "<?": the parser skips at least up to the next ">".
            if (html[i + 1] == '!' || html[i + 1] == '?' || chiusura) {
                const std::size_t p = html.find('>', i);
                // With no '>' left, the whole rest of the text is taken as that markup and the
                // scan ends.
                i = p == std::string_view::npos ? n : p + 1;
            } else {
                ++i;
            }
            continue;
        }
        const std::size_t inizioNome = j;
        // The name ends at whitespace, '/' or '>', so "<div/>" yields "div".
        while (j < n && !SpazioHtml(html[j]) && html[j] != '/' && html[j] != '>')
            ++j;
        std::string nome(html.substr(inizioNome, j - inizioNome));
        std::transform(nome.begin(), nome.end(), nome.begin(), Minuscola);
        // Attributes, up to the ">" that ends the tag.
        bool autochiusa = false;
        // Quoted values are skipped to their closing quote, so the '>' inside <a title="x>y"> does
        // not end the tag.
        while (j < n && html[j] != '>') {
            if (SpazioHtml(html[j])) {
                ++j;
            } else if (html[j] == '/') {
                ++j;
                // Only "/>" marks the tag as self-closing; a lone '/' between attributes is passed
                // over.
                autochiusa = j < n && html[j] == '>';
            } else {
                ++j; // the name's first character may be anything, even "="
                while (j < n && !SpazioHtml(html[j]) && html[j] != '/' && html[j] != '>' &&
                       html[j] != '=')
                    ++j;
                spazi(j);
                if (j < n && html[j] == '=') {
                    ++j;
                    spazi(j);
                    if (j < n && (html[j] == '"' || html[j] == '\'')) {
                        const std::size_t p = html.find(html[j], j + 1);
                        j = p == std::string_view::npos ? n : p + 1;
                    } else {
                        while (j < n && !SpazioHtml(html[j]) && html[j] != '>')
                            ++j;
                    }
                }
            }
        }
        // Moves past the tag's '>', or to the end when there is none.
        i = std::min(j + 1, n);

        // Void elements, those whose end tag may be left out, and html, head and body add no
        // depth: "<ul><li><li>" counts 1.
        if (InElenco(nome, {"area",   "base",     "br",      "col",      "embed",   "hr",    "img",
                            "input",  "link",     "meta",    "param",    "source",  "track", "wbr",
                            "keygen", "basefont", "bgsound", "frame",    "image",   "li",    "p",
                            "dt",     "dd",       "option",  "optgroup", "tr",      "td",    "th",
                            "tbody",  "thead",    "tfoot",   "colgroup", "caption", "rb",    "rt",
                            "rtc",    "rp",       "html",    "head",     "body"}))
            continue;
        if (chiusura) {
            // An end tag pops back to the innermost open element of that name, taking everything
            // above it; one with no match is ignored. estranei is then counted again from what
            // remains.
            const auto it = std::find(aperti.rbegin(), aperti.rend(), nome);
            if (it != aperti.rend()) {
                aperti.erase(std::next(it).base(), aperti.end());
                estranei = static_cast<int>(
                    std::count_if(aperti.begin(), aperti.end(),
                                  [](const std::string &a) { return a == "svg" || a == "math"; }));
            }
            continue;
        }
        if (nome == "plaintext") break; // the rest is text
        // Raw-text elements are never pushed. The scan jumps to the next "</name" in any case, so
        // tags inside a script never count, and the end tag read next finds no match and is
        // ignored.
        if (InElenco(nome, {"script", "style", "textarea", "title", "xmp"})) {
            // Raw text up to the element's end tag, in any case.
            const std::string fine = "</" + nome;
            std::size_t p = i;
            while (p < n && !(p + fine.size() <= n &&
                              UgualeSenzaMaiuscole(html.substr(p, fine.size()), fine)))
                ++p;
            i = p;
            continue;
        }
        // Inside svg or math, "<g/>" closes itself and adds nothing; in HTML "/>" does not close,
        // and the element stays open.
        if (autochiusa && estranei > 0) continue;
        aperti.push_back(nome);
        if (nome == "svg" || nome == "math") ++estranei;
        massima = std::max(massima, static_cast<int>(aperti.size()));
        // The scan stops as soon as the limit is passed, so ProfonditaMassima + 1 is the largest
        // value returned, and the constructor refuses it.
        if (massima > ProfonditaMassima) break;
    }
    return massima;
}
