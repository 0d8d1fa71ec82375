/*
 * Builds the special reduction's columns one candidate at a time. The constructor checks the sizes
 * and the forecast, lists the candidates, sets up the cover test and finishes the first column.
 * Esamina feeds candidates to EsaminaCandidato, which merges each uncovered one into the open
 * column W_ and calls Completa when W_ is full. Every finished column goes through Termina, which
 * stores it and records it for Coperta in mappa_ or conRipetizioni_. Concludi runs last: it
 * flushes the open column and gives each candidate still not held a column of its own.
 */
#include "RiduzioneParticolare.h"

#include <algorithm>

namespace {
constexpr std::uint8_t FuoriPronostico = 0xFF;
}

RiduzioneParticolare::RiduzioneParticolare(const std::uint8_t *pronostico, int n, int k, int q,
                                           const RegoleIntegrale &regole, TabellaColonne &colonne,
                                           Copertura copertura, std::int64_t capacitaCandidati,
                                           std::int64_t capacitaColonne)
    : n_(n), k_(k), q_(q), copertura_(copertura), colonne_(colonne) {
    const bool valida = q >= 2 && q < k && k <= 10 && k <= n && n <= 90;
    colonne_.Crea(capacitaColonne, valida ? k : 0);
    if (!valida) return;
    // Only a strictly increasing forecast within 1..90 indexes every number; anything else
    // switches to Letterale, where indice_ is never read.
    bool ordinato = true;
    indice_.fill(FuoriPronostico);
    for (int i = 1; i <= n; ++i) {
        P_[static_cast<std::size_t>(i)] = pronostico[i];
        if (pronostico[i] < 1 || pronostico[i] > 90 ||
            (i > 1 && pronostico[i] <= pronostico[i - 1]))
            ordinato = false;
        else
            indice_[pronostico[i]] = static_cast<std::uint8_t>(i - 1);
    }
    // The bitmap ranks subsets by the forecast's indexes, which needs distinct numbers.
    if (!ordinato) copertura_ = Copertura::Letterale;
    if (copertura_ == Copertura::Indice) {
        // Pascal's rule gives binomiali_[a][b] = C(a, b), b up to 5: C(4, 2) = C(3, 1) + C(3, 2) =
        // 3 + 3 = 6; for b == a the second term is dropped, giving 1.
        for (std::size_t a = 0; a < binomiali_.size(); ++a) {
            binomiali_[a][0] = 1;
            for (std::size_t b = 1; b < binomiali_[a].size() && b <= a; ++b)
                binomiali_[a][b] = binomiali_[a - 1][b - 1] + (b < a ? binomiali_[a - 1][b] : 0);
        }
        const std::uint32_t sottoinsiemi =
            binomiali_[static_cast<std::size_t>(n)][static_cast<std::size_t>(q)];
        // One bit per q-subset, rounded up to whole words: n = 10, q = 3 gives 120 bits in 2
        // words.
        mappa_.assign((sottoinsiemi + 63) / 64, 0);
    }

    candidati_.Crea(capacitaCandidati, q);
    StatoEnumerazione stato;
    std::int64_t listati = 0;
    troncati_ = SviluppaIntegrale(P_.data(), n, q, regole, stato, candidati_, listati) ==
                FineIntegrale::TabellaPiena;
    // The first finished column is the forecast's first k numbers.
    Termina(P_.data() + 1);
}

bool RiduzioneParticolare::InAperta(std::uint8_t v, int fino) const {
    for (int j = 1; j <= fino; ++j)
        if (W_[static_cast<std::size_t>(j)] == v) return true;
    return false;
}

std::uint32_t RiduzioneParticolare::Rango(const std::uint8_t *indici) const {
    std::uint32_t r = 0;
    // Colex rank of ascending indexes, the sum of C(index_j, j + 1): for q = 2, {0,1} ranks 0,
    // {0,2} 1, {1,2} 2, {0,3} 3.
    for (int j = 0; j < q_; ++j)
        r += binomiali_[indici[j]][static_cast<std::size_t>(j) + 1];
    return r;
}

void RiduzioneParticolare::SegnaSottoinsiemi(const std::uint8_t *numeri, int quanti) {
    if (quanti < q_) return;
    std::array<std::uint8_t, 10> indici{};
    for (int i = 0; i < quanti; ++i)
        indici[static_cast<std::size_t>(i)] = indice_[numeri[i]];
    // Every q of the positions, in order.
    std::array<int, 5> pos{};
    for (int j = 0; j < q_; ++j)
        pos[static_cast<std::size_t>(j)] = j;
    for (;;) {
        std::array<std::uint8_t, 5> scelti{};
        for (int j = 0; j < q_; ++j)
            scelti[static_cast<std::size_t>(j)] =
                indici[static_cast<std::size_t>(pos[static_cast<std::size_t>(j)])];
        const std::uint32_t r = Rango(scelti.data());
        mappa_[r >> 6] |= std::uint64_t{1} << (r & 63);
        // The rightmost position below its top value quanti - q + j moves up and those after it
        // follow in a row: for quanti = 4, q = 2 the order is 01, 02, 03, 12, 13, 23.
        int j = q_ - 1;
        while (j >= 0 && pos[static_cast<std::size_t>(j)] == quanti - q_ + j)
            --j;
        if (j < 0) return;
        ++pos[static_cast<std::size_t>(j)];
        for (int h = j + 1; h < q_; ++h)
            pos[static_cast<std::size_t>(h)] = pos[static_cast<std::size_t>(h) - 1] + 1;
    }
}

bool RiduzioneParticolare::Termina(const std::uint8_t *colonna) {
    if (!colonne_.Aggiungi(colonna)) {
        fallita_ = true;
        return false;
    }
    if (copertura_ == Copertura::Letterale) return true;
    bool ripetizioni = false;
    // Columns arrive sorted, so a repeated number sits in adjacent positions.
    for (int j = 1; j < k_; ++j)
        ripetizioni = ripetizioni || colonna[j] == colonna[j - 1];
    if (!ripetizioni) {
        SegnaSottoinsiemi(colonna, k_);
    } else {
        std::array<std::uint8_t, 10> c{};
        std::copy(colonna, colonna + k_, c.begin());
        conRipetizioni_.push_back(c);
    }
    return true;
}

bool RiduzioneParticolare::CopertaLetterale(const std::uint8_t *s, bool esatta) const {
    const int k = k_, q = q_;
    // The callback returns false at the first column that holds s, ending the visit; the negated
    // visit result is the answer.
    return !colonne_.VisitaTratti(
        1, colonne_.Righe(), colonne_.Righe(),
        [&](const std::uint8_t *righe, std::int64_t, std::int64_t quante) {
            for (std::int64_t r = 0; r < quante; ++r) {
                const std::uint8_t *g = righe + r * k;
                int conta = 0;
                // With s = {3, 7} and a column holding 3 twice and 7 once, the exact count is 2
                // and holds; the pair count is 3 and, tested for equality with q, does not.
                if (esatta) {
                    // Each number of the candidate in the column, however often.
                    for (int i = 0; i < q; ++i)
                        conta += std::find(g, g + k, s[i]) != g + k;
                } else {
                    for (int i = 0; i < q; ++i)
                        for (int j = 0; j < k; ++j)
                            conta += s[i] == g[j];
                }
                if (conta == q) return false;
            }
            return true;
        });
}

bool RiduzioneParticolare::Coperta(const std::uint8_t *s) const {
    if (copertura_ == Copertura::Letterale) return CopertaLetterale(s, false);
    std::array<std::uint8_t, 5> indici{};
    for (int i = 0; i < q_; ++i)
        indici[static_cast<std::size_t>(i)] = indice_[s[i]];
    if (Segnato(Rango(indici.data()))) return true;
    // A column with a repeat counts a repeated number twice: it may hold a candidate without
    // covering it, or cover one it does not hold. Kept as the plain algorithm has it.
    for (const auto &g : conRipetizioni_) {
        int conta = 0;
        for (int i = 0; i < q_; ++i)
            for (int j = 0; j < k_; ++j)
                conta += s[i] == g[static_cast<std::size_t>(j)];
        if (conta == q_) return true;
    }
    return false;
}

void RiduzioneParticolare::Esamina(std::int64_t massimo) {
    // The cursor stays on a held-back candidate, which is met again with a fresh open column;
    // every try counts toward massimo.
    for (std::int64_t fatte = 0; fatte < massimo && !Esaurita() && !fallita_; ++fatte)
        if (!EsaminaCandidato(candidati_.Riga(cursore_).data())) ++cursore_;
}

bool RiduzioneParticolare::EsaminaCandidato(const std::uint8_t *s) {
    if (Coperta(s)) return false;
    const int k = k_, q = q_;
    auto W = [this](int j) -> std::uint8_t & { return W_[static_cast<std::size_t>(j)]; };
    int f = f_;
    bool trattenuto = false;
    if (f == 1) {
        for (int i = 0; i < q; ++i)
            W(i + 1) = s[i];
        f = q + 1;
    } else {
        // The first number of the candidate missing from W, else the first forecast number.
        std::uint8_t v = 0;
        for (int i = 0; i < q && !v; ++i)
            if (!InAperta(s[i], f - 1)) v = s[i];
        // Some forecast number is always missing here, as W holds only f - 1 < k <= n numbers.
        for (int p = 1; p <= n_ && !v; ++p)
            if (!InAperta(P_[static_cast<std::size_t>(p)], f - 1))
                v = P_[static_cast<std::size_t>(p)];
        W(f) = v;
        // Fill with the largest missing numbers until W holds the candidate (pairs counted
        // with repeats) or is full without it: then the candidate is held back.
        for (;;) {
            int conta = 0;
            for (int i = 0; i < q; ++i)
                for (int j = 1; j <= f; ++j)
                    conta += s[i] == W(j);
            if (conta >= q) break;
            // Full without the candidate: it is held back, and the ++f below closes W, so the
            // last-number rule is skipped and Completa runs.
            if (f == k) {
                trattenuto = true;
                break;
            }
            ++f;
            std::uint8_t m = 0;
            // The count was below q, so some candidate number is missing: the largest such is
            // taken and m is never 0.
            for (int i = q - 1; i >= 0 && !m; --i)
                if (!InAperta(s[i], f - 1)) m = s[i];
            W(f) = m;
        }
        ++f;
    }
    // The last forecast number closes a candidate: the number after W(q - 1) follows it, even
    // when W already holds that number.
    if (s[q - 1] == P_[static_cast<std::size_t>(n_)] && f <= k) {
        // The smallest forecast number above W(q - 1); when none is larger, W(q - 1) itself is
        // written again.
        std::uint8_t v = W(q - 1);
        for (int p = 1; p <= n_; ++p)
            if (P_[static_cast<std::size_t>(p)] > v) {
                v = P_[static_cast<std::size_t>(p)];
                break;
            }
        W(f) = v;
        ++f;
    }
    f_ = f;
    if (f == k + 1) Completa(false);
    return trattenuto;
}

void RiduzioneParticolare::Completa(bool riempiVuote) {
    const int k = k_;
    auto W = [this](int j) -> std::uint8_t & { return W_[static_cast<std::size_t>(j)]; };
    // Pass p puts forecast number p in place of each later copy of a number. A replacement
    // can repeat another number; a repeat can survive all k passes.
    for (int p = 1; p <= k; ++p)
        for (int i = 1; i <= k; ++i)
            for (int j = 1; j <= k; ++j) {
                // Empty positions, left only when Concludi flushes the open column, first take the
                // first forecast number.
                if (riempiVuote && W(j) == 0) W(j) = P_[1];
                if (i != j && W(i) == W(j)) W(j) = P_[static_cast<std::size_t>(p)];
            }
    // Sorting keeps repeats adjacent and subset indexes ascending, as Termina and Rango need.
    std::sort(W_.begin() + 1, W_.begin() + 1 + k);
    Termina(W_.data() + 1);
    W_.fill(0);
    f_ = 1;
}

std::int64_t RiduzioneParticolare::Concludi() {
    if (conclusa_ || fallita_) return 0;
    conclusa_ = true;
    if (W_[1] > 0) Completa(true);
    if (fallita_) return 0;
    // From here a column holds a candidate when it holds each of its numbers.
    if (copertura_ == Copertura::Indice) {
        // Repeat columns now count as holding a candidate when they hold each of its numbers, so
        // their distinct numbers are marked too.
        for (const auto &g : conRipetizioni_) {
            std::array<std::uint8_t, 10> distinti{};
            const auto fine = std::unique_copy(g.begin(), g.begin() + k_, distinti.begin());
            SegnaSottoinsiemi(distinti.data(), static_cast<int>(fine - distinti.begin()));
        }
    }
    std::int64_t aggiunte = 0;
    std::array<std::uint8_t, 5> indici{};
    // Each column added here is recorded by Termina at once, so a later candidate it holds is
    // skipped.
    for (std::int64_t r = 1; r <= Candidati(); ++r) {
        const std::uint8_t *s = candidati_.Riga(r).data();
        bool tenuta;
        if (copertura_ == Copertura::Indice) {
            for (int i = 0; i < q_; ++i)
                indici[static_cast<std::size_t>(i)] = indice_[s[i]];
            tenuta = Segnato(Rango(indici.data()));
        } else {
            tenuta = CopertaLetterale(s, true);
        }
        if (tenuta) continue;
        std::array<std::uint8_t, 10> colonna{};
        std::copy(s, s + q_, colonna.begin());
        int f = q_;
        // Forecast 1..8, k = 4, candidate {5, 7} gives the column {1, 2, 5, 7}.
        for (int p = 1; p <= n_ && f < k_; ++p) {
            const std::uint8_t v = P_[static_cast<std::size_t>(p)];
            if (std::find(s, s + q_, v) == s + q_) colonna[static_cast<std::size_t>(f++)] = v;
        }
        std::sort(colonna.begin(), colonna.begin() + k_);
        if (!Termina(colonna.data())) return aggiunte;
        ++aggiunte;
    }
    return aggiunte;
}
