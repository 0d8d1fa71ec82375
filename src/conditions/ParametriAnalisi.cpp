/*
 * Transfers analysis results into the conditions window. For each sheet its controls are set and
 * then its chkAttivo flag is ticked, while the section and position tables go straight into the
 * record. Two small helpers serve the position viewer: one reads a position from a box's text and
 * one steps it within 1..5.
 */
#include "ParametriAnalisi.h"

#include "common/TestoNumeri.h"
#include "conditions/RegoleCampi.h"

#include <algorithm>

void ImpostaParametriAnalisi(const RisultatoAnalisi &r, StatoSchede &stato,
                             CondizioniAccettate &condizioni, const ListaNumeri &aPronostico,
                             int nPronostico) {
    const auto attiva = [&](int i) { stato.chkAttivo[static_cast<std::size_t>(i)] = true; };
    const auto scrivi = [&](Casella c, int valore) { stato.Testo(c) = std::to_string(valore); };

    ScegliCombo1(stato, r.combo1);
    ScegliCombo2(stato, r.combo2);
    stato.combo3 = 1; // "Totale"
    attiva(1);

    stato.check1 = r.check1;
    stato.combo5 = r.combo5;
    attiva(2);

    // Three sections are sized, each with rows 1..6 copied from aSection in the layout the filter
    // reads: range, presence bounds, run bounds.
    condizioni.aSezioni.Dimensiona(3);
    for (int s = 1; s <= 3; ++s)
        for (int i = 1; i <= 6; ++i)
            condizioni.aSezioni(i, s) = static_cast<std::int16_t>(
                r.aSection[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)]);
    stato.list3 = r.list3;
    stato.list3Selezionata = -1;
    attiva(4);

    scrivi(Casella::Somma0, r.txtSomma[0]);
    scrivi(Casella::Somma1, r.txtSomma[1]);
    attiva(5);

    scrivi(Casella::PariMin, r.txtPariMin);
    scrivi(Casella::PariMax, r.txtPariMax);
    scrivi(Casella::PariCons, r.txtPariCons);
    scrivi(Casella::DispariMin, r.txtDispariMin);
    scrivi(Casella::DispariMax, r.txtDispariMax);
    scrivi(Casella::DispariCons, r.txtDispariCons);
    attiva(6);

    scrivi(Casella::DistanzaMin, r.txtDistanzaMin);
    stato.Testo(Casella::DistanzaMax) = "50";
    stato.combo6 = 0; // "Unità"
    attiva(7);

    stato.chkGruppiPari = r.chkGruppiPari;
    std::copy_n(r.chkGruppiDispari.begin(), 6, stato.chkGruppiDispari.begin());
    attiva(8);

    std::copy_n(r.chkInterruzioniPD.begin(), 5, stato.chkInterruzioniPD.begin());
    stato.combo7 = r.combo7;
    attiva(9);

    for (int p = 1; p <= 5; ++p) {
        for (int n = 1; n <= 90; ++n) {
            const int v = r.PosizioniN[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)];
            condizioni.aPosizioneNumeri(p, n) = static_cast<std::int16_t>(v);
            if (p == 1) stato.check18[static_cast<std::size_t>(n - 1)] = v == 1;
        }
        // Setting entry 91 to 1 marks each position 1..5 as constrained, which the filter checks
        // before it reads the numbers' entries; check18 mirrors position 1 only.
        condizioni.aPosizioneNumeri(p, 91) = 1;
        stato.check20 = true;
    }
    attiva(10);

    stato.Testo(Casella::Ncolonne) = std::string(TestoSestineConsiderate);
    stato.combo10 = r.combo10;
    attiva(12);

    stato.list1.clear();
    // The loop is bounded by both nPronostico and the list's upper limit, and each number enters
    // the fixed-number list unticked.
    for (int i = 1; i <= std::min(nPronostico, aPronostico.LimiteSuperiore()); ++i)
        stato.list1.push_back({aPronostico[i], false});

    // Without a column measured over full windows the bounds are the analysis's start values
    // (a minimum above its maximum), which would reject every column: the sheet stays off
    // with the values the fresh window gave it.
    if (r.colonneRitFrq == 0) return;
    scrivi(Casella::RitardoMin, r.nRitMedioMin);
    scrivi(Casella::RitardoMax, r.nRitMedioMax);
    stato.Testo(Casella::UltimeEstrazioni) = "90";
    scrivi(Casella::FrequenzaMin, r.nFreqMedioMin);
    scrivi(Casella::FrequenzaMax, r.nFreqMedioMax);
    attiva(14);
}

std::array<bool, 90> NumeriInPosizione(const RisultatoAnalisi &r, std::string_view testo) {
    std::array<bool, 90> numeri{};
    const double v = ValoreTesto(testo);
    // Only a whole number from 1 to 5 passes; a NaN fails the first test as well, and any other
    // value leaves all ninety boxes off.
    if (!(v >= 1 && v <= 5) || v != static_cast<int>(v)) return numeri;
    const auto p = static_cast<std::size_t>(v);
    for (std::size_t n = 1; n <= 90; ++n)
        numeri[n - 1] = r.PosizioniN[p][n] != 0;
    return numeri;
}

std::string PassoPosizione(std::string_view testo, bool su) {
    const double v = ValoreTesto(testo);
    // A step is refused at or past a bound, and the text then comes back exactly as typed, not
    // reformatted.
    if (su && v < 5) return TestoSemplice(v + 1);
    if (!su && v > 1) return TestoSemplice(v - 1);
    return std::string(testo);
}
