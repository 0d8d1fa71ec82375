#pragma once
// The win-percentage run: every m-number subset of the forecast that the distance and
// fixed-number rules accept is taken as a draw and compared with every listed column.
//
// Per outcome the scan of the columns (in row order) gives each column its hits, the count of
// its positions whose number is one of the outcome's; it stops at the first column whose hits
// equal m. Of the columns scanned, the best class (ambo 2 .. cinquina 5) is the highest hits
// value in 2..5 that occurs, and its count the columns that have it. The pass counts the
// outcomes by best class and keeps, per class c, the least count found in an outcome whose
// best class is c, or 0 once an outcome has no class as high as c.
//
// The evaluator gives exactly the scan's results without scanning: outcomes are generated as
// the run goes (never stored), and for rows with no 0 and no repeated number it reads, per
// outcome, how many columns hold each of the outcome's sub-subsets from tables indexed by the
// subset's rank, so the work per outcome does not grow with the number of columns. Rows with a
// 0 or a repeated number (typed by hand) can score more than m hits; whenever such a row scores
// two or more, that outcome goes through the scan itself.
#include "common/TabellaColonne.h"

#include <array>
#include <cstdint>
#include <vector>

// The acceptance rules of the outcomes, as the integral enumeration has them.
struct RegoleEsiti {
    // Least count of whole numbers strictly between two adjacent numbers; 0 or less: no rule.
    int distanza = 0;
    // aFisse(1..nFisse); an outcome needs at least nFisse (fixed number, position) pairs whose
    // numbers are equal. Elements past the list's end match nothing.
    std::vector<std::uint8_t> fisse;
    int nFisse = 0;
};

// The counters of one pass.
struct ConteggiPassata {
    std::int64_t nEsitiValutati = 0;
    // Outcomes by best class: element c for class c (2 ambo .. 5 cinquina).
    std::array<std::int64_t, 6> aContaVincite{};
    // Element c: the least count of columns winning class c (R at the start of a pass).
    std::array<std::int64_t, 6> aMinimi{};

    explicit ConteggiPassata(std::int64_t righe = 0) { aMinimi.fill(righe); }
    // One outcome of best class `migliore` (below 2: none) won by `quante` columns.
    void Registra(int migliore, std::int64_t quante) {
        if (migliore < 2) {
            aMinimi[2] = aMinimi[3] = aMinimi[4] = aMinimi[5] = 0;
            return;
        }
        const auto b = static_cast<std::size_t>(migliore);
        ++aContaVincite[b];
        for (std::size_t c = b + 1; c <= 5; ++c)
            aMinimi[c] = 0;
        if (quante < aMinimi[b]) aMinimi[b] = quante;
    }
    bool operator==(const ConteggiPassata &) const = default;
};

// The number of accepted m-subsets of pronostico[1..n] (0 when m < 2 or m > n).
std::int64_t ContaEsiti(const std::uint8_t *pronostico, int n, int m, const RegoleEsiti &regole);

class ValutatorePercentuali {
  public:
    // aGiocate: rows 1..righe of k numbers (positions 1..k; a number outside 1..90 never
    // matches); pronostico[1..n] the forecast, strictly ascending in 1..90 as the board builds
    // it. Both must outlive the evaluator.
    ValutatorePercentuali(const TabellaColonne &aGiocate, std::int64_t righe, int k,
                          const std::uint8_t *pronostico, int n, RegoleEsiti regole);

    // Starts the pass of outcome size m: counters zeroed, minima at the number of rows.
    // Throws std::bad_alloc when the tables do not fit in memory.
    void IniziaPassata(int m);
    int Dimensione() const { return m_; }
    // Accepted outcomes of the pass (the progress maximum).
    std::int64_t EsitiPassata() const { return esitiPassata_; }
    // Outcomes evaluated so far in the pass.
    std::int64_t Valutati() const { return conteggi_.nEsitiValutati; }
    const ConteggiPassata &Conteggi() const { return conteggi_; }

    // Does about `lavoro` units of work (rows read into the tables, then candidates
    // examined); true once the pass is over. The results do not depend on how the work is cut.
    bool Avanza(std::int64_t lavoro);
    bool Finita() const { return fase_ == Fase::Finita; }

  private:
    enum class Fase { Tabelle, Esiti, Finita };
    static constexpr int MaxSottoinsiemi = 16;

    bool RigaSporca(const std::uint8_t *riga) const;
    void CaricaRiga(std::int64_t riga);
    void Inserisci(const std::uint8_t *indici, int c);
    // Moves the prefix on from position p; cambiato_ is then the first position that moved.
    bool ProssimoPrefisso(int p);
    void PreparaPrefisso();
    void ValutaEsito(int x);
    void ValutaIntervallo(int da, int a);
    void ScansioneSemplice(int &migliore, std::int64_t &quante) const;
    std::int64_t Rango(const std::uint8_t *a, int b) const;

    const TabellaColonne &giocate_;
    std::int64_t righe_;
    int k_;
    const std::uint8_t *pronostico_;
    int n_;
    RegoleEsiti regole_;

    std::array<std::uint8_t, 256> indice_{};   // number -> forecast index (0: not in it)
    std::array<std::uint8_t, 256> presente_{}; // number -> in the current outcome
    std::vector<int> successivo_;              // index -> least next index the distance allows
    std::vector<int> fisse_;                   // index -> matching fixed-number pairs
    std::vector<std::uint8_t> sporche_;        // rows with a 0 or a repeated number, k each
    std::int64_t nSporche_ = 0;
    // G[j][a] = sum of C(n - v, j) for v = 1 .. a - 1: the lexicographic rank's terms.
    std::array<std::vector<std::int64_t>, 6> g_;

    int m_ = 0;
    Fase fase_ = Fase::Finita;
    std::int64_t esitiPassata_ = 0;
    ConteggiPassata conteggi_;
    std::int64_t rigaTabelle_ = 0;
    // Per subset size b (2 .. m-1) the columns holding each b-subset; the m-subsets held.
    std::array<std::vector<std::uint32_t>, 5> tabelle_;
    std::vector<std::uint64_t> tenute_;

    // The prefix (positions 1..m-1) and the next last position x.
    std::array<int, 7> idx_{};
    int x_ = 0;
    bool prefisso_ = false;
    bool primo_ = true;
    int cambiato_ = 1;
    // Per subset of the prefix (bit p - 1 for position p): its own entry in the table of its
    // size, and the base of the run of its ranks with x added.
    std::array<std::int64_t, MaxSottoinsiemi> valoreMaschera_{};
    std::array<std::int64_t, MaxSottoinsiemi> baseMaschera_{};
    int nFisseRegola_ = 0;
    int fissePrefisso_ = 0;
    // Per b: the prefix's own b-subsets summed, and the runs of T + {x} for T of size b - 1.
    std::array<std::int64_t, 5> costante_{};
    std::array<std::array<std::int64_t, MaxSottoinsiemi>, 5> corse_{};
    std::array<int, 5> nCorse_{};
    std::int64_t baseTenute_ = 0;
};
