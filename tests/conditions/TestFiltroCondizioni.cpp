/*
 * Checks that the compiled filter `FiltroCondizioni` and the literal `VerificaCondizioniSemplice`
 * agree on whether a candidate column of forecast indexes passes the active sheets of a
 * `CondizioniAccettate` record, and that both build the same numbers. Each data row carries an
 * `Impostazione` lambda that fills a fresh `Caso`. It also carries the column as plain numbers and
 * the expected verdict. `schede` turns the numbers into indexes and runs both filters through
 * `Esito`, and `recupero` reuses it for the tolerance rows. Further slots cover storing into
 * `TabellaColonne` through `VerificaCondizioni`, the constructor's argument checks, and a seeded
 * random comparison that includes the per-prefix path `ImpostaPrefisso`/`VerificaUltimi`.
 */
#include "support/RegistroTest.h"

#include "common/Combinazioni.h"
#include "conditions/FiltroCondizioni.h"
#include "conditions/FiltroCondizioniSemplice.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>

namespace {

// Everything the filter reads: the record, the forecast, the fixed numbers, the statistics.
struct Caso {
    // Starts from a value-initialised record, so every sheet is inactive until `Attiva` sets it.
    CondizioniAccettate c;
    // One-based: entries 1..n hold the forecast numbers in the order given.
    ListaNumeri pronostico;
    int n = 0;
    ListaNumeri fisse;
    // Indexed by number 1..90 with slot 0 unused by the shown code, and zero-filled, so sheets
    // reading them see all zeros unless a row sets values.
    std::array<int, 91> ritardi{}, frequenze{};

    // The default forecast is 1..90 in order, so index i holds number i and a column's numbers
    // equal its indexes.
    Caso() { Pronostico({}); }
    void Pronostico(const std::vector<int> &numeri) {
        std::vector<int> v = numeri;
        // An empty list means the whole 1..90 board, which is why the constructor passes `{}`.
        if (v.empty())
            for (int i = 1; i <= 90; ++i)
                v.push_back(i);
        n = static_cast<int>(v.size());
        pronostico.Dimensiona(n);
        // Fills positions 1..n, matching the one-based indexing the filters read.
        for (int i = 1; i <= n; ++i)
            pronostico[i] = static_cast<std::uint8_t>(v[i - 1]);
    }
    void Fisse(const std::vector<int> &numeri) {
        // Zeros are kept as entries; the rows "solo zeri" and "con zeri" expect them to be ignored
        // rather than required.
        fisse.Dimensiona(static_cast<int>(numeri.size()));
        for (std::size_t i = 0; i < numeri.size(); ++i)
            fisse[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(numeri[i]);
    }
    void Attiva(int scheda) { c.aSchedeAttive[static_cast<unsigned>(scheda)] = true; }
    // Tolerance counts only with the RECUPERO sheet on; `recupero_data` has a row that sets
    // `nErroriAmmessi` without it and expects the plain rejection.
    void Recupero(int ammessi) {
        Attiva(SchedaRecupero);
        c.nErroriAmmessi = static_cast<std::int16_t>(ammessi);
    }
    // Forecast indexes of a column of forecast numbers.
    std::vector<std::uint8_t> Indici(const std::vector<int> &colonna) const {
        // Each column number is expected to occur exactly once in the forecast, giving m indexes
        // in column order. A repeated forecast number would add extra indexes and an absent one
        // none.
        std::vector<std::uint8_t> indici;
        for (int x : colonna)
            for (int i = 1; i <= n; ++i)
                if (pronostico[i] == x) indici.push_back(static_cast<std::uint8_t>(i));
        return indici;
    }
};

using Impostazione = std::function<void(Caso &)>;

// Marks count c as allowed at slot c+1; slot 0 is left for the limit the callers write next, so a
// count of 0 lives at index 1.
void Permetti(std::array<std::int16_t, 12> &tabella, const std::vector<int> &conteggi) {
    for (int c : conteggi)
        tabella[static_cast<unsigned>(c + 1)] = 1;
}

} // namespace

// Lets `QTest::addColumn` and `QFETCH` hold the lambda and the vector as row data.
Q_DECLARE_METATYPE(Impostazione)
Q_DECLARE_METATYPE(std::vector<int>)

class TestFiltroCondizioni : public QObject {
    Q_OBJECT

    // The outcome of the literal filter and of the compiled one, with the built candidates.
    struct Esiti {
        bool semplice, veloce;
        std::vector<int> colonnaSemplice, colonnaVeloce;
    };
    static Esiti Esito(const Caso &k, const std::vector<int> &colonna) {
        // m is the candidate size, at most 10: `numeri` below has ten slots and the constructor
        // rejects 11.
        const int m = static_cast<int>(colonna.size());
        const std::vector<std::uint8_t> indici = k.Indici(colonna);
        // Receives the numbers the literal filter builds from the indexes; zeroed so an unwritten
        // slot shows up as 0 in the comparison.
        std::array<std::uint8_t, 10> numeri{};
        Esiti e;
        e.semplice = VerificaCondizioniSemplice(k.c, k.pronostico, k.fisse, k.ritardi, k.frequenze,
                                                m, indici.data(), numeri.data());
        // Built per call from the same inputs plus n and m, then asked about the same index array
        // as the literal filter.
        FiltroCondizioni filtro(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, m);
        e.veloce = filtro.Verifica(indici.data());
        // Only the first m built numbers are compared, for both filters.
        e.colonnaSemplice.assign(numeri.begin(), numeri.begin() + m);
        e.colonnaVeloce.assign(filtro.Colonna(), filtro.Colonna() + m);
        return e;
    }

    static void Riga(const char *nome, Impostazione imposta, std::vector<int> colonna,
                     bool atteso) {
        // The three values go in column order: imposta, colonna, atteso.
        QTest::newRow(nome) << imposta << colonna << atteso;
    }

  private Q_SLOTS:
    // The sheets' own examples and the edge cases of the settings' encodings.
    void schede_data() {
        QTest::addColumn<Impostazione>("imposta");
        QTest::addColumn<std::vector<int>>("colonna");
        QTest::addColumn<bool>("atteso");

        // With no active sheet any column passes.
        Riga(
            "nessuna scheda", [](Caso &) {}, {1, 2, 3}, true);
        // Sets only entries (1,2) and (2,3), which the row names call E=1 and O=2, following the
        // count-plus-one layout. Clearing either one rejects the same column.
        const auto gruppi = [](bool pariUno, bool dispariDue) {
            return [=](Caso &k) {
                k.Attiva(SchedaGruppi);
                k.c.aGruppi(1, 2) = pariUno;
                k.c.aGruppi(2, 3) = dispariDue;
            };
        };
        // Column 2 4 7 9 11 20 is reused so that only the flipped entry changes the verdict.
        Riga("Gruppi E=1 O=2", gruppi(true, true), {2, 4, 7, 9, 11, 20}, true);
        Riga("Gruppi E=1 escluso", gruppi(false, true), {2, 4, 7, 9, 11, 20}, false);
        Riga("Gruppi O=2 escluso", gruppi(true, false), {2, 4, 7, 9, 11, 20}, false);
        // Allows one count at slot `ammesso`+1 and puts the second argument in slot 0.
        const auto interruzioniPD = [](int ammesso, int massimo) {
            return [=](Caso &k) {
                k.Attiva(SchedaInterruzioniPD);
                Permetti(k.c.aInterruzioniPD, {ammesso});
                k.c.aInterruzioniPD[0] = static_cast<std::int16_t>(massimo);
            };
        };
        // Parities of 2 5 8 10 13 are E O E E O: the parity changes at 2→5, 5→8 and 10→13, three
        // changes, and the longest same-parity run is 8 10, length 2.
        Riga("InterruzioniPD 3 cambi, serie 2", interruzioniPD(3, 2), {2, 5, 8, 10, 13}, true);
        Riga("InterruzioniPD serie oltre 1", interruzioniPD(3, 1), {2, 5, 8, 10, 13}, false);
        Riga("InterruzioniPD 3 non ammesso", interruzioniPD(2, 5), {2, 5, 8, 10, 13}, false);
        const auto interruzioni = [](std::vector<int> ammessi, int massimo) {
            return [=](Caso &k) {
                k.Attiva(SchedaInterruzioni);
                Permetti(k.c.aInterruzioni, ammessi);
                k.c.aInterruzioni[0] = static_cast<std::int16_t>(massimo);
            };
        };
        // In 1 2 10 20 21 the consecutive chain breaks at 2→10 and 10→20, two breaks, and the runs
        // 1 2 and 20 21 have length 2.
        Riga("Interruzioni 2, serie 2", interruzioni({2}, 2), {1, 2, 10, 20, 21}, true);
        Riga("Interruzioni serie oltre 1", interruzioni({2}, 1), {1, 2, 10, 20, 21}, false);
        // 4..8 has no break, so count 0 must be allowed at slot 1.
        Riga("Interruzioni 0 ammesso", interruzioni({0}, 1), {4, 5, 6, 7, 8}, true);
        Riga("Interruzioni 0 non ammesso", interruzioni({1, 2, 3, 4, 5}, 5), {4, 5, 6, 7, 8},
             false);
        // 1 3 5 7 9 10 12 14 breaks six times (only 9→10 is consecutive). Slots 1..6 allow counts
        // 0..5, and slot 7 stays 0, so six has no allowed box.
        Riga("Interruzioni sei: nessuna casella", interruzioni({0, 1, 2, 3, 4, 5}, 5),
             {1, 3, 5, 7, 9, 10, 12, 14}, false);
        // One sequence row, entries 1, 2 and 4 set as the comments say. The allowed number of
        // presences goes at `ammesse`+1.
        const auto sequela = [](int ammesse) {
            return [=](Caso &k) {
                k.Attiva(SchedaSequelePD);
                k.c.aSequelePD.Dimensiona(1);
                k.c.aPresenzeSequelePD.Dimensiona(1);
                k.c.aSequelePD(1, 1) = 1; // "P"
                k.c.aSequelePD(2, 1) = 1; // "P"
                k.c.aSequelePD(4, 1) = 1; // step "1"
                k.c.aPresenzeSequelePD(ammesse + 1, 1) = true;
            };
        };
        // Five even numbers are expected to give three presences of the P P step-1 pattern.
        Riga("SequelePD P P passo 1: 3 presenze", sequela(3), {2, 4, 6, 8, 10}, true);
        Riga("SequelePD P P passo 1: non 4", sequela(4), {2, 4, 6, 8, 10}, false);
        // The same three-presence setting is expected to pass with six and ten even numbers,
        // covering longer columns.
        Riga("SequelePD con sei numeri", sequela(3), {2, 4, 6, 8, 10, 12}, true);
        Riga("SequelePD con dieci numeri", sequela(3), {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, true);
        const auto sezione = [](Caso &k) {
            k.Attiva(SchedaSezioni);
            k.c.aSezioni.Dimensiona(1);
            // Slots 1..6 are interval start and end, least and most presences, least and most
            // pairs, as the random section fills them: interval 1..30, presences 0..5, pairs 1..4.
            const std::array<std::int16_t, 7> campi{0, 1, 30, 0, 5, 1, 4};
            k.c.aSezioni.Voce(1) = campi;
        };
        // 5 and 12 fall in 1..30 but neither forms a pair with a next number, so the minimum of
        // one pair fails.
        Riga("Sezioni 5 12 40", sezione, {5, 12, 40}, false);
        // 12 13 is one consecutive pair inside 1..30, meeting the minimum.
        Riga("Sezioni 12 13 28", sezione, {12, 13, 28}, true);
        Riga("Sezioni 10 11 29: ultimo mai confrontato", sezione, {10, 11, 29}, true);
        // Inclusive limits: the interval's last number, the most presences, the most pairs.
        const auto sezioneLimiti = [](int presenzeMax, int coppieMax) {
            return [=](Caso &k) {
                k.Attiva(SchedaSezioni);
                k.c.aSezioni.Dimensiona(1);
                k.c.aSezioni.Voce(1) = {0,
                                        1,
                                        30,
                                        3,
                                        static_cast<std::int16_t>(presenzeMax),
                                        0,
                                        static_cast<std::int16_t>(coppieMax)};
            };
        };
        // 30 is the interval's end and counts as inside, giving exactly three presences.
        Riga("Sezioni 30 dentro, tre presenze", sezioneLimiti(3, 4), {5, 12, 30}, true);
        Riga("Sezioni quattro presenze oltre 3", sezioneLimiti(3, 4), {5, 12, 20, 30}, false);
        // 1 2 3 holds the pairs 1-2 and 2-3, so it counts as two pairs: allowed with at most 2,
        // rejected with at most 1.
        Riga("Sezioni due coppie al massimo", sezioneLimiti(5, 2), {1, 2, 3, 20}, true);
        Riga("Sezioni due coppie oltre 1", sezioneLimiti(5, 1), {1, 2, 3, 20}, false);
        const auto segni = [](Caso &k) {
            // The forecast is shrunk to five numbers so that distances in mode 1 count forecast
            // positions: 10 11 20 sit at positions 2 3 4, steps of 1.
            k.Pronostico({3, 10, 11, 20, 40});
            k.Attiva(SchedaDistanza);
            // Slots are least distance, greatest distance and mode. With 1..1, the step from 3
            // (position 1) to 10 is 1, but 10 (position 2) to 20 (position 4) is 2.
            k.c.aDistanza = {0, 1, 1, 1};
        };
        Riga("Distanza Segni 10 11 20", segni, {10, 11, 20}, true);
        Riga("Distanza Segni 3 10 20", segni, {3, 10, 20}, false);
        const auto unita = [](Caso &k) {
            k.Attiva(SchedaDistanza);
            k.c.aDistanza = {0, 2, 6, 0}; // shown 1..5
        };
        // Differences 1→3 and 3→9 are 2 and 6, exactly the stored bounds, which are inclusive.
        Riga("Distanza Unità 2 e 6 ai limiti", unita, {1, 3, 9}, true);
        Riga("Distanza Unità 7 oltre", unita, {1, 3, 10}, false);
        Riga("Distanza Unità 1 sotto", unita, {1, 2, 8}, false);
        const auto segniDue = [](Caso &k) {
            k.Pronostico({3, 10, 11, 20, 40});
            k.Attiva(SchedaDistanza);
            k.c.aDistanza = {0, 1, 2, 1}; // shown 0..1 forecast numbers between
        };
        // 3 11 40 sit at positions 1 3 5, steps of 2, inside 1..2. 3 10 40 has the step 10→40,
        // from position 2 to 5, which is 3.
        Riga("Distanza Segni 2 al massimo", segniDue, {3, 11, 40}, true);
        Riga("Distanza Segni 3 oltre", segniDue, {3, 10, 40}, false);
        Riga(
            "Distanza Unità minimo 0 ammette 7 8",
            [](Caso &k) {
                k.Attiva(SchedaDistanza);
                // A stored least distance of 1 is the shown 0, so the step 7→8 of 1 is accepted.
                k.c.aDistanza = {0, 1, 51, 0};
            },
            {7, 8, 30}, true);
        const auto ritFrq = [](float minimo, float massimo) {
            return [=](Caso &k) {
                k.Attiva(SchedaRitFrq);
                // Frequencies 5,6,7,8,9 for numbers 1..5 average 7. Delays stay 0 inside the delay
                // range 0..1000 set next.
                for (int n = 1; n <= 5; ++n)
                    k.frequenze[static_cast<unsigned>(n)] = n + 4;
                k.c.aRitFrq(1, 2) = 1000;
                k.c.aRitFrq(2, 1) = minimo;
                k.c.aRitFrq(2, 2) = massimo;
            };
        };
        Riga("Rit/Frq media 7 fuori da 10..12", ritFrq(10, 12), {1, 2, 3, 4, 5}, false);
        // 7 at the upper bound passes, so the frequency range is inclusive.
        Riga("Rit/Frq media 7 in 6,5..7", ritFrq(6.5F, 7), {1, 2, 3, 4, 5}, true);
        const auto punti = [](int massimo) {
            return [=](Caso &k) {
                k.Attiva(SchedaPuntiColonne);
                // Two rows: row 1 is left empty, and row 2 holds 1..5. The check expects at most
                // `nPuntiColonneMax` numbers shared with any row.
                k.c.aPuntiColonne.Dimensiona(2);
                for (int n : {1, 2, 3, 4, 5})
                    k.c.aPuntiColonne(n, 2) = true;
                k.c.nPuntiColonneMax = static_cast<std::int16_t>(massimo);
            };
        };
        Riga("Punti su colonne massimo 6", punti(6), {1, 2, 3, 4, 5}, true);
        // 1 2 3 share three numbers with row 2, above 2. The next row shares two, which is
        // allowed.
        Riga("Punti su colonne 3 oltre 2", punti(2), {1, 2, 3, 40, 50}, false);
        Riga("Punti su colonne 2 entro 2", punti(2), {1, 2, 30, 40, 50}, true);
        const auto consecutivita = [](int minimo, int massimo, int modo) {
            return [=](Caso &k) {
                k.Attiva(SchedaConsecutivita);
                // Slots are least, greatest and mode. The row names read each stored limit as one
                // less than the shown one. Mode 0 ("Gruppo") applies the limits per run, and mode
                // 1 ("Totale") applies them to all pairs together.
                k.c.aConsecutivita = {0, static_cast<std::int16_t>(minimo),
                                      static_cast<std::int16_t>(massimo),
                                      static_cast<std::int16_t>(modo)};
            };
        };
        Riga("Consecutività minimo 1 sempre", consecutivita(0, 4, 0), {1, 10, 20}, true);
        Riga("Consecutività massimo 1 vieta coppie", consecutivita(0, 0, 0), {1, 2, 10}, false);
        Riga("Consecutività massimo 1 senza coppie", consecutivita(0, 0, 0), {1, 3, 10}, true);
        // 1 2 and 10 11 are two runs with one pair each, so each run meets 1..1 in mode 0. In mode
        // 1 the total of two pairs exceeds 1.
        Riga("Consecutività Gruppo: due serie di 2", consecutivita(1, 1, 0), {1, 2, 10, 11}, true);
        Riga("Consecutività Totale: due coppie", consecutivita(1, 1, 1), {1, 2, 10, 11}, false);
        Riga("Consecutività minimo 2 non raggiunto", consecutivita(2, 4, 0), {1, 2, 10, 11}, false);
        // 1 2 3 holds two pairs in one run, inside a limit of 2. 1 2 3 4 holds three.
        Riga("Consecutività massimo 3 di fila", consecutivita(0, 2, 0), {1, 2, 3, 10}, true);
        Riga("Consecutività massimo 3, quattro di fila", consecutivita(0, 2, 0), {1, 2, 3, 4},
             false);
        Riga("Consecutività Totale: tre coppie al massimo", consecutivita(0, 3, 1),
             {1, 2, 10, 11, 20, 21}, true);
        const auto posizione = [](Caso &k) {
            k.Attiva(SchedaPosizioneNumeri);
            // Column 91 marks position 2 as constrained, and column 10 allows 10 there.
            k.c.aPosizioneNumeri(2, 91) = 1;
            k.c.aPosizioneNumeri(2, 10) = 1;
            // Without (3,91), position 3 accepts any number, so 21 passes despite only 20 being
            // marked.
            k.c.aPosizioneNumeri(3, 20) = 1; // no rule at position 3
        };
        Riga("Posizione numeri ammesso", posizione, {3, 10, 21}, true);
        Riga("Posizione numeri escluso", posizione, {3, 11, 21}, false);
        const auto novanta = [](Caso &k) {
            k.Attiva(SchedaPosizioneNumeri);
            // Shows that number 90, the last real column, is usable next to the 91 marker.
            k.c.aPosizioneNumeri(3, 91) = 1;
            k.c.aPosizioneNumeri(3, 90) = 1;
        };
        Riga("Posizione numeri 90 ammesso", novanta, {3, 10, 90}, true);
        Riga("Posizione numeri 89 escluso", novanta, {3, 10, 89}, false);
        const auto filtro = [](int ammessi) {
            return [=](Caso &k) {
                k.Attiva(SchedaColonneFiltro);
                // One filter row holding 1..5; the allowed shared counts go at count+1.
                k.c.aColonneFiltro.Dimensiona(1);
                k.c.aPuntiFiltro.Dimensiona(1);
                for (int n : {1, 2, 3, 4, 5})
                    k.c.aColonneFiltro(n, 1) = true;
                k.c.aPuntiFiltro(ammessi + 1, 1) = true;
            };
        };
        Riga("Colonne Filtro 2 in comune", filtro(2), {1, 2, 30}, true);
        Riga("Colonne Filtro 2 non ammesso", filtro(1), {1, 2, 30}, false);
        const auto somma = [](Caso &k) {
            k.Attiva(SchedaSomma);
            // Least and greatest sum, both inclusive: 1+2+7=10, 1+2+17=20 and 1+2+18=21.
            k.c.aSomma = {0, 10, 20};
        };
        Riga("Somma 10 entro", somma, {1, 2, 7}, true);
        Riga("Somma 20 al massimo", somma, {1, 2, 17}, true);
        Riga("Somma 21 oltre", somma, {1, 2, 18}, false);
        Riga(
            "Somma 855 al massimo con dieci numeri",
            [](Caso &k) {
                k.Attiva(SchedaSomma);
                // 81+...+90 = 855, the largest sum ten numbers can reach.
                k.c.aSomma = {0, 855, 855};
            },
            {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}, true);
        const auto pariDispari = [](Caso &k) {
            k.Attiva(SchedaPariDispari);
            // Slots 1..3 are least evens, most evens and longest run of evens in sorted order, and
            // slots 4..6 the same for odds. 1 2 4 7 reads O E E O: two evens in a run of 2, and
            // two odds in runs of 1.
            k.c.aPariDispari = {0, 1, 3, 2, 1, 3, 1};
        };
        Riga("Pari e dispari entro", pariDispari, {1, 2, 4, 7}, true);
        const auto pariDispariConteggi = [](Caso &k) {
            k.Attiva(SchedaPariDispari);
            // Sets at most 2 evens, 2 odds and runs of 2 each, so 1 2 3 4 sits at every maximum.
            k.c.aPariDispari = {0, 0, 2, 2, 0, 2, 2};
        };
        Riga("Pari e dispari due e due, ai massimi", pariDispariConteggi, {1, 2, 3, 4}, true);
        Riga("Pari e dispari tre pari oltre", pariDispariConteggi, {1, 2, 4, 6}, false);
        Riga("Pari e dispari tre dispari oltre", pariDispariConteggi, {1, 3, 5, 6}, false);
        // 1 3 4 6 starts with an odd run of 2, above the odd run limit of 1.
        Riga("Pari e dispari due dispari di fila", pariDispari, {1, 3, 4, 6}, false);
        const auto fisse = [](std::vector<int> numeri) {
            return [=](Caso &k) {
                k.Attiva(SchedaNumeriFissi);
                k.Fisse(numeri);
            };
        };
        Riga("Numeri Fissi vuoti", fisse({}), {1, 2, 3}, true);
        // Zero entries are expected to be skipped, so a list of only zeros requires nothing.
        Riga("Numeri Fissi solo zeri", fisse({0, 0, 0, 0, 0, 0}), {1, 2, 3}, true);
        Riga("Numeri Fissi con zeri, presente", fisse({5, 0, 0}), {1, 5, 9}, true);
        Riga("Numeri Fissi con zeri, mancante", fisse({5, 0, 0}), {1, 6, 9}, false);
    }
    void schede() {
        // QFETCH reads the current row of whichever `_data` slot pairs with the running slot,
        // which lets `recupero` reuse this body.
        QFETCH(Impostazione, imposta);
        QFETCH(std::vector<int>, colonna);
        QFETCH(bool, atteso);
        Caso k;
        imposta(k);
        const Esiti e = Esito(k, colonna);
        // Both filters must rebuild exactly the requested numbers from their indexes.
        QCOMPARE(e.colonnaSemplice, colonna);
        QCOMPARE(e.colonnaVeloce, colonna);
        QCOMPARE(e.semplice, atteso);
        QCOMPARE(e.veloce, atteso);
    }

    // "RECUPERO": failures against nErroriAmmessi; "Distanza" rejects whatever the tolerance.
    void recupero_data() {
        QTest::addColumn<Impostazione>("imposta");
        QTest::addColumn<std::vector<int>>("colonna");
        QTest::addColumn<bool>("atteso");
        // Column 1 2 3 4 5: each helper makes one sheet fail once.
        const auto Somma = [](Caso &k) {
            k.Attiva(SchedaSomma);
            k.c.aSomma = {0, 100, 200};
        };
        const auto PariDispari = [](Caso &k) {
            k.Attiva(SchedaPariDispari);
            // Asks for at least three evens, which the column's two evens do not meet.
            k.c.aPariDispari = {0, 3, 5, 5, 0, 5, 5};
        };
        const auto DueSezioni = [](Caso &k) {
            k.Attiva(SchedaSezioni);
            k.c.aSezioni.Dimensiona(2);
            // Neither 50..60 nor 70..80 contains a column number, so each section misses its least
            // presence of 1: two failures.
            k.c.aSezioni.Voce(1) = {0, 50, 60, 1, 5, 0, 4};
            k.c.aSezioni.Voce(2) = {0, 70, 80, 1, 5, 0, 4};
        };
        const auto Distanza = [](Caso &k) {
            k.Attiva(SchedaDistanza);
            // Least stored distance 5, while every step of 1 2 3 4 5 is 1. The rows expect this
            // rejection to hold under any tolerance.
            k.c.aDistanza = {0, 5, 90, 0};
        };
        const auto TrePosizioni = [](Caso &k) {
            k.Attiva(SchedaPosizioneNumeri);
            // Three constrained positions with nothing allowed, giving three failures.
            for (int p = 1; p <= 3; ++p)
                k.c.aPosizioneNumeri(p, 91) = 1;
        };
        const auto Fisse = [](std::vector<int> numeri) {
            return [=](Caso &k) {
                k.Attiva(SchedaNumeriFissi);
                k.Fisse(numeri);
            };
        };
        const std::vector<int> col{1, 2, 3, 4, 5};
        Riga(
            "2 ammessi, Somma e Pari e dispari",
            [=](Caso &k) { k.Recupero(2), Somma(k), PariDispari(k); }, col, true);
        Riga(
            "2 ammessi, anche due sezioni",
            [=](Caso &k) { k.Recupero(2), Somma(k), PariDispari(k), DueSezioni(k); }, col, false);
        Riga(
            "4 ammessi, quattro errori",
            [=](Caso &k) { k.Recupero(4), Somma(k), PariDispari(k), DueSezioni(k); }, col, true);
        Riga(
            "Distanza con 6 ammessi", [=](Caso &k) { k.Recupero(6), Distanza(k); }, col, false);
        Riga(
            "RECUPERO spento con 6", [=](Caso &k) { k.c.nErroriAmmessi = 6, Somma(k); }, col,
            false);
        Riga(
            "RECUPERO con 0 ammessi", [=](Caso &k) { k.Recupero(0), Somma(k); }, col, false);
        Riga(
            "tre posizioni con 2 ammessi", [=](Caso &k) { k.Recupero(2), TrePosizioni(k); }, col,
            false);
        Riga(
            "tre posizioni con 3 ammessi", [=](Caso &k) { k.Recupero(3), TrePosizioni(k); }, col,
            true);
        // Missing fixed numbers only add to the count once the tolerance is at least 1.
        Riga(
            "fisse mancanti, 1 ammesso, nient'altro",
            [=](Caso &k) {
                // None of 10 20 30 is in the column, yet with one error allowed and no other sheet
                // the column passes.
                k.Recupero(1), Fisse({10, 20, 30})(k);
            },
            col, true);
        Riga(
            "fisse mancanti, 1 ammesso, Somma",
            [=](Caso &k) {
                // Adding the Somma failure to the missing fixed numbers exceeds a tolerance of 1.
                k.Recupero(1), Fisse({10, 20, 30})(k), Somma(k);
            },
            col, false);
        Riga(
            "una fissa mancante, 2 ammessi, Somma",
            [=](Caso &k) {
                // Here 1 is present and 10 missing; with Somma, the total fits a tolerance of 2.
                k.Recupero(2), Fisse({10, 1})(k), Somma(k);
            },
            col, true);
        Riga(
            "fissa mancante, 0 ammessi", [=](Caso &k) { k.Recupero(0), Fisse({10})(k); }, col,
            false);
    }
    // Shares `schede`'s fetch-and-compare body with `recupero_data`'s rows.
    void recupero() { schede(); }

    // No sheet: every combination is stored in the engine's order; a full table stops.
    void sviluppoSenzaSchede() {
        Caso k;
        k.Pronostico({1, 2, 3, 4, 5, 6});
        FiltroCondizioni filtro(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, 3);
        // Stores three positions per row, with `CapacitaSviluppo` rows available.
        TabellaColonne tabella(TabellaColonne::CapacitaSviluppo, 3);
        std::int64_t esaminate = 0, condizionate = 0;
        std::array<std::uint8_t, 3> I{};
        // Lexicographic enumeration of C(6,3) = 20 index triples. Since the forecast is 1..6,
        // stored numbers equal indexes.
        for (I[0] = 1; I[0] <= 4; ++I[0])
            for (I[1] = static_cast<std::uint8_t>(I[0] + 1); I[1] <= 5; ++I[1])
                for (I[2] = static_cast<std::uint8_t>(I[1] + 1); I[2] <= 6; ++I[2])
                    QCOMPARE(VerificaCondizioni(filtro, I.data(), esaminate, condizionate, tabella),
                             EsitoCondizioni::Memorizzata);
        QCOMPARE(esaminate, 20);
        QCOMPARE(condizionate, 20);
        // `tabella(row, position)` is one-based: row 1 is 1 2 3, row 2 is 1 2 4, and row 20 is 4 5
        // 6, confirming storage in call order.
        QCOMPARE(tabella(1, 1), 1);
        QCOMPARE(tabella(1, 3), 3);
        QCOMPARE(tabella(2, 3), 4);
        QCOMPARE(tabella(20, 1), 4);
        QCOMPARE(tabella(20, 3), 6);

        // Room for two rows only, to reach the full-table result.
        TabellaColonne piccola(2, 3);
        esaminate = condizionate = 0;
        const std::array<std::array<std::uint8_t, 3>, 3> tre{{{1, 2, 3}, {1, 2, 4}, {1, 2, 5}}};
        QCOMPARE(VerificaCondizioni(filtro, tre[0].data(), esaminate, condizionate, piccola),
                 EsitoCondizioni::Memorizzata);
        QCOMPARE(VerificaCondizioni(filtro, tre[1].data(), esaminate, condizionate, piccola),
                 EsitoCondizioni::Memorizzata);
        // The third column is still counted as examined but not as conditioned, and the table
        // keeps its two rows.
        QCOMPARE(VerificaCondizioni(filtro, tre[2].data(), esaminate, condizionate, piccola),
                 EsitoCondizioni::TabellaPiena);
        QCOMPARE(esaminate, 3);
        QCOMPARE(condizionate, 2);
        QCOMPARE(piccola.Righe(), 2);
    }

    void argomentiNonValidi() {
        Caso k;
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            FiltroCondizioni(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, 11));
        // A 0 in the forecast is expected to be refused when the filter is built.
        k.pronostico[3] = 0;
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            FiltroCondizioni(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, 5));
    }

    // The compiled filter against the literal one on random settings, forecasts and
    // candidates (lexicographic runs, which use the per-prefix work, and scattered ones).
    void confrontoCasuale() {
        // A fixed seed makes every run replay the same 600 settings, so a failure message can be
        // reproduced.
        std::mt19937 g(20240601);
        const auto U = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
        const auto Moneta = [&](int percento) { return U(1, 100) <= percento; };
        long long provati = 0, passati = 0;
        for (int prova = 0; prova < 600; ++prova) {
            Caso k;
            // Column size covers the whole range 2..10.
            const int m = U(2, 10);
            // Forecast: small (every combination) or large (random candidates).
            const bool piccolo = Moneta(50);
            // The small forecast has at most 14 numbers, so the 4000-step lexicographic loop can
            // often finish every combination. The large one has at least 20.
            const int n = piccolo ? U(m, std::min(m + 7, 14)) : U(std::max(m, 20), 90);
            std::vector<int> tutti(90);
            std::iota(tutti.begin(), tutti.end(), 1);
            std::shuffle(tutti.begin(), tutti.end(), g);
            std::vector<int> prono(tutti.begin(), tutti.begin() + n);
            std::sort(prono.begin(), prono.end());
            // Now and then a forecast out of order or with a repeat, which no board makes
            // but a file might.
            if (Moneta(5)) std::shuffle(prono.begin(), prono.end(), g);
            // `U(1, n-1)` needs n≥2, which holds because n≥m≥2. It copies the first number over
            // another position, creating a repeat.
            if (Moneta(5)) prono[static_cast<unsigned>(U(1, n - 1))] = prono[0];
            k.Pronostico(prono);
            const auto DalPronostico = [&] { return prono[static_cast<unsigned>(U(0, n - 1))]; };
            auto &c = k.c;
            for (int s = 1; s <= 15; ++s)
                c.aSchedeAttive[static_cast<unsigned>(s)] = Moneta(30);
            // About one setting in ten has a negative tolerance; the rest use 0..6.
            c.nErroriAmmessi = static_cast<std::int16_t>(Moneta(10) ? -1 : U(0, 6));

            std::vector<int> fisse;
            for (int j = U(0, 6); j > 0; --j)
                fisse.push_back(Moneta(15) ? 0 : Moneta(80) ? DalPronostico() : U(1, 90));
            k.Fisse(fisse);
            c.aConsecutivita = {0, static_cast<std::int16_t>(U(0, 3)),
                                static_cast<std::int16_t>(U(0, 5)),
                                static_cast<std::int16_t>(U(0, 1))};
            // Slots 1..6 allow counts 0..5; slot 0 gets a limit of 1..5.
            for (int i = 1; i <= 6; ++i)
                c.aInterruzioni[static_cast<unsigned>(i)] = Moneta(70);
            c.aInterruzioni[0] = static_cast<std::int16_t>(U(1, 5));
            for (int i = 1; i <= 6; ++i)
                c.aInterruzioniPD[static_cast<unsigned>(i)] = Moneta(70);
            c.aInterruzioniPD[0] = static_cast<std::int16_t>(U(1, 5));
            const int L = U(0, 3);
            c.aColonneFiltro.Dimensiona(L);
            c.aPuntiFiltro.Dimensiona(L);
            for (int r = 1; r <= L; ++r) {
                // Draws may repeat a number, which just sets the same cell again, so a row holds
                // up to 2..12 distinct forecast numbers.
                for (int j = U(2, 12); j > 0; --j)
                    c.aColonneFiltro(DalPronostico(), r) = true;
                for (int h = 0; h <= 5; ++h)
                    c.aPuntiFiltro(h + 1, r) = Moneta(60);
            }
            const int S = U(0, 3);
            c.aSezioni.Dimensiona(S);
            for (int s = 1; s <= S; ++s) {
                // One interval in ten may have its end before its start, so reversed intervals are
                // compared too.
                const int da = U(1, 90), a = Moneta(90) ? U(da, 90) : U(1, 90);
                const int pMin = U(0, 2), cMin = U(0, 1);
                c.aSezioni.Voce(s) = {0,
                                      static_cast<std::int16_t>(da),
                                      static_cast<std::int16_t>(a),
                                      static_cast<std::int16_t>(pMin),
                                      static_cast<std::int16_t>(U(pMin, 6)),
                                      static_cast<std::int16_t>(cMin),
                                      static_cast<std::int16_t>(U(cMin, 3))};
            }
            // The sums of the m smallest and m largest forecast numbers bound every candidate's
            // sum. Widening by 5 lets the range sometimes exclude every candidate or none.
            std::vector<int> ordinati = prono;
            std::sort(ordinati.begin(), ordinati.end());
            int sommaMin = 0, sommaMax = 0;
            for (int i = 0; i < m; ++i) {
                sommaMin += ordinati[static_cast<unsigned>(i)];
                sommaMax += ordinati[static_cast<unsigned>(n - 1 - i)];
            }
            const int s1 = U(sommaMin - 5, sommaMax), s2 = U(s1, sommaMax + 5);
            c.aSomma = {0, static_cast<std::int16_t>(s1), static_cast<std::int16_t>(s2)};
            const int pMin = U(0, 2), dMin = U(0, 2);
            // The run limits (slots 3 and 6) are drawn from 1..m, and each maximum count is at
            // least its minimum.
            c.aPariDispari = {0,
                              static_cast<std::int16_t>(pMin),
                              static_cast<std::int16_t>(U(pMin, m)),
                              static_cast<std::int16_t>(U(1, m)),
                              static_cast<std::int16_t>(dMin),
                              static_cast<std::int16_t>(U(dMin, m)),
                              static_cast<std::int16_t>(U(1, m))};
            const bool segni = Moneta(40);
            const int dist1 = U(0, 3);
            // Mode 1 (forecast positions) caps the greatest distance at 12, and mode 0 (number
            // differences) at 60.
            c.aDistanza = {0, static_cast<std::int16_t>(dist1),
                           static_cast<std::int16_t>(U(dist1, segni ? 12 : 60)),
                           static_cast<std::int16_t>(segni)};
            for (int g2 = 1; g2 <= 4; ++g2)
                c.aGruppi(1, g2) = Moneta(70);
            for (int g2 = 1; g2 <= 7; ++g2)
                c.aGruppi(2, g2) = Moneta(70);
            for (int p = 1; p <= 10; ++p) {
                // Each position is constrained 30% of the time; when it is, each number is allowed
                // with 75% odds.
                c.aPosizioneNumeri(p, 91) = Moneta(30);
                for (int x = 1; x <= 90; ++x)
                    c.aPosizioneNumeri(p, x) = Moneta(75);
            }
            const int Q = U(0, 3);
            c.aSequelePD.Dimensiona(Q);
            c.aPresenzeSequelePD.Dimensiona(Q);
            for (int s = 1; s <= Q; ++s) {
                c.aSequelePD.Voce(s) = {
                    0, static_cast<std::int16_t>(U(1, 2)), static_cast<std::int16_t>(U(1, 2)),
                    static_cast<std::int16_t>(U(0, 2)), static_cast<std::int16_t>(U(0, 3))};
                for (int o = 0; o <= 5; ++o)
                    c.aPresenzeSequelePD(o + 1, s) = Moneta(60);
            }
            // One setting in five gets 20..200 point rows, to stress the column-points check with
            // many rows.
            const int R = Moneta(20) ? U(20, 200) : U(0, 10);
            c.aPuntiColonne.Dimensiona(R);
            for (int r = 1; r <= R; ++r)
                for (int j = 0; j < 5; ++j)
                    c.aPuntiColonne(Moneta(50) ? DalPronostico() : U(1, 90), r) = true;
            c.nPuntiColonneMax = static_cast<std::int16_t>(U(0, 6));
            const bool grandi = Moneta(10);
            for (int x = 1; x <= 90; ++x) {
                // In the large case ten values sum to at most 5e7, which float cannot represent
                // exactly, so both filters must agree on the same averages there.
                k.ritardi[static_cast<unsigned>(x)] = grandi ? U(0, 5'000'000) : U(0, 600);
                k.frequenze[static_cast<unsigned>(x)] = grandi ? U(0, 5'000'000) : U(0, 60);
            }
            const auto Decimale = [&](int a, int b) {
                // Quarter steps, e.g. 0..400 in 0.25 increments, which float stores exactly.
                return static_cast<float>(U(a * 4, b * 4)) / 4.0F;
            };
            const float r1 = Decimale(0, 400), f1 = Decimale(0, 40);
            c.aRitFrq(1, 1) = r1;
            c.aRitFrq(1, 2) = r1 + Decimale(0, 400);
            c.aRitFrq(2, 1) = f1;
            c.aRitFrq(2, 2) = f1 + Decimale(0, 40);
            if (grandi) {
                // With the large statistics the upper bounds are raised to 1e7, above any average
                // of values up to 5e6, so only the lower bounds can reject.
                c.aRitFrq(1, 2) = 1e7F;
                c.aRitFrq(2, 2) = 1e7F;
            }

            // One filter object serves every candidate of this setting, across all three loops.
            FiltroCondizioni filtro(c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, m);
            std::array<std::uint8_t, 10> I{}, numeri{};
            const auto Confronta = [&] {
                const bool atteso = VerificaCondizioniSemplice(
                    c, k.pronostico, k.fisse, k.ritardi, k.frequenze, m, I.data(), numeri.data());
                // Half of the settings give the indexes as int, as the development holds them.
                bool ottenuto;
                // Odd trials pass the same indexes widened to int, covering the `Verifica`
                // overload that takes int.
                if (prova % 2 == 1) {
                    std::array<int, 10> interi{};
                    std::copy(I.begin(), I.end(), interi.begin());
                    ottenuto = filtro.Verifica(interi.data());
                } else {
                    ottenuto = filtro.Verifica(I.data());
                }
                ++provati;
                // Counts passes from the literal filter, for the balance check after the loop.
                passati += atteso;
                if (atteso != ottenuto ||
                    !std::equal(numeri.begin(), numeri.begin() + m, filtro.Colonna())) {
                    QString indici;
                    for (int p = 0; p < m; ++p)
                        indici += QString::number(I[static_cast<unsigned>(p)]) + " ";
                    QFAIL(qPrintable(QString("prova %1, m %2, indici %3: atteso %4")
                                         .arg(prova)
                                         .arg(m)
                                         .arg(indici)
                                         .arg(atteso)));
                }
            };
            // Every combination in lexicographic order, up to a cap, from the first.
            for (int p = 0; p < m; ++p)
                I[static_cast<unsigned>(p)] = static_cast<std::uint8_t>(p + 1);
            for (int volte = 0; volte < 4000; ++volte) {
                Confronta();
                // Advancing from the last position steps to the next combination; false ends the
                // loop once every combination of n has been visited.
                if (!AvanzaCombinazione(I.data(), m, n, m - 1)) break;
            }
            // Whole last positions at once, stopping now and then after a passing one.
            for (int p = 0; p < m; ++p)
                I[static_cast<unsigned>(p)] = static_cast<std::uint8_t>(p + 1);
            for (int prefissi = 0; prefissi < 300; ++prefissi) {
                // The first m-1 indexes are fixed here. `VerificaUltimi` then tries every last
                // index from `da` to n against that prefix.
                filtro.ImpostaPrefisso(I.data());
                const int da = I[static_cast<unsigned>(m - 1)];
                std::vector<int> attesi;
                for (int i = da; i <= n; ++i) {
                    I[static_cast<unsigned>(m - 1)] = static_cast<std::uint8_t>(i);
                    if (VerificaCondizioniSemplice(c, k.pronostico, k.fisse, k.ritardi, k.frequenze,
                                                   m, I.data(), numeri.data()))
                        attesi.push_back(i);
                }
                // 30% of the time the callback stops after 1..3 accepted indexes; otherwise 1000
                // never stops it.
                const int ferma = Moneta(30) ? U(1, 3) : 1000;
                std::vector<int> ottenuti;
                const int esaminate = filtro.VerificaUltimi(da, n, [&](int indice) {
                    ottenuti.push_back(indice);
                    // Each accepted index must already have its forecast number in the last built
                    // slot. If not, returning false stops the scan, and the comparison below
                    // fails.
                    if (filtro.Colonna()[m - 1] != k.pronostico[indice]) return false;
                    return static_cast<int>(ottenuti.size()) < ferma;
                });
                const int quanti = std::min<int>(ferma, static_cast<int>(attesi.size()));
                const std::vector<int> primi(attesi.begin(), attesi.begin() + quanti);
                QCOMPARE(ottenuti, primi);
                // A stop counts indexes up to the ferma-th pass. For example, da=4, n=10 and
                // passes 5 8 9 with ferma 2 give 8-4+1=5. Otherwise, including when there are no
                // passes, the count is n-da+1.
                QCOMPARE(esaminate, quanti == ferma
                                        ? attesi[static_cast<unsigned>(quanti - 1)] - da + 1
                                        : n - da + 1);
                // Advancing from position m-2 moves the prefix on, so each round covers a new
                // prefix.
                if (!AvanzaCombinazione(I.data(), m, n, m - 2)) break;
            }
            // Scattered candidates.
            for (int volte = 0; volte < 300; ++volte) {
                // Shuffling 1..n and sorting the first m gives m distinct ascending indexes spread
                // across the forecast.
                std::vector<int> scelta(static_cast<unsigned>(n));
                std::iota(scelta.begin(), scelta.end(), 1);
                std::shuffle(scelta.begin(), scelta.end(), g);
                std::sort(scelta.begin(), scelta.begin() + m);
                for (int p = 0; p < m; ++p)
                    I[static_cast<unsigned>(p)] =
                        static_cast<std::uint8_t>(scelta[static_cast<unsigned>(p)]);
                Confronta();
            }
        }
        // The cases must exercise both outcomes.
        QVERIFY2(passati > provati / 50 && passati < provati - provati / 50,
                 qPrintable(QString("%1 of %2 passed").arg(passati).arg(provati)));
    }
};

BRENNAR_TEST(TestFiltroCondizioni);
#include "TestFiltroCondizioni.moc"
