#include "AccettazioneCondizioni.h"

#include "RitardiFrequenze.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The sheet a box belongs to, for the descriptions of unusable values.
std::string_view SchedaDi(Casella c) {
    switch (c) {
    case Casella::Somma0:
    case Casella::Somma1:
        return TitoliSchede[5];
    case Casella::DistanzaMin:
    case Casella::DistanzaMax:
        return TitoliSchede[7];
    case Casella::Ncolonne:
        return TitoliSchede[12];
    case Casella::RitardoMin:
    case Casella::RitardoMax:
    case Casella::UltimeEstrazioni:
    case Casella::FrequenzaMin:
    case Casella::FrequenzaMax:
        return TitoliSchede[13];
    default:
        return TitoliSchede[6];
    }
}

[[noreturn]] void ValoreInutilizzabile(const StatoSchede &stato, Casella c) {
    throw ErroreAccettazione("Il valore \"" + stato.Testo(c) + "\" della scheda \"" +
                             std::string(SchedaDi(c)) + "\" non è utilizzabile.");
}

std::int16_t Intero16(const StatoSchede &stato, Casella c, double valore) {
    const std::optional<std::int16_t> v = InIntero16(valore);
    if (!v) ValoreInutilizzabile(stato, c);
    return *v;
}

// A box's value (the number at the start of its text) as a 16-bit integer.
std::int16_t Valore16(const StatoSchede &stato, Casella c, double aggiunta = 0) {
    return Intero16(stato, c, ValoreTesto(stato.Testo(c)) + aggiunta);
}

// A whole text read as an Italian number and converted to a 16-bit integer.
std::int16_t Converti16(const StatoSchede &stato, Casella c) {
    double v = 0;
    if (!LeggiNumeroItaliano(stato.Testo(c), v)) ValoreInutilizzabile(stato, c);
    return Intero16(stato, c, v);
}

float ConvertiSingolo(const StatoSchede &stato, Casella c) {
    float v = 0;
    if (!LeggiSingolo(stato.Testo(c), v)) ValoreInutilizzabile(stato, c);
    return v;
}

// The maximum box takes the minimum's text when its value is below it.
void Ordina(StatoSchede &stato, Casella minimo, Casella massimo) {
    if (ValoreTesto(stato.Testo(massimo)) < ValoreTesto(stato.Testo(minimo)))
        stato.Testo(massimo) = stato.Testo(minimo);
}

// The simple sheets, in the order the acceptance writes them.
void ScriviSchedeSemplici(const StatoSchede &s, CondizioniAccettate &c) {
    c.aConsecutivita[1] = static_cast<std::int16_t>(s.combo1);
    c.aConsecutivita[2] = static_cast<std::int16_t>(s.combo2);
    c.aConsecutivita[3] = static_cast<std::int16_t>(s.combo3);

    for (std::size_t i = 0; i < 6; ++i)
        c.aInterruzioni[i + 1] = s.check1[i] ? 1 : 0;
    c.aInterruzioni[0] = static_cast<std::int16_t>(s.combo5 + 1); // items start at "1"

    c.aSomma[1] = Valore16(s, Casella::Somma0);
    c.aSomma[2] = Valore16(s, Casella::Somma1);

    const std::array<Casella, 6> pariDispari = {Casella::PariMin,    Casella::PariMax,
                                                Casella::PariCons,   Casella::DispariMin,
                                                Casella::DispariMax, Casella::DispariCons};
    for (std::size_t i = 0; i < 6; ++i)
        c.aPariDispari[i + 1] = Valore16(s, pariDispari[i]);

    // Distances plus one, so that the filter compares them with a difference directly.
    c.aDistanza[1] = Valore16(s, Casella::DistanzaMin, 1);
    c.aDistanza[2] = Valore16(s, Casella::DistanzaMax, 1);
    c.aDistanza[3] = static_cast<std::int16_t>(s.combo6);

    for (std::size_t i = 0; i < 6; ++i)
        c.aInterruzioniPD[i + 1] = s.chkInterruzioniPD[i] ? 1 : 0;
    c.aInterruzioniPD[0] = static_cast<std::int16_t>(s.combo7 + 1);

    // Only the position shown: the others were stored when the user left them.
    SalvaPosizione(s, c);

    for (int g = 0; g < 4; ++g)
        c.aGruppi(1, g + 1) = s.chkGruppiPari[static_cast<std::size_t>(g)];
    for (int g = 0; g < 7; ++g)
        c.aGruppi(2, g + 1) = s.chkGruppiDispari[static_cast<std::size_t>(g)];
}

// Rows 1..N (one wheel) or 1..10N (the ten wheels Bari..Venezia, N rows each) of the draws
// at positions R - N .. R - 1: the latest draw is not among them. With N = R the window
// starts at the first draw, so all R draws are rows.
void ScriviPuntiColonne(StatoSchede &stato, int ruota, FonteEstrazioni &archivio,
                        CondizioniAccettate &c) {
    const std::int64_t R = archivio.NumeroEstrazioni();
    if (R <= 0) throw ErroreAccettazione("L'archivio non contiene estrazioni.");
    double valore = ValoreTesto(stato.Testo(Casella::Ncolonne));
    if (valore > static_cast<double>(R)) {
        stato.Testo(Casella::Ncolonne) = std::to_string(R);
        valore = static_cast<double>(R);
    }
    const double arrotondato = std::nearbyint(valore);
    if (!(arrotondato >= 0)) ValoreInutilizzabile(stato, Casella::Ncolonne);
    const auto N = static_cast<std::int64_t>(arrotondato);

    const std::vector<Estrazione> estrazioni = archivio.UltimeEstrazioni(std::min(N + 1, R));
    if (static_cast<std::int64_t>(estrazioni.size()) < N)
        throw ErroreAccettazione("L'archivio delle estrazioni è cambiato durante la lettura.");

    const bool tutte = ruota == TutteLeRuote;
    const int primaRuota = tutte ? 1 : ruota;
    const int ultimaRuota = tutte ? 10 : ruota;
    const auto righe = N * (ultimaRuota - primaRuota + 1);
    c.aPuntiColonne.Dimensiona(static_cast<int>(righe));
    int riga = 0;
    for (int w = primaRuota; w <= ultimaRuota; ++w)
        for (std::int64_t i = 0; i < N; ++i) {
            const Estrazione &e = estrazioni[static_cast<std::size_t>(i)];
            ++riga;
            for (int p = 1; p <= 5; ++p) {
                const int x = e.Numero(w, p);
                if (x < 1 || x > 90)
                    throw ErroreAccettazione("L'estrazione numero " + std::to_string(e.id) +
                                             " non ha cinque numeri validi sulla ruota di " +
                                             std::string(NomiRuote[static_cast<std::size_t>(w)]) +
                                             ".");
                c.aPuntiColonne(x, riga) = true;
            }
        }
    c.nPuntiColonneMax = static_cast<std::int16_t>(stato.combo10); // items "0".."6"
}

// Frequencies over the latest N + 1 draws and delays over the latest 501, from one read.
// False when the archive cannot give them.
bool CalcolaStatistiche(int ruota, int N, FonteEstrazioni &archivio, std::array<int, 91> &aRitardi,
                        std::array<int, 91> &aFrequenze) {
    std::vector<Estrazione> estrazioni;
    if (ruota >= 1 && ruota <= TutteLeRuote) {
        try {
            estrazioni = archivio.UltimeEstrazioni(
                std::max<std::int64_t>(std::int64_t(N) + 1, FinestraRitardi + 1));
        } catch (...) {
            return false;
        }
    }
    return CalcolaFrequenze(estrazioni, ruota, N, aFrequenze) &&
           CalcolaRitardi(estrazioni, ruota, FinestraRitardi, aRitardi);
}
} // namespace

EsitoAccettazione AccettaCondizioni(StatoSchede &stato, int ruota, FonteEstrazioni &archivio,
                                    CondizioniAccettate &condizioni, std::array<int, 91> &aRitardi,
                                    std::array<int, 91> &aFrequenze) {
    // Everything is built on copies and written back at the end, so that a failure leaves
    // the window and the record as they were.
    StatoSchede s = stato;
    CondizioniAccettate c = condizioni;

    Ordina(s, Casella::PariMin, Casella::PariMax);
    if (ValoreTesto(s.Testo(Casella::PariMax)) < ValoreTesto(s.Testo(Casella::PariCons)))
        s.Testo(Casella::PariCons) = s.Testo(Casella::PariMax);
    Ordina(s, Casella::DispariMin, Casella::DispariMax);
    if (ValoreTesto(s.Testo(Casella::DispariMax)) < ValoreTesto(s.Testo(Casella::DispariCons)))
        s.Testo(Casella::DispariCons) = s.Testo(Casella::DispariMax);
    Ordina(s, Casella::DistanzaMin, Casella::DistanzaMax);

    ScriviSchedeSemplici(s, c);

    if (s.chkAttivo[12]) {
        if (ruota < 1 || ruota > TutteLeRuote) {
            stato = std::move(s);
            condizioni = std::move(c);
            return EsitoAccettazione::SenzaRuota;
        }
        ScriviPuntiColonne(s, ruota, archivio, c);
    } else {
        c.aPuntiColonne.Dimensiona(0);
    }

    std::array<int, 91> ritardi = aRitardi, frequenze = aFrequenze;
    if (s.chkAttivo[14]) {
        c.aRitFrq.Azzera();
        const int N = Converti16(s, Casella::UltimeEstrazioni);
        ritardi = {};
        frequenze = {};
        if (!CalcolaStatistiche(ruota, N, archivio, ritardi, frequenze))
            return EsitoAccettazione::ErroreStatistiche;
        c.aRitFrq(1, 1) = ConvertiSingolo(s, Casella::RitardoMin);
        c.aRitFrq(1, 2) = ConvertiSingolo(s, Casella::RitardoMax);
        c.aRitFrq(2, 1) = ConvertiSingolo(s, Casella::FrequenzaMin);
        c.aRitFrq(2, 2) = ConvertiSingolo(s, Casella::FrequenzaMax);
    }

    c.nErroriAmmessi = static_cast<std::int16_t>(s.combo9); // items "0".."6"
    for (std::size_t j = 0; j < NumeroSchede; ++j)
        c.aSchedeAttive[j + 1] = s.chkAttivo[j];

    stato = std::move(s);
    condizioni = std::move(c);
    aRitardi = ritardi;
    aFrequenze = frequenze;
    return EsitoAccettazione::Accettata;
}
