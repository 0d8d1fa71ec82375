#pragma once
// The system listing as a stream of printed lines: the heading, the forecast section, the
// conditions section with the win-percentage table, and the columns, 120 rows to a page,
// three to a line. The lines go out one at a time, so a grid of millions of rows never sits
// in memory as a document. Texts are UTF-8.
#include "checking/RisultatiPercentuali.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where the listing's lines go: the printer, or a recorder in tests.
class UscitaListato {
  public:
    virtual ~UscitaListato() = default;
    virtual void Carattere(const std::string &nome, double punti, bool grassetto) = 0;
    // One line at the left margin; a full page continues on the next by itself.
    virtual void Riga(const std::string &testo) = 0;
    virtual void NuovaPagina() = 0;
};

struct DatiListato {
    // The three sections chosen on the options dialog.
    bool pronostico = true;
    bool condizioni = true;
    bool giocate = true;

    std::string nomeFile;          // the current system's path, empty when it has none
    std::string data;              // today's date as printed
    int numeriInElenco = 0;        // the count label of the board
    std::array<bool, 91> scelti{}; // the board: scelti[x] for x = 1..90
    // The reduction window's selected option (1 cinquina .. 4 ambo) and the guarantee.
    int opzioneRiduzione = 1;
    int nGaranzia = 0;
    bool bGaranzia100 = false;
    std::array<std::string, 3> pannelli; // status panels 1..3
    std::string tipoGiocata;             // the play summary's caption
    int nDistanzaMinUnita = 0;
    std::vector<int> fisse; // aFisse(1..nFisse)
    bool bPercentualiCalcolate = false;
    RisultatiPercentuali percentuali;

    // The grid: its row count and the text of row r (from 0).
    std::int64_t righe = 0;
    std::function<void(std::int64_t, std::string &)> testoRiga;
};

// Rows of columns on one page of the listing.
constexpr std::int64_t RighePerPagina = 120;

// The system-type line; empty when no line is printed. An unreduced system (nGaranzia 0)
// is always "Condizionato senza riduzione.", whatever a reduction earlier in the run left
// in the guarantee flag.
std::string RigaTipoSistema(int opzioneRiduzione, int nGaranzia, bool bGaranzia100);

// Writes the whole listing to `uscita` (the caller ends the document).
void StampaTabulato(const DatiListato &dati, UscitaListato &uscita);
