#pragma once
// The check of the listed columns against one draw: for every column and every checked
// wheel the hits h, and for every chosen class of s numbers with s <= h the C(h, s) winning
// combinations, counted per class and recorded in the winning list.
//
// Rules of the hits: a draw box and a column field are read by the leading-number rule;
// only whole numbers 1..90 can be hits (an empty box or a blank field reads 0 and never
// matches); a number repeated within one column counts once, while a number typed twice in
// the boxes of one wheel counts twice. Fields 1 and 2 of a row are always read, field p
// (3..10) only when p <= k; field p is the last three characters of the row's first 3p
// characters. "Tutte le ruote" checks the ten wheels Bari..Venezia.
//
// The check runs in slices so that the window stays responsive on 20,000,000 rows; the
// result does not depend on how the rows are sliced.
#include "checking/ColonneVincenti.h"
#include "checking/RigheGriglia.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int CaselleEstrazione = 55;

struct DatiSpoglio {
    // The panel's boxes Text1(0..54): box 5(w - 1) + j holds number j + 1 of wheel w.
    std::array<std::string, CaselleEstrazione> caselle;
    // The chosen wheel as RuotaSelezionata gives it: 1..11 one wheel, 12 all, 0 none.
    int ruota = 12;
    // The chosen classes by index 0 Estratto .. 4 Cinquina.
    std::array<bool, 5> classi{};
    // Numbers per column (nNumeriColonna).
    int k = 0;
};

// Winning combinations per class, index 0 Estratto .. 4 Cinquina.
using PuntiSpoglio = std::array<std::int64_t, 5>;

// C(h, s): the winning combinations of class s for h hits (h, s in 0..5).
int CombinazioniVincenti(int h, int s);

// A whole number 1..90 read from a box or field by the leading-number rule; 0 for anything
// else (an empty box, a blank field, a fraction, a number out of range).
int NumeroGiocato(std::string_view testo);
// Field p (from 1) of a row's text: the last three characters of its first 3p characters.
std::string_view CampoRiga(std::string_view riga, int p);
// Fields read from every row for column size k: 1 and 2 always, then up to k (at most 10).
int CampiLetti(int k);

// A counter label: " 0" until the class first wins, then the count in plain digits.
std::string TestoContatore(std::int64_t punti);

class SpoglioColonne {
  public:
    using Durata = std::chrono::steady_clock::duration;

    // Empties the list and gets ready to check every row. The rows must not change while
    // the check runs.
    SpoglioColonne(const RigheGriglia &righe, const DatiSpoglio &dati, ColonneVincenti &lista);

    // Checks up to `massimo` more rows, stopping early once `tempo` has passed. True when
    // every row has been checked.
    bool Avanza(std::int64_t massimo, Durata tempo = Durata::max());
    bool Finito() const { return fatte_ >= totale_; }
    std::int64_t Controllate() const { return fatte_; }
    std::int64_t Totale() const { return totale_; }
    const PuntiSpoglio &Punti() const { return punti_; }

  private:
    struct Maschera {
        std::uint64_t basso = 0, alto = 0;
    };
    // The numbers of row z that can be hits; a row kept as text is read into testo_.
    Maschera MascheraRiga(std::int64_t z, const std::uint8_t *numeri);
    void Registra(std::int64_t z, const std::uint8_t *numeri, const Maschera &m);

    const RigheGriglia &righe_;
    ColonneVincenti &lista_;
    std::array<bool, 6> classi_{}; // by class 1..5
    int campi_;
    int passo_;
    // The checked wheels, and per wheel its boxes as layers: layer l holds the numbers that
    // appear more than l times, so the hits are the sum of the layers' common numbers.
    std::array<int, 11> ruote_{};
    int nRuote_ = 0;
    std::array<std::array<Maschera, 5>, 11> strati_{};
    std::array<int, 11> nStrati_{};

    PuntiSpoglio punti_{};
    std::int64_t totale_;
    std::int64_t fatte_ = 0;
    std::int64_t numero_ = 1; // the next row number (from 1), in text order
    std::string testo_;
};
