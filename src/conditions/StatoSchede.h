#pragma once
// The contents of every control of the condition sheets window, held apart from the widgets
// so that the presets, the box rules and the acceptance work on plain data; the window only
// shows this state and reports the user's edits to it. A default-constructed state is the
// window's opening state.
#include "CondizioniAccettate.h"
#include "RegoleCampi.h"
#include "common/ListaNumeri.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr int NumeroSchede = 15;
constexpr int SchedaIniziale = 5; // "Somma"

// Tab captions by sheet position.
constexpr std::array<std::string_view, NumeroSchede> TitoliSchede = {
    "Numeri Fissi",     "Consecutività",  "Interruzioni",     "Colonne Filtro",
    "Sezioni",          "Somma",          "Pari e dispari",   "Distanza",
    "Gruppi",           "InterruzioniPD", "Posizione numeri", "SequelePD",
    "Punti su colonne", "Rit/Frq",        "RECUPERO"};
// The help label Label1(i) of each sheet: sheets 8 and 12 and the last two are crossed.
constexpr std::array<int, NumeroSchede> EtichettaScheda = {0,  1, 2,  3,  4, 5,  6, 7,
                                                           12, 9, 10, 11, 8, 14, 13};
// The box "attiva" chkAttivo(j) of each sheet (flag j + 1): the last two are crossed.
constexpr std::array<int, NumeroSchede> AttivoScheda = {0, 1, 2,  3,  4,  5,  6, 7,
                                                        8, 9, 10, 11, 12, 14, 13};
// Texts of the help labels Label1(0..14).
extern const std::array<std::string_view, NumeroSchede> TestiAiuto;

// Items of the drop-down lists.
constexpr std::array<std::string_view, 6> VociCombo1 = {"1", "2", "3", "4", "5", "6"};
constexpr std::array<std::string_view, 5> VociCombo2 = {"1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 2> VociCombo3 = {"Gruppo", "Totale"};
constexpr std::array<std::string_view, 5> VociCombo5 = {"1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 2> VociCombo6 = {"Unità", "Segni"};
constexpr std::array<std::string_view, 5> VociCombo7 = {"1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 4> VociCombo8 = {"N", "1", "2", "3"};
constexpr std::array<std::string_view, 7> VociCombo9 = {"0", "1", "2", "3", "4", "5", "6"};
constexpr std::array<std::string_view, 7> VociCombo10 = {"0", "1", "2", "3", "4", "5", "6"};

// A line of the fixed-number list: the number and its tick.
struct RigaFissa {
    int numero = 0;
    bool spuntata = false;
    bool operator==(const RigaFissa &) const = default;
};

struct StatoSchede {
    StatoSchede();

    int schedaMostrata = SchedaIniziale;
    std::array<bool, NumeroSchede> chkAttivo{};

    // "Numeri Fissi"
    std::vector<RigaFissa> list1;
    // "Consecutività": chosen item positions.
    int combo1 = 0, combo2 = 4, combo3 = 1;
    // "Interruzioni"
    std::array<bool, 6> check1{};
    int combo5 = 4;
    // "Colonne Filtro"
    std::array<bool, 90> chkNumeriCF{};
    std::array<bool, 6> chkPuntiCF{};
    std::vector<std::string> list2;
    int list2Selezionata = -1;
    // "Sezioni" (boxes in `testi`)
    std::vector<std::string> list3;
    int list3Selezionata = -1;
    // "Distanza"
    int combo6 = 0;
    // "Gruppi"
    std::array<bool, 4> chkGruppiPari{};
    std::array<bool, 7> chkGruppiDispari{};
    // "InterruzioniPD"
    std::array<bool, 6> chkInterruzioniPD{};
    int combo7 = 4;
    // "Posizione numeri": the ticks shown, the "attivo" box, and the position they belong to
    // (the last position 1..10 that the position box showed).
    std::array<bool, 90> check18{};
    bool check20 = false;
    int posizioneMostrata = 1;
    // "SequelePD": captions of the three sign buttons ("", "P", "D").
    std::array<std::string, 3> command11{};
    int combo8 = 1;
    std::array<bool, 6> check2{};
    std::vector<std::string> list4;
    int list4Selezionata = -1;
    // "Punti su colonne"
    int combo10 = 6;
    // "RECUPERO"
    int combo9 = 0;

    // Texts of the number boxes, by Casella.
    TestiCaselle testi;
    // Number boxes of "Colonne Filtro" and "Posizione numeri" enabled: the numbers chosen on
    // the board when the window was last shown.
    std::array<bool, 90> numeriAbilitati{};

    const std::string &Testo(Casella c) const { return testi[static_cast<std::size_t>(c)]; }
    std::string &Testo(Casella c) { return testi[static_cast<std::size_t>(c)]; }
};

// Load: every control at its opening state, the record's sheet tables empty, no sheet active.
void CaricaSchede(StatoSchede &stato, CondizioniAccettate &condizioni);

// The presets from the forecast aPronostico(1..n) with k the column size of the last
// development: sum limits, the forecast offered as fixed numbers, no fixed number chosen.
void PreimpostaSchede(StatoSchede &stato, const ListaNumeri &aPronostico, int n, int k,
                      ListaNumeri &aFisse);

// What every change of the forecast leaves on the sheet "Numeri Fissi": the forecast
// aPronostico(1..n) offered, nothing ticked, no fixed number.
void SvuotaFisse(StatoSchede &stato, const ListaNumeri &aPronostico, int n, ListaNumeri &aFisse);

// What each showing does: the number boxes of the forecast enabled, and the fixed-number list
// made equal to the forecast, each number once. Ticks of numbers still in the forecast stay;
// when the list changed, the fixed numbers are taken again from the ticks (so a number that
// left the forecast is no longer fixed).
void AttivaSchede(StatoSchede &stato, const ListaNumeri &aPronostico, int n, ListaNumeri &aFisse);

// A tick set or removed on line `riga` of the fixed-number list: at most five numbers are
// fixed; ticking a sixth removes the tick of the sixth ticked line in list order.
void SpuntaNumeroFisso(StatoSchede &stato, int riga, bool spuntata, ListaNumeri &aFisse);

// The consecutiveness bounds keep the minimum not above the maximum.
void ScegliCombo1(StatoSchede &stato, int voce);
void ScegliCombo2(StatoSchede &stato, int voce);

// The position that the position box names (its value rounded), when it is one of 1..10.
std::optional<int> PosizioneDigitata(const StatoSchede &stato);
// The position the ticks of "Posizione numeri" are stored into: the one the box names, or,
// when it names none, the one the ticks were loaded from.
int PosizioneDaSalvare(const StatoSchede &stato);
// Loads the ticks of the position the box names; a box naming no position leaves them.
void MostraPosizione(StatoSchede &stato, const CondizioniAccettate &condizioni);
// Stores the ticks shown into the position table.
void SalvaPosizione(const StatoSchede &stato, CondizioniAccettate &condizioni);

// A text written into box c, typed or set by the program; the position box then shows the
// ticks of the position it names.
void ScriviTesto(StatoSchede &stato, Casella c, std::string testo,
                 const CondizioniAccettate &condizioni);
// The focus leaves box c.
void LasciaCasella(StatoSchede &stato, Casella c);
// One press of an arrow of box c's spin control.
void PremiSpin(StatoSchede &stato, Casella c, Freccia f, CondizioniAccettate &condizioni);

// The draw range of the archive analysis: from R draws and the answer n ("Numero ultime
// colonne da esaminare"), nEstrazioneDa = R - n + 1 rounded, or R when that lies outside
// 0..R; nEstrazioneA = R. Nothing when an answer or result leaves the 16-bit range.
std::optional<std::pair<int, int>> IntervalloSuggerito(long long R, double n);
