/*
 * Works out which last numbers complete a column prefix of m - 1 forecast positions so that the
 * active condition sheets accept the column, and keeps them as a 128-bit mask in ammessi_. The
 * constructor turns the accepted condition tables into compact data for each sheet. It also
 * precomputes sequence failures for each parity pattern and the value ranks used for delays and
 * frequencies. Ricalcola rebuilds the state of each position from the first one that changed,
 * using Avanza, and then CalcolaAmmessi turns the state after m - 1 numbers into the mask.
 * Contatore counts each candidate's failures, and these are weighed together with the missing
 * fixed numbers under the strict rule or the tolerant rule.
 */
#include "FiltroCondizioni.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

// The outcome of a candidate depends only on which failures it has, not on the order in
// which the sheets find them: "Distanza" rejects whatever the tolerance; otherwise, strict,
// any failure rejects; with a tolerance E, the x missing fixed numbers and the y other
// failures store the column when y = 0 or x + y <= E. So each sheet can be evaluated
// separately, for all possible last numbers at once.

namespace {

// Sets bits 0, 2, …, 126. Dispari is the complement, so 0 counts as even and the odd mask covers
// 1..127.
constexpr MascheraNumeri MascheraPari() {
    MascheraNumeri m;
    for (int n = 0; n < 128; n += 2)
        m.Aggiungi(n);
    return m;
}
constexpr MascheraNumeri Pari = MascheraPari();
constexpr MascheraNumeri Dispari = ~MascheraPari();

bool EPari(int n) {
    return n % 2 == 0;
}

// Visits set bits from lowest to highest. w &= w - 1 clears the lowest set bit, countr_zero gives
// its index, and bits of alto are offset by 64.
template <typename Fai> void PerOgni(MascheraNumeri m, Fai &&fai) {
    for (std::uint64_t w = m.basso; w != 0; w &= w - 1)
        fai(std::countr_zero(w));
    for (std::uint64_t w = m.alto; w != 0; w &= w - 1)
        fai(64 + std::countr_zero(w));
}

// Failure counts over the last numbers, bit-sliced: plane b holds bit b of each count.
// Strict filters only need the union of the failure sets.
class Contatore {
  public:
    explicit Contatore(bool tollerante) : tollerante_(tollerante) {}

    void Aggiungi(MascheraNumeri fallisce) {
        if (fallisce.Vuota()) return;
        if (!tollerante_) {
            unione_ |= fallisce;
            return;
        }
        // Adds 1 to the count of every number in fallisce as a ripple-carry addition across the
        // planes: plane b becomes p XOR carry, and the carry moves on as p AND carry. Example: a
        // count of 1 (only plane 0 set) plus 1 clears plane 0 and carries into plane 1, giving 2.
        MascheraNumeri riporto = fallisce;
        for (int b = 0; !riporto.Vuota(); ++b) {
            // When the carry goes past the top plane, a new plane is opened holding the carry.
            // Higher bits are implicitly zero.
            if (b == piani_) {
                piano_[static_cast<unsigned>(piani_++)] = riporto;
                break;
            }
            const MascheraNumeri p = piano_[static_cast<unsigned>(b)];
            piano_[static_cast<unsigned>(b)] = p ^ riporto;
            riporto = p & riporto;
        }
    }
    // In strict mode only presence matters, so a fallisce added any positive number of times
    // enters the union once. With volte <= 0 neither mode adds anything.
    void Aggiungi(MascheraNumeri fallisce, int volte) {
        if (!tollerante_) {
            if (volte > 0) unione_ |= fallisce;
            return;
        }
        for (int i = 0; i < volte; ++i)
            Aggiungi(fallisce);
    }
    // Failures shared by every last number are kept as one plain count instead of being added to
    // every bit of the planes.
    void AggiungiFisse(int volte) { costante_ += volte; }

    int Costante() const { return costante_; }
    MascheraNumeri Unione() const { return unione_; }
    // Numbers whose count (without the constant) is at most t.
    MascheraNumeri AlPiu(int t) const {
        // A negative t admits nothing.
        if (t < 0) return {};
        // Every count is below 2^piani_, so a t at or above that admits every number. The piani_ <
        // 31 test keeps the shift in range.
        if (piani_ < 31 && t >= (1 << piani_)) return MascheraNumeri::Tutti();
        MascheraNumeri maggiore, uguale = MascheraNumeri::Tutti();
        // Compares each count with t from the top plane down. uguale holds the numbers whose
        // higher bits match t so far, and maggiore holds those already known to be greater.
        // Example: t = 2 (binary 10) and a count of 3. Plane 1 matches t's 1, then plane 0 is set
        // where t has 0, so the number becomes greater and is excluded.
        for (int b = piani_ - 1; b >= 0; --b) {
            const MascheraNumeri p = piano_[static_cast<unsigned>(b)];
            if (((t >> b) & 1) == 0) {
                maggiore |= uguale & p;
                uguale &= ~p;
            } else {
                uguale &= p;
            }
        }
        return ~maggiore;
    }
    // Rebuilds one number's count bit by bit from the planes.
    int Conteggio(int n) const {
        int c = 0;
        for (int b = 0; b < piani_; ++b)
            if (MascheraNumeri(piano_[static_cast<unsigned>(b)]).Contiene(n)) c |= 1 << b;
        return c;
    }

  private:
    bool tollerante_;
    MascheraNumeri unione_;
    int costante_ = 0;
    // Planes 0..piani_-1 are set; the rest stay uninitialised, as this is made per prefix.
    struct Piano {
        std::uint64_t basso, alto;
        operator MascheraNumeri() const { return {basso, alto}; }
        Piano &operator=(MascheraNumeri m) {
            basso = m.basso;
            alto = m.alto;
            return *this;
        }
    };
    std::array<Piano, 16> piano_;
    int piani_ = 0;
};

// Occurrences of a sequence of signs (1 even, 2 odd, 0 none) in the signs of positions 1..5
// (0 where the column is shorter), by the sheet's walk over the starts.
int OccorrenzeSequenza(const std::array<int, 8> &segno, int a1, int a2, int a3, int passo) {
    // A place matches only when it has a sign, so the zeros past a short column never match
    // anything.
    const auto Uguale = [&](int q, int a) {
        return segno[static_cast<unsigned>(q)] != 0 && segno[static_cast<unsigned>(q)] == a;
    };
    const bool tre = a3 != 0;
    int occorrenze = 0;
    // Starts run from 1 and never pass 3, which the loop condition enforces. Step 1 and step 3
    // move by that amount, and step 2 moves by two. Step 0 ("N") moves by two, but steps back one
    // after a match, so it moves on by one there. Example: sequence PD with step 1 over P,D,P,D,P
    // matches at starts 1 and 3, and q = 4 ends the loop, giving 2.
    for (int q = 1; q <= 3;) {
        if (Uguale(q, a1) && Uguale(q + 1, a2) && (!tre || Uguale(q + 2, a3))) {
            ++occorrenze;
            if (passo == 0) --q;
        }
        if (passo == 1 && (tre ? q < 4 : q < 5))
            q += 1;
        else if ((passo == 0 || passo == 2) && (tre ? q < 3 : q < 5))
            q += 2;
        else if (passo == 3 && q < 4)
            q += 3;
        else
            break;
    }
    return occorrenze;
}

// Whole-number bounds of a floored mean m compared with a Single bound: b <= m and m <= b.
constexpr long long Limite = 1LL << 40;
// Gives the least integer mean that meets b <= mean, so b = 2.3 gives 3. MassimoIntero takes the
// floor, so 7.9 gives 7. Infinities are clamped to ±2^40, which keeps m times a bound within long
// long.
long long MinimoIntero(float b) {
    if (std::isnan(b)) return Limite; // no mean is >= NaN
    const double c = std::ceil(static_cast<double>(b));
    return static_cast<long long>(
        std::clamp(c, -static_cast<double>(Limite), static_cast<double>(Limite)));
}
long long MassimoIntero(float b) {
    if (std::isnan(b)) return -Limite;
    const double f = std::floor(static_cast<double>(b));
    return static_cast<long long>(
        std::clamp(f, -static_cast<double>(Limite), static_cast<double>(Limite)));
}

} // namespace

// valori is sorted ascending, and primi[k] is the mask of the first k numbers in that order. So
// primi[fine] minus primi[inizio] is every number whose value lies in [da, a]. Example: values
// 0,0,3,5 with da = 1 and a = 4 give inizio = 2 and fine = 3, which selects the third number only.
MascheraNumeri FiltroCondizioni::Ranghi::TraValori(long long da, long long a) const {
    if (da > a) return {};
    const auto inizio = std::lower_bound(valori.begin(), valori.end(), da) - valori.begin();
    const auto fine = std::upper_bound(valori.begin(), valori.end(), a) - valori.begin();
    return primi[static_cast<std::size_t>(fine)] & ~primi[static_cast<std::size_t>(inizio)];
}

FiltroCondizioni::FiltroCondizioni(const CondizioniAccettate &c, const ListaNumeri &aPronostico,
                                   int nPronostico, const ListaNumeri &aFisse,
                                   const std::array<int, 91> &aRitardi,
                                   const std::array<int, 91> &aFrequenze, int m)
    : m_(m), n_(nPronostico) {
    // Throws std::invalid_argument when m is outside 2..10 or when a forecast count or number is
    // out of range.
    if (m < 2 || m > 10) throw std::invalid_argument("column size out of range");
    if (nPronostico < 0 || nPronostico > 90 || nPronostico > aPronostico.LimiteSuperiore())
        throw std::invalid_argument("forecast count out of range");
    // pronostico_ maps index to number and indiceDi_ maps number back to index. For a repeated
    // number the later index wins.
    for (int i = 1; i <= nPronostico; ++i) {
        const int n = aPronostico[i];
        if (n < 1 || n > 90) throw std::invalid_argument("forecast number out of range");
        pronostico_[static_cast<unsigned>(i)] = static_cast<std::uint8_t>(n);
        inPronostico_.Aggiungi(n);
        indiceDi_[static_cast<unsigned>(n)] = static_cast<std::uint8_t>(i);
    }
    // crescente_ is true only for a strictly ascending forecast; a repeated number also clears it.
    crescente_ = true;
    for (int i = 2; i <= nPronostico; ++i)
        if (pronostico_[static_cast<unsigned>(i)] <= pronostico_[static_cast<unsigned>(i - 1)])
            crescente_ = false;

    const auto F = [&](int k) { return c.aSchedeAttive[static_cast<unsigned>(k)]; };
    tollerante_ = F(SchedaRecupero) && c.nErroriAmmessi != 0;
    erroriAmmessi_ = c.nErroriAmmessi;

    // Entries outside 1..90 are skipped. A number listed twice gets a multiplicity of 2, so
    // missing it adds 2 to x. A sheet with no valid number is treated as off.
    if ((fissi_ = F(SchedaNumeriFissi))) {
        for (int j = 1; j <= aFisse.LimiteSuperiore(); ++j) {
            const int n = aFisse[j];
            if (n < 1 || n > 90) continue; // padding, never a fixed number
            fisse_.Aggiungi(n);
            ++molteplicitaFisse_[static_cast<unsigned>(n)];
        }
        fissi_ = !fisse_.Vuota();
    }
    // regola_[p] marks positions whose element 91 equals 1. consentiti_[p] collects every number
    // whose element is non-zero. Positions past m are not read.
    if ((posizione_ = F(SchedaPosizioneNumeri))) {
        for (int p = 1; p <= m; ++p) {
            regola_[static_cast<unsigned>(p)] = c.aPosizioneNumeri(p, 91) == 1;
            for (int n = 0; n <= 90; ++n)
                if (c.aPosizioneNumeri(p, n) != 0)
                    consentiti_[static_cast<unsigned>(p)].Aggiungi(n);
        }
    }
    if ((distanza_ = F(SchedaDistanza))) {
        distanzaMin_ = c.aDistanza[1];
        distanzaMax_ = c.aDistanza[2];
        segni_ = c.aDistanza[3] != 0;
    }
    if ((consecutivita_ = F(SchedaConsecutivita))) {
        consecutiviMin_ = c.aConsecutivita[1];
        consecutiviMax_ = c.aConsecutivita[2];
        perGruppo_ = c.aConsecutivita[3] == 0;
    }
    if ((interruzioni_ = F(SchedaInterruzioni))) {
        for (int i = 0; i < 12; ++i)
            interruzioniAmmesse_[static_cast<unsigned>(i)] =
                c.aInterruzioni[static_cast<unsigned>(i)] != 0;
        interruzioniMax_ = c.aInterruzioni[0];
    }
    if ((gruppi_ = F(SchedaGruppi))) {
        for (int g = 0; g < 12; ++g) {
            gruppiPari_[static_cast<unsigned>(g)] = c.aGruppi(1, g);
            gruppiDispari_[static_cast<unsigned>(g)] = c.aGruppi(2, g);
        }
    }
    if ((filtro_ = F(SchedaColonneFiltro))) {
        for (int r = 1; r <= c.aColonneFiltro.LimiteSuperiore(); ++r) {
            MascheraNumeri colonna;
            for (int n = 0; n <= 90; ++n)
                if (c.aColonneFiltro(n, r)) colonna.Aggiungi(n);
            colonneFiltro_.push_back(colonna);
            // An entry the points table lacks holds only false.
            std::array<bool, 12> punti{};
            if (r <= c.aPuntiFiltro.LimiteSuperiore())
                for (int h = 0; h < 12; ++h)
                    punti[static_cast<unsigned>(h)] = c.aPuntiFiltro(h, r);
            puntiFiltro_.push_back(punti);
        }
        // Like the other list sheets, an active sheet without entries counts as off.
        filtro_ = !colonneFiltro_.empty();
    }
    if ((punti_ = F(SchedaPuntiColonne))) {
        // Only forecast numbers can be in a column: rows are cut to the forecast, and rows
        // that cannot exceed the maximum (or repeat another) are dropped.
        puntiMax_ = c.nPuntiColonneMax;
        for (int r = 1; r <= c.aPuntiColonne.LimiteSuperiore(); ++r) {
            MascheraNumeri riga;
            for (int n = 0; n <= 90; ++n)
                if (c.aPuntiColonne(n, r)) riga.Aggiungi(n);
            riga &= inPronostico_;
            // Example: with a maximum of 3 and m = 5, a row with 3 forecast numbers can share at
            // most 3, so it is dropped.
            if (std::min(riga.Conta(), m) <= puntiMax_) continue;
            if (std::find(righePunti_.begin(), righePunti_.end(), riga) == righePunti_.end())
                righePunti_.push_back(riga);
        }
        punti_ = !righePunti_.empty();
    }
    if ((sezioni_ = F(SchedaSezioni))) {
        for (int s = 1; s <= c.aSezioni.LimiteSuperiore(); ++s) {
            Sezione z{c.aSezioni(1, s),
                      c.aSezioni(2, s),
                      c.aSezioni(3, s),
                      c.aSezioni(4, s),
                      c.aSezioni(5, s),
                      c.aSezioni(6, s),
                      {}};
            // The mask is clipped to 0..127, the mask's range. da and a keep their raw values for
            // the comparisons in Avanza.
            z.intervallo = MascheraNumeri::Intervallo(std::max(z.da, 0), std::min(z.a, 127));
            sezioniTab_.push_back(z);
        }
        sezioni_ = !sezioniTab_.empty();
    }
    if ((somma_ = F(SchedaSomma))) {
        sommaMin_ = c.aSomma[1];
        sommaMax_ = c.aSomma[2];
    }
    if ((pariDispari_ = F(SchedaPariDispari)))
        for (int i = 1; i <= 6; ++i)
            pariDispariTab_[static_cast<unsigned>(i)] = c.aPariDispari[static_cast<unsigned>(i)];
    if ((interruzioniPD_ = F(SchedaInterruzioniPD))) {
        for (int i = 0; i < 12; ++i)
            cambiAmmessi_[static_cast<unsigned>(i)] =
                c.aInterruzioniPD[static_cast<unsigned>(i)] != 0;
        cambiMax_ = c.aInterruzioniPD[0];
    }
    if ((sequele_ = F(SchedaSequelePD))) {
        // For each of the 2^min(m,5) parity patterns of the first five places (bit p - 1 set for
        // odd), counts in advance how many sequences get an unacceptable number of occurrences.
        // CalcolaAmmessi then only looks the count up. With m = 5 there are 32 patterns.
        const int posti = std::min(m, 5);
        for (int schema = 0; schema < (1 << posti); ++schema) {
            std::array<int, 8> segno{};
            for (int p = 1; p <= posti; ++p)
                segno[static_cast<unsigned>(p)] = (schema >> (p - 1)) & 1 ? 2 : 1;
            int fallite = 0;
            for (int s = 1; s <= c.aSequelePD.LimiteSuperiore(); ++s) {
                const int occorrenze =
                    OccorrenzeSequenza(segno, c.aSequelePD(1, s), c.aSequelePD(2, s),
                                       c.aSequelePD(3, s), c.aSequelePD(4, s));
                // A sequence without a presence entry fails for every pattern.
                const bool ammessa = s <= c.aPresenzeSequelePD.LimiteSuperiore() &&
                                     c.aPresenzeSequelePD(occorrenze + 1, s);
                if (!ammessa) ++fallite;
            }
            sequeleFallite_[static_cast<unsigned>(schema)] = fallite;
        }
        sequele_ = c.aSequelePD.LimiteSuperiore() > 0;
    }
    if ((ritFrq_ = F(SchedaRitFrq))) {
        ritardoMin_ = c.aRitFrq(1, 1);
        ritardoMax_ = c.aRitFrq(1, 2);
        frequenzaMin_ = c.aRitFrq(2, 1);
        frequenzaMax_ = c.aRitFrq(2, 2);
        ritFrqPerRango_ = true;
        for (int n = 0; n <= 90; ++n) {
            ritardi_[static_cast<unsigned>(n)] = aRitardi[static_cast<unsigned>(n)];
            frequenze_[static_cast<unsigned>(n)] = aFrequenze[static_cast<unsigned>(n)];
            // Up to 2^16 per number, float sums and means of ten numbers are exact, so the
            // floored mean equals integer division and bounds become value ranges.
            if (std::abs(ritardi_[static_cast<unsigned>(n)]) > 65536 ||
                std::abs(frequenze_[static_cast<unsigned>(n)]) > 65536)
                ritFrqPerRango_ = false;
        }
        // Ties stay in number order. primi starts with the empty mask, so primi[k] holds the k
        // numbers of lowest value; number 0 is ranked too.
        const auto Ordina = [](const std::array<int, 128> &valori, Ranghi &r) {
            std::vector<int> numeri(91);
            std::iota(numeri.begin(), numeri.end(), 0);
            std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
                return valori[static_cast<unsigned>(a)] < valori[static_cast<unsigned>(b)];
            });
            r.primi.assign(1, MascheraNumeri{});
            for (int n : numeri) {
                r.valori.push_back(valori[static_cast<unsigned>(n)]);
                r.primi.push_back(r.primi.back() | MascheraNumeri::Numero(n));
            }
        };
        Ordina(ritardi_, ranghiRitardi_);
        Ordina(frequenze_, ranghiFrequenze_);
        mediaRitMin_ = MinimoIntero(ritardoMin_);
        mediaRitMax_ = MassimoIntero(ritardoMax_);
        mediaFrqMin_ = MinimoIntero(frequenzaMin_);
        mediaFrqMax_ = MassimoIntero(frequenzaMax_);
    }

    const std::size_t L = sezioniTab_.size();
    // Throws when sections and sequences together exceed 60000. stati_ holds one state per
    // position 0..m-1, and statiSezioni_ holds m blocks of L section states.
    if (L + static_cast<std::size_t>(c.aSequelePD.LimiteSuperiore()) > 60000)
        throw std::invalid_argument("too many sections or sequences");
    stati_.assign(static_cast<std::size_t>(m_), Stato{});
    statiSezioni_.assign(static_cast<std::size_t>(m_) * L, StatoSezione{});
    // Start from the all-zero prefix, so that any first call finds what changed.
    Ricalcola(0, indici_.data());
}

void FiltroCondizioni::Ricalcola(int primaCambiata, const std::uint8_t *indici) {
    // indici holds forecast indices, not numbers. Positions before primaCambiata keep their
    // states, so a prefix that changed only at its tail is recomputed only from there. The prefix
    // has m - 1 positions, so the loop stops at m - 2.
    for (int p = primaCambiata; p < m_ - 1; ++p) {
        indici_[static_cast<unsigned>(p)] = indici[p];
        colonna_[static_cast<unsigned>(p)] = pronostico_[indici[p]];
        Avanza(p + 1);
    }
    CalcolaAmmessi();
}

// State after positions 1..d from the state after 1..d-1 and the number at position d.
void FiltroCondizioni::Avanza(int d) {
    const unsigned ud = static_cast<unsigned>(d);
    // Worked on in place: building a copy field by field stalls on store forwarding.
    Stato &s = stati_[ud];
    // Copies the previous position's state and adds the number c at position d. stati_[0] stays
    // the empty state.
    s = stati_[ud - 1];
    const int c = colonna_[ud - 1];
    s.presenti.Aggiungi(c);
    s.somma += c;
    const bool pari = EPari(c);
    // segni has one bit per place 1..5, set for an odd number. This is the pattern index that
    // sequeleFallite_ uses.
    if (!pari && d <= 5) s.segni = static_cast<std::uint8_t>(s.segni | (1u << (d - 1)));
    if (pariDispari_) {
        if (pari) {
            ++s.pari;
            ++s.seriePari;
            s.serieDispari = 0;
            s.maxPari = std::max(s.maxPari, s.seriePari);
        } else {
            ++s.dispari;
            ++s.serieDispari;
            s.seriePari = 0;
            s.maxDispari = std::max(s.maxDispari, s.serieDispari);
        }
    }
    // Each position that breaks its rule adds one failure, so several positions can add up.
    if (posizione_ && regola_[ud] && !consentiti_[ud].Contiene(c)) ++s.posizioniFallite;
    if (ritFrq_) {
        s.ritardi += static_cast<float>(ritardi_[static_cast<unsigned>(c)]);
        s.frequenze += static_cast<float>(frequenze_[static_cast<unsigned>(c)]);
    }
    const std::size_t L = sezioniTab_.size();
    // Block 1 is reset here because each step counts the previous number, and the first number has
    // none before it.
    if (d < 2) {
        // No pair yet: the sections start from their empty state.
        for (std::size_t z = 0; z < L; ++z)
            statiSezioni_[L + z] = StatoSezione{};
        return;
    }
    const int prec = colonna_[ud - 2];
    const bool consecutivi = c == prec + 1;
    // Once failed, the state no longer changes. Only a break checks the run just closed; the run
    // still open is checked in CalcolaAmmessi. Example: 4,5,6,9 with a maximum of 1 has 2
    // consecutive pairs at 6, and the break at 9 finds 2 > 1. In "Totale" mode a break does not
    // reset the count.
    if (consecutivita_ && !s.consecutivitaFallita) {
        if (consecutivi) {
            ++s.consecutivi;
            s.consecutiviMigliore = std::max(s.consecutiviMigliore, s.consecutivi);
        } else if (s.consecutivi > consecutiviMax_) {
            s.consecutivitaFallita = true;
        } else if (perGruppo_) {
            s.consecutivi = 0;
        }
    }
    if (interruzioni_) {
        if (consecutivi) {
            s.serieInterruzioni = 0;
        } else {
            ++s.interruzioni;
            ++s.serieInterruzioni;
            s.maxInterruzioni = std::max(s.maxInterruzioni, s.serieInterruzioni);
        }
    }
    // gruppoPari toggles on each same-parity pair, so it is true while the open group has even
    // length. A change of parity closes that group and starts a group of one. Example: 2,4,7 gives
    // gruppoPari true at 4, then at 7 gruppiPari becomes 1.
    if (gruppi_ || interruzioniPD_) {
        if (pari == EPari(prec)) {
            s.gruppoPari = !s.gruppoPari;
            s.serieCambi = 0;
        } else {
            ++(s.gruppoPari ? s.gruppiPari : s.gruppiDispari);
            s.gruppoPari = false;
            ++s.cambi;
            ++s.serieCambi;
            s.maxCambi = std::max(s.maxCambi, s.serieCambi);
        }
    }
    if (distanza_) {
        // In "Segni" mode the difference is between the forecast places held in indici_. Once
        // failed, it stays failed.
        const int diff = segni_ ? indici_[ud - 1] - indici_[ud - 2] : c - prec;
        if (diff < distanzaMin_ || diff > distanzaMax_) s.distanzaFallita = true;
    }
    for (std::size_t z = 0; z < L; ++z) {
        StatoSezione t = statiSezioni_[(ud - 1) * L + z];
        const Sezione &sz = sezioniTab_[z];
        // prec is counted only now, once it is known whether c continues its run. A consecutive
        // pair grows the run; a break checks the run's pairs against the limits and resets them.
        if (!t.fallita && sz.da <= prec && prec <= sz.a) {
            ++t.presenti;
            if (consecutivi)
                ++t.coppie;
            else if (sz.coppieMin <= t.coppie && t.coppie <= sz.coppieMax)
                t.coppie = 0;
            else
                t.fallita = true;
        }
        statiSezioni_[ud * L + z] = t;
    }
}

MascheraNumeri FiltroCondizioni::RitFrqAmmessi(const Stato &s) const {
    if (ritFrqPerRango_) {
        // floor((S + v) / m) within [lo, hi]  <=>  v within [m lo - S, m hi + m - 1 - S].
        const long long S_r = static_cast<long long>(s.ritardi);
        const long long S_f = static_cast<long long>(s.frequenze);
        const long long m = m_;
        return ranghiRitardi_.TraValori(m * mediaRitMin_ - S_r, m * mediaRitMax_ + m - 1 - S_r) &
               ranghiFrequenze_.TraValori(m * mediaFrqMin_ - S_f, m * mediaFrqMax_ + m - 1 - S_f);
    }
    // This fallback works in float for the numbers 1..90 only, so number 0 is never admitted here.
    MascheraNumeri ok;
    for (int v = 1; v <= 90; ++v) {
        const float r =
            std::floor((s.ritardi + static_cast<float>(ritardi_[static_cast<unsigned>(v)])) /
                       static_cast<float>(m_));
        const float f =
            std::floor((s.frequenze + static_cast<float>(frequenze_[static_cast<unsigned>(v)])) /
                       static_cast<float>(m_));
        if (ritardoMin_ <= r && r <= ritardoMax_ && frequenzaMin_ <= f && f <= frequenzaMax_)
            ok.Aggiungi(v);
    }
    return ok;
}

// The last numbers that pass after the prefix col(1..m-1).
void FiltroCondizioni::CalcolaAmmessi() {
    const int m = m_;
    const Stato &s = stati_[static_cast<unsigned>(m - 1)];
    const int prec = colonna_[static_cast<unsigned>(m - 2)];
    // A last number at prec + 1 makes the last pair consecutive. stessa holds the numbers with
    // prec's parity, and diversa the others.
    const MascheraNumeri succ = MascheraNumeri::Numero(prec + 1);
    const MascheraNumeri stessa = EPari(prec) ? Pari : Dispari;
    const MascheraNumeri diversa = ~stessa;
    const MascheraNumeri pari = Pari, dispari = Dispari;
    const auto Se = [](bool fallisce, MascheraNumeri quali) {
        return fallisce ? quali : MascheraNumeri{};
    };

    ammessi_ = MascheraNumeri::Tutti();
    if (distanza_) {
        // A failed distance rejects every last number whatever the tolerance. In "Unità" mode the
        // interval narrows ammessi_ directly instead of being counted as a failure.
        if (s.distanzaFallita) {
            ammessi_ = {};
            return;
        }
        if (!segni_)
            ammessi_ = MascheraNumeri::Intervallo(prec + distanzaMin_, prec + distanzaMax_);
    }

    Contatore conta(tollerante_);
    if (posizione_) {
        // Failures at positions 1..m-1 are constant. At position m, every number outside
        // consentiti_ fails.
        conta.AggiungiFisse(s.posizioniFallite);
        const unsigned um = static_cast<unsigned>(m);
        if (regola_[um]) conta.Aggiungi(~consentiti_[um]);
    }
    if (consecutivita_) {
        if (s.consecutivitaFallita) {
            conta.AggiungiFisse(1);
        } else {
            // Last pair consecutive.
            const int j1 = s.consecutivi + 1;
            // Example: "Gruppo" mode, minimum 1, maximum 2, and a prefix ending in a run of 2
            // pairs. A consecutive last number makes 3 > 2 and fails. Any other last number leaves
            // the run at 2, so it passes because the best run reached 1.
            const bool fallisceSi =
                j1 > consecutiviMax_ || std::max(s.consecutiviMigliore, j1) < consecutiviMin_;
            // Last pair broken: the run so far is checked, then the end.
            bool fallisceNo = s.consecutivi > consecutiviMax_;
            if (!fallisceNo) {
                const int j0 = perGruppo_ ? 0 : s.consecutivi;
                fallisceNo = j0 > consecutiviMax_ || s.consecutiviMigliore < consecutiviMin_;
            }
            conta.Aggiungi(Se(fallisceSi, succ) | Se(fallisceNo, ~succ));
        }
    }
    if (interruzioni_) {
        // interruzioniAmmesse_[t + 1] tells whether exactly t interruptions are acceptable. A
        // consecutive last number leaves the totals as they are; any other adds one and extends
        // the current streak.
        const auto Fallisce = [&](int totale, int massima) {
            return !interruzioniAmmesse_[static_cast<unsigned>(totale + 1)] ||
                   massima > interruzioniMax_;
        };
        const bool fallisceSi = Fallisce(s.interruzioni, s.maxInterruzioni);
        const bool fallisceNo =
            Fallisce(s.interruzioni + 1, std::max(s.maxInterruzioni, s.serieInterruzioni + 1));
        conta.Aggiungi(Se(fallisceSi, succ) | Se(fallisceNo, ~succ));
    }
    if (gruppi_) {
        const auto Fallisce = [&](int E, int O) {
            return !gruppiPari_[static_cast<unsigned>(E + 1)] ||
                   !gruppiDispari_[static_cast<unsigned>(O + 1)];
        };
        // Same parity: the open group grows by one and closes the column.
        const bool pariAllaFine = !s.gruppoPari;
        // Both counts include the group the last number closes, because the column ends there.
        const bool fallisceStessa = Fallisce(s.gruppiPari + (pariAllaFine ? 1 : 0),
                                             s.gruppiDispari + (pariAllaFine ? 0 : 1));
        // Other parity: the open group closes, and the last number is a group of one.
        const bool fallisceDiversa = Fallisce(s.gruppiPari + (s.gruppoPari ? 1 : 0),
                                              s.gruppiDispari + (s.gruppoPari ? 0 : 1) + 1);
        conta.Aggiungi(Se(fallisceStessa, stessa) | Se(fallisceDiversa, diversa));
    }
    if (filtro_) {
        MascheraNumeri fallisce;
        for (std::size_t r = 0; r < colonneFiltro_.size(); ++r) {
            const MascheraNumeri &col = colonneFiltro_[r];
            const auto &ammessi = puntiFiltro_[r];
            // With h prefix numbers in filter column r, a last number inside the column shares h +
            // 1 (element h + 2), and one outside keeps h (element h + 1). Failures are joined
            // across rows, so the sheet adds at most one failure.
            const int h = (s.presenti & col).Conta();
            fallisce |= Se(!ammessi[static_cast<unsigned>(h + 2)], col) |
                        Se(!ammessi[static_cast<unsigned>(h + 1)], ~col);
        }
        conta.Aggiungi(fallisce);
    }
    if (punti_) {
        MascheraNumeri fallisce;
        bool sempre = false;
        for (const MascheraNumeri &riga : righePunti_) {
            const int h = (s.presenti & riga).Conta();
            // A row that already shares more than the maximum fails every last number. A row at
            // the maximum fails only its own numbers.
            if (h > puntiMax_) {
                sempre = true;
                break;
            }
            if (h == puntiMax_) fallisce |= riga;
        }
        if (sempre)
            conta.AggiungiFisse(1);
        else
            conta.Aggiungi(fallisce);
    }
    if (sezioni_) {
        const std::size_t L = sezioniTab_.size();
        const StatoSezione *stati = &statiSezioni_[static_cast<std::size_t>(m - 1) * L];
        for (std::size_t z = 0; z < L; ++z) {
            const StatoSezione &t = stati[z];
            const Sezione &sz = sezioniTab_[z];
            if (t.fallita) {
                conta.AggiungiFisse(1);
                continue;
            }
            int presenti = t.presenti;
            MascheraNumeri fallisce;
            // prec is counted here because Avanza has not counted it yet.
            if (sz.da <= prec && prec <= sz.a) {
                ++presenti;
                // A broken run is checked before the last number counts.
                if (!(sz.coppieMin <= t.coppie && t.coppie <= sz.coppieMax)) fallisce = ~succ;
            }
            const auto Fuori = [&](int p) { return p < sz.presenzeMin || p > sz.presenzeMax; };
            // The final presence count decides: a last number inside the interval adds one more,
            // and one outside does not.
            fallisce |=
                Se(Fuori(presenti + 1), sz.intervallo) | Se(Fuori(presenti), ~sz.intervallo);
            conta.Aggiungi(fallisce);
        }
    }
    if (somma_)
        conta.Aggiungi(~MascheraNumeri::Intervallo(sommaMin_ - s.somma, sommaMax_ - s.somma));
    if (pariDispari_) {
        const auto &t = pariDispariTab_;
        const auto Fallisce = [&](int pari, int dispari, int maxPari, int maxDispari) {
            return !(t[1] <= pari && pari <= t[2] && maxPari <= t[3] && t[4] <= dispari &&
                     dispari <= t[5] && maxDispari <= t[6]);
        };
        // Tests the whole column's counts and longest runs for an even last number and for an odd
        // one.
        const bool falliscePari =
            Fallisce(s.pari + 1, s.dispari, std::max(s.maxPari, s.seriePari + 1), s.maxDispari);
        const bool fallisceDispari =
            Fallisce(s.pari, s.dispari + 1, s.maxPari, std::max(s.maxDispari, s.serieDispari + 1));
        conta.Aggiungi(Se(falliscePari, pari) | Se(fallisceDispari, dispari));
    }
    if (interruzioniPD_) {
        const auto Fallisce = [&](int cambi, int massima) {
            return massima > cambiMax_ || !cambiAmmessi_[static_cast<unsigned>(cambi + 1)];
        };
        // A last number of the same parity keeps the change counts; one of the other parity adds a
        // change and extends the current streak.
        const bool fallisceStessa = Fallisce(s.cambi, s.maxCambi);
        const bool fallisceDiversa = Fallisce(s.cambi + 1, std::max(s.maxCambi, s.serieCambi + 1));
        conta.Aggiungi(Se(fallisceStessa, stessa) | Se(fallisceDiversa, diversa));
    }
    if (sequele_) {
        // Beyond five positions the last number has no place in the pattern, so the failures are
        // constant. Otherwise an odd last number sets bit m - 1, and each failing sequence counts
        // once.
        if (m > 5) {
            conta.AggiungiFisse(sequeleFallite_[s.segni]);
        } else {
            conta.Aggiungi(pari, sequeleFallite_[s.segni]);
            conta.Aggiungi(dispari, sequeleFallite_[s.segni | (1u << (m - 1))]);
        }
    }
    if (ritFrq_) conta.Aggiungi(~RitFrqAmmessi(s));

    // Fixed numbers not yet in the column: x counts them with their repeats in the list.
    const MascheraNumeri mancanti = fissi_ ? fisse_ & ~s.presenti : MascheraNumeri{};
    int x = 0;
    PerOgni(mancanti, [&](int n) { x += molteplicitaFisse_[static_cast<unsigned>(n)]; });

    if (!tollerante_) {
        // A constant failure, or two or more missing fixed numbers, rejects every last number.
        // With exactly one missing, only that number can complete the column.
        if (conta.Costante() > 0 || mancanti.Conta() > 1) {
            ammessi_ = {};
            return;
        }
        ammessi_ &= ~conta.Unione();
        if (!mancanti.Vuota()) ammessi_ &= mancanti;
        return;
    }
    // Tolerant: y = constant + count(v); stored when y = 0 or x(v) + y <= E, where x(v) is x
    // less the repeats of v when v is a missing fixed number.
    const int C = conta.Costante();
    const int E = erroriAmmessi_;
    // Numbers that are not missing fixed numbers pass when their count is at most E - x - C.
    // Example: E = 3, x = 1 and C = 1 admit counts up to 1. A negative bound admits nothing.
    MascheraNumeri passa = conta.AlPiu(E - x - C) & ~mancanti;
    // With no constant failures, a count of 0 means y = 0, which passes whatever x is.
    if (C == 0) passa |= conta.AlPiu(0);
    // Choosing a missing fixed number as the last number lowers x by its repeats, so each of these
    // numbers is checked one by one.
    PerOgni(mancanti, [&](int v) {
        const int y = C + conta.Conteggio(v);
        const int xv = x - molteplicitaFisse_[static_cast<unsigned>(v)];
        if (y == 0 || xv + y <= E) passa.Aggiungi(v);
    });
    ammessi_ &= passa;
}
