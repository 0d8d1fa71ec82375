#pragma once
// The dream book's source text (data/smorfia.txt) and the tables built from it.
//
// The source is UTF-8 text, one entry a line; blank lines and lines starting with '#' are
// skipped. A line "[Sezione]" starts a section: "Significati" (number, tab, the number's
// traditional meaning), "Nomi Propri" and "Personaggi" (text, tab, number), "Soggetti"
// (subject, tab, number; each following line that starts with a tab is one object of that
// subject: tab, object, tab, number). Numbers are 1..90.
//
// The rules the lookup relies on are checked here, so a faulty source fails the build:
// every meaning 1..90 once, a subject's objects at least two, no text twice where the
// lookup would never reach the second, subjects starting with a letter a..z (accents
// folded).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VoceSmorfia {
    std::string testo;
    int numero = 0;
};

struct SoggettoSmorfia {
    std::string testo;
    int numero = 0;
    std::vector<VoceSmorfia> oggetti;
};

struct SorgenteSmorfia {
    std::vector<VoceSmorfia> significati; // in number order 1..90
    std::vector<VoceSmorfia> nomiPropri;
    std::vector<VoceSmorfia> personaggi;
    std::vector<SoggettoSmorfia> soggetti;
};

// Parses and checks the source; false with "riga N: ..." in `errore` at the first fault.
bool LeggiSorgenteSmorfia(std::string_view testo, SorgenteSmorfia &sorgente, std::string &errore);

// The subject and object tables of one initial, as stored: subjects in source order with
// their block pointer (0 = no objects); objects with consecutive pointers, each block
// right after the previous one and its last row flagged. Pointers start at 2 because a
// block is found from the pointer before its first row and 0 already means "no objects".
struct RigaSoggettoSmorfia {
    std::string soggetto;
    int numero = 0;
    std::int64_t puntatorePrimaVoce = 0;
};
struct RigaOggettoSmorfia {
    std::int64_t puntatore = 0;
    std::string oggetto;
    int numero = 0;
    bool fineBlocco = false;
};
struct TabelleIniziale {
    std::string iniziale; // "a".."z"
    std::vector<RigaSoggettoSmorfia> soggetti;
    std::vector<RigaOggettoSmorfia> oggetti;
};
// One entry per initial that has subjects, in alphabetical order.
std::vector<TabelleIniziale> TabelleSmorfia(const SorgenteSmorfia &sorgente);
