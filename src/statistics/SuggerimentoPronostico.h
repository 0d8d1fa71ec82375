#pragma once
// The choice of a suggested forecast: from the number statistics' ranking (statistical), at
// random, or by a frequency interval. It works on a board of its own that starts empty, so the
// caller replaces the system only once the whole choice has succeeded.
#include "GeneratoreCasuale.h"
#include "archive/Estrazione.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class ModoPronostico : std::uint8_t { Statistico, Casuale, Intervallo };

// The number statistics grid as the suggestion reads it: rows 0..90 (0 the wheel names) by
// columns 0..10 (Bari..Nazionale), each cell the whole number its text holds, 0 when the text
// is not a plain whole number.
struct GrigliaNumeri {
    static constexpr int Righe = 91;
    static constexpr int Colonne = 11;
    std::array<int, Righe * Colonne> celle{};

    // The cell at the grid's flat index Colonne * riga + colonna.
    int &operator()(int riga, int colonna) {
        return celle[static_cast<std::size_t>(Colonne * riga + colonna)];
    }
    // The board number at (riga, colonna); empty outside the grid or for a cell that is not
    // a number 1..90 (the header row among them).
    std::optional<int> Numero(int riga, int colonna) const {
        const long long i = static_cast<long long>(Colonne) * riga + colonna;
        if (i < 0 || i >= static_cast<long long>(celle.size())) return std::nullopt;
        const int n = celle[static_cast<std::size_t>(i)];
        if (n < 1 || n > 90) return std::nullopt;
        return n;
    }
};

// Wheel list positions: 0..10 the wheels Bari..Nazionale, 11 all wheels.
constexpr int PosizioneNazionale = 10;
constexpr int PosizioneTutteLeRuote = 11;

// The count c is a whole number within the count box's spin range.
constexpr int ConteggioMinimo = 1;
constexpr int ConteggioMassimo = 90;
// The count typed in its box: digits only (blanks and tabs around them aside), from
// ConteggioMinimo to ConteggioMassimo; empty for anything else (empty text, a sign, a point,
// a comma, letters, 0 or beyond 90), which the window refuses before it changes anything.
std::optional<int> LeggiConteggio(std::string_view testo);

// Each share of the count is a percentage within its box's spin range.
constexpr int PercentualeMinima = 0;
constexpr int PercentualeMassima = 100;
// A percentage typed in its box: a plain decimal number with a point as the separator
// (blanks and tabs around it aside; "33.5", ".5" and "5." are numbers), from
// PercentualeMinima to PercentualeMassima; empty for anything else (empty text, a sign, a
// comma, an exponent, letters or beyond 100), which the window refuses before it changes
// anything.
std::optional<double> LeggiPercentuale(std::string_view testo);

struct ParametriPronostico {
    ModoPronostico modo = ModoPronostico::Statistico;
    int ruota = 0;                               // wheel list position
    int conteggio = 20;                          // c: how many numbers
    double percentuale1 = 50, percentuale2 = 50; // shares of the two groups
    double minimo = 0, massimo = 50;             // the interval's bounds
};

// Group sizes: g = floor(c / 100 * p), divided first and then multiplied, in double (so
// c = 58 at 50% gives 28). When the two leave part of c unassigned, group 1 (the ranking's
// bottom) takes it, rounded half to even. Empty when a size is beyond 16 bits. Together they
// never exceed c: shares that would (percentages past 100, below 0 or adding up to more)
// are cut to 0..c, group 2 first and group 1 to what group 2 leaves.
struct Quote {
    int g1 = 0;
    int g2 = 0;
};
std::optional<Quote> CalcolaQuote(double c, double p1, double p2);

// The random mode's number for r (0 <= r < 1): r * 90 in single precision, written with 7
// significant digits and read back, integer part + 1.
int NumeroCasuale(float r);

// The numbers chosen, in the order chosen; empty when the choice fails: a grid cell it needs
// is not a number 1..90, a row falls outside 1..90, or a group size is out of range.
// Statistical on one wheel: g1 numbers from row 90 upward and g2 from row 1 downward of its
// column (a number met twice stays chosen once). On all wheels: the columns Bari..Venezia in
// turn, each giving its first number not yet chosen, from the bottom for group 1 and from the
// top for group 2.
// Random: numbers drawn from `generatore` until c are chosen or all 90 are.
// Interval: the numbers whose aFrequenze lies within [minimo, massimo], 1 up to 45 while fewer
// than c are chosen, then 90 down to 46 until c are.
// Every loop stops once at least c are chosen, so a count that cannot be met exactly still
// ends; a count of 0 or less chooses nothing in every mode.
std::optional<std::vector<std::uint8_t>> SelezionaPronostico(const ParametriPronostico &p,
                                                             const GrigliaNumeri &griglia,
                                                             const std::array<int, 91> &aFrequenze,
                                                             GeneratoreCasuale &generatore);

// The frequencies of one wheel (list position 0..10) over the range the statistics use, into
// aFrequenze; returns the largest of them (0 when none came out).
int RicontaFrequenze(std::span<const Estrazione> estrazioni, int posizione, bool ultime,
                     long long N, std::array<int, 91> &aFrequenze);
