#pragma once
// The condition filter of the conditioned development, compiled once per development.
//
// Use from a development:
//
//   FiltroCondizioni filtro(area.Condizioni, area.aPronostico, area.nPronostico, area.aFisse,
//                           area.aRitardi, area.aFrequenze, k);   // may throw, see below
//   for each combination, in any order (lexicographic is fastest):
//       switch (VerificaCondizioni(filtro, indici, nEsaminate, nCondizionate, aCondizionate)) {
//       case EsitoCondizioni::TabellaPiena: stop: "MEMORIA ESAURITA"; ...
//       default: ...
//       }
//
// The hot loop of a development can instead set the prefix once and run the last position,
// one candidate at a time or the whole range at once:
//   filtro.ImpostaPrefisso(indici);                       // I(1)..I(k-1)
//   for (I(k) = ...) { ++nEsaminate; if (filtro.VerificaUltimo(I(k))) store filtro.Colonna(); }
//   nEsaminate += filtro.VerificaUltimi(da, n, [&](int ik) { return store filtro.Colonna(); });
//
// indici[0..k-1] are the forecast indexes I(1)..I(k) of the combination: 1-based, strictly
// increasing, at most nPronostico. The filter keeps its own copy of everything it reads (a
// snapshot taken at construction), so later edits of the settings, the fixed numbers or the
// statistics do not reach a development that is running.
//
// How it is fast: per prefix of the combination (positions 1..k-1) it computes the set of
// last numbers that pass, as a 128-bit mask, from per-position states that are updated only
// from the first position that changed; a candidate then costs a few compares and one bit
// test. Its results equal VerificaCondizioniSemplice on every input.
#include "common/ListaNumeri.h"
#include "common/TabellaColonne.h"
#include "conditions/CondizioniAccettate.h"
#include "conditions/MascheraNumeri.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

class FiltroCondizioni {
  public:
    // m is the column size, 2..10. Throws std::invalid_argument when m is out of range, when
    // nPronostico exceeds 90 or the list, or when a forecast number lies outside 1..90.
    FiltroCondizioni(const CondizioniAccettate &c, const ListaNumeri &aPronostico, int nPronostico,
                     const ListaNumeri &aFisse, const std::array<int, 91> &aRitardi,
                     const std::array<int, 91> &aFrequenze, int m);

    // True when the combination passes the active sheets; afterwards Colonna() holds its
    // numbers. Does not count or store (VerificaCondizioni does).
    // Indexes may be given as std::uint8_t or int.
    template <typename Indice> bool Verifica(const Indice *indici) {
        ImpostaPrefisso(indici);
        return VerificaUltimo(indici[m_ - 1]);
    }

    // The same in two steps, for a loop that runs the last position over a fixed prefix:
    // ImpostaPrefisso takes I(1)..I(m-1) (it redoes only the work from the first index that
    // changed), then VerificaUltimo(I(m)) tests one candidate with that prefix.
    template <typename Indice> void ImpostaPrefisso(const Indice *indici) {
        const int fine = m_ - 1;
        for (int p = 0; p < fine; ++p)
            if (static_cast<int>(indici[p]) != indici_[static_cast<unsigned>(p)]) {
                std::array<std::uint8_t, 16> nuovi{};
                for (int q = 0; q < fine; ++q)
                    nuovi[static_cast<unsigned>(q)] = static_cast<std::uint8_t>(indici[q]);
                Ricalcola(p, nuovi.data());
                return;
            }
    }
    bool VerificaUltimo(int indice) {
        const int v = pronostico_[static_cast<std::uint8_t>(indice)];
        colonna_[static_cast<unsigned>(m_ - 1)] = static_cast<std::uint8_t>(v);
        if (!ammessi_.Contiene(v)) return false;
        if (segni_) {
            const int d = indice - indici_[static_cast<unsigned>(m_ - 2)];
            if (d < distanzaMin_ || d > distanzaMax_) return false;
        }
        return true;
    }

    // The last position over a whole range at once, after ImpostaPrefisso: the candidates
    // with I(m) = da..a (a at most nPronostico) are examined in order, and memorizza(I(m)) is
    // called for each that passes, with Colonna() holding it; when it returns false the run
    // stops there. Returns how many candidates were examined, up to and including that one.
    // Rejected candidates cost nothing here: the passing ones are read off the mask.
    template <typename Memorizza> int VerificaUltimi(int da, int a, Memorizza &&memorizza) {
        if (da > a) return 0;
        const unsigned ultimo = static_cast<unsigned>(m_ - 1);
        if (!crescente_) {
            for (int i = da; i <= a; ++i)
                if (VerificaUltimo(i) && !memorizza(i)) return i - da + 1;
            return a - da + 1;
        }
        int primo = da, fine = a;
        if (segni_) {
            const int prec = indici_[ultimo - 1];
            primo = std::max(primo, prec + distanzaMin_);
            fine = std::min(fine, prec + distanzaMax_);
        }
        if (primo <= fine) {
            // Strictly ascending forecast: indexes primo..fine are the forecast numbers
            // from the one at primo to the one at fine.
            MascheraNumeri quali =
                ammessi_ & inPronostico_ &
                MascheraNumeri::Intervallo(pronostico_[static_cast<unsigned>(primo)],
                                           pronostico_[static_cast<unsigned>(fine)]);
            for (int parola = 0; parola < 2; ++parola)
                for (std::uint64_t w = parola == 0 ? quali.basso : quali.alto; w != 0; w &= w - 1) {
                    const int v = 64 * parola + std::countr_zero(w);
                    colonna_[ultimo] = static_cast<std::uint8_t>(v);
                    const int i = indiceDi_[static_cast<unsigned>(v)];
                    if (!memorizza(i)) return i - da + 1;
                }
        }
        return a - da + 1;
    }

    // The numbers of the last candidate, positions 1..m at [0..m-1].
    const std::uint8_t *Colonna() const { return colonna_.data(); }
    int Posizioni() const { return m_; }

  private:
    // What positions 1..d of the prefix leave for the sheets that walk the column.
    struct Stato {
        MascheraNumeri presenti;
        int somma = 0;
        int pari = 0, dispari = 0, seriePari = 0, serieDispari = 0, maxPari = 0, maxDispari = 0;
        int consecutivi = 0, consecutiviMigliore = 0;
        bool consecutivitaFallita = false;
        int interruzioni = 0, serieInterruzioni = 0, maxInterruzioni = 0;
        int gruppiPari = 0, gruppiDispari = 0;
        bool gruppoPari = false;
        int cambi = 0, serieCambi = 0, maxCambi = 0;
        int posizioniFallite = 0;
        bool distanzaFallita = false;
        std::uint8_t segni = 0; // bit p-1: position p (1..5) odd
        float ritardi = 0, frequenze = 0;
    };
    struct StatoSezione {
        std::int16_t presenti = 0, coppie = 0;
        bool fallita = false;
    };
    struct Sezione {
        int da, a, presenzeMin, presenzeMax, coppieMin, coppieMax;
        MascheraNumeri intervallo;
    };

    void Ricalcola(int primaCambiata, const std::uint8_t *indici);
    void Avanza(int d);
    void CalcolaAmmessi();
    MascheraNumeri RitFrqAmmessi(const Stato &s) const;

    int m_ = 0;
    int n_ = 0;
    std::array<std::uint8_t, 256> pronostico_{}; // [i] = aPronostico(i), 0 past n
    bool crescente_ = false;                     // forecast strictly ascending
    MascheraNumeri inPronostico_;
    std::array<std::uint8_t, 128> indiceDi_{}; // forecast index of a number (ascending only)
    std::array<std::uint8_t, 16> indici_{};    // prefix the states were computed for
    std::array<std::uint8_t, 16> colonna_{};
    MascheraNumeri ammessi_; // last numbers that pass for this prefix

    // Tolerance: strict when "RECUPERO" is off or admits no error.
    bool tollerante_ = false;
    int erroriAmmessi_ = 0;

    bool fissi_ = false, posizione_ = false, distanza_ = false, segni_ = false,
         consecutivita_ = false, interruzioni_ = false, gruppi_ = false, filtro_ = false,
         punti_ = false, sezioni_ = false, somma_ = false, pariDispari_ = false,
         interruzioniPD_ = false, sequele_ = false, ritFrq_ = false;

    MascheraNumeri fisse_;
    std::array<std::uint8_t, 128> molteplicitaFisse_{};
    std::array<MascheraNumeri, 11> consentiti_{};
    std::array<bool, 11> regola_{};
    int distanzaMin_ = 0, distanzaMax_ = 0;
    int consecutiviMin_ = 0, consecutiviMax_ = 0;
    bool perGruppo_ = false;
    std::array<bool, 12> interruzioniAmmesse_{};
    int interruzioniMax_ = 0;
    std::array<bool, 12> gruppiPari_{}, gruppiDispari_{};
    std::vector<MascheraNumeri> colonneFiltro_;
    std::vector<std::array<bool, 12>> puntiFiltro_;
    std::vector<MascheraNumeri> righePunti_;
    int puntiMax_ = 0;
    std::vector<Sezione> sezioniTab_;
    int sommaMin_ = 0, sommaMax_ = 0;
    std::array<int, 7> pariDispariTab_{};
    std::array<bool, 12> cambiAmmessi_{};
    int cambiMax_ = 0;
    std::array<int, 32> sequeleFallite_{}; // failing sequences per pattern of the first 5 signs

    // "Rit/Frq": per number values, and the numbers sorted by value with prefix masks so
    // that "value within [a, b]" is two searches; exact only for moderate values.
    bool ritFrqPerRango_ = false;
    std::array<int, 128> ritardi_{}, frequenze_{};
    float ritardoMin_ = 0, ritardoMax_ = 0, frequenzaMin_ = 0, frequenzaMax_ = 0;
    struct Ranghi {
        std::vector<int> valori;
        std::vector<MascheraNumeri> primi; // primi[k]: the first k numbers in value order
        MascheraNumeri TraValori(long long da, long long a) const;
    };
    Ranghi ranghiRitardi_, ranghiFrequenze_;
    long long mediaRitMin_ = 0, mediaRitMax_ = 0, mediaFrqMin_ = 0, mediaFrqMax_ = 0;

    std::vector<Stato> stati_;               // [d]: after positions 1..d, d = 0..m-1
    std::vector<StatoSezione> statiSezioni_; // [d * L + section]
};

enum class EsitoCondizioni {
    Scartata,    // failed the sheets
    Memorizzata, // appended to the developed columns
    TabellaPiena // passed, but the table has no room: the development must stop
};

// One step of the development: counts the candidate in nEsaminate and, when it passes,
// appends it to aCondizionate and raises nCondizionate. On TabellaPiena nothing is stored
// and nCondizionate keeps the number of stored columns.
template <typename Indice>
EsitoCondizioni VerificaCondizioni(FiltroCondizioni &filtro, const Indice *indici,
                                   std::int64_t &nEsaminate, std::int64_t &nCondizionate,
                                   TabellaColonne &aCondizionate) {
    ++nEsaminate;
    if (!filtro.Verifica(indici)) return EsitoCondizioni::Scartata;
    if (!aCondizionate.Aggiungi(filtro.Colonna())) return EsitoCondizioni::TabellaPiena;
    ++nCondizionate;
    return EsitoCondizioni::Memorizzata;
}
