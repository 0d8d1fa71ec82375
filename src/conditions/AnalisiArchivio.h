#pragma once
// The analysis of the archive's own draws that proposes condition settings: every column
// (the five numbers of one wheel in one draw) of a range of draws is measured, and each
// measure's least and greatest value, or the values that occurred, are gathered in the form
// the analysis window shows them.
#include "archive/ArchivioInMemoria.h"
#include "conditions/MisureColonna.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Numbers of earlier draws whose delays and frequencies each column is given: the windows
// hold 501 and 91 draws.
constexpr int ColonneRitardiAnalisi = 500;
constexpr int ColonneFrequenzeAnalisi = 90;

// Told in place of the failure of the delay and frequency computations when not one analysed
// column had both windows: nothing can be proposed for "Rit/Frq".
constexpr const char *TestoNessunaColonnaRitFrq =
    "Nessuna delle estrazioni esaminate ha abbastanza estrazioni precedenti per calcolare "
    "ritardi e frequenze (501 estrazioni per i ritardi, 91 per le frequenze): la scheda "
    "\"Rit/Frq\" non verrà impostata.";

struct RisultatoAnalisi {
    // Selected positions of the lists (from 0; -1 nothing selected): Combo1 and Combo2 "1".."6",
    // Combo5 and Combo7 "1".."5", Combo10 "0".."6".
    int combo1 = 5, combo2 = 0, combo5 = 0, combo7 = -1, combo10 = 0;
    // Ticked boxes: interruption counts, even- and odd-length parity run counts, parity
    // change counts that occurred.
    std::array<bool, 6> check1{};
    std::array<bool, 4> chkGruppiPari{};
    std::array<bool, 7> chkGruppiDispari{};
    std::array<bool, 6> chkInterruzioniPD{};
    // Values of the text boxes, their design values until the analysis writes them.
    std::array<int, 2> txtSomma{440, 15};
    int txtPariMin = 5, txtPariMax = 0, txtPariCons = 0;
    int txtDispariMin = 5, txtDispariMax = 0, txtDispariCons = 0;
    int txtDistanzaMin = 0;
    // The number boxes Check18(n - 1) as the analysis leaves them (position 1).
    std::array<bool, 90> check18{};
    // "Sezioni consigliate".
    std::vector<std::string> list3;

    // aSection[field][section]: fields 1..6 of sections 1..3: first and last number, least
    // and most presences, least and most consecutive pairs.
    std::array<std::array<int, 4>, 7> aSection{};
    // PosizioniN[p][n] = 1 when n stood at place p (1..5) of a sorted analysed column.
    std::array<std::array<int, 91>, 6> PosizioniN{};
    int nRitMedioMin = 0, nRitMedioMax = 0, nFreqMedioMin = 0, nFreqMedioMax = 0;

    // Why the analysis stopped (the columns before keep their effect), or empty.
    std::string errore;
    // Delay or frequency computations that failed: their draws are left out of the mean
    // delay (frequency) bounds only.
    int calcoliFalliti = 0;
    // Columns whose delays and frequencies were both computed. With none, the four mean
    // bounds above are their start values (or 0), not measures of any column.
    int colonneRitFrq = 0;

    // Shared state left behind: the position counter, and the delay and frequency lists of
    // the last column's computations (as those computations left them, failed or not).
    std::optional<std::int64_t> nContatore;
    std::optional<std::array<int, 91>> aRitardi, aFrequenze;

    bool operator==(const RisultatoAnalisi &) const = default;
};

// Analyses the draws at positions nEstrazioneDa..nEstrazioneA (ascending id order, from 1;
// outside 1..Numero() nothing) on the wheel ruota: 1..11 one column per draw, 12 the ten
// columns Bari..Venezia, anything else none (the load values stay). Each column's mean delay
// and mean frequency are taken as of the draw before it in the archive. Sliding per-wheel
// tables give them in one pass over the archive.
RisultatoAnalisi AnalizzaArchivio(const ArchivioInMemoria &archivio, int nEstrazioneDa,
                                  int nEstrazioneA, int ruota);
// The same, computing every column's delays and frequencies from scratch over its windows:
// the plain algorithm, for tests and benchmarks.
RisultatoAnalisi AnalizzaArchivioLetterale(const ArchivioInMemoria &archivio, int nEstrazioneDa,
                                           int nEstrazioneA, int ruota);

// A line of "Sezioni consigliate": "Da 1 a 30, min 0 max 4, c.min 1 c.max 3" for the
// section's fields (the pair counts shown plus one, as counts of consecutive numbers).
std::string RigaSezioneConsigliata(const RisultatoAnalisi &r, int sezione);
