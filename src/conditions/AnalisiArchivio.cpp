/*
 * Analyses the draws at a range of archive positions, on one wheel or all ten, measuring each
 * sorted column with MisuraColonna and folding the measures into one RisultatoAnalisi through
 * Accumula as ranges and seen-value flags. It also tracks the most numbers a column shares with
 * any of the ten previous analysed draws, the mean distance, and the range of mean delays and
 * frequencies taken at the draw before each analysed one. AnalizzaArchivio gets those lists from a
 * RitardiFrequenzeScorrevoli moved along the positions; AnalizzaArchivioLetterale recomputes them
 * for every column. An empty range or a missing number ends the analysis with an error text.
 */
#include "AnalisiArchivio.h"

#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"
#include "conditions/RitardiFrequenze.h"
#include "conditions/RitardiFrequenzeScorrevoli.h"

#include <algorithm>
#include <cmath>

namespace {

// Runtime errors the analysis can meet, as the user reads them.
constexpr const char *ErroreNessunaEstrazione = "Nessun record corrente.";
// Set when a draw lacks a number, that is when Numero returns NumeroAssente.
constexpr const char *ErroreNumeroMancante = "Utilizzo non valido di Null";

// Floor of the mean of the list's values at the column's five numbers: values 3, 4, 4, 5, 6 sum to
// 22 and give 4.
int MediaColonna(const std::array<int, 91> &lista, const ColonnaArchivio &c) {
    int somma = 0;
    for (std::size_t k = 1; k <= 5; ++k)
        somma += lista[static_cast<std::size_t>(c[k])];
    return static_cast<int>(std::floor(somma / 5.0));
}

void Accumula(RisultatoAnalisi &r, const MisureColonna &m, const ColonnaArchivio &c) {
    r.combo1 = std::min(r.combo1, m.nConsecutive);
    r.combo2 = std::max(r.combo2, m.nConsecutive);
    r.check1[static_cast<std::size_t>(m.nInterruzioni)] = true;
    // combo5 holds the longest run of interruptions minus one, and grows only when a column
    // exceeds combo5 + 1; combo7 below follows the same rule.
    if (m.nInterruzioniMaxConsecutive > r.combo5 + 1) r.combo5 = m.nInterruzioniMaxConsecutive - 1;
    r.chkGruppiPari[static_cast<std::size_t>(m.nGruppiPari)] = true;
    r.chkGruppiDispari[static_cast<std::size_t>(m.nGruppiDispari)] = true;
    for (std::size_t p = 1; p <= 5; ++p)
        r.PosizioniN[p][static_cast<std::size_t>(c[p])] = 1;
    for (std::size_t s = 1; s <= 3; ++s) {
        r.aSection[3][s] = std::min(r.aSection[3][s], m.aPresenzeSezione[s]);
        r.aSection[4][s] = std::max(r.aSection[4][s], m.aPresenzeSezione[s]);
        r.aSection[5][s] = std::min(r.aSection[5][s], m.aConsecutiveSezione[s]);
        r.aSection[6][s] = std::max(r.aSection[6][s], m.aConsecutiveSezione[s]);
    }
    r.txtSomma[0] = std::min(r.txtSomma[0], m.nSomma);
    r.txtSomma[1] = std::max(r.txtSomma[1], m.nSomma);
    r.txtPariMin = std::min(r.txtPariMin, m.nPari);
    r.txtPariMax = std::max(r.txtPariMax, m.nPari);
    r.txtPariCons = std::max(r.txtPariCons, m.nPariMaxConsecutivi);
    r.txtDispariMin = std::min(r.txtDispariMin, m.nDispari);
    r.txtDispariMax = std::max(r.txtDispariMax, m.nDispari);
    r.txtDispariCons = std::max(r.txtDispariCons, m.nDispariMaxConsecutivi);
    r.chkInterruzioniPD[static_cast<std::size_t>(m.nInterruzioniPD)] = true;
    if (r.combo7 + 1 < m.nInterruzioniPDMaxConsecutive)
        r.combo7 = m.nInterruzioniPDMaxConsecutive - 1;
}

// Steps 1 to 7 of the analysis (under one trap: a failure stops them where it happens) and
// the mean distance.
RisultatoAnalisi Analizza(const ArchivioInMemoria &archivio, int nEstrazioneDa, int nEstrazioneA,
                          int ruota, bool letterale) {
    RisultatoAnalisi r;
    // Sections 1..3 span 1-30, 31-60 and 61-90 (s = 2 gives 31 and 60); the minimum rows 3 and 5
    // start at 6, and the maximum rows 4 and 6 at 0 and 1.
    for (std::size_t s = 1; s <= 3; ++s) {
        r.aSection[1][s] = 30 * static_cast<int>(s) - 29;
        r.aSection[2][s] = 30 * static_cast<int>(s);
        r.aSection[3][s] = 6;
        r.aSection[4][s] = 0;
        r.aSection[5][s] = 6;
        r.aSection[6][s] = 1;
    }
    // With no wheel, only the section bounds are filled and no error is set.
    if (ruota < 1 || ruota > TutteLeRuote) return r;

    // The range is clamped to positions 1..archive size: from 0 to 10 on an 8-draw archive
    // analyses positions 1..8, and from 5 to 3 gives R = 0.
    const std::int64_t primaPos = std::max(nEstrazioneDa, 1);
    const std::int64_t ultimaPos = std::min<std::int64_t>(nEstrazioneA, archivio.Numero());
    const std::int64_t R = std::max<std::int64_t>(ultimaPos - primaPos + 1, 0);
    if (R == 0) {
        r.errore = ErroreNessunaEstrazione;
        return r;
    }
    // If no column computes a list, its minimum stays above its maximum (100 or 90 against 0).
    r.nRitMedioMin = 100;
    r.nRitMedioMax = 0;
    r.nFreqMedioMin = 90;
    r.nFreqMedioMax = 0;

    const int primaRuota = ruota == TutteLeRuote ? 1 : ruota;
    const int ultimaRuota = ruota == TutteLeRuote ? 10 : ruota;
    // aUscite[p] flags every number drawn on the chosen wheels at the p-th analysed draw; slot 0
    // is unused.
    std::vector<std::array<bool, 91>> aUscite(static_cast<std::size_t>(R) + 1);
    std::int64_t nSommaDistanze = 0;
    std::optional<RitardiFrequenzeScorrevoli> scorrevoli;
    if (!letterale)
        scorrevoli.emplace(archivio, ruota, ColonneRitardiAnalisi, ColonneFrequenzeAnalisi);
    std::array<int, 91> aRitardi{}, aFrequenze{};
    // The position whose lists the last reached column used; when it is still empty, fine leaves
    // the result's lists untouched.
    std::optional<std::int64_t> ultimoCalcolo;

    const auto fine = [&](std::int64_t contatore) {
        // The step at which the analysis stopped, or R + 1 after a full run.
        r.nContatore = contatore;
        if (ultimoCalcolo) {
            // The lists as the last column's computations left them, failures included.
            if (!letterale) {
                ElaboraRitardi(archivio, *ultimoCalcolo, ColonneRitardiAnalisi, ruota, aRitardi);
                ElaboraFrequenze(archivio, *ultimoCalcolo, ColonneFrequenzeAnalisi, ruota,
                                 aFrequenze);
            }
            r.aRitardi = aRitardi;
            r.aFrequenze = aFrequenze;
        }
    };

    for (std::int64_t p = 1; p <= R; ++p) {
        const std::int64_t pos = primaPos + p - 1;
        // The draw before the analysed one; its delays and frequencies serve every column.
        const std::int64_t U = pos - 1;
        bool ritardiOk = false, frequenzeOk = false;
        if (!letterale) {
            // Moved once per draw: the columns of every wheel of this draw share the same lists.
            scorrevoli->Vai(U);
            ritardiOk = scorrevoli->Ritardi(aRitardi);
            frequenzeOk = scorrevoli->Frequenze(aFrequenze);
        }
        int sommaDistanzeEstrazione = 0;
        for (int w = primaRuota; w <= ultimaRuota; ++w) {
            ColonnaArchivio aColonna{};
            for (int k = 1; k <= 5; ++k) {
                const std::uint8_t x = archivio.Numero(pos, w, k);
                if (x == ArchivioInMemoria::NumeroAssente) {
                    r.errore = ErroreNumeroMancante;
                    fine(p);
                    return r;
                }
                aColonna[static_cast<std::size_t>(k)] = x;
            }
            OrdinaColonna(aColonna);
            const MisureColonna m = MisuraColonna(aColonna);
            // For all ten wheels, the draw's ten minimum distances are averaged, halves to even,
            // before adding: a total of 25 adds 2.
            if (ruota == TutteLeRuote)
                sommaDistanzeEstrazione += m.nDistanzaMinima;
            else
                nSommaDistanze += m.nDistanzaMinima;
            Accumula(r, m, aColonna);

            const auto pi = static_cast<std::size_t>(p);
            // From the eleventh step, each column is compared with each of the ten previous
            // analysed draws, all their wheels together; combo10 keeps the most numbers found in
            // one of them.
            if (p > 10)
                for (std::size_t d = 1; d <= 10; ++d) {
                    int punti = 0;
                    for (std::size_t k = 1; k <= 5; ++k)
                        if (aUscite[pi - d][static_cast<std::size_t>(aColonna[k])]) ++punti;
                    r.combo10 = std::max(r.combo10, punti);
                }
            // Marked after the comparison, so a draw is never compared with its own wheels.
            for (int k = 1; k <= 5; ++k)
                aUscite[pi][archivio.Numero(pos, w, k)] = true;

            if (letterale) {
                // The literal path computes the lists again for every column, with the same U for
                // each wheel.
                ritardiOk = ElaboraRitardi(archivio, U, ColonneRitardiAnalisi, ruota, aRitardi);
                frequenzeOk =
                    ElaboraFrequenze(archivio, U, ColonneFrequenzeAnalisi, ruota, aFrequenze);
            }
            ultimoCalcolo = U;
            if (ritardiOk) {
                const int media = MediaColonna(aRitardi, aColonna);
                r.nRitMedioMin = std::min(r.nRitMedioMin, media);
                r.nRitMedioMax = std::max(r.nRitMedioMax, media);
            } else {
                // A column can count two failures, one per list.
                ++r.calcoliFalliti;
            }
            if (frequenzeOk) {
                const int media = MediaColonna(aFrequenze, aColonna);
                r.nFreqMedioMin = std::min(r.nFreqMedioMin, media);
                r.nFreqMedioMax = std::max(r.nFreqMedioMax, media);
            } else {
                ++r.calcoliFalliti;
            }
            if (ritardiOk && frequenzeOk) ++r.colonneRitFrq;
        }
        if (ruota == TutteLeRuote)
            nSommaDistanze +=
                static_cast<std::int64_t>(ArrotondaPari(sommaDistanzeEstrazione / 10.0));
    }
    fine(R + 1);

    // check18 flags the numbers seen at the first position of any sorted column.
    for (std::size_t n = 1; n <= 90; ++n)
        r.check18[n - 1] = r.PosizioniN[1][n] != 0;
    for (int s = 1; s <= 3; ++s)
        r.list3.push_back(RigaSezioneConsigliata(r, s));

    // The divisor is the difference of the two ends, not the count of draws; when they are
    // equal the division is skipped and the sum stays.
    const std::int64_t divisore = std::int64_t(nEstrazioneA) - nEstrazioneDa;
    const std::int64_t x =
        divisore == 0 ? nSommaDistanze
                      : static_cast<std::int64_t>(ArrotondaPari(
                            static_cast<double>(nSommaDistanze) / static_cast<double>(divisore)));
    // Half of x rounded up: a sum of 50 over positions 1 to 11 gives x = 5 and then 3; x = 4 gives
    // 2.
    r.txtDistanzaMin =
        static_cast<int>(x - static_cast<std::int64_t>(std::floor(static_cast<double>(x) / 2.0)));
    return r;
}

} // namespace

RisultatoAnalisi AnalizzaArchivio(const ArchivioInMemoria &archivio, int nEstrazioneDa,
                                  int nEstrazioneA, int ruota) {
    return Analizza(archivio, nEstrazioneDa, nEstrazioneA, ruota, false);
}

RisultatoAnalisi AnalizzaArchivioLetterale(const ArchivioInMemoria &archivio, int nEstrazioneDa,
                                           int nEstrazioneA, int ruota) {
    return Analizza(archivio, nEstrazioneDa, nEstrazioneA, ruota, true);
}

// The consecutive counts are shown plus one: bounds 1 and 30, min 2, max 3, c.min 0 and c.max 1
// give "Da 1 a 30, min 2 max 3, c.min 1 c.max 2".
std::string RigaSezioneConsigliata(const RisultatoAnalisi &r, int sezione) {
    const auto campo = [&](int i) {
        return r.aSection[static_cast<std::size_t>(i)][static_cast<std::size_t>(sezione)];
    };
    return "Da" + TestoConSegno(campo(1)) + " a" + TestoConSegno(campo(2)) + ", min" +
           TestoConSegno(campo(3)) + " max" + TestoConSegno(campo(4)) + ", c.min" +
           TestoConSegno(campo(5) + 1) + " c.max" + TestoConSegno(campo(6) + 1);
}
