/*
 * Builds the comparison key by decoding the text one UTF-8 character at a time, folding each
 * through Piega and re-encoding characters that have no plain form. Bytes that do not decode are
 * copied one at a time, so no input is refused. The initial and the apostrophe prefix both come
 * from that key. The LIKE pattern, the block walk over object rows and the box parsing work only
 * on values the caller has already read.
 */
#include "RegoleSmorfia.h"

#include <algorithm>

namespace {
// Decodes one UTF-8 sequence at `i`; an invalid byte stands for itself (as U+0080..U+00FF
// would not) and is copied unchanged by the caller.
struct Carattere {
    char32_t codice = 0;
    std::size_t lunghezza = 1;
    bool valido = false;
};

// Returns the default Carattere (length 1, not valid) in four cases: a stray continuation byte, a
// lead byte beyond the four-byte forms, a sequence cut off by the end of the text, or a following
// byte that is not 10xxxxxx. The caller then copies that one byte and resumes at the next.
Carattere Decodifica(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return {c, 1, true};
    std::size_t n = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return {};
    }
    if (i + n > s.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits. For the bytes C3 A8, the lead gives 3 and the
        // result is 3 << 6 | 0x28 = 0xE8.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    return {cp, n, true};
}

// Base letters of U+00C0..U+017F (Latin-1 Supplement letters and Latin Extended-A), lower
// case, 16 a line; '\0' where the character has no single plain base letter.
using namespace std::string_view_literals;
constexpr std::string_view Latino1 = "aaaaaa\0ceeeeiiii"   // C0..CF
                                     "dnooooo\0ouuuuy\0\0" // D0..DF
                                     "aaaaaa\0ceeeeiiii"   // E0..EF
                                     "dnooooo\0ouuuuy\0y"sv;
constexpr std::string_view LatinoEsteso = "aaaaaaccccccccdd"   // 100..10F
                                          "ddeeeeeeeeeegggg"   // 110..11F
                                          "gggghhhhiiiiiiii"   // 120..12F
                                          "ii\0\0jjkkklllllll" // 130..13F
                                          "lllnnnnnnnnnoooo"   // 140..14F
                                          "oo\0\0rrrrrrssssss" // 150..15F
                                          "ssttttttuuuuuuuu"   // 160..16F
                                          "uuuuwwyyyzzzzzzs"sv;
static_assert(Latino1.size() == 64 && LatinoEsteso.size() == 128);

// Re-encodes a code point kept as it is. For example, 0x3A9 becomes 0xCE, 0xA9, that is 0xC0 | 14
// followed by 0x80 | 41.
void Accoda(std::string &r, char32_t cp) {
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (cp >> 18));
        r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The folded form of one character, appended to r.
void Piega(std::string &r, char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') {
        r += static_cast<char>(cp - 'A' + 'a');
        return;
    }
    if (cp == U'\u2019' || cp == U'\u2018' || cp == U'\u00B4' || cp == U'`') {
        r += '\'';
        return;
    }
    // Ligatures and sharp s become two letters, while the tables hold one letter per character, so
    // these cases are taken first.
    switch (cp) {
    case U'\u00C6':
    case U'\u00E6':
        r += "ae";
        return;
    case U'\u0152':
    case U'\u0153':
        r += "oe";
        return;
    case U'\u00DF':
        r += "ss";
        return;
    default:
        break;
    }
    // The table is indexed by the offset from the start of its range. A '\0' entry, like any
    // character outside both ranges, falls back to re-encoding the character unchanged, so letters
    // of other scripts keep their case.
    char base = '\0';
    if (cp >= 0xC0 && cp <= 0xFF)
        base = Latino1[cp - 0xC0];
    else if (cp >= 0x100 && cp <= 0x17F)
        base = LatinoEsteso[cp - 0x100];
    if (base != '\0')
        r += base;
    else
        Accoda(r, cp);
}
} // namespace

std::string ChiaveSmorfia(std::string_view testo) {
    std::string r;
    r.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        const Carattere c = Decodifica(testo, i);
        if (c.valido)
            Piega(r, c.codice);
        else
            r += testo[i];
        // An undecodable byte has length 1, so decoding resumes at the very next byte.
        i += c.lunghezza;
    }
    return r;
}

std::string InizialeSmorfia(std::string_view testo) {
    if (testo.empty()) return {};
    const Carattere c = Decodifica(testo, 0);
    // Only the first character's bytes are folded. An initial that expands, such as a ligature,
    // gives two letters, and an undecodable first byte comes back unchanged.
    return ChiaveSmorfia(testo.substr(0, c.lunghezza));
}

std::string TabellaSoggetti(std::string_view iniziale) {
    return "soggetti " + std::string(iniziale);
}

std::string TabellaOggetti(std::string_view iniziale) {
    return "oggetti" + std::string(iniziale);
}

std::optional<std::string> PrefissoApostrofo(std::string_view oggetto) {
    const std::string chiave = ChiaveSmorfia(oggetto);
    // The search runs in the key, so typographic apostrophes count too: "dell’acqua" gives "dell".
    // A text starting with an apostrophe gives an empty prefix, not nullopt.
    const std::size_t apostrofo = chiave.find('\'');
    if (apostrofo == std::string::npos) return std::nullopt;
    return chiave.substr(0, apostrofo);
}

std::string ModelloIniziaCon(std::string_view prefisso) {
    std::string r;
    r.reserve(prefisso.size() + 2);
    for (const char c : prefisso) {
        // For example, "50%" becomes "50\%%".
        if (c == '%' || c == '_' || c == '\\') r += '\\';
        r += c;
    }
    r += '%';
    return r;
}

Blocco BloccoOggetti(std::span<const RigaOggetto> righe, std::int64_t p) {
    // Out of range, p + 1 could not even be formed.
    if (p == 0 || !PuntatorePrimaVoceValido(p)) return {};
    std::size_t inizio = 0;
    // The block starts at the first row whose pointer is p + 1. For rows with pointers 2, 3, 4
    // (flagged), 5, 6 (flagged) and p = 4, that row is at index 3, and the block is {3, 5}.
    while (inizio < righe.size() && righe[inizio].puntatore != p + 1)
        ++inizio;
    if (inizio == righe.size()) return {};
    // The walk starts past the first row, so that row's flag is never read. With p = 1, the same
    // rows give {0, 3}, stopping after the flagged row with pointer 4.
    std::size_t fine = inizio + 1;
    while (fine < righe.size()) {
        const bool ultima = righe[fine].fineBlocco;
        ++fine;
        if (ultima) break;
    }
    return {inizio, fine};
}

std::vector<int> NumeriDaAggiungere(std::span<const std::string> caselle,
                                    const std::function<bool(int)> &scelto) {
    std::vector<int> aggiunti;
    for (const std::string &casella : caselle) {
        std::string_view t = casella;
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        // A text of more than two characters is never 1..90, so "007" is refused while "07" reads
        // as 7.
        if (t.empty() || t.size() > 2) continue;
        int n = 0;
        bool cifre = true;
        for (const char c : t) {
            cifre = cifre && c >= '0' && c <= '9';
            // n is accumulated even over non-digits; in that case cifre discards the result.
            n = n * 10 + (c - '0');
        }
        if (!cifre || n < 1 || n > 90 || scelto(n)) continue;
        // A box repeating an earlier one adds nothing: the boxes "7" and "07" add 7 once.
        if (std::find(aggiunti.begin(), aggiunti.end(), n) != aggiunti.end()) continue;
        aggiunti.push_back(n);
    }
    return aggiunti;
}
