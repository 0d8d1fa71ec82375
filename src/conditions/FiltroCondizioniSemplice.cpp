/*
 * Checks one candidate column, taken from the forecast by its indexes, against the active
 * condition sheets in a fixed order, returning false at the first rejection. Recoverable failures
 * share one count f, which Fallisce checks against nErroriAmmessi; the distance sheet rejects
 * outright. colonna is filled before any check, so it holds the candidate even when the candidate
 * is rejected.
 */
#include "FiltroCondizioniSemplice.h"

#include <algorithm>
#include <cmath>

namespace {

bool Pari(int n) {
    return n % 2 == 0;
}

} // namespace

bool VerificaCondizioniSemplice(const CondizioniAccettate &c, const ListaNumeri &aPronostico,
                                const ListaNumeri &aFisse, const std::array<int, 91> &aRitardi,
                                const std::array<int, 91> &aFrequenze, int m,
                                const std::uint8_t *indici, std::uint8_t *colonna) {
    // col(1..m) and I(1..m), 1-based as the sheets number them.
    std::array<int, 11> col{}, I{};
    // Eleven slots fit m up to 10 with 1-based positions and slot 0 unused; the candidate's
    // numbers keep the order of the indexes.
    for (int p = 1; p <= m; ++p) {
        I[p] = indici[p - 1];
        col[p] = aPronostico[I[p]];
        colonna[p - 1] = static_cast<std::uint8_t>(col[p]);
    }
    const auto F = [&](int k) { return c.aSchedeAttive.at(static_cast<std::size_t>(k)); };
    const int ammessi = c.nErroriAmmessi;
    int f = 0;
    // One failure: true when it rejects the candidate.
    const auto Fallisce = [&] {
        // With recovery off, every failure rejects. With recovery on and nErroriAmmessi 2, the
        // first two failures pass and the third rejects.
        if (!F(SchedaRecupero) || f + 1 > ammessi) return true;
        ++f;
        return false;
    };
    const auto Consecutivi = [&](int p) { return col[p + 1] == col[p] + 1; };

    // A missing fixed number rejects at once unless recovery is on and some errors are allowed;
    // otherwise it only raises f, which the later Fallisce calls then count.
    if (F(SchedaNumeriFissi)) {
        for (int j = 1; j <= aFisse.LimiteSuperiore(); ++j) {
            const int fissa = aFisse[j];
            if (fissa < 1 || fissa > 90) continue; // padding, never a fixed number
            bool presente = false;
            for (int i = 1; i <= m; ++i)
                if (col[i] == fissa) presente = true;
            if (!presente) {
                if (!F(SchedaRecupero) || ammessi == 0) return false;
                ++f;
            }
        }
    }
    if (F(SchedaPosizioneNumeri)) {
        // Entry 91 of a position's row marks that position as constrained; the number standing
        // there then needs a non-zero entry in the same row.
        for (int p = 1; p <= m; ++p)
            if (c.aPosizioneNumeri(p, 91) == 1 && c.aPosizioneNumeri(p, col[p]) == 0)
                if (Fallisce()) return false;
    }
    if (F(SchedaDistanza)) {
        for (int p = 1; p <= m - 1; ++p) {
            // With aDistanza[3] at 0 the numbers themselves are measured (5 and 9 give 4); any
            // other value measures their forecast indexes instead. A distance outside
            // aDistanza[1]..[2] rejects with no recovery.
            const int d = c.aDistanza[3] == 0 ? col[p + 1] - col[p] : I[p + 1] - I[p];
            if (d < c.aDistanza[1] || d > c.aDistanza[2]) return false;
        }
    }
    if (F(SchedaConsecutivita)) {
        // j counts consecutive pairs in the current run and is reset at a break only when
        // aConsecutivita[3] is 0; migliore is the largest j seen. A break after a run above the
        // maximum [2] costs one failure and skips the final test. Example: with 3,4,5,9 and
        // maximum 1, the break at 5,9 finds j at 2.
        int j = 0, migliore = 0;
        bool fallita = false;
        for (int p = 1; p <= m - 1 && !fallita; ++p) {
            if (Consecutivi(p)) {
                ++j;
                migliore = std::max(migliore, j);
            } else {
                if (j > c.aConsecutivita[2]) {
                    if (Fallisce()) return false;
                    fallita = true;
                } else if (c.aConsecutivita[3] == 0) {
                    j = 0;
                }
            }
        }
        if (!fallita && (j > c.aConsecutivita[2] || migliore < c.aConsecutivita[1]))
            if (Fallisce()) return false;
    }
    if (F(SchedaInterruzioni)) {
        // aInterruzioni[totale + 1] must allow the total number of breaks, and [0] caps the
        // longest streak of breaks.
        int totale = 0, serie = 0, massima = 0;
        for (int p = 1; p <= m - 1; ++p) {
            if (Consecutivi(p)) {
                serie = 0;
            } else {
                ++totale;
                ++serie;
                massima = std::max(massima, serie);
            }
        }
        if (c.aInterruzioni.at(static_cast<std::size_t>(totale + 1)) == 0 ||
            massima > c.aInterruzioni[0])
            if (Fallisce()) return false;
    }
    if (F(SchedaGruppi)) {
        int E = 0, O = 0;
        // t flips on each same-parity pair, so at a parity change it is true when the closing run
        // has even length. Example 2,4,7: the pair 2,4 sets t, the change at 4,7 adds one to E,
        // and the lone 7 adds one to O.
        bool t = false;
        for (int p = 1; p <= m - 1; ++p) {
            if (Pari(col[p] + col[p + 1])) {
                t = !t;
            } else {
                (t ? E : O) += 1;
                t = false;
            }
        }
        (t ? E : O) += 1;
        if (!c.aGruppi(1, E + 1) || !c.aGruppi(2, O + 1))
            if (Fallisce()) return false;
    }
    if (F(SchedaColonneFiltro)) {
        // The first filter column whose count h is refused by aPuntiFiltro costs one failure and
        // ends the sheet; the next sheet does the same against one shared maximum.
        for (int r = 1; r <= c.aColonneFiltro.LimiteSuperiore(); ++r) {
            int h = 0;
            for (int i = 1; i <= m; ++i)
                if (c.aColonneFiltro(col[i], r)) ++h;
            if (!c.aPuntiFiltro(h + 1, r)) {
                if (Fallisce()) return false;
                break;
            }
        }
    }
    if (F(SchedaPuntiColonne)) {
        for (int r = 1; r <= c.aPuntiColonne.LimiteSuperiore(); ++r) {
            int h = 0;
            for (int i = 1; i <= m; ++i)
                if (c.aPuntiColonne(col[i], r)) ++h;
            if (h > c.nPuntiColonneMax) {
                if (Fallisce()) return false;
                break;
            }
        }
    }
    if (F(SchedaSezioni)) {
        // Rows 1-2 give the section's number range, rows 3-4 the bounds on how many numbers fall
        // inside it, and rows 5-6 the bounds on a run of consecutive pairs starting inside it. A
        // run is judged when it breaks; a failing run costs one failure and skips the presence
        // test. col[m] counts only for presence.
        for (int s = 1; s <= c.aSezioni.LimiteSuperiore(); ++s) {
            const auto Dentro = [&](int n) {
                return c.aSezioni(1, s) <= n && n <= c.aSezioni(2, s);
            };
            int presenti = 0, coppie = 0;
            bool fallita = false;
            for (int p = 1; p <= m - 1 && !fallita; ++p) {
                if (!Dentro(col[p])) continue;
                ++presenti;
                if (Consecutivi(p)) {
                    ++coppie;
                } else if (c.aSezioni(5, s) <= coppie && coppie <= c.aSezioni(6, s)) {
                    coppie = 0;
                } else {
                    if (Fallisce()) return false;
                    fallita = true;
                }
            }
            if (fallita) continue;
            if (Dentro(col[m])) ++presenti;
            if (presenti < c.aSezioni(3, s) || presenti > c.aSezioni(4, s))
                if (Fallisce()) return false;
        }
    }
    if (F(SchedaSomma)) {
        int somma = 0;
        for (int p = 1; p <= m; ++p)
            somma += col[p];
        if (somma < c.aSomma[1] || somma > c.aSomma[2])
            if (Fallisce()) return false;
    }
    if (F(SchedaPariDispari)) {
        // aPariDispari[1..3] bound the even numbers as minimum, maximum and longest run, and
        // [4..6] do the same for the odd numbers.
        int pari = 0, dispari = 0, seriePari = 0, serieDispari = 0, maxPari = 0, maxDispari = 0;
        for (int p = 1; p <= m; ++p) {
            if (Pari(col[p])) {
                ++pari;
                ++seriePari;
                serieDispari = 0;
                maxPari = std::max(maxPari, seriePari);
            } else {
                ++dispari;
                ++serieDispari;
                seriePari = 0;
                maxDispari = std::max(maxDispari, serieDispari);
            }
        }
        const auto &pd = c.aPariDispari;
        if (!(pd[1] <= pari && pari <= pd[2] && maxPari <= pd[3] && pd[4] <= dispari &&
              dispari <= pd[5] && maxDispari <= pd[6]))
            if (Fallisce()) return false;
    }
    if (F(SchedaInterruzioniPD)) {
        int cambi = 0, serie = 0, massima = 0;
        for (int p = 2; p <= m; ++p) {
            if (!Pari(col[p] + col[p - 1])) {
                ++cambi;
                ++serie;
                massima = std::max(massima, serie);
            } else {
                serie = 0;
            }
        }
        if (massima > c.aInterruzioniPD[0] ||
            c.aInterruzioniPD.at(static_cast<std::size_t>(cambi + 1)) == 0)
            if (Fallisce()) return false;
    }
    if (F(SchedaSequelePD)) {
        // Signs of positions 1..5 only: no sequence is looked for past a start of 3, so a
        // longer column needs no more (and its sixth sign has no room).
        std::array<int, 8> segno{};
        for (int p = 1; p <= std::min(m, 5); ++p)
            segno[p] = Pari(col[p]) ? 1 : 2;
        // A position past 5, or past m when m is below 5, never matches.
        const auto Segno = [&](int q, int a) { return q <= 5 && segno[q] != 0 && segno[q] == a; };
        for (int s = 1; s <= c.aSequelePD.LimiteSuperiore(); ++s) {
            const int a1 = c.aSequelePD(1, s), a2 = c.aSequelePD(2, s), a3 = c.aSequelePD(3, s);
            const int passo = c.aSequelePD(4, s);
            const bool tre = a3 != 0;
            // q walks the start positions 1..3. passo 1 tries each start, passo 2 every other one,
            // passo 3 only the first, and passo 0 moves two after a miss but one after a match
            // because of the --q. Example: passo 2 with a two-sign pattern tries starts 1 and 3.
            int occorrenze = 0, q = 1;
            while (q <= 3) {
                if (Segno(q, a1) && Segno(q + 1, a2) && (!tre || Segno(q + 2, a3))) {
                    ++occorrenze;
                    if (passo == 0) --q;
                }
                if (passo == 1 && ((tre && q < 4) || (!tre && q < 5)))
                    q += 1;
                else if ((passo == 0 || passo == 2) && ((tre && q < 3) || (!tre && q < 5)))
                    q += 2;
                else if (passo == 3 && q < 4)
                    q += 3;
                else
                    break;
            }
            if (!c.aPresenzeSequelePD(occorrenze + 1, s))
                if (Fallisce()) return false;
        }
    }
    if (F(SchedaRitFrq)) {
        float frequenze = 0, ritardi = 0;
        for (int p = 1; p <= m; ++p) {
            frequenze += static_cast<float>(aFrequenze.at(static_cast<std::size_t>(col[p])));
            ritardi += static_cast<float>(aRitardi.at(static_cast<std::size_t>(col[p])));
        }
        // The averages are floored before the bounds are applied: delays summing 25 over two
        // numbers give 12. Row 1 of aRitFrq bounds the delay and row 2 the frequency.
        const float ritardo = std::floor(ritardi / static_cast<float>(m));
        const float frequenza = std::floor(frequenze / static_cast<float>(m));
        if (!(c.aRitFrq(1, 1) <= ritardo && ritardo <= c.aRitFrq(1, 2) &&
              c.aRitFrq(2, 1) <= frequenza && frequenza <= c.aRitFrq(2, 2)))
            if (Fallisce()) return false;
    }
    return true;
}
