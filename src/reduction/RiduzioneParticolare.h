#pragma once
// The special reduction: columns of k numbers that cover the q-number subsets of the forecast
// (q < k). The candidates, the subsets that pass the integral enumeration's rules, are walked
// in lexicographic order: one that a finished column already holds is skipped, any other is
// merged into the open column, and a full open column is completed (repeats replaced, numbers
// sorted) and becomes a finished column. A state machine: Esamina does a slice of the walk
// and keeps everything it needs here, so the columns do not depend on how the walk is sliced,
// paused or resumed.
#include "SviluppoIntegrale.h"
#include "common/TabellaColonne.h"

#include <array>
#include <cstdint>
#include <vector>

class RiduzioneParticolare {
  public:
    // How an examination decides that a finished column holds a candidate (the count of pairs
    // equal to q). Indice answers from a bitmap of the subsets of the finished columns without
    // repeats and counts pairs only for the few columns with a repeated number; Letterale
    // counts pairs against every finished column, as the plain algorithm does. Both give the
    // same answer, so the same columns.
    enum class Copertura { Indice, Letterale };

    // The set-up: lists the candidates (at most capacitaCandidati) and makes `colonne` (the
    // workspace's aGiocate) a table of k positions holding the first column, the first k
    // forecast numbers. pronostico[1..n] is the forecast; 2 <= q < k <= n <= 90, k <= 10.
    // Other sizes list no candidate and leave no column.
    RiduzioneParticolare(
        const std::uint8_t *pronostico, int n, int k, int q, const RegoleIntegrale &regole,
        TabellaColonne &colonne, Copertura copertura = Copertura::Indice,
        std::int64_t capacitaCandidati = TabellaColonne::CapacitaRiduzioneParticolare,
        std::int64_t capacitaColonne = CapacitaColonne);

    // Finished columns are at most the candidates plus two (the first column and the last,
    // partial one): every other column is opened by a candidate that no earlier one holds.
    static constexpr std::int64_t CapacitaColonne =
        TabellaColonne::CapacitaRiduzioneParticolare + 2;

    // The candidate list ran past its capacity: the candidates listed so far are used.
    bool CandidatiTroncati() const { return troncati_; }
    // N, the number of candidates, and the candidates themselves (rows 1..N, q positions).
    std::int64_t Candidati() const { return candidati_.Righe(); }
    const TabellaColonne &TabellaCandidati() const { return candidati_; }

    // Up to `massimo` examinations (a held-back candidate is examined again at once and
    // counts again), until the cursor passes N.
    void Esamina(std::int64_t massimo);
    // The cursor: the next candidate to examine, N + 1 when all are done.
    std::int64_t Cursore() const { return cursore_; }
    bool Esaurita() const { return cursore_ > Candidati(); }
    // R, the finished columns: rows 1..R of the table given at the set-up.
    std::int64_t Colonne() const { return colonne_.Righe(); }
    // The next free position of the open column (1: empty).
    int Contatore() const { return f_; }
    // A finished column found no room (memory or capacity): the run cannot go on.
    bool Fallita() const { return fallita_; }

    // The end, once every candidate has been examined: the open column, when it holds a
    // number, is filled with forecast numbers, completed and finished; then every candidate
    // that no column holds (a repeat can leave one out) gets a column of its own, its numbers
    // and the first forecast numbers not among them. Returns those added columns.
    std::int64_t Concludi();

  private:
    bool Coperta(const std::uint8_t *s) const;
    bool CopertaLetterale(const std::uint8_t *s, bool esatta) const;
    // Examines one candidate; true when it is held back.
    bool EsaminaCandidato(const std::uint8_t *s);
    bool InAperta(std::uint8_t v, int fino) const;
    // Replaces repeats (filling empty positions first when asked), sorts, finishes W.
    void Completa(bool riempiVuote);
    bool Termina(const std::uint8_t *colonna);
    std::uint32_t Rango(const std::uint8_t *indici) const;
    void SegnaSottoinsiemi(const std::uint8_t *numeri, int quanti);
    bool Segnato(std::uint32_t rango) const { return (mappa_[rango >> 6] >> (rango & 63)) & 1u; }

    std::array<std::uint8_t, 91> P_{}; // the forecast, elements 1..n
    int n_, k_, q_;
    Copertura copertura_;
    TabellaColonne candidati_;
    TabellaColonne &colonne_;
    bool troncati_ = false;
    bool fallita_ = false;
    bool conclusa_ = false;
    std::int64_t cursore_ = 1;
    int f_ = 1;
    std::array<std::uint8_t, 12> W_{}; // the open column, positions 1..k
    // Index of each number in the forecast, from 0 (0xFF: not in it).
    std::array<std::uint8_t, 92> indice_{};
    // Bit per q-subset of the forecast (colex rank of its indexes): held by a finished column
    // without repeats.
    std::vector<std::uint64_t> mappa_;
    // Finished columns holding a repeated number, tested by counting pairs.
    std::vector<std::array<std::uint8_t, 10>> conRipetizioni_;
    // C(a, b) for b <= 5: the ranks of q-subsets.
    std::array<std::array<std::uint32_t, 6>, 91> binomiali_{};
};
