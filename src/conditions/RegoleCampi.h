#pragma once
// The number boxes of the condition sheets and the rules they guard themselves with: which
// typed characters they take, how they correct themselves when the focus leaves them, and
// what their spin arrows do. One table drives every box, so the window holds no per-box code.
#include "common/ValoreTesto.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Casella : std::uint8_t {
    SezioneDa,
    SezioneA,
    SezioneMin,
    SezioneMax,
    SezioneCMin,
    SezioneCMax,
    Somma0,
    Somma1,
    PariMin,
    PariMax,
    PariCons,
    DispariMin,
    DispariMax,
    DispariCons,
    DistanzaMin,
    DistanzaMax,
    Posizioni,
    Ncolonne,
    RitardoMin,
    RitardoMax,
    UltimeEstrazioni,
    FrequenzaMin,
    FrequenzaMax,
};
constexpr int NumeroCaselle = 23;
constexpr int Indice(Casella c) {
    return static_cast<int>(c);
}

using TestiCaselle = std::array<std::string, NumeroCaselle>;

// What a typed character may be.
enum class RegolaTasti : std::uint8_t {
    Cifre,           // digits and Backspace only
    Qualsiasi,       // everything
    VirgolaDecimale, // everything, a typed "." becomes ","
};

// One range correction made when the focus leaves a box.
struct Correzione {
    enum Tipo : std::uint8_t { Nessuna, Sopra, Sotto } tipo = Nessuna;
    int limite = 0;
};

// The paired minimum/maximum check made on leaving: when the value of `massimo` is below the
// value of `minimo`, the box `bersaglio` takes the text of the other one.
struct Collegamento {
    bool presente = false;
    Casella minimo{}, massimo{}, bersaglio{};
};

enum class TipoSpin : std::uint8_t {
    Intero,    // step, then correct to the limits
    Guardato,  // steps only while inside the limits, then corrects
    Decimale,  // Single values with the decimal comma; a non-number becomes the limit text
    Posizione, // the position box: saves the ticks, then moves within 1..10
};

struct RegolaSpin {
    TipoSpin tipo = TipoSpin::Intero;
    int passo = 1;
    int minimo = 0;
    bool conMassimo = true;
    int massimo = 0;
};

struct RegolaCasella {
    std::string_view nome;     // the box's objectName
    std::string_view spin;     // its spin control's objectName
    std::string_view iniziale; // opening text
    int lunghezza;             // most characters typed (0: no limit)
    RegolaTasti tasti;
    std::array<Correzione, 2> uscita; // corrections on leaving, in order
    Collegamento collegamento;
    RegolaSpin regolaSpin;
};

const RegolaCasella &Regola(Casella c);

// The key rule: the character that reaches the box, or nothing when it is dropped.
std::optional<char32_t> FiltraTasto(RegolaTasti regola, char32_t carattere);

// Focus leaves box c: range corrections, then the paired box.
void EsciDaCasella(TestiCaselle &testi, Casella c);

enum class Freccia : std::uint8_t { Giu, Su };
// One press of an arrow of box c's spin control. The position box is not handled here (its
// arrows save the position table first): see StatoSchede.
void PremiFreccia(TestiCaselle &testi, Casella c, Freccia f);

// The decimal boxes' forms: a Single read with the decimal comma, and its text back.
bool LeggiSingolo(std::string_view testo, float &valore);
std::string TestoSingolo(float valore);
