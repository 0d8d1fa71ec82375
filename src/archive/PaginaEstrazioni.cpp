/*
 * Extracts new draws from a parsed results page through the abstract DocumentoPagina and
 * ElementoPagina views. LeggiPaginaEstrazioni walks the lottoDraws elements in order and turns
 * each first strong's text into an ISO date with TestoDataEstrazione, IsDataValida and DataToISO.
 * It stops at the first stored date and collects the ball rows found by ConClasse. Ball texts pass
 * through LeggiNumeroPalla and are range-checked before being narrowed into the draw.
 */
#include "PaginaEstrazioni.h"

#include "archive/AggiornamentoArchivio.h"
#include "common/Ruote.h"

#include <algorithm>
#include <array>

namespace {
// White space as a page shows it: the ASCII ones and the no-break space (UTF-8 C2 A0).
std::size_t LunghezzaSpazio(std::string_view s, std::size_t i) {
    // Callers advance by the returned length, so a no-break space is consumed whole instead of
    // leaving its A0 byte behind as text.
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return 1;
    if (c == '\xC2' && i + 1 < s.size() && s[i + 1] == '\xA0') return 2;
    return 0;
}

std::string Rifila(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

bool ContieneSenzaMaiuscole(std::string_view testo, std::string_view cercato) {
    auto minuscola = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::search(testo.begin(), testo.end(), cercato.begin(), cercato.end(),
                       [&](char a, char b) { return minuscola(a) == minuscola(b); }) != testo.end();
}

std::vector<std::unique_ptr<ElementoPagina>>
ConClasse(const ElementoPagina &padre, std::string_view tag, std::string_view parte) {
    std::vector<std::unique_ptr<ElementoPagina>> scelti;
    for (auto &e : padre.PerTag(tag))
        if (ContieneSenzaMaiuscole(e->Classe(), parte)) scelti.push_back(std::move(e));
    return scelti;
}
} // namespace

bool IsDataValida(std::string_view s) {
    return s.size() == 10 && s[2] == '/' && s[5] == '/';
}

std::string DataToISO(std::string_view s) {
    const std::size_t a = s.find('/');
    // With "21/08/2026", a is 2 and b is 5, which gives "2026" + "-08" + "-21".
    const std::size_t b = s.find('/', a + 1);
    return std::string(s.substr(b + 1)) + "-" + std::string(s.substr(a + 1, b - a - 1)) + "-" +
           std::string(s.substr(0, a));
}

std::string TestoDataEstrazione(std::string_view testo) {
    std::string compatto;
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t n = LunghezzaSpazio(testo, i);
        if (n == 0) {
            compatto += testo[i++];
            continue;
        }
        // A line feed, a no-break space and a blank in a row leave one blank, so "del", a line end
        // and the date become "del 21/08/2026", and after the steps below "21/08/2026".
        if (compatto.empty() || compatto.back() != ' ') compatto += ' ';
        i += n;
    }
    const std::string rifilato = Rifila(compatto);
    // One pass from the left; what the removal joins is not searched again.
    std::string senzaDel;
    for (std::size_t i = 0; i < rifilato.size();) {
        // For example "ddell" keeps the first d, drops "del" and keeps l, giving "dl".
        if (rifilato.compare(i, 3, "del") == 0) {
            i += 3;
        } else {
            senzaDel += rifilato[i++];
        }
    }
    return Rifila(senzaDel);
}

int LeggiNumeroPalla(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t n = LunghezzaSpazio(testo, i);
        if (n == 0) break;
        i += n;
    }
    int v = 0;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
        v = std::min(999, v * 10 + (testo[i] - '0'));
    return v;
}

std::vector<Estrazione>
LeggiPaginaEstrazioni(const DocumentoPagina &documento, std::int32_t ultimoIdStaging,
                      const std::function<bool(std::chrono::year_month_day)> &esisteData) {
    std::vector<Estrazione> lette;
    std::int32_t id = ultimoIdStaging;
    const auto elementi = documento.PerClasse("lottoDraws");
    // This is checked before any element is read, so an oversized page throws even when its first
    // draw is already stored.
    if (elementi.size() > MassimoElementiPagina)
        throw ErroreAggiornamento("La pagina contiene " + std::to_string(elementi.size()) +
                                  " elementi di estrazione: non è una pagina delle estrazioni.");
    for (const auto &elemento : elementi) {
        const auto strong = elemento->PerTag("strong");
        if (strong.empty()) continue;
        const std::string testoData = TestoDataEstrazione(strong.front()->Testo());
        if (!IsDataValida(testoData)) continue;
        std::chrono::year_month_day data;
        if (!LeggiDataIso(DataToISO(testoData), data))
            throw ErroreAggiornamento("\"" + testoData + "\" non è una data valida.");
        // The page lists the newest draw first, so the first stored date ends the reading and
        // every element after it stays unread.
        if (esisteData(data)) break;

        const auto righe = ConClasse(*elemento, "ul", "ballrow");
        if (righe.size() < static_cast<std::size_t>(NumeroRuote)) continue;
        id = IdSuccessivo(id);
        // The numbers are kept as int so that a value such as 300 from LeggiNumeroPalla is refused
        // below instead of wrapping to 44 in the uint8 narrowing.
        std::array<int, NumeriEstrazione> numeri{};
        bool completa = true;
        for (int w = 0; w < NumeroRuote && completa; ++w) {
            const auto palle = ConClasse(*righe[static_cast<std::size_t>(w)], "li", "ball");
            if (palle.size() != 5) {
                completa = false;
                break;
            }
            for (int p = 0; p < 5; ++p)
                numeri[static_cast<std::size_t>(5 * w + p)] =
                    LeggiNumeroPalla(palle[static_cast<std::size_t>(p)]->Testo());
        }
        if (!completa) continue;

        Estrazione e;
        e.id = id;
        e.data = data;
        for (std::size_t k = 0; k < numeri.size(); ++k) {
            // Index k maps back to wheel k/5+1 and position k%5+1: for example k 12 names the
            // third wheel, position 3.
            if (numeri[k] < 1 || numeri[k] > 90)
                throw ErroreAggiornamento(
                    "Estrazione del " + testoData + ": il numero " + std::to_string(numeri[k]) +
                    " di " + std::string(NomiRuote[k / 5 + 1]) + std::to_string(k % 5 + 1) +
                    " non è un numero da 1 a 90.");
            e.numeri[k] = static_cast<std::uint8_t>(numeri[k]);
        }
        lette.push_back(e);
    }
    return lette;
}
