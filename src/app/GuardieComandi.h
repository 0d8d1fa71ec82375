#pragma once
// The commands of the main window that first look at the workspace and may refuse, and the
// toolbar's keys. Kept apart from the windows so the whole table can be checked at once.
#include <cstdint>
#include <optional>
#include <string_view>

// A refusal: the message box to show instead of the window.
struct RifiutoComando {
    enum class Icona { Avviso, Critico };
    std::string_view testo;
    std::string_view titolo;
    Icona icona;
    bool operator==(const RifiutoComando &) const = default;
};

namespace GuardieComandi {
constexpr std::string_view NessunaCondizionata =
    "Nessuna giocata condizionata in memoria, bisogna prima elaborare un sistema condizionato!";
constexpr std::string_view UnaSolaColonna = "Non è possibile ridurre una sola colonna!";
constexpr std::string_view NessunSistema =
    "Nessuna giocata condizionata in memoria, bisogna prima elaborare un sistema!";
constexpr std::string_view TitoloRiduzione = "ERRORE SULLA RIDUZIONE";
constexpr std::string_view NessunaColonnaInLista =
    "Nessuna giocata ridotta o condizinata è presente in lista. E' necessario visualizzare le "
    "giocate prima di stamparle.";
constexpr std::string_view TitoloNessunaColonna = "ERRORE NESSUNA COLONNA";
constexpr std::string_view ImpostarePronostico = "E' necessario impostare un pronostico prima!";
constexpr std::string_view TitoloAttenzione = "Attenzione";

// "RIDUCI" and the four guarantee items: at least two developed columns.
std::optional<RifiutoComando> Riduzione(std::int64_t nCondizionate);
// System information: some developed columns (reduced ones alone do not count).
std::optional<RifiutoComando> Informazioni(std::int64_t nCondizionate);
// Printing reads the grid, not the column tables: at least one listed row.
std::optional<RifiutoComando> Stampa(std::int64_t righeGriglia);
// Special reduction: at least three chosen numbers, as the count label shows them.
std::optional<RifiutoComando> SviluppoRidotto(int numeriScelti);
} // namespace GuardieComandi

// The toolbar's buttons by key.
enum class ChiaveToolbar {
    Apri,
    Salva,
    Stampa,
    Spoglio,
    Sviluppo,
    Suggerisci,
    Smorfia,
    Archivio,
    Aiuto,
    Uscita
};
namespace ChiaviToolbar {
constexpr int Numero = 10;
// Key and tool tip of each button, in toolbar order.
struct Voce {
    ChiaveToolbar chiave;
    std::string_view testo;
    std::string_view suggerimento;
};
extern const Voce Voci[Numero];
// The button of a key, compared exactly (case included); none for an unknown key.
std::optional<ChiaveToolbar> Cerca(std::string_view chiave);
} // namespace ChiaviToolbar
