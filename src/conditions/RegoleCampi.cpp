/*
 * Holds one rule per text box, looked up by Casella, and applies it on three events. A typed key
 * is filtered, leaving a box clamps its value and reconciles a min/max pair, and a spin arrow
 * steps the value according to the box's spin type. Texts stay strings throughout and are read
 * with ValoreTesto or, for decimals, with the Italian number reader.
 */
#include "RegoleCampi.h"

#include "common/TestoNumeri.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr Correzione Nessuna{};
constexpr Correzione Sopra(int limite) {
    return {Correzione::Sopra, limite};
}
constexpr Correzione Sotto(int limite) {
    return {Correzione::Sotto, limite};
}
// When the maximum box reads less than the minimum box, bersaglio takes the text of the other box
// in the pair.
constexpr Collegamento Coppia(Casella minimo, Casella massimo, Casella bersaglio) {
    return {true, minimo, massimo, bersaglio};
}
// Decimale without a maximum leaves the up arrow unbounded.
constexpr RegolaSpin Intero(int passo, int minimo, int massimo) {
    return {TipoSpin::Intero, passo, minimo, true, massimo};
}
constexpr RegolaSpin Decimale(int minimo) {
    return {TipoSpin::Decimale, 1, minimo, false, 0};
}
constexpr RegolaSpin Decimale(int minimo, int massimo) {
    return {TipoSpin::Decimale, 1, minimo, true, massimo};
}

using C = Casella;
constexpr auto Cifre = RegolaTasti::Cifre;
constexpr auto Qualsiasi = RegolaTasti::Qualsiasi;
constexpr auto Virgola = RegolaTasti::VirgolaDecimale;

// In the order of Casella. The limits on leaving and those of the spin arrows differ on
// purpose (the sums stay within 15..265 only when spun, the even/odd counts spin up to 10 but
// are typed up to 5, and so on): each follows its own rule.
const std::array<RegolaCasella, NumeroCaselle> Regole = {{
    {"txtSezioneDa",
     "UpDown1",
     "1",
     2,
     Cifre,
     {Sotto(1), Sopra(90)},
     Coppia(C::SezioneDa, C::SezioneA, C::SezioneDa),
     Intero(1, 1, 90)},
    {"txtSezioneA",
     "UpDown2",
     "90",
     2,
     Cifre,
     {Sopra(90), Sotto(0)},
     Coppia(C::SezioneDa, C::SezioneA, C::SezioneA),
     Intero(1, 1, 90)},
    {"txtSezioneMin",
     "UpDown3",
     "0",
     2,
     Cifre,
     {Sotto(0), Sopra(90)},
     Coppia(C::SezioneMin, C::SezioneMax, C::SezioneMax),
     Intero(1, 0, 5)},
    {"txtSezioneMax",
     "UpDown4",
     "5",
     2,
     Cifre,
     {Sopra(90), Sotto(0)},
     Coppia(C::SezioneMin, C::SezioneMax, C::SezioneMin),
     Intero(1, 0, 5)},
    {"txtSezioneCMin",
     "UpDown5",
     "1",
     2,
     Cifre,
     {Sotto(0), Sopra(90)},
     Coppia(C::SezioneCMin, C::SezioneCMax, C::SezioneCMax),
     Intero(1, 1, 5)},
    {"txtSezioneCMax",
     "UpDown6",
     "5",
     2,
     Cifre,
     {Sopra(90), Sotto(0)},
     Coppia(C::SezioneCMin, C::SezioneCMax, C::SezioneCMin),
     Intero(1, 1, 5)},
    {"txtSomma_0",
     "UpDown7_0",
     "15",
     3,
     Cifre,
     {Nessuna, Nessuna},
     Coppia(C::Somma0, C::Somma1, C::Somma0),
     Intero(10, 15, 265)},
    {"txtSomma_1",
     "UpDown7_1",
     "265",
     3,
     Cifre,
     {Nessuna, Nessuna},
     Coppia(C::Somma0, C::Somma1, C::Somma0),
     Intero(10, 15, 265)},
    {"txtPariMin", "UpDownPariMin", "0", 2, Cifre, {Sopra(5), Nessuna}, {}, Intero(1, 0, 5)},
    {"txtPariMax", "UpDownPariMax", "5", 2, Cifre, {Sopra(5), Nessuna}, {}, Intero(1, 0, 10)},
    {"txtPariCons", "UpDownPariCons", "5", 2, Cifre, {Sopra(5), Sotto(1)}, {}, Intero(1, 1, 10)},
    {"txtDispariMin", "UpDownDisPariMin", "0", 2, Cifre, {Sopra(5), Nessuna}, {}, Intero(1, 0, 10)},
    {"txtDispariMax", "UpDownDispariMax", "5", 2, Cifre, {Sopra(5), Nessuna}, {}, Intero(1, 0, 10)},
    {"txtDispariCons",
     "UpDownDispariCons",
     "5",
     2,
     Cifre,
     {Sopra(6), Sotto(1)},
     {},
     Intero(1, 1, 10)},
    {"txtDistanzaMin", "UpDown8", "0", 2, Cifre, {Sopra(84), Nessuna}, {}, Intero(1, 0, 84)},
    {"txtDistanzaMax", "UpDown9", "50", 2, Cifre, {Sopra(84), Nessuna}, {}, Intero(1, 0, 84)},
    {"txtPosizioni",
     "UpDown10",
     "1",
     2,
     Qualsiasi,
     {Nessuna, Nessuna},
     {},
     {TipoSpin::Posizione, 1, 1, true, 10}},
    {"txtNcolonne",
     "UpDown11",
     "10",
     4,
     Qualsiasi,
     {Sopra(100), Nessuna},
     {},
     {TipoSpin::Guardato, 10, 1, true, 100}},
    {"txtRitardoMin", "UpDown12", "0", 0, Virgola, {Nessuna, Nessuna}, {}, Decimale(0)},
    {"txtRitardoMax", "UpDown13", "100", 0, Virgola, {Nessuna, Nessuna}, {}, Decimale(0)},
    {"txtUltimeEstrazioni",
     "UpDown16",
     "90",
     0,
     Qualsiasi,
     {Nessuna, Nessuna},
     {},
     Decimale(1, 200)},
    {"txtFrequenzaMin", "UpDown14", "0", 0, Virgola, {Nessuna, Nessuna}, {}, Decimale(0)},
    {"txtFrequenzaMax", "UpDown15", "90", 0, Virgola, {Nessuna, Nessuna}, {}, Decimale(0)},
}};

std::string TestoIntero(int n) {
    return std::to_string(n);
}

std::string &Testo(TestiCaselle &testi, Casella c) {
    return testi[static_cast<std::size_t>(Indice(c))];
}
} // namespace

// Regole is indexed by Indice(c), so its entries must follow the order of Casella. Both Somma
// boxes target Somma0, so a maximum below the minimum always moves the minimum.
const RegolaCasella &Regola(Casella c) {
    return Regole[static_cast<std::size_t>(Indice(c))];
}

std::optional<char32_t> FiltraTasto(RegolaTasti regola, char32_t carattere) {
    switch (regola) {
    case RegolaTasti::Cifre:
        // Code 8 is backspace, kept so that digits can be erased; any other non-digit is
        // swallowed.
        if (carattere == 8 || (carattere >= U'0' && carattere <= U'9')) return carattere;
        return std::nullopt;
    case RegolaTasti::VirgolaDecimale:
        // A typed point becomes the decimal comma, and every other key passes unchanged.
        return carattere == U'.' ? U',' : carattere;
    case RegolaTasti::Qualsiasi:
        break;
    }
    return carattere;
}

void EsciDaCasella(TestiCaselle &testi, Casella c) {
    const RegolaCasella &r = Regola(c);
    std::string &testo = Testo(testi, c);
    // Corrections run in order and each one re-reads the text, so txtSezioneA's Sopra(90) turns 95
    // into 90 before Sotto(0) is tested.
    for (const Correzione &k : r.uscita) {
        const double v = ValoreTesto(testo);
        if (k.tipo == Correzione::Sopra && v > k.limite) testo = TestoIntero(k.limite);
        if (k.tipo == Correzione::Sotto && v < k.limite) testo = TestoIntero(k.limite);
    }
    const Collegamento &l = r.collegamento;
    if (!l.presente) return;
    // Example with SezioneDa at 50 and SezioneA at 40: leaving SezioneDa sets it to 40, and
    // leaving SezioneA sets it to 50. For the count pairs, the box that was not left is the one
    // moved instead.
    if (ValoreTesto(Testo(testi, l.massimo)) < ValoreTesto(Testo(testi, l.minimo))) {
        const Casella altra = l.bersaglio == l.minimo ? l.massimo : l.minimo;
        Testo(testi, l.bersaglio) = Testo(testi, altra);
    }
}

bool LeggiSingolo(std::string_view testo, float &valore) {
    double d = 0;
    if (!LeggiNumeroItaliano(std::string(testo), d)) return false;
    // Values beyond the float range are refused, and a NaN fails this test too.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    valore = static_cast<float>(d);
    return true;
}

std::string TestoSingolo(float valore) {
    if (valore == 0) return "0";
    char buf[32];
    const auto [fine, errore] =
        std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, 7);
    if (errore != std::errc()) return "0";
    std::string s(buf, fine);
    for (char &c : s) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return s;
}

void PremiFreccia(TestiCaselle &testi, Casella c, Freccia f) {
    const RegolaSpin &s = Regola(c).regolaSpin;
    std::string &testo = Testo(testi, c);
    const bool su = f == Freccia::Su;
    switch (s.tipo) {
    case TipoSpin::Intero: {
        // The value is stepped and then clamped: Somma at 260 stepped up by 10 gives 270 and is
        // set to 265. Only the maximum clamp depends on conMassimo; going down, the minimum always
        // applies.
        const double v = ValoreTesto(testo) + (su ? s.passo : -s.passo);
        testo = TestoSemplice(v);
        if (su && s.conMassimo && v > s.massimo) testo = TestoIntero(s.massimo);
        if (!su && v < s.minimo) testo = TestoIntero(s.minimo);
        break;
    }
    case TipoSpin::Guardato: {
        double v = ValoreTesto(testo);
        // The step is refused at a bound: txtNcolonne at 95 stepped up becomes 105 and is clamped
        // to 100, while 100 stepped up stays unchanged.
        if (su && v < s.massimo) {
            v += s.passo;
            testo = TestoSemplice(v);
            if (v > s.massimo) testo = TestoIntero(s.massimo);
        } else if (!su && v > s.minimo) {
            v -= s.passo;
            testo = TestoSemplice(v);
            if (v < s.minimo) testo = TestoIntero(s.minimo);
        }
        break;
    }
    case TipoSpin::Decimale: {
        float v = 0;
        if (!LeggiSingolo(testo, v)) {
            // Not a number: the arrow's own correction value.
            testo = TestoIntero(su && s.conMassimo ? s.massimo : s.minimo);
            break;
        }
        v = su ? v + static_cast<float>(s.passo) : v - static_cast<float>(s.passo);
        testo = TestoSingolo(v);
        if (su && s.conMassimo && v > static_cast<float>(s.massimo)) testo = TestoIntero(s.massimo);
        if (!su && v < static_cast<float>(s.minimo)) testo = TestoIntero(s.minimo);
        break;
    }
    // The position box's arrow leaves the text unchanged here.
    case TipoSpin::Posizione:
        break;
    }
}
