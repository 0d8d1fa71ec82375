// The accurate reduction with the same choices as the step-by-step form, without rescoring
// every column against the whole open list at every pass:
// - columns are masks, and two columns share |A & B| numbers (a covered column with a
//   repeated number is counted number by number, as the flags count it);
// - scores are kept from pass to pass: the entries that a pass covers are exactly those the
//   chosen column covers (no earlier kept column covered them), so only the scores of the
//   columns that cover one of them go down;
// - the columns that share at least q numbers with a given one come from an index of the
//   q-subsets of every column, when it fits in memory, and from a scan of all masks
//   otherwise. A pair sharing s >= q numbers meets in C(s, q) subsets; it is taken only at
//   the subset of its q lowest common numbers.
// The visibility tests and yields come at the same points as in the step-by-step form, with
// the same values, so a stop at any test leaves the same result.
#include "MaschereColonne.h"
#include "RiduzioneGaranzia.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace {
enum StatoAperta : std::uint8_t { NonAperta = 0, Scoperta = 1, Coperta = 2 };

template <class M> class Accurata {
  public:
    Accurata(const TabellaColonne &dev, std::int64_t N, int k, int q, const Universo &u,
             ProgressoMotore &progresso, const OpzioniAccurato &opzioni)
        : dev_(dev), N_(static_cast<std::uint32_t>(N)), k_(k), q_(q), u_(u), progresso_(progresso),
          opzioni_(opzioni), scelte_(q), cadenza_(progresso.IntervalloMs()) {}

    EsitoRiduzione Esegui(TabellaColonne &rid) {
        EsitoRiduzione esito;
        std::vector<std::uint32_t> tenute;
        try {
            // Set-up: all the working state that grows with N, before anything is claimed.
            S_.resize(N_ + 1);
            distinti_.resize(N_ + 1);
            punteggi_.assign(N_ + 1, 0);
            stato_.assign(N_ + 1, NonAperta);
            aperte_.reserve(N_);
            for (std::uint32_t r = 1; r <= N_; ++r) {
                const InsiemeColonna<M> c = Insieme<M>(dev_.Riga(r).data(), k_, u_);
                S_[r] = c.insieme;
                distinti_[r] = c.distinti ? 1 : 0;
            }
            esito.impostata = true;
            tenute.push_back(1);

            progresso_.Fase(TestiRiduzione::Fase1, N_);
            progresso_.CediEventi();
            for (std::uint32_t r = 1; r <= N_; ++r) {
                if (Conta(1, r) < q_) {
                    aperte_.push_back(r);
                    if (!distinti_[r]) aperteIrregolari_.push_back(r);
                    stato_[r] = Scoperta;
                }
                if (r % 100 == 0) {
                    progresso_.CediValore(r);
                    cadenza_.Riparti();
                } else {
                    Forse(1);
                }
            }
            const auto M_ = static_cast<std::int64_t>(aperte_.size());
            if (M_ > 0) {
                progresso_.Fase(TestiRiduzione::Fase2, static_cast<double>(M_));
                progresso_.CediEventi();
                CostruisciIndice();
                for (std::uint32_t a : aperte_)
                    Applica(a, +1);
                esito.fine = Passate(tenute, M_);
            }

            rid.Crea(static_cast<std::int64_t>(tenute.size()), k_);
            for (std::uint32_t t : tenute)
                if (!rid.Aggiungi(dev_.Riga(t))) throw std::bad_alloc();
            esito.nRidotte = rid.Righe();
        } catch (const std::bad_alloc &) {
            rid.Crea(0, k_);
            esito.fine = FineRiduzione::Errore;
            esito.errore = TestiRiduzione::MemoriaEsaurita;
            esito.nRidotte = 0;
        }
        return esito;
    }

  private:
    // Numbers of column b that column a holds: a marked, b counted. The covering column is
    // always the marked one.
    int Conta(std::uint32_t a, std::uint32_t b) const {
        if (distinti_[b]) return (S_[a] & S_[b]).Conta();
        const std::uint8_t *x = dev_.Riga(b).data();
        int n = 0;
        for (int p = 0; p < k_; ++p)
            n += S_[a].Ha(u_.indice[x[p]]) ? 1 : 0;
        return n;
    }

    // A time-sized yield when due; work in units of column comparisons.
    void Forse(std::int64_t lavoro) {
        if (cadenza_.Scaduta(lavoro)) {
            progresso_.CediEventi();
            cadenza_.Riparti();
        }
    }

    void CostruisciIndice() {
        if (q_ < 1 || q_ > k_) return;
        const std::uint64_t ranghi = Binomiale(u_.U, q_);
        std::uint64_t voci = 0;
        for (std::uint32_t r = 1; r <= N_; ++r)
            voci += Binomiale(S_[r].Conta(), q_);
        const std::uint64_t byte =
            (ranghi + 1) * sizeof(std::uint32_t) * 2 + voci * (sizeof(std::uint32_t) + sizeof(M));
        if (voci >= std::numeric_limits<std::uint32_t>::max() ||
            byte > static_cast<std::uint64_t>(opzioni_.memoriaIndice))
            return;
        try {
            inizio_.assign(ranghi + 1, 0);
            for (std::uint32_t r = 1; r <= N_; ++r) {
                PerSottoinsiemi(S_[r], scelte_,
                                [&](std::uint64_t rango, const M &, int) { ++inizio_[rango + 1]; });
                Forse(1);
            }
            for (std::uint64_t i = 1; i <= ranghi; ++i)
                inizio_[i] += inizio_[i - 1];
            std::vector<std::uint32_t> cursore(inizio_.begin(), inizio_.end() - 1);
            idVicini_.resize(voci);
            maschereVicini_.resize(voci);
            for (std::uint32_t r = 1; r <= N_; ++r) {
                PerSottoinsiemi(S_[r], scelte_, [&](std::uint64_t rango, const M &, int) {
                    const std::uint32_t i = cursore[rango]++;
                    idVicini_[i] = r;
                    maschereVicini_[i] = S_[r];
                });
                Forse(1);
            }
            conIndice_ = true;
        } catch (const std::bad_alloc &) {
            // Without the index the masks are scanned.
            decltype(inizio_)().swap(inizio_);
            decltype(idVicini_)().swap(idVicini_);
            decltype(maschereVicini_)().swap(maschereVicini_);
        }
    }

    // Calls f(r) once for every column r that shares at least q numbers with the set s.
    template <class F> void PerVicini(const M &s, F &&f) {
        std::int64_t lavoro = 0;
        PerSottoinsiemi(s, scelte_, [&](std::uint64_t rango, const M &t, int massimo) {
            // Common numbers below the subset's highest that are not in the subset: a column
            // holding one of them meets s at a lower subset too.
            const M altri = s & M::Sotto(massimo) & ~t;
            const std::uint32_t fine = inizio_[rango + 1];
            for (std::uint32_t i = inizio_[rango]; i < fine; ++i)
                if ((maschereVicini_[i] & altri).Vuota()) f(idVicini_[i]);
            lavoro += fine - inizio_[rango];
        });
        Forse(lavoro);
    }

    // Adds delta to the score of every column that covers open entry a.
    void Applica(std::uint32_t a, std::int32_t delta) {
        if (distinti_[a] && conIndice_) {
            PerVicini(S_[a], [&](std::uint32_t r) { punteggi_[r] += delta; });
            return;
        }
        if (distinti_[a]) {
            const M s = S_[a];
            for (std::uint32_t r = 1; r <= N_; ++r)
                punteggi_[r] += (S_[r] & s).Conta() >= q_ ? delta : 0;
        } else {
            for (std::uint32_t r = 1; r <= N_; ++r)
                if (Conta(r, a) >= q_) punteggi_[r] += delta;
        }
        Forse(N_);
    }

    // Phase 2: passes until every open entry is covered or the window is gone.
    FineRiduzione Passate(std::vector<std::uint32_t> &tenute, std::int64_t M_) {
        std::int64_t restanti = M_;
        std::vector<std::uint32_t> nuove;
        for (;;) {
            const auto i = static_cast<std::int64_t>(tenute.size());
            const double coperte = static_cast<double>(M_ - restanti);
            // The scoring sweep's tests come every 200 candidates; the choice is the first
            // highest score.
            std::int32_t migliore = 0;
            std::uint32_t scelta = 0;
            for (std::uint32_t da = 1; da <= N_; da += 200) {
                const std::uint32_t a = std::min<std::uint32_t>(N_, da + 199);
                const auto inizioBlocco = punteggi_.begin() + da;
                const auto massimo = std::max_element(inizioBlocco, punteggi_.begin() + a + 1);
                if (*massimo > migliore) {
                    migliore = *massimo;
                    scelta = static_cast<std::uint32_t>(massimo - punteggi_.begin());
                }
                if (a % 200 == 0) {
                    if (!progresso_.Visibile()) return FineRiduzione::Interrotta;
                    progresso_.Cedi(coperte, i, M_ - restanti);
                    cadenza_.Riparti();
                } else {
                    Forse(a - da + 1);
                }
            }
            if (migliore == 0) return FineRiduzione::Completata;
            tenute.push_back(scelta);
            if (!progresso_.Cedi(coperte, i + 1, M_ - restanti)) return FineRiduzione::Interrotta;
            cadenza_.Riparti();

            // The open entries the chosen column covers, which no earlier one did. An entry
            // without repeated numbers is covered by the columns that share q numbers with
            // it, whatever the chosen column holds.
            nuove.clear();
            if (conIndice_) {
                PerVicini(S_[scelta], [&](std::uint32_t r) {
                    if (stato_[r] == Scoperta && distinti_[r]) nuove.push_back(r);
                });
                for (std::uint32_t a : aperteIrregolari_)
                    if (stato_[a] == Scoperta && Conta(scelta, a) >= q_) nuove.push_back(a);
            } else {
                for (std::uint32_t a : aperte_)
                    if (stato_[a] == Scoperta && Conta(scelta, a) >= q_) nuove.push_back(a);
                Forse(static_cast<std::int64_t>(aperte_.size()));
            }
            for (std::uint32_t a : nuove)
                stato_[a] = Coperta;
            restanti -= static_cast<std::int64_t>(nuove.size());
            if (restanti == 0) return FineRiduzione::Completata;
            for (std::uint32_t a : nuove)
                Applica(a, -1);
        }
    }

    const TabellaColonne &dev_;
    std::uint32_t N_;
    int k_, q_;
    const Universo &u_;
    ProgressoMotore &progresso_;
    const OpzioniAccurato &opzioni_;
    SceltePosizioni scelte_;
    CadenzaCessione cadenza_;

    std::vector<M> S_;
    std::vector<std::uint8_t> distinti_;
    std::vector<std::int32_t> punteggi_;
    std::vector<std::uint8_t> stato_;
    std::vector<std::uint32_t> aperte_;
    std::vector<std::uint32_t> aperteIrregolari_; // open entries with a repeated number

    bool conIndice_ = false;
    std::vector<std::uint32_t> inizio_;
    std::vector<std::uint32_t> idVicini_;
    std::vector<M> maschereVicini_;
};
} // namespace

EsitoRiduzione RiduciAccurato(const TabellaColonne &aCondizionate, std::int64_t nCondizionate,
                              int k, int q, TabellaColonne &aRidotte, ProgressoMotore &progresso,
                              const OpzioniAccurato &opzioni) {
    EsitoRiduzione esito;
    esito.errore = VerificaIngressoRiduzione(aCondizionate, nCondizionate, k);
    if (!esito.errore.empty()) {
        aRidotte.Crea(0, k < 0 ? 0 : k);
        esito.fine = FineRiduzione::Errore;
        return esito;
    }
    const Universo u(aCondizionate, nCondizionate, k);
    if (u.U <= 64) {
        Accurata<Maschera64> a(aCondizionate, nCondizionate, k, q, u, progresso, opzioni);
        return a.Esegui(aRidotte);
    }
    Accurata<Maschera128> a(aCondizionate, nCondizionate, k, q, u, progresso, opzioni);
    return a.Esegui(aRidotte);
}
