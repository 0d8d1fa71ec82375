/*
 * Carries out the condition sheets' edits on StatoSchede and on the record CondizioniAccettate.
 * The fixed-number list follows the forecast aPronostico(1..n), and each change of ticks or list
 * rebuilds aFisse from the ticked lines. The ticks of "Posizione numeri" show one row of the
 * position table at a time, chosen by the position box: its arrows first store the shown row, and
 * every write to it loads the named row. Spin arrows of the other boxes go straight to the rules
 * of RegoleCampi.
 */
#include "StatoSchede.h"

#include "SommePreimpostate.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The help texts are the program's own, double blanks included.
const std::array<std::string_view, NumeroSchede> TestiAiuto = {
    "Questa scheda serve per impostare i numeri che saranno 'fissi' su tutte le colonne del "
    "sistema. E' possibile impostare fino ad un massimo di 5 numeri fissi. Per impostare un numero "
    "fisso tra quelli in lista attivare la casella di spunta corrispondente al numero stesso. Per "
    "attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare la consecutività minima e massima per i numeri presenti "
    "nelle colonne del sistema. E' possibile scegliere se la condizione deve essere applicata a "
    "gruppi di numeri o all'intera sestina. Per attivare questa scheda utilizzare la casella "
    "'attiva'.",
    "Questa scheda serve per impostare il numero di interruzioni possibili in ogni colonna. Le "
    "interruzioni sono costituite da coppie di numeri non consecutivi. Per attivare questa scheda "
    "utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare le colonne filtro del sistema. Per impostare una colonna "
    "filtro bisogna selezionare una combinazione di numeri ed il punteggio che le colonne dovranno "
    "rispettare in base a tale combinazione. Per attivare questa scheda utilizzare la casella "
    "'attiva'.",
    "Questa scheda serve per impostare le sezioni del sistema. Per impostare una sezione definire "
    "l'intervallo numerico minimo e massimo, quindi inserire le presenze minime e massime dei "
    "numeri che ogni colonna dovrà rispettare in ogni sezione. Premere 'aggiungi' per creare la "
    "sezione. Per attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare l'intervallo in cui dovrà variare la somma globale dei "
    "numeri presenti in ogni colonna.  Per attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il numero di pari e dispari possibili su ogni colonna. E' "
    "possibile impostare anche la consecutività sia per i pari che per i dispari.  Per attivare "
    "questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare la distanza minima e massima tra i numeri presenti nelle "
    "colonne. La distanza può essere calcolata in base ai segni o in base alle unità. Per attivare "
    "questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il numero massimo di segni in comune con le colonne "
    "presenti in archivio.  Per attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il numero di interruzioniPD possibili in ogni colonna. Le "
    "interruzioniPD sono costituite da numeri pari e dispari consecutivi. Per attivare questa "
    "scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare l'intervallo numerico per ogni posizione in colonna.  Per "
    "attivare questa scheda utilizzare la casella 'attiva'. NB. Il filtro è valido solo con "
    "sviluppo in cinquine",
    "Questa scheda serve per impostare combinazioni di numeri pari e/o dispari e le rispettive "
    "presenze in ogni colonna.  Per attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il numero di gruppi pari e dispari costituiti da "
    "combinazioni consecutive di segni pari(P) o dispari(D).  Per attivare questa scheda "
    "utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il numero massimo di condizioni errate ammesse. Per "
    "attivare questa scheda utilizzare la casella 'attiva'.",
    "Questa scheda serve per impostare il valore medio di ritardo e frequenza dei numeri in "
    "colonna.",
};

// Boxes start from the opening texts of the Regola table, in Casella order.
StatoSchede::StatoSchede() {
    check1.fill(true);
    chkGruppiPari.fill(true);
    chkGruppiDispari.fill(true);
    chkInterruzioniPD.fill(true);
    for (int i = 0; i < NumeroCaselle; ++i)
        testi[static_cast<std::size_t>(i)] = std::string(Regola(static_cast<Casella>(i)).iniziale);
}

void CaricaSchede(StatoSchede &stato, CondizioniAccettate &condizioni) {
    // Assigning a default state restores the opening controls, with every chkAttivo false.
    stato = StatoSchede();
    condizioni.ReimpostaTabelle();
}

namespace {
// The forecast's numbers aPronostico(1..n); a count past the list reads what is there.
std::vector<int> NumeriPronostico(const ListaNumeri &aPronostico, int n) {
    std::vector<int> numeri;
    n = std::min(n, aPronostico.LimiteSuperiore());
    for (int i = 1; i <= n; ++i)
        numeri.push_back(aPronostico[i]);
    return numeri;
}

// The list click: the ticked lines in list order become the fixed numbers, at most five.
void RicalcolaFisse(StatoSchede &stato, ListaNumeri &aFisse) {
    // Sized for five before writing 1-based entries, then cut to the ticked count j; the early
    // return below leaves it at five.
    aFisse.Dimensiona(5);
    int j = 0;
    for (RigaFissa &riga : stato.list1) {
        if (!riga.spuntata) continue;
        // Only the sixth ticked line in list order loses its tick. With 3, 7, 12, 40, 55 ticked,
        // ticking 20 unticks 55, and 20 becomes fixed.
        if (j == 5) {
            riga.spuntata = false;
            return;
        }
        aFisse[++j] = static_cast<std::uint8_t>(riga.numero);
    }
    aFisse.Ridimensiona(j);
}
} // namespace

void PreimpostaSchede(StatoSchede &stato, const ListaNumeri &aPronostico, int n, int k,
                      ListaNumeri &aFisse) {
    const LimitiSomma limiti = CalcolaSommePreimpostate(aPronostico, n, k);
    // The limits go in as plain decimal text; the fixed-number list is then rebuilt from the
    // forecast with nothing ticked.
    stato.Testo(Casella::Somma0) = std::to_string(limiti.nMinima);
    stato.Testo(Casella::Somma1) = std::to_string(limiti.nMassima);
    SvuotaFisse(stato, aPronostico, n, aFisse);
}

void SvuotaFisse(StatoSchede &stato, const ListaNumeri &aPronostico, int n, ListaNumeri &aFisse) {
    stato.list1.clear();
    aFisse.Dimensiona(0);
    for (int numero : NumeriPronostico(aPronostico, n))
        stato.list1.push_back({numero, false});
}

void AttivaSchede(StatoSchede &stato, const ListaNumeri &aPronostico, int n, ListaNumeri &aFisse) {
    const std::vector<int> numeri = NumeriPronostico(aPronostico, n);
    // Cleared first so numbers that left the forecast are disabled; values outside 1..90 enable
    // nothing.
    stato.numeriAbilitati = {};
    for (int numero : numeri)
        if (numero >= 1 && numero <= 90)
            stato.numeriAbilitati[static_cast<std::size_t>(numero - 1)] = true;

    std::vector<RigaFissa> lista;
    bool cambiata = numeri.size() != stato.list1.size();
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        // A tick follows the number, not the line: a number ticked anywhere in the old list stays
        // ticked wherever it now stands.
        bool spuntata = false;
        for (const RigaFissa &vecchia : stato.list1)
            if (vecchia.numero == numeri[i] && vecchia.spuntata) spuntata = true;
        // Lines are compared only while the sizes match, so list1[i] is in range; the list counts
        // as changed when any line holds another number.
        if (!cambiata && stato.list1[i].numero != numeri[i]) cambiata = true;
        lista.push_back({numeri[i], spuntata});
    }
    stato.list1 = std::move(lista);
    // An unchanged list leaves aFisse as it is.
    if (cambiata) RicalcolaFisse(stato, aFisse);
}

void SpuntaNumeroFisso(StatoSchede &stato, int riga, bool spuntata, ListaNumeri &aFisse) {
    // A line outside the list is ignored.
    if (riga < 0 || riga >= static_cast<int>(stato.list1.size())) return;
    stato.list1[static_cast<std::size_t>(riga)].spuntata = spuntata;
    RicalcolaFisse(stato, aFisse);
}

void ScegliCombo1(StatoSchede &stato, int voce) {
    stato.combo1 = voce;
    // The minimum is pulled down to the maximum: with combo2 = 2, choosing 4 leaves combo1 at 2.
    if (stato.combo2 < stato.combo1) stato.combo1 = stato.combo2;
}

void ScegliCombo2(StatoSchede &stato, int voce) {
    stato.combo2 = voce;
    // The maximum is raised to the minimum, but no higher than 4, the last position of VociCombo2.
    if (stato.combo1 > stato.combo2) stato.combo2 = std::min(stato.combo1, 4);
}

std::optional<int> PosizioneDigitata(const StatoSchede &stato) {
    const double v = ValoreTesto(stato.Testo(Casella::Posizioni));
    // The range test comes before rounding, and it also rejects NaN.
    if (!(v > 0 && v < 11)) return std::nullopt;
    // Example: 10.5 rounds to 10 and is taken; 0.5 rounds to 0 and 10.6 to 11, and both are
    // refused below.
    const long p = std::lrint(v); // to the nearest, halves to even
    if (p < 1 || p > 10) return std::nullopt;
    return static_cast<int>(p);
}

int PosizioneDaSalvare(const StatoSchede &stato) {
    return PosizioneDigitata(stato).value_or(stato.posizioneMostrata);
}

void MostraPosizione(StatoSchede &stato, const CondizioniAccettate &condizioni) {
    const std::optional<int> p = PosizioneDigitata(stato);
    if (!p) return;
    for (int i = 0; i < 90; ++i)
        stato.check18[static_cast<std::size_t>(i)] = condizioni.aPosizioneNumeri(*p, i + 1) != 0;
    stato.check20 = condizioni.aPosizioneNumeri(*p, 91) != 0;
    stato.posizioneMostrata = *p;
}

void SalvaPosizione(const StatoSchede &stato, CondizioniAccettate &condizioni) {
    const int p = PosizioneDaSalvare(stato);
    for (int i = 0; i < 90; ++i)
        condizioni.aPosizioneNumeri(p, i + 1) = stato.check18[static_cast<std::size_t>(i)] ? 1 : 0;
    condizioni.aPosizioneNumeri(p, 91) = stato.check20 ? 1 : 0;
}

void ScriviTesto(StatoSchede &stato, Casella c, std::string testo,
                 const CondizioniAccettate &condizioni) {
    stato.Testo(c) = std::move(testo);
    // Every write, typed keys included, reloads the ticks, so ticks not stored by SalvaPosizione
    // are overwritten whenever the box names a position.
    if (c == Casella::Posizioni) MostraPosizione(stato, condizioni);
}

void LasciaCasella(StatoSchede &stato, Casella c) {
    EsciDaCasella(stato.testi, c);
}

void PremiSpin(StatoSchede &stato, Casella c, Freccia f, CondizioniAccettate &condizioni) {
    if (c != Casella::Posizioni) {
        PremiFreccia(stato.testi, c, f);
        return;
    }
    // Stores the shown ticks before the text moves, so they reach the old position; ScriviTesto
    // then loads the new one. Example: "3" with Su becomes TestoSemplice(4) and loads row 4. At
    // 10, Su leaves the text as it is and reloads nothing.
    SalvaPosizione(stato, condizioni);
    const double v = ValoreTesto(stato.Testo(c));
    std::string testo = stato.Testo(c);
    if (f == Freccia::Giu && v > 1) testo = TestoSemplice(v - 1);
    if (f == Freccia::Su && v < 10) testo = TestoSemplice(v + 1);
    if (testo != stato.Testo(c)) ScriviTesto(stato, c, std::move(testo), condizioni);
}

std::optional<std::pair<int, int>> IntervalloSuggerito(long long R, double n) {
    constexpr double Minimo = std::numeric_limits<std::int16_t>::min();
    constexpr double Massimo = std::numeric_limits<std::int16_t>::max();
    // An R outside the 16-bit range or a non-finite answer gives nothing before any arithmetic is
    // done.
    if (R < Minimo || R > Massimo || !std::isfinite(n)) return std::nullopt;
    const std::optional<std::int16_t> da = InIntero16(static_cast<double>(R) - n + 1);
    if (!da) return std::nullopt;
    int nDa = *da;
    // Examples with R = 100: n = 30 gives 71..100; n = 200 gives -99, below 0, so 100..100; n = -5
    // gives 106, above R, so 100..100.
    if (nDa > R || nDa < 0) nDa = static_cast<int>(R);
    return std::pair<int, int>(nDa, static_cast<int>(R));
}
