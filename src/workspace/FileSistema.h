#pragma once
// The saved-system file (.brn): one item per line, Windows-1252, CRLF, no header. Items in
// fixed order: the 90 board lines, nGaranzia, the three status panels, k, N, N x k cells, R,
// R x k cells, M, M grid rows, 11 wheel Booleans, 4 class boxes, 4 stake texts, the play
// summary, curCostoColonna, bGaranzia100, nDistanzaMinUnita: 121 + (N + R) x k + M lines.
//
// Opening is parse, validate, apply: Leggi fills a snapshot from the whole file and checks
// it, so a bad file changes nothing; only then does the caller apply it (ApplicaAdArea for
// the workspace, the window glue for the board, grid, panels and play settings).
#include "common/TabellaColonne.h"
#include "common/Valuta.h"
#include "workspace/AreaDiLavoro.h"
#include "workspace/GrigliaColonne.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the file holds that lives in the windows rather than in the workspace (texts UTF-8).
struct DatiFinestreSistema {
    std::array<bool, 90> aNumeriScelti{}; // board Command1(0..89): number i + 1 chosen
    std::array<std::string, 3> aPannelli; // StatusBar1 panels 1..3, as shown
    std::array<bool, 11> aRuote{};        // Form2 Option1(0..10), Bari .. Nazionale
    std::array<bool, 4> aClassi{};        // Form2 Check1..Check4, Ambo .. Cinquina
    std::array<std::string, 4> aPuntate;  // Form2 text1..text4; "" on reading: keep the label
    std::string sRiepilogo;               // Form1 Command2 caption

    // The Option1 index an opening selects: setting the eleven options in order leaves the
    // last one read as true selected; none true selects 11, "Tutte le ruote".
    int OpzioneRuota() const;
    int NumeriScelti() const;
    bool operator==(const DatiFinestreSistema &) const = default;
};

// One whole saved system.
struct IstantaneaSistema {
    DatiFinestreSistema finestre;
    GrigliaColonne aRighe; // MSFlexGrid1, first to last row
    int nGaranzia = 0;
    int nNumeriColonna = 0;
    std::int64_t nCondizionate = 0;
    TabellaColonne aCondizionate; // as read: capacity 20,000,000, k positions
    std::int64_t nRidotte = 0;
    TabellaColonne aRidotte; // as read: capacity R, k positions (empty when R = 0)
    Valuta curCostoColonna;
    bool bGaranzia100 = false;
    int nDistanzaMinUnita = 0;
};

namespace FileSistema {
// Longest line a reader takes; real lines hold at most a few dozen characters.
constexpr std::size_t LunghezzaMassimaRiga = 64 * 1024;

struct Esito {
    bool riuscito = true;
    std::string errore; // Italian description, for "Si è verificato l'errore seguente: "
    explicit operator bool() const { return riuscito; }
};

// Byte source: fills dest with up to massimo bytes; 0 at the end, negative on a read error.
using LeggiByte = std::function<std::int64_t(char *dest, std::int64_t massimo)>;
// Byte sink: false when the bytes could not be written.
using ScriviByte = std::function<bool(const char *dati, std::int64_t quanti)>;
// Reading position in bytes, reported now and then while the columns and rows are read.
using Avanzamento = std::function<void(std::uint64_t posizione)>;

// Reads a whole file of the given size. On failure the snapshot is left as it was.
Esito Leggi(const LeggiByte &sorgente, std::uint64_t dimensione, IstantaneaSistema &sistema,
            const Avanzamento &avanzamento = {});
Esito LeggiTesto(std::string_view contenuto, IstantaneaSistema &sistema);

// Writes the system in file notation.
Esito Scrivi(const IstantaneaSistema &sistema, const ScriviByte &destinazione);
// Writes straight from the workspace, the windows and the grid, without copying the column
// tables.
Esito Scrivi(const AreaDiLavoro &area, const DatiFinestreSistema &finestre,
             const GrigliaColonne &griglia, const ScriviByte &destinazione);
std::string ScriviTesto(const IstantaneaSistema &sistema);

// A snapshot of the workspace and the windows, as a save would write it.
IstantaneaSistema CreaIstantanea(const AreaDiLavoro &area, const DatiFinestreSistema &finestre,
                                 const GrigliaColonne &griglia);

// Applies the workspace part of an opened system: the counts, tables (moved out of the
// snapshot), guarantee, cost and distance; the forecast rebuilt from the board; nIntegrali =
// C(n, k); bSistemaSalvato true, bPercentualiCalcolate false, bSistemaNuovo false when the
// file holds developed columns. R = 0 leaves aRidotte's rows as they were.
void ApplicaAdArea(IstantaneaSistema &sistema, AreaDiLavoro &area);

// The guarantee class (5 cinquina .. 2 ambo) whose option an opening selects, or 0 for none:
// the class is nGaranzia when the guarantee is full and nGaranzia + 1 when it is not.
int ClasseGaranzia(int nGaranzia, bool bGaranzia100);

// The opening's progress bar: maximum = size / 128; value = whole 128-byte units read, less
// one (never below 0).
double MassimoAvanzamento(std::uint64_t dimensione);
std::int64_t ValoreAvanzamento(std::uint64_t posizione);
} // namespace FileSistema
