#pragma once
// Wheels and bet classes in their fixed order.
#include <array>
#include <string_view>

constexpr int NumeroRuote = 11;
constexpr int TutteLeRuote = 12;
// NomiRuote[1..11]: Bari .. Venezia, then Nazionale; [12] is "Tutte le ruote".
constexpr std::array<std::string_view, 13> NomiRuote = {
    "",        "Bari", "Cagliari", "Firenze", "Genova",    "Milano",        "Napoli",
    "Palermo", "Roma", "Torino",   "Venezia", "Nazionale", "Tutte le ruote"};

// Bet classes 1..5 by the numbers they match.
enum ClasseGioco { Estratto = 1, Ambo = 2, Terno = 3, Quaterna = 4, Cinquina = 5 };
constexpr std::array<std::string_view, 6> NomiClassi = {"",      "Estratto", "Ambo",
                                                        "Terno", "Quaterna", "Cinquina"};
