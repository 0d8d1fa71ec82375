#pragma once
// The dream book's lookup rules that need no database: the key under which texts are
// compared and sorted (case and accents ignored, as Italian users expect), the tables an
// initial letter names, the apostrophe rule of the object search, and the walk that finds
// a subject's block of objects. Texts are UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lower case, accents removed ("È" -> "e", "perché" -> "perche"), typographic apostrophes
// and accents typed as apostrophes made "'". Other characters, blanks included, stay as
// they are: the texts are compared as typed, only case and accents aside.
std::string ChiaveSmorfia(std::string_view testo);

// The initial that names a subject's tables: the first character of the text as typed,
// folded as ChiaveSmorfia folds it ("È" -> "e"). Empty for an empty text.
std::string InizialeSmorfia(std::string_view testo);
// "soggetti " + initial and "oggetti" + initial. Callers use these names only after finding
// them among the database's own tables.
std::string TabellaSoggetti(std::string_view iniziale);
std::string TabellaOggetti(std::string_view iniziale);

// An object text holding an apostrophe is looked up by the part of its key before the
// first apostrophe, as the beginning of an object; nullopt when the text has none.
std::optional<std::string> PrefissoApostrofo(std::string_view oggetto);

// The pattern of a LIKE ... ESCAPE '\' that matches the texts beginning with `prefisso`:
// '%', '_' and '\' in it are escaped, so the user's text never acts as a wildcard.
std::string ModelloIniziaCon(std::string_view prefisso);

// What the book's pointers may hold: `puntatore prima voce` is a 16-bit integer, 0 for a
// subject without objects, and an object's `puntatore` lies in 1..PuntatoreMassimo. A stored
// value outside (or of another type) makes the book damaged: nothing is computed with it.
inline constexpr std::int64_t PuntatoreMassimo = 32767;
constexpr bool PuntatorePrimaVoceValido(std::int64_t p) {
    return p >= 0 && p <= PuntatoreMassimo;
}
constexpr bool PuntatoreOggettoValido(std::int64_t p) {
    return p >= 1 && p <= PuntatoreMassimo;
}

// One row of an object table as the block walk reads it.
struct RigaOggetto {
    std::int64_t puntatore = 0;
    bool fineBlocco = false;
};

// The block of the subject whose pointer is p, over rows in pointer order: it starts at the
// row whose pointer is p + 1 and runs up to and including the first later row with its
// end flag set, or to the last row. The first row's flag is never read, so a block holds at
// least two rows when the table goes on. Empty when p is 0 or no row has pointer p + 1 (so
// for any p outside the valid range).
// Returns the positions in `righe` of the block's first and one-past-last row.
struct Blocco {
    std::size_t inizio = 0;
    std::size_t fine = 0;
    bool Vuoto() const { return fine == inizio; }
};
Blocco BloccoOggetti(std::span<const RigaOggetto> righe, std::int64_t p);

// AGGIUNGI AL PRONOSTICO: the numbers the boxes add to the board, in box order. A box adds
// its number when its text, blanks aside, is a whole number 1..90 not yet chosen on the
// board (`scelto(n)`) nor added by an earlier box; empty boxes and other texts add nothing.
std::vector<int> NumeriDaAggiungere(std::span<const std::string> caselle,
                                    const std::function<bool(int)> &scelto);
