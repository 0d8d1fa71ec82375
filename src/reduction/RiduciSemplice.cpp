// The plain reduction decides for each column only whether some kept column covers it, so
// the kept columns are held as the set of their q-subsets (a bitmap over the ranks of the
// q-subsets of the numbers that occur): a column is covered exactly when one of its own
// q-subsets is there. Kept columns with a repeated number are counted one by one instead.
#include "MaschereColonne.h"
#include "RiduzioneGaranzia.h"
#include "RiduzioneLetterale.h"

#include <new>
#include <vector>

namespace {
template <class M>
EsitoRiduzione Riduci(const TabellaColonne &dev, std::int64_t N, int k, int q, const Universo &u,
                      TabellaColonne &rid, ProgressoMotore &progresso) {
    EsitoRiduzione esito;
    const SceltePosizioni scelte(q);
    std::vector<std::uint64_t> bitmap;
    // Kept columns with a repeated number, as sets and as their rows.
    std::vector<std::int64_t> irregolari;
    const auto tieni = [&](const std::uint8_t *colonna, const InsiemeColonna<M> &c) {
        if (!rid.Aggiungi(colonna)) return false;
        if (c.distinti)
            PerSottoinsiemi(c.insieme, scelte, [&](std::uint64_t rango, const M &, int) {
                bitmap[rango >> 6] |= std::uint64_t{1} << (rango & 63);
            });
        else
            irregolari.push_back(rid.Righe());
        return true;
    };
    try {
        bitmap.assign(static_cast<std::size_t>(Binomiale(u.U, q) / 64 + 1), 0);
        irregolari.reserve(16);
        if (!tieni(dev.Riga(1).data(), Insieme<M>(dev.Riga(1).data(), k, u)))
            throw std::bad_alloc();
    } catch (const std::bad_alloc &) {
        rid.Tronca(0);
        esito.fine = FineRiduzione::Errore;
        esito.errore = TestiRiduzione::MemoriaEsaurita;
        return esito;
    }

    progresso.Fase(TestiRiduzione::RiduzioneInCorso, static_cast<double>(N));
    progresso.CediEventi();
    CadenzaCessione cadenza(progresso.IntervalloMs());
    try {
        for (std::int64_t r = 1; r <= N; ++r) {
            if (r % 500 == 0) {
                if (!progresso.Cedi(static_cast<double>(r), rid.Righe(), r)) {
                    esito.fine = FineRiduzione::Interrotta;
                    break;
                }
                cadenza.Riparti();
            } else if (cadenza.Scaduta(1)) {
                progresso.CediEventi();
                cadenza.Riparti();
            }
            const std::uint8_t *colonna = dev.Riga(r).data();
            const InsiemeColonna<M> c = Insieme<M>(colonna, k, u);
            bool coperta = false;
            PerSottoinsiemi(c.insieme, scelte, [&](std::uint64_t rango, const M &, int) {
                coperta = ((bitmap[rango >> 6] >> (rango & 63)) & 1U) != 0;
                return !coperta;
            });
            // Against a kept column with a repeated number: its numbers counted one by one.
            for (std::size_t i = 0; i < irregolari.size() && !coperta; ++i) {
                const std::uint8_t *t = rid.Riga(irregolari[i]).data();
                int n = 0;
                for (int p = 0; p < k; ++p)
                    n += c.insieme.Ha(u.indice[t[p]]) ? 1 : 0;
                coperta = n >= q;
            }
            if (!coperta && !tieni(colonna, c)) {
                esito.fine = FineRiduzione::Errore;
                esito.errore = TestiRiduzione::MemoriaEsaurita;
                break;
            }
        }
    } catch (const std::bad_alloc &) {
        esito.fine = FineRiduzione::Errore;
        esito.errore = TestiRiduzione::MemoriaEsaurita;
    }
    esito.nRidotte = rid.Righe();
    return esito;
}
} // namespace

EsitoRiduzione RiduciSemplice(const TabellaColonne &aCondizionate, std::int64_t nCondizionate,
                              int k, int q, TabellaColonne &aRidotte, ProgressoMotore &progresso) {
    // Cover levels outside what a column can share go the step-by-step way.
    if (q < 1 || q > k || q > 5 ||
        !VerificaIngressoRiduzione(aCondizionate, nCondizionate, k).empty())
        return RiduciSempliceLetterale(aCondizionate, nCondizionate, k, q, aRidotte, progresso);
    aRidotte.Crea(nCondizionate, k);
    const Universo u(aCondizionate, nCondizionate, k);
    if (u.U <= 64)
        return Riduci<Maschera64>(aCondizionate, nCondizionate, k, q, u, aRidotte, progresso);
    return Riduci<Maschera128>(aCondizionate, nCondizionate, k, q, u, aRidotte, progresso);
}
