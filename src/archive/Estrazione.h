#pragma once
// One draw of the archive: its number, its date and the five numbers of each wheel.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Box 5w + p - 1 holds wheel w (0 = Bari .. 10 = Nazionale), position p (1..5).
constexpr int NumeriEstrazione = 55;
constexpr int CasellaEstrazione(int ruota0, int posizione) {
    return 5 * ruota0 + posizione - 1;
}

// Ids run from 1 to this: one below the largest 32-bit value, so the id after any valid
// one still fits.
constexpr std::int32_t IdMassimoEstrazione = 2147483646;

struct Estrazione {
    // Number of the draw in the archive: ascending in the order draws were stored.
    std::int32_t id = 0;
    std::chrono::year_month_day data{};
    // The numbers by box; 0 is no value (the Nazionale of draws before that wheel existed).
    // Numbers are stored as given, never sorted.
    std::array<std::uint8_t, NumeriEstrazione> numeri{};

    // Wheel by its NomiRuote index (1 = Bari .. 11 = Nazionale), position 1..5.
    std::uint8_t Numero(int ruota, int posizione) const {
        return numeri[static_cast<std::size_t>(CasellaEstrazione(ruota - 1, posizione))];
    }
    void ImpostaNumero(int ruota, int posizione, std::uint8_t n) {
        numeri[static_cast<std::size_t>(CasellaEstrazione(ruota - 1, posizione))] = n;
    }
    bool HaNazionale() const;
    friend bool operator==(const Estrazione &, const Estrazione &) = default;
};

// Why the draw cannot be stored, or an empty text when it can: a valid date, every number
// of Bari..Venezia in 1..90, and the five Nazionale numbers all in 1..90 or all without
// value.
std::string ErroreEstrazione(const Estrazione &e);

// The first number of wheel `ruota` (1 = Bari .. 11 = Nazionale) that repeats one before it,
// as "il numero 5 è ripetuto su Bari"; empty when the five differ. A draw holds five different
// numbers per wheel. Numbers without value are not compared.
std::string NumeroRipetuto(const Estrazione &e, int ruota);

// "2026-08-21" and back; false for a text that is not a valid ISO date.
std::string DataIso(std::chrono::year_month_day d);
bool LeggiDataIso(std::string_view testo, std::chrono::year_month_day &d);
