#pragma once
// The condition settings as the filter applies them: one active flag per sheet and one table
// per sheet. Tables keep the element numbers the windows and the analysis write, including
// the shifted encodings (pair counts = shown value - 1, distances = shown value + 1), and
// they are sized so that every count a column of up to ten numbers can produce has an
// element: a count that no box offers finds false or 0 and fails its sheet.
//
// The fixed numbers (aFisse) and the per-number delays and frequencies (aRitardi,
// aFrequenze) belong to the sheets too, but live in the workspace, which other windows share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// Flag numbers of the sheets: aSchedeAttive[flag]. The tabs "Rit/Frq" and "RECUPERO" are
// crossed: chkAttivo(13) is "RECUPERO" (flag 14), chkAttivo(14) is "Rit/Frq" (flag 15);
// chkAttivo(j) always sets flag j + 1.
enum SchedaCondizioni : int {
    SchedaNumeriFissi = 1,
    SchedaConsecutivita = 2,
    SchedaInterruzioni = 3,
    SchedaColonneFiltro = 4,
    SchedaSezioni = 5,
    SchedaSomma = 6,
    SchedaPariDispari = 7,
    SchedaDistanza = 8,
    SchedaGruppi = 9,
    SchedaInterruzioniPD = 10,
    SchedaPosizioneNumeri = 11,
    SchedaSequelePD = 12,
    SchedaPuntiColonne = 13,
    SchedaRecupero = 14,
    SchedaRitFrq = 15,
};

// A list table indexed (element, entry): elements 0..N-1 never change, entries run 0..L and
// grow or shrink at the end only, keeping the others (entry r belongs to list line r - 1).
template <typename T, std::size_t N> class TabellaVoci {
  public:
    TabellaVoci() { Dimensiona(0); }

    // Entries 0..limiteSuperiore, every element zero or false.
    void Dimensiona(int limiteSuperiore) {
        voci_.assign(Voci(limiteSuperiore), std::array<T, N>{});
    }
    // Changes the last entry, keeping the entries that stay.
    void Ridimensiona(int limiteSuperiore) {
        voci_.resize(Voci(limiteSuperiore), std::array<T, N>{});
    }
    // L, the last entry; entries 1..L are the list's lines.
    int LimiteSuperiore() const { return static_cast<int>(voci_.size()) - 1; }
    static constexpr int Elementi = static_cast<int>(N);

    T &operator()(int elemento, int voce) { return Voce(voce).at(Pos(elemento)); }
    const T &operator()(int elemento, int voce) const { return Voce(voce).at(Pos(elemento)); }
    std::array<T, N> &Voce(int voce) { return voci_.at(Pos(voce)); }
    const std::array<T, N> &Voce(int voce) const { return voci_.at(Pos(voce)); }

    bool operator==(const TabellaVoci &) const = default;

  private:
    static std::size_t Voci(int limiteSuperiore) {
        return static_cast<std::size_t>(limiteSuperiore < 0 ? 0 : limiteSuperiore) + 1;
    }
    static std::size_t Pos(int i) {
        if (i < 0) throw std::out_of_range("TabellaVoci");
        return static_cast<std::size_t>(i);
    }
    std::vector<std::array<T, N>> voci_;
};

// A fixed two-dimensional table indexed (0..N1-1, 0..N2-1).
template <typename T, std::size_t N1, std::size_t N2> class TabellaFissa {
  public:
    T &operator()(int i, int j) { return d_.at(Pos(i)).at(Pos(j)); }
    const T &operator()(int i, int j) const { return d_.at(Pos(i)).at(Pos(j)); }
    void Azzera() { d_ = {}; }
    bool operator==(const TabellaFissa &) const = default;

  private:
    static std::size_t Pos(int i) {
        if (i < 0) throw std::out_of_range("TabellaFissa");
        return static_cast<std::size_t>(i);
    }
    std::array<std::array<T, N2>, N1> d_{};
};

struct CondizioniAccettate {
    // aSchedeAttive[flag], flags 1..15 (SchedaCondizioni); element 0 holds nothing.
    std::array<bool, 16> aSchedeAttive{};

    // "Consecutività": [1] minimum, [2] maximum, both as counts of consecutive pairs
    // (shown value - 1); [3] mode 0 "Gruppo" (limits per run), 1 "Totale" (all pairs).
    std::array<std::int16_t, 4> aConsecutivita{};
    // "Interruzioni": [c + 1] non-zero when exactly c interruptions are acceptable (c = 0..5;
    // 7..11 stay 0); [0] the most consecutive interruptions allowed, 1..5.
    std::array<std::int16_t, 12> aInterruzioni{};
    // "Colonne Filtro": (n, r) true when number n (0..90) belongs to filter column r.
    TabellaVoci<bool, 91> aColonneFiltro;
    // (h + 1, r) true when sharing exactly h numbers with filter column r is acceptable.
    TabellaVoci<bool, 12> aPuntiFiltro;
    // "Sezioni", per section r: (1, r) first and (2, r) last number of the interval,
    // (3, r)/(4, r) minimum/maximum presences, (5, r)/(6, r) minimum/maximum consecutive
    // pairs (shown consecutives - 1).
    TabellaVoci<std::int16_t, 7> aSezioni;
    // "Somma": [1] minimum, [2] maximum of the column's sum.
    std::array<std::int16_t, 3> aSomma{};
    // "Pari e dispari": [1]/[2] min/max evens, [3] longest even run, [4]/[5] min/max odds,
    // [6] longest odd run; 7..10 hold nothing.
    std::array<std::int16_t, 11> aPariDispari{};
    // "Distanza": [1] minimum + 1, [2] maximum + 1 (compared with a difference directly);
    // [3] mode 0 "Unità" (difference of numbers), 1 "Segni" (of forecast positions).
    std::array<std::int16_t, 4> aDistanza{};
    // "Gruppi": (1, g + 1) true when g groups of even length are acceptable (g = 0..3),
    // (2, g + 1) the same for groups of odd length (g = 0..6).
    TabellaFissa<bool, 3, 12> aGruppi;
    // "InterruzioniPD": as aInterruzioni, counting parity changes.
    std::array<std::int16_t, 12> aInterruzioniPD{};
    // "Posizione numeri": (p, n) 1 when number n may stand at position p (1..10) of the
    // ascending column; (p, 91) 1 when position p has a rule at all.
    TabellaFissa<std::int16_t, 11, 92> aPosizioneNumeri;
    // "SequelePD", per sequence s: (1..3, s) signs 1 "P", 2 "D", 0 none (third only);
    // (4, s) step: 0 "N", 1, 2, 3.
    TabellaVoci<std::int16_t, 5> aSequelePD;
    // (c + 1, s) true when c occurrences of sequence s are acceptable (c = 0..5).
    TabellaVoci<bool, 12> aPresenzeSequelePD;
    // "Punti su colonne": (n, r) true when n is among the five numbers of draw row r
    // (1..R; R = N draws of one wheel, or 10N for "Tutte le ruote").
    TabellaVoci<bool, 91> aPuntiColonne;
    // Most numbers a column may share with any single row of aPuntiColonne, 0..6.
    std::int16_t nPuntiColonneMax = 0;
    // "Rit/Frq": (1, ·) mean delay, (2, ·) mean frequency; (·, 1) minimum, (·, 2) maximum.
    TabellaFissa<float, 3, 3> aRitFrq;
    // "RECUPERO": failed tests a column may have and still be stored while flag 14 is on.
    std::int16_t nErroriAmmessi = 0;

    // What loading the conditions window does: every sheet table to its empty shape (list
    // tables to entry 0 only, fixed tables to zeros) and every flag off. The "Rit/Frq" bounds,
    // the draw rows of "Punti su colonne" and the two numbers are left as they are.
    void ReimpostaTabelle() {
        aSchedeAttive = {};
        aColonneFiltro.Dimensiona(0);
        aPuntiFiltro.Dimensiona(0);
        aSezioni.Dimensiona(0);
        aPosizioneNumeri.Azzera();
        aSequelePD.Dimensiona(0);
        aPresenzeSequelePD.Dimensiona(0);
        aConsecutivita = {};
        aInterruzioni = {};
        aSomma = {};
        aPariDispari = {};
        aDistanza = {};
        aInterruzioniPD = {};
        aGruppi.Azzera();
    }

    bool operator==(const CondizioniAccettate &) const = default;
};
