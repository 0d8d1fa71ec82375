/*
 * Parses the yearly text export of draws into Estrazione records. RigheEsportazione splits the
 * text into lines, RiduciSpazi squeezes each line's blanks, and DividiInToken splits it on single
 * blanks. LeggiEsportazione then turns each token list into a draw with a date and all its
 * numbers, numbering the draws after ultimoId. Parsing skips the first two lines and any banner
 * line, stops at the first blank line, and throws ErroreAggiornamento on any field it cannot read.
 * An empty result for a year with Nazionale is accepted only when no other line of the counted
 * region has content.
 */
#include "EsportazioneTesto.h"

#include "archive/AggiornamentoArchivio.h"
#include "common/Ruote.h"

#include <array>

namespace {
bool SoloSpazi(std::string_view s) {
    // True for an empty string as well.
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Replaces each occurrence of `n` consecutive blanks by one, scanning once from the left.
std::string SostituisciSpazi(const std::string &s, std::size_t n) {
    const std::string cercato(n, ' ');
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // Matched blanks are consumed: 7 blanks with n = 6 become 2, one for the match and the
        // leftover.
        if (s.compare(i, n, cercato) == 0) {
            r += ' ';
            i += n;
        } else {
            r += s[i++];
        }
    }
    return r;
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// A whole number as the store converts a text; false for anything else.
bool LeggiIntero(std::string_view t, int &n) {
    std::size_t i = 0;
    // One leading plus sign is allowed, a minus never, and digits must run to the end of the
    // token.
    if (i < t.size() && t[i] == '+') ++i;
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!Cifra(t[i])) return false;
        v = v * 10 + (t[i] - '0');
        if (v > 1000000) return false; // no field holds such a number
    }
    n = static_cast<int>(v);
    return true;
}

// Up to `massimo` digits; false when there are none or too many.
bool LeggiCifre(std::string_view t, std::size_t &i, std::size_t minimo, std::size_t massimo,
                int &v) {
    const std::size_t inizio = i;
    v = 0;
    while (i < t.size() && Cifra(t[i]) && i - inizio < massimo)
        v = v * 10 + (t[i++] - '0');
    // Reading stops after massimo digits and then fails if another digit follows, so "123" read
    // with massimo 2 is rejected instead of being split.
    return i - inizio >= minimo && !(i < t.size() && Cifra(t[i]));
}
} // namespace

std::vector<std::string> RigheEsportazione(std::string_view testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\r' && testo[i] != '\n') continue;
        righe.emplace_back(testo.substr(inizio, i - inizio));
        // CR LF counts as one break, and a lone CR or LF as one each, so two LFs in a row give an
        // empty line.
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        inizio = i + 1;
    }
    // A last line without a terminator is kept; a trailing terminator adds no empty line.
    if (inizio < testo.size()) righe.emplace_back(testo.substr(inizio));
    return righe;
}

int ContaRigheEsportazione(const std::vector<std::string> &righe) {
    int contate = 0;
    for (const std::string &r : righe) {
        // Lines are counted until the first blank one after the eleventh; blank lines among the
        // first eleven are counted.
        if (contate > 10 && SoloSpazi(r)) break;
        ++contate;
    }
    return contate;
}

std::string RiduciSpazi(std::string riga) {
    // Runs of 6 down to 2 blanks are collapsed in turn. Tabs become blanks only afterwards, so a
    // tab beside a blank leaves two separators and, later, an empty token.
    for (std::size_t n = 6; n >= 2; --n)
        riga = SostituisciSpazi(riga, n);
    for (char &c : riga)
        if (c == '\t') c = ' ';
    return riga;
}

std::vector<std::string> DividiInToken(std::string_view riga) {
    std::vector<std::string> token;
    std::size_t inizio = 0;
    for (;;) {
        // Every single blank separates tokens, so a leading blank or a pair of blanks gives an
        // empty token.
        const std::size_t p = riga.find(' ', inizio);
        if (p == std::string_view::npos) {
            token.emplace_back(riga.substr(inizio));
            return token;
        }
        token.emplace_back(riga.substr(inizio, p - inizio));
        inizio = p + 1;
    }
}

bool LeggiDataEsportazione(std::string_view t, std::chrono::year_month_day &data) {
    if (LeggiDataIso(t, data)) return true;
    // After ISO, this accepts a day and month of one or two digits and a four-digit year, with the
    // same '/', '-' or '.' in both places; mixed separators fail.
    std::size_t i = 0;
    int g = 0, m = 0, a = 0;
    if (!LeggiCifre(t, i, 1, 2, g) || i >= t.size()) return false;
    const char separatore = t[i];
    if (separatore != '/' && separatore != '-' && separatore != '.') return false;
    ++i;
    if (!LeggiCifre(t, i, 1, 2, m) || i >= t.size() || t[i] != separatore) return false;
    ++i;
    if (!LeggiCifre(t, i, 4, 4, a) || i != t.size()) return false;
    const std::chrono::year_month_day d{std::chrono::year(a),
                                        std::chrono::month(static_cast<unsigned>(m)),
                                        std::chrono::day(static_cast<unsigned>(g))};
    // ok() rejects impossible days, such as the 31st of a 30-day month.
    if (!d.ok()) return false;
    data = d;
    return true;
}

std::vector<Estrazione> LeggiEsportazione(const std::vector<std::string> &righe,
                                          std::string_view banner, int anno,
                                          std::int32_t ultimoId) {
    std::vector<Estrazione> lette;
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const std::string &originale = righe[n];
        // The first two lines are headers; a line equal to the banner is skipped wherever it
        // appears.
        if (n < 2 || (!banner.empty() && originale == banner)) continue;
        const std::string riga = RiduciSpazi(originale);
        // The first blank line ends the draws.
        if (SoloSpazi(riga)) break;
        const std::vector<std::string> token = DividiInToken(riga);
        const std::string dove = "riga " + std::to_string(n + 1) + " dell'archivio di testo";

        // Each field is converted as it is assigned; the range is the store's check when
        // the draw is stored, after every field and the date.
        std::array<int, NumeriEstrazione> numeri{};
        for (int w = 1; w <= NumeroRuote; ++w) {
            // The export of those years has no Nazionale: no draw of the year is read.
            if (w == NumeroRuote && anno <= UltimoAnnoSenzaNazionale) return {};
            for (int p = 1; p <= 5; ++p) {
                // Token 0 is the date, so wheel w, place p is token 5*(w-1)+p, stored at one index
                // lower: wheel 2, place 1 is token 6 at index 5.
                const std::size_t k = static_cast<std::size_t>(5 * (w - 1) + p);
                if (k >= token.size())
                    throw ErroreAggiornamento(dove + ": mancano dei numeri (" +
                                              std::to_string(token.size()) + " campi su 56).");
                if (!LeggiIntero(token[k], numeri[k - 1]))
                    throw ErroreAggiornamento(dove + ": \"" + token[k] + "\" non è un numero.");
            }
        }
        Estrazione e;
        // The id is taken before the date is checked, and ultimoId advances with each draw read.
        // Any throw later discards every draw of the call.
        e.id = ultimoId = IdSuccessivo(ultimoId);
        if (!LeggiDataEsportazione(token[0], e.data))
            throw ErroreAggiornamento(dove + ": \"" + token[0] + "\" non è una data.");
        for (std::size_t k = 0; k < numeri.size(); ++k) {
            // NomiRuote is indexed from 1 here: k = 0 names the first wheel with place 1.
            if (numeri[k] < 1 || numeri[k] > 90)
                throw ErroreAggiornamento(dove + ": il numero " + std::to_string(numeri[k]) +
                                          " di " + std::string(NomiRuote[k / 5 + 1]) +
                                          std::to_string(k % 5 + 1) +
                                          " non è un numero da 1 a 90.");
            e.numeri[k] = static_cast<std::uint8_t>(numeri[k]);
        }
        lette.push_back(e);
    }
    // Lines that should have been draws but gave none: a text the reading did not
    // understand must not pass for a year with nothing new.
    if (lette.empty() && anno > UltimoAnnoSenzaNazionale) {
        const std::size_t contate = static_cast<std::size_t>(ContaRigheEsportazione(righe));
        // Only the third line up to the end of the counted region is checked; any line there that
        // is neither blank nor the banner means the text was not understood.
        for (std::size_t n = 2; n < contate; ++n)
            if (!SoloSpazi(RiduciSpazi(righe[n])) && (banner.empty() || righe[n] != banner))
                throw ErroreAggiornamento("riga " + std::to_string(n + 1) +
                                          " dell'archivio di testo: nessuna estrazione letta.");
    }
    return lette;
}
