/*
 * Counts and evaluates the outcomes of a win-percentage pass. ContaEsiti sizes the pass by dynamic
 * programming. ValutatorePercentuali, after IniziaPassata, is driven by repeated Avanza calls:
 * these first load each clean row's subsets into rank-indexed counters and a bitset, then walk
 * outcome prefixes with ProssimoPrefisso, cache the prefix's subset ranks in PreparaPrefisso, and
 * settle each last index x by table lookups. A row with a 0, a number above 90 or a repeat sends
 * an outcome through the full row scan only when it scores two or more.
 */
#include "PercentualiVincita.h"

#include "common/Combinazioni.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {
// C(n, k) exactly (n <= 90, k <= 5 here).
std::int64_t Binomiale(int n, int k) {
    if (k < 0 || n < k) return 0;
    std::int64_t r = 1;
    // The division never truncates: after t steps r is C(n, t), and r * (n - t) equals C(n, t + 1)
    // * (t + 1); C(5, 2) runs 5, then 5 * 4 / 2 = 10.
    for (int t = 0; t < k; ++t)
        r = r * (n - t) / (t + 1);
    return r;
}

// succ[i]: the least index j > i whose number keeps the distance from number i (n + 1: none);
// succ[0] = 1, as the first position has no neighbour before it.
std::vector<int> Successivi(const std::uint8_t *pronostico, int n, int distanza) {
    // Every entry starts at n + 1, the none value, so an index with no allowed follower leaves the
    // outcome loops empty.
    std::vector<int> succ(static_cast<std::size_t>(n) + 1, n + 1);
    succ[0] = std::min(1, n + 1);
    int j = 1;
    for (int i = 1; i <= n; ++i) {
        // Because the forecast ascends, the gap from i only grows with j and shrinks as i rises,
        // so j never moves back. Example forecast 1,2,3,4 with distance 1: succ[1] = 3, succ[2] =
        // 4, and succ[3] = succ[4] = 5.
        j = std::max(j, i + 1);
        while (j <= n && pronostico[j] - pronostico[i] - 1 < distanza)
            ++j;
        succ[static_cast<std::size_t>(i)] = j;
    }
    return succ;
}

// Per forecast index, the (fixed number, position) pairs its number makes.
std::vector<int> CoppieFisse(const std::uint8_t *pronostico, int n, const RegoleEsiti &regole) {
    std::vector<int> coppie(static_cast<std::size_t>(n) + 1, 0);
    // Only the first nFisse entries count, and a negative nFisse counts none; a fixed number
    // listed twice adds two pairs.
    const std::size_t quante =
        std::min(regole.fisse.size(), static_cast<std::size_t>(std::max(regole.nFisse, 0)));
    for (int i = 1; i <= n; ++i)
        for (std::size_t f = 0; f < quante; ++f)
            if (regole.fisse[f] == pronostico[i]) ++coppie[static_cast<std::size_t>(i)];
    return coppie;
}
} // namespace

std::int64_t ContaEsiti(const std::uint8_t *pronostico, int n, int m, const RegoleEsiti &regole) {
    if (m < 2 || m > n) return 0;
    const std::vector<int> succ = Successivi(pronostico, n, regole.distanza);
    const std::vector<int> coppie = CoppieFisse(pronostico, n, regole);
    const int f = std::max(regole.nFisse, 0);
    const auto larghezza = static_cast<std::size_t>(f) + 1;
    // modi[i][c]: accepted prefixes of the current length ending at index i with c pairs
    // (counted up to f).
    std::vector<std::int64_t> modi((static_cast<std::size_t>(n) + 1) * larghezza, 0);
    // Each index alone is a prefix of length 1; its pair count is capped at f because reaching f
    // is all the rule asks.
    for (int i = 1; i <= n; ++i)
        modi[static_cast<std::size_t>(i) * larghezza +
             static_cast<std::size_t>(std::min(f, coppie[static_cast<std::size_t>(i)]))] = 1;
    for (int lunghezza = 2; lunghezza <= m; ++lunghezza) {
        std::vector<std::int64_t> dopo(modi.size(), 0);
        for (int i = 1; i <= n; ++i)
            for (int c = 0; c <= f; ++c) {
                const std::int64_t v =
                    modi[static_cast<std::size_t>(i) * larghezza + static_cast<std::size_t>(c)];
                if (v == 0) continue;
                // Every j from succ[i] on keeps the distance, since gaps grow with j. Example
                // forecast 1,2,3,4, m 2, distance 1: index 1 reaches 3 and 4, index 2 reaches 4,
                // and indices 3 and 4 reach none, for a total of 3.
                for (int j = succ[static_cast<std::size_t>(i)]; j <= n; ++j)
                    dopo[static_cast<std::size_t>(j) * larghezza +
                         static_cast<std::size_t>(
                             std::min(f, c + coppie[static_cast<std::size_t>(j)]))] += v;
            }
        modi.swap(dopo);
    }
    std::int64_t totale = 0;
    // Only the capped column f holds prefixes with enough pairs; with no fixed rule f is 0, and
    // every prefix lies in that column.
    for (int i = 1; i <= n; ++i)
        totale += modi[static_cast<std::size_t>(i) * larghezza + static_cast<std::size_t>(f)];
    return totale;
}

ValutatorePercentuali::ValutatorePercentuali(const TabellaColonne &aGiocate, std::int64_t righe,
                                             int k, const std::uint8_t *pronostico, int n,
                                             RegoleEsiti regole)
    : giocate_(aGiocate), righe_(righe), k_(k), pronostico_(pronostico), n_(n),
      regole_(std::move(regole)), conteggi_(righe) {
    // The forecast is ascending in 1..90, so each index fits in a byte and 0 stays free for
    // absent.
    for (int i = 1; i <= n_; ++i)
        indice_[pronostico_[i]] = static_cast<std::uint8_t>(i);
    successivo_ = Successivi(pronostico_, n_, regole_.distanza);
    fisse_ = CoppieFisse(pronostico_, n_, regole_);
    nFisseRegola_ = std::max(regole_.nFisse, 0);
    for (int j = 0; j <= 5; ++j) {
        auto &g = g_[static_cast<std::size_t>(j)];
        // Each g_[j] gets n + 2 entries so that Rango can read g_[j][prev + 1] with prev up to n.
        g.assign(static_cast<std::size_t>(n_) + 2, 0);
        for (int a = 1; a <= n_; ++a)
            g[static_cast<std::size_t>(a) + 1] =
                g[static_cast<std::size_t>(a)] + Binomiale(n_ - a, j);
    }
    // Flagged rows are copied out, k numbers each, so that ValutaEsito can test them per outcome
    // without reading the whole grid; only clean rows go into the tables later.
    giocate_.VisitaTratti(1, righe_, std::numeric_limits<std::int64_t>::max(),
                          [&](const std::uint8_t *r, std::int64_t, std::int64_t quante) {
                              const auto passo = static_cast<std::size_t>(giocate_.Posizioni());
                              for (std::int64_t i = 0; i < quante; ++i) {
                                  const std::uint8_t *riga =
                                      r + static_cast<std::size_t>(i) * passo;
                                  if (!RigaSporca(riga)) continue;
                                  sporche_.insert(sporche_.end(), riga, riga + k_);
                                  ++nSporche_;
                              }
                              return true;
                          });
}

bool ValutatorePercentuali::RigaSporca(const std::uint8_t *riga) const {
    std::array<bool, 256> visto{};
    for (int p = 0; p < k_; ++p) {
        const std::uint8_t v = riga[p];
        // A number above 90 also flags the row, so such rows never enter the tables and are scored
        // only by the scan.
        if (v == 0 || v > 90 || visto[v]) return true;
        visto[v] = true;
    }
    return false;
}

std::int64_t ValutatorePercentuali::Rango(const std::uint8_t *a, int b) const {
    std::int64_t r = 0;
    int precedente = 0;
    for (int i = 1; i <= b; ++i) {
        const auto &g = g_[static_cast<std::size_t>(b - i)];
        // Adds, for each element, the subsets that agree so far but take a smaller value there:
        // each v in prev + 1 .. a_i - 1 has C(n - v, b - i) completions. Example n 4, {2,3}: 3
        // from the {1,·} subsets, then 0, giving rank 3 counted from 0.
        r += g[a[i - 1]] - g[static_cast<std::size_t>(precedente) + 1];
        precedente = a[i - 1];
    }
    return r;
}

void ValutatorePercentuali::IniziaPassata(int m) {
    m_ = m;
    conteggi_ = ConteggiPassata(righe_);
    esitiPassata_ = ContaEsiti(pronostico_, n_, m_, regole_);
    // Swapping with empty vectors releases the previous pass's memory before the new tables are
    // sized.
    for (auto &t : tabelle_)
        std::vector<std::uint32_t>().swap(t);
    std::vector<std::uint64_t>().swap(tenute_);
    prefisso_ = false;
    primo_ = true;
    idx_.fill(0);
    presente_.fill(0);
    rigaTabelle_ = 0;
    if (esitiPassata_ == 0) {
        fase_ = Fase::Finita;
        return;
    }
    // Sizes 2..m-1 take C(n, b) counters each, and the m-subsets take one bit each, rounded up to
    // whole words: n 90 and m 5 give C(90,4) = 2555190 counters and C(90,5) = 43949268 bits.
    for (int b = 2; b < m_; ++b)
        tabelle_[static_cast<std::size_t>(b)].assign(static_cast<std::size_t>(Binomiale(n_, b)), 0);
    tenute_.assign(static_cast<std::size_t>((Binomiale(n_, m_) + 63) / 64), 0);
    fase_ = Fase::Tabelle;
}

void ValutatorePercentuali::CaricaRiga(std::int64_t riga) {
    const std::uint8_t *numeri = giocate_.Riga(riga).data();
    // Dirty rows are already held by the constructor and are left to the scan.
    if (RigaSporca(numeri)) return;
    std::array<std::uint8_t, 10> indici{};
    int c = 0;
    // Numbers outside the forecast cannot hit any outcome and are dropped; sorting gives the
    // ascending order that Rango needs.
    for (int p = 0; p < k_; ++p)
        if (const std::uint8_t i = indice_[numeri[p]]; i != 0)
            indici[static_cast<std::size_t>(c++)] = i;
    std::sort(indici.begin(), indici.begin() + c);
    Inserisci(indici.data(), c);
}

void ValutatorePercentuali::Inserisci(const std::uint8_t *indici, int c) {
    std::array<std::uint8_t, 10> posizioni{}; // 1-based positions into indici
    std::array<std::uint8_t, 10> sotto{};
    // For each size b up to m, every b-subset of the row's forecast indices is visited once: below
    // m its rank's counter grows by one, and at m its bit is set. A counter therefore ends as the
    // number of clean columns holding that subset.
    for (int b = 2; b <= std::min(m_, c); ++b) {
        for (int q = 0; q < b; ++q)
            posizioni[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(q + 1);
        do {
            for (int q = 0; q < b; ++q)
                sotto[static_cast<std::size_t>(q)] =
                    indici[posizioni[static_cast<std::size_t>(q)] - 1];
            const auto r = static_cast<std::size_t>(Rango(sotto.data(), b));
            if (b < m_)
                ++tabelle_[static_cast<std::size_t>(b)][r];
            else
                tenute_[r >> 6] |= std::uint64_t{1} << (r & 63);
        } while (AvanzaCombinazione(posizioni.data(), b, c, b - 1));
    }
}

bool ValutatorePercentuali::ProssimoPrefisso(int p) {
    // Positions 1..m-1 move as an odometer; position m only receives its first index, from
    // which the outcomes of the prefix run to n.
    int basso = p;
    while (p >= 1) {
        basso = std::min(basso, p);
        auto &ip = idx_[static_cast<std::size_t>(p)];
        ++ip;
        // Position p must leave room for the m - p positions after it: with n 6 and m 3, position
        // 1 stops at 4 and position 2 at 5.
        if (ip > n_ - (m_ - p)) {
            --p;
            continue;
        }
        int q = p;
        // The following positions, and position m as the first candidate x, are rebuilt at their
        // least allowed values by chaining successivo_.
        while (q < m_) {
            const int prossimo =
                successivo_[static_cast<std::size_t>(idx_[static_cast<std::size_t>(q)])];
            if (prossimo > n_ - (m_ - q - 1)) break;
            idx_[static_cast<std::size_t>(++q)] = prossimo;
        }
        if (q == m_) {
            // basso, the lowest position touched, tells PreparaPrefisso which cached subset values
            // are stale.
            cambiato_ = basso;
            return true;
        }
        // The next position cannot follow position q, nor any later value of it.
        p = q - 1;
    }
    return false;
}

void ValutatorePercentuali::PreparaPrefisso() {
    const int lunghezza = m_ - 1;
    std::array<std::uint8_t, 5> prefisso{};
    fissePrefisso_ = 0;
    for (int p = 1; p <= lunghezza; ++p) {
        const int i = idx_[static_cast<std::size_t>(p)];
        prefisso[static_cast<std::size_t>(p - 1)] = static_cast<std::uint8_t>(i);
        fissePrefisso_ += fisse_[static_cast<std::size_t>(i)];
    }
    // presente_ is read only by the scans of dirty rows, so it is kept only when there are some;
    // ValutaEsito adds and removes x itself.
    if (nSporche_ > 0) {
        presente_.fill(0);
        for (int p = 0; p < lunghezza; ++p)
            presente_[pronostico_[prefisso[static_cast<std::size_t>(p)]]] = 1;
    }
    // The subsets of the prefix by bit mask, their elements ascending. Only those that hold a
    // position that moved are ranked again.
    costante_.fill(0);
    nCorse_.fill(0);
    std::array<std::uint8_t, 6> sotto{};
    // A mask is at least 1 << (cambiato_ - 1) exactly when it holds a position at or after
    // cambiato_; lower masks use only unchanged positions and keep their cached values. On the
    // first prefix cambiato_ is 1, so every mask is ranked.
    const unsigned daRifare = 1u << (cambiato_ - 1);
    for (unsigned maschera = 1; maschera < (1u << lunghezza); ++maschera) {
        int s = 0;
        for (int p = 0; p < lunghezza; ++p)
            if (maschera & (1u << p))
                sotto[static_cast<std::size_t>(s++)] = prefisso[static_cast<std::size_t>(p)];
        const int b = s + 1;
        if (maschera >= daRifare) {
            if (s >= 2 && s < m_)
                valoreMaschera_[maschera] =
                    tabelle_[static_cast<std::size_t>(s)]
                            [static_cast<std::size_t>(Rango(sotto.data(), s))];
            // T + {x}: a run of consecutive ranks as x goes up, from x = last of T + 1.
            if (b >= 2 && b <= m_) {
                const int ultimo = sotto[static_cast<std::size_t>(s - 1)];
                sotto[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(ultimo + 1);
                // The last rank term grows by one per step of x, so rank(T + {x}) = baseMaschera_
                // + x for any x after T's last. For example n 4, T {2}: {2,3} has rank 3 and base
                // 0, and {2,4} has rank 4.
                baseMaschera_[maschera] = Rango(sotto.data(), b) - (ultimo + 1);
            }
        }
        // costante_ and the run lists are rebuilt from the cached values for every mask, stale or
        // not.
        if (s >= 2 && s < m_) costante_[static_cast<std::size_t>(s)] += valoreMaschera_[maschera];
        if (b == m_) {
            // Only the full mask has b equal to m: T + {x} is then the whole outcome, whose bit
            // sits at baseTenute_ + x.
            baseTenute_ = baseMaschera_[maschera];
        } else if (b >= 2 && b < m_) {
            auto &n = nCorse_[static_cast<std::size_t>(b)];
            corse_[static_cast<std::size_t>(b)][static_cast<std::size_t>(n++)] =
                baseMaschera_[maschera];
        }
    }
}

void ValutatorePercentuali::ScansioneSemplice(int &migliore, std::int64_t &quante) const {
    migliore = 0;
    quante = 0;
    const auto passo = static_cast<std::size_t>(giocate_.Posizioni());
    giocate_.VisitaTratti(1, righe_, std::numeric_limits<std::int64_t>::max(),
                          [&](const std::uint8_t *r, std::int64_t, std::int64_t n) {
                              for (std::int64_t i = 0; i < n; ++i) {
                                  const std::uint8_t *riga =
                                      r + static_cast<std::size_t>(i) * passo;
                                  int colpi = 0;
                                  for (int p = 0; p < k_; ++p)
                                      colpi += presente_[riga[p]];
                                  if (colpi >= 2 && colpi <= 5) {
                                      if (colpi > migliore) {
                                          migliore = colpi;
                                          quante = 0;
                                      }
                                      if (colpi == migliore) ++quante;
                                  }
                                  // Returning false ends the visit after this column is counted,
                                  // matching the scan's stop at the first column holding the whole
                                  // outcome.
                                  if (colpi == m_) return false;
                              }
                              return true;
                          });
}

void ValutatorePercentuali::ValutaEsito(int x) {
    ++conteggi_.nEsitiValutati;
    int migliore = 0;
    std::int64_t quante = 0;
    if (nSporche_ > 0) {
        // A row typed by hand that scores two or more decides through the scan itself.
        const std::uint8_t numero = pronostico_[x];
        presente_[numero] = 1;
        bool decide = false;
        for (std::size_t r = 0; r < sporche_.size() && !decide; r += static_cast<std::size_t>(k_)) {
            int colpi = 0;
            for (int p = 0; p < k_; ++p)
                colpi += presente_[sporche_[r + static_cast<std::size_t>(p)]];
            // A dirty row scoring under two cannot change any class, so only one scoring two or
            // more forces the full scan, which covers clean and dirty rows alike.
            decide = colpi >= 2;
        }
        if (decide) ScansioneSemplice(migliore, quante);
        presente_[numero] = 0;
        if (decide) {
            conteggi_.Registra(migliore, quante);
            return;
        }
    }
    const auto bit = static_cast<std::uint64_t>(baseTenute_ + x);
    // Only clean columns reach tenute_, and in this branch no dirty row scores two, so the best
    // class is m, with one column before the scan would stop.
    if ((tenute_[bit >> 6] >> (bit & 63)) & 1) {
        // The scan stops at the first column that holds the outcome whole.
        conteggi_.Registra(m_, 1);
        return;
    }
    // No column holds the outcome: S[b] = sum over columns of C(hits, b), the columns holding
    // each b-subset of it summed; the highest b with S[b] above 0 is the best class and S[b]
    // its count (no column has more hits to add to it).
    for (int b = m_ - 1; b >= 2 && migliore == 0; --b) {
        const auto bb = static_cast<std::size_t>(b);
        const std::uint32_t *t = tabelle_[bb].data();
        std::int64_t v = costante_[bb];
        for (int r = 0; r < nCorse_[bb]; ++r)
            v += t[corse_[bb][static_cast<std::size_t>(r)] + x];
        if (v > 0) {
            migliore = b;
            quante = v;
        }
    }
    conteggi_.Registra(migliore, quante);
}

// Called only when there are no dirty rows, so the tables alone decide each candidate.
void ValutatorePercentuali::ValutaIntervallo(int da, int a) {
    // The sums S[b] for every x of the interval at once, run by run over consecutive ranks.
    std::array<std::array<std::int64_t, 92>, 5> somme;
    for (int b = 2; b < m_; ++b) {
        const auto bb = static_cast<std::size_t>(b);
        auto &s = somme[bb];
        // Indices are at most 90, so 92 entries cover any x; only da..a are written and read.
        std::fill(s.begin() + da, s.begin() + a + 1, costante_[bb]);
        const std::uint32_t *t = tabelle_[bb].data();
        for (int r = 0; r < nCorse_[bb]; ++r) {
            const std::uint32_t *corsa = t + (corse_[bb][static_cast<std::size_t>(r)] + da);
            for (int x = da; x <= a; ++x)
                s[static_cast<std::size_t>(x)] += corsa[x - da];
        }
    }
    for (int x = da; x <= a; ++x) {
        // Candidates that the fixed-number rule rejects are skipped and not counted as evaluated.
        if (fissePrefisso_ + fisse_[static_cast<std::size_t>(x)] < nFisseRegola_) continue;
        ++conteggi_.nEsitiValutati;
        const auto bit = static_cast<std::uint64_t>(baseTenute_ + x);
        if ((tenute_[bit >> 6] >> (bit & 63)) & 1) {
            conteggi_.Registra(m_, 1);
            continue;
        }
        // No column holds the outcome, so none has more than m - 1 hits, and S[b] counts the
        // columns with exactly b hits as long as none has more: the best class is the highest b
        // with S[b] above 0, its count S[b].
        int migliore = 0;
        std::int64_t quante = 0;
        for (int b = m_ - 1; b >= 2; --b)
            if (const std::int64_t v =
                    somme[static_cast<std::size_t>(b)][static_cast<std::size_t>(x)];
                v > 0) {
                migliore = b;
                quante = v;
                break;
            }
        conteggi_.Registra(migliore, quante);
    }
}

bool ValutatorePercentuali::Avanza(std::int64_t lavoro) {
    while (lavoro > 0 && fase_ != Fase::Finita) {
        if (fase_ == Fase::Tabelle) {
            while (lavoro > 0 && rigaTabelle_ < righe_) {
                // One unit loads one row; reaching the last row switches to the outcome phase
                // within the same call.
                CaricaRiga(++rigaTabelle_);
                --lavoro;
            }
            if (rigaTabelle_ >= righe_) fase_ = Fase::Esiti;
            continue;
        }
        if (!prefisso_) {
            // The first prefix is built from position 1 with idx_ all 0; later ones advance from
            // position m - 1.
            if (!ProssimoPrefisso(primo_ ? 1 : m_ - 1)) {
                fase_ = Fase::Finita;
                break;
            }
            primo_ = false;
            PreparaPrefisso();
            prefisso_ = true;
            // x_ starts at the least last index the distance allows after the prefix, which
            // ProssimoPrefisso left in idx_[m].
            x_ = idx_[static_cast<std::size_t>(m_)];
        }
        if (nSporche_ == 0) {
            // Without dirty rows the candidates go as one interval of up to lavoro indices, each
            // costing a unit even when the fixed rule skips it. The loop below then finds nothing
            // left, because either x_ passed n or lavoro reached 0.
            const int a = static_cast<int>(std::min<std::int64_t>(n_, x_ + lavoro - 1));
            ValutaIntervallo(x_, a);
            lavoro -= a - x_ + 1;
            x_ = a + 1;
        }
        for (; x_ <= n_ && lavoro > 0; ++x_, --lavoro)
            if (fissePrefisso_ + fisse_[static_cast<std::size_t>(x_)] >= nFisseRegola_)
                ValutaEsito(x_);
        // With x_ past n the next round fetches a new prefix; otherwise the call ends mid-prefix
        // and the next call resumes at x_.
        if (x_ > n_) prefisso_ = false;
    }
    return fase_ == Fase::Finita;
}
