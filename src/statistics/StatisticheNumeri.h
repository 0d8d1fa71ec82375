#pragma once
// Frequencies and current delays of the numbers 1..90 on each wheel over a range of draws,
// the ranking of every wheel strongest first, and the maximum delay of one number.
#include "archive/Estrazione.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class MisuraNumeri : std::uint8_t { Frequenza, Ritardo };

// The draws a computation reads, as positions 1..C of the archive in stored order.
// `ultime`: the last N draws (C - N + 1 .. C), else the first N (1 .. N). N is kept within
// 0..C first, so a range never leaves the archive; N = 0 reads no draw.
struct IntervalloEstrazioni {
    std::size_t prima = 1; // first position read
    std::size_t quante = 0;
};
IntervalloEstrazioni Intervallo(std::size_t C, bool ultime, long long N);

// How a box's value becomes a count of draws: its leading number rounded to a whole number
// (halves to even), kept within the long long range.
long long ConteggioEstrazioni(double valore);

// Values of one wheel (1 = Bari .. 11 = Nazionale) into elements 1..90, element 0 left 0.
// A field without a number (0, or beyond 90) is not a draw of anything: it adds nothing to a
// frequency and, for a delay, its draw counts as one in which no number came out.
// Frequency: the times each number came out in the range. Delay: the draws of the range after
// the last one holding the number, walking back from the range's last draw; N when none does.
void FrequenzeRuota(std::span<const Estrazione> estrazioni, int ruota, bool ultime, long long N,
                    std::array<int, 91> &valori);
void RitardiRuota(std::span<const Estrazione> estrazioni, int ruota, bool ultime, long long N,
                  std::array<int, 91> &valori);

// The numbers 1..90 by value descending, equal values by ascending number.
std::array<std::uint8_t, 90> Classifica(const std::array<int, 91> &valori);

struct StatisticheNumeri {
    // valori[w][n]: the value of number n on wheel w (1..11); element 0 of each is 0.
    std::array<std::array<int, 91>, 12> valori{};
    // classifica[w][r]: the number listed at row r + 1 of wheel w's column.
    std::array<std::array<std::uint8_t, 90>, 12> classifica{};
};
// Every wheel, Bari to Nazionale. The shared per-number scratch list takes valori[11], the
// last wheel computed.
StatisticheNumeri CalcolaStatisticheNumeri(std::span<const Estrazione> estrazioni,
                                           MisuraNumeri misura, bool ultime, long long N);

// A grid cell: the bare number ("7") or, with values shown, " 7 F.=  12" / " 45 R.=  3".
std::string TestoCellaNumero(int numero, int valore, MisuraNumeri misura, bool vediValori);
// The number a cell stands for: the leading number of its first three characters, rounded.
int NumeroDaCella(std::string_view cella);

// Maximum and current delay of a number on a wheel over the whole archive. The maximum is the
// longest run of draws without the number that ended with a draw holding it (the run before
// its first appearance included); the run still open at the latest draw is the current delay.
struct RitardoNumero {
    long long massimo = 0;
    long long attuale = 0;
};
RitardoNumero RitardoMassimo(std::span<const Estrazione> estrazioni, int ruota, int numero);
// The three lines the detail shows, joined by "\n" ("Numero  7 a Bari:" ...).
std::string TestoRitardoMassimo(int numero, std::string_view ruota, const RitardoNumero &r);
