/*
 * Both guarantee reductions, done step by step: each test marks one column's numbers in a
 * Bandierine and counts the other column's numbers against them, so the marked column covers and
 * the counted one is covered. RiduciSempliceLetterale walks rows 1..N once against the growing
 * reduced table. RiduciAccuratoLetterale lists the rows that row 1 leaves open, then repeats
 * passes of scoring, choosing and re-testing until nothing is open, no row scores or the window
 * goes.
 */
#include "RiduzioneLetterale.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

namespace {
// The number flags of the column being examined, rebuilt empty for each column.
struct Bandierine {
    bool segnato[91] = {};
    void Segna(const std::uint8_t *colonna, int k) {
        // The same object serves every column, so stale flags must be cleared or a number would
        // look shared.
        std::fill(std::begin(segnato), std::end(segnato), false);
        for (int p = 0; p < k; ++p)
            segnato[colonna[p]] = true;
    }
    // How many of the other column's k numbers are marked.
    int Conta(const std::uint8_t *altra, int k) const {
        int n = 0;
        // A number repeated in altra counts each time: 5 twice in altra with 5 marked adds 2.
        for (int p = 0; p < k; ++p)
            n += segnato[altra[p]] ? 1 : 0;
        return n;
    }
};
} // namespace

EsitoRiduzione RiduciSempliceLetterale(const TabellaColonne &aCondizionate,
                                       std::int64_t nCondizionate, int k, int q,
                                       TabellaColonne &aRidotte, ProgressoMotore &progresso) {
    EsitoRiduzione esito;
    esito.errore = VerificaIngressoRiduzione(aCondizionate, nCondizionate, k);
    // A bad input gets a table of zero rows, and a negative k is clamped to 0 for Crea.
    aRidotte.Crea(esito.errore.empty() ? nCondizionate : 0, k < 0 ? 0 : k);
    // Row 1 is kept first; with q <= k the loop finds it covered by itself at r = 1, so it is not
    // added twice.
    if (!esito.errore.empty() || !aRidotte.Aggiungi(aCondizionate.Riga(1))) {
        if (esito.errore.empty()) esito.errore = TestiRiduzione::MemoriaEsaurita;
        esito.fine = FineRiduzione::Errore;
        return esito;
    }
    progresso.Fase(TestiRiduzione::RiduzioneInCorso, static_cast<double>(nCondizionate));
    progresso.CediEventi();
    Bandierine b;
    for (std::int64_t r = 1; r <= nCondizionate; ++r) {
        // The test comes before row r is examined, so a stop at r = 500 leaves the result of rows
        // 1..499 in aRidotte.
        if (r % 500 == 0 && !progresso.Cedi(static_cast<double>(r), aRidotte.Righe(), r)) {
            esito.fine = FineRiduzione::Interrotta;
            break;
        }
        const std::uint8_t *colonna = aCondizionate.Riga(r).data();
        b.Segna(colonna, k);
        bool coperta = false;
        for (std::int64_t t = 1; t <= aRidotte.Righe() && !coperta; ++t)
            coperta = b.Conta(aRidotte.Riga(t).data(), k) >= q;
        if (!coperta && !aRidotte.Aggiungi(colonna)) {
            esito.fine = FineRiduzione::Errore;
            esito.errore = TestiRiduzione::MemoriaEsaurita;
            break;
        }
    }
    esito.nRidotte = aRidotte.Righe();
    return esito;
}

EsitoRiduzione RiduciAccuratoLetterale(const TabellaColonne &aCondizionate,
                                       std::int64_t nCondizionate, int k, int q,
                                       TabellaColonne &aRidotte, ProgressoMotore &progresso) {
    EsitoRiduzione esito;
    esito.errore = VerificaIngressoRiduzione(aCondizionate, nCondizionate, k);
    if (!esito.errore.empty()) {
        aRidotte.Crea(0, k < 0 ? 0 : k);
        esito.fine = FineRiduzione::Errore;
        return esito;
    }
    const std::int64_t N = nCondizionate;
    try {
        // Row pointers, index 0 unused, are gathered once; any allocation failure from here lands
        // in the catch.
        std::vector<const std::uint8_t *> righe(static_cast<std::size_t>(N + 1));
        for (std::int64_t r = 1; r <= N; ++r)
            righe[static_cast<std::size_t>(r)] = aCondizionate.Riga(r).data();
        const auto riga = [&](std::int64_t r) { return righe[static_cast<std::size_t>(r)]; };
        std::vector<std::int32_t> punteggi(static_cast<std::size_t>(N + 1), 0);
        std::vector<std::int64_t> aperte;
        std::vector<bool> coperte;
        esito.impostata = true;
        std::vector<std::int64_t> tenute{1};

        progresso.Fase(TestiRiduzione::Fase1, static_cast<double>(N));
        progresso.CediEventi();
        Bandierine b;
        for (std::int64_t r = 1; r <= N; ++r) {
            // Row 1 is marked and row r counted; aperte and coperte run in step, one cover flag
            // per open row.
            b.Segna(riga(1), k);
            if (b.Conta(riga(r), k) < q) {
                aperte.push_back(r);
                coperte.push_back(false);
            }
            if (r % 100 == 0) progresso.CediValore(static_cast<double>(r));
        }

        const std::int64_t M = static_cast<std::int64_t>(aperte.size());
        if (M > 0) {
            progresso.Fase(TestiRiduzione::Fase2, static_cast<double>(M));
            progresso.CediEventi();
            std::int64_t restanti = M;
            for (;;) {
                const auto i = static_cast<std::int64_t>(tenute.size());
                bool fermata = false;
                // Every row, kept ones included, scores the open entries it covers; scores are
                // zeroed only after a choice.
                for (std::int64_t r = 1; r <= N; ++r) {
                    b.Segna(riga(r), k);
                    for (std::int64_t j = 0; j < M; ++j)
                        if (!coperte[static_cast<std::size_t>(j)] &&
                            b.Conta(riga(aperte[static_cast<std::size_t>(j)]), k) >= q)
                            ++punteggi[static_cast<std::size_t>(r)];
                    if (r % 200 == 0) {
                        if (!progresso.Visibile()) {
                            fermata = true;
                            break;
                        }
                        // The bar shows M - restanti, the open entries covered so far, and i, the
                        // columns kept.
                        progresso.Cedi(static_cast<double>(M - restanti), i, M - restanti);
                    }
                }
                if (fermata) {
                    esito.fine = FineRiduzione::Interrotta;
                    break;
                }
                std::int64_t scelta = 0;
                std::int32_t migliore = 0;
                // Strict > keeps the lowest row among equal best scores; a best of 0 means no row
                // covers any open entry.
                for (std::int64_t r = 1; r <= N; ++r)
                    if (punteggi[static_cast<std::size_t>(r)] > migliore) {
                        migliore = punteggi[static_cast<std::size_t>(r)];
                        scelta = r;
                    }
                if (migliore == 0) break;
                tenute.push_back(scelta);
                if (!progresso.Cedi(static_cast<double>(M - restanti), i + 1, M - restanti)) {
                    esito.fine = FineRiduzione::Interrotta;
                    break;
                }
                std::fill(punteggi.begin(), punteggi.end(), 0);
                restanti = 0;
                // Each kept column is marked in turn and the entry counted, the same way the
                // chosen column was scored.
                for (std::int64_t j = 0; j < M; ++j) {
                    if (coperte[static_cast<std::size_t>(j)]) continue;
                    const std::uint8_t *u = riga(aperte[static_cast<std::size_t>(j)]);
                    bool coperta = false;
                    for (std::size_t t = 0; t < tenute.size() && !coperta; ++t) {
                        b.Segna(riga(tenute[t]), k);
                        coperta = b.Conta(u, k) >= q;
                    }
                    if (coperta)
                        coperte[static_cast<std::size_t>(j)] = true;
                    else
                        ++restanti;
                }
                if (restanti == 0) break;
            }
        }

        // The table is written only here, sized to the kept rows, also after a stop.
        aRidotte.Crea(static_cast<std::int64_t>(tenute.size()), k);
        for (std::int64_t t : tenute)
            if (!aRidotte.Aggiungi(riga(t))) throw std::bad_alloc();
        esito.nRidotte = aRidotte.Righe();
    } catch (const std::bad_alloc &) {
        aRidotte.Crea(0, k);
        esito.fine = FineRiduzione::Errore;
        esito.errore = TestiRiduzione::MemoriaEsaurita;
        esito.nRidotte = 0;
    }
    return esito;
}
