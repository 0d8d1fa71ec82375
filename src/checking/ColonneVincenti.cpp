/*
 * Stores winning lines compactly and rebuilds any line's text when it is asked for. Each winning
 * column keeps its row and either its passo numbers or a text. Each (class, wheel) bucket holds
 * pairs of column index and line count, with an index entry of cumulative line counts every 64
 * records. Buckets are numbered in the case-insensitive order of their line prefixes, so line i is
 * found by walking the buckets, binary-searching the index and then scanning at most 64 records.
 * Inizia comes before a check's AggiungiColonna and Aggiungi calls.
 */
#include "ColonneVincenti.h"

#include "common/Ruote.h"
#include "common/TestoColonna.h"

#include <algorithm>
#include <cctype>

namespace {
// Indexed by class 1..5; slot 0 is empty.
constexpr std::array<std::string_view, 6> Parole = {"",       "ESTRATTO ", "AMBO ",
                                                    "TERNO ", "QUATERNA ", "CINQUINA "};
constexpr int NumeroSecchi = 5 * NumeroRuote;

// This must match the beginning that RigaVincente writes, because the bucket order comes from
// sorting these prefixes.
std::string Prefisso(int classe, int ruota) {
    std::string s(Parole[static_cast<std::size_t>(classe)]);
    s += "  su ";
    s += NomiRuote[static_cast<std::size_t>(ruota)];
    s += "  SCHEDINA:";
    return s;
}

bool MinoreSenzaMaiuscole(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The buckets (class, wheel) in the order of their lines' common beginning.
struct OrdineSecchi {
    std::array<std::array<int, NumeroRuote + 1>, 6> secchio{};
    std::array<std::pair<int, int>, NumeroSecchi> classeRuota{};
    // Sorting the 5 x NumeroRuote prefixes gives each (class, wheel) a rank. secchio maps class
    // and wheel to that rank, and classeRuota maps the rank back. For example, every "AMBO "
    // prefix sorts before every "CINQUINA " one, so the ambo buckets come first.
    OrdineSecchi() {
        std::vector<std::pair<std::string, std::pair<int, int>>> p;
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= NumeroRuote; ++r)
                p.push_back({Prefisso(c, r), {c, r}});
        std::sort(p.begin(), p.end(), [](const auto &a, const auto &b) {
            return MinoreSenzaMaiuscole(a.first, b.first);
        });
        for (std::size_t i = 0; i < p.size(); ++i) {
            classeRuota[i] = p[i].second;
            secchio[static_cast<std::size_t>(p[i].second.first)]
                   [static_cast<std::size_t>(p[i].second.second)] = static_cast<int>(i);
        }
    }
};
const OrdineSecchi &Ordine() {
    static const OrdineSecchi o;
    return o;
}

// A growing array kept in fixed blocks, so that growing never copies what is stored and
// never holds two copies at once.
template <class T> class Blocchi {
  public:
    // A block is allocated only when n_ sits on a block boundary with no block left to use. For
    // example, the 4097th value (n_ = 4096) opens block 1 at offset 0. New blocks are not
    // zero-filled.
    void Aggiungi(T v) {
        if ((n_ & (Dim - 1)) == 0 && (n_ >> Bit) == blocchi_.size())
            blocchi_.push_back(std::make_unique_for_overwrite<T[]>(Dim));
        blocchi_[n_ >> Bit][n_ & (Dim - 1)] = v;
        ++n_;
    }
    // i must be below Dimensione().
    T operator[](std::size_t i) const { return blocchi_[i >> Bit][i & (Dim - 1)]; }
    std::size_t Dimensione() const { return n_; }
    std::size_t Memoria() const {
        // Counts whole blocks, including their unused tail slots, plus the capacity of the pointer
        // vector.
        return blocchi_.size() * Dim * sizeof(T) + blocchi_.capacity() * sizeof(blocchi_[0]);
    }

  private:
    static constexpr std::size_t Bit = 12, Dim = std::size_t{1} << Bit;
    std::vector<std::unique_ptr<T[]>> blocchi_;
    std::size_t n_ = 0;
};

// Records per entry of a bucket's line index.
constexpr std::size_t PassoIndice = 64;
} // namespace

struct ColonneVincenti::Dati {
    struct Secchio {
        Blocchi<std::uint32_t> colonne;
        Blocchi<std::uint8_t> conteggi;
        std::vector<std::int64_t> inizi; // lines before record j x PassoIndice
        std::int64_t linee = 0;
    };
    std::array<Secchio, NumeroSecchi> secchi;
    int passo = 0;
    Blocchi<std::uint32_t> righe;
    Blocchi<std::uint8_t> numeri; // passo per column; unused for a column kept as text
    std::vector<std::pair<std::uint32_t, std::string>> testi; // by ascending column
};

ColonneVincenti::ColonneVincenti() : d_(std::make_unique<Dati>()) {}
ColonneVincenti::ColonneVincenti(ColonneVincenti &&) noexcept = default;
ColonneVincenti &ColonneVincenti::operator=(ColonneVincenti &&) noexcept = default;
ColonneVincenti::~ColonneVincenti() = default;

void ColonneVincenti::Svuota() {
    d_ = std::make_unique<Dati>();
    linee_ = 0;
}

void ColonneVincenti::Inizia(int passo) {
    Svuota();
    // A negative passo is treated as 0, so no numbers are stored per column.
    d_->passo = std::max(passo, 0);
}

std::uint32_t ColonneVincenti::AggiungiColonna(std::int64_t riga, const std::uint8_t *numeri) {
    // Column indices run densely from 0, so column c's numbers start at c x passo in numeri.
    const auto i = static_cast<std::uint32_t>(d_->righe.Dimensione());
    d_->righe.Aggiungi(static_cast<std::uint32_t>(riga));
    for (int p = 0; p < d_->passo; ++p)
        d_->numeri.Aggiungi(numeri[p]);
    return i;
}

std::uint32_t ColonneVincenti::AggiungiColonna(std::int64_t riga, std::string_view testo) {
    const auto i = static_cast<std::uint32_t>(d_->righe.Dimensione());
    d_->righe.Aggiungi(static_cast<std::uint32_t>(riga));
    for (int p = 0; p < d_->passo; ++p)
        d_->numeri.Aggiungi(0);
    // Indices only grow, so testi stays sorted for the binary search in Linea.
    d_->testi.emplace_back(i, std::string(testo));
    return i;
}

void ColonneVincenti::Aggiungi(std::uint32_t colonna, int classe, int ruota, int conteggio) {
    // A count that is not positive adds no record, so each stored record covers at least one line.
    if (conteggio <= 0) return;
    Dati::Secchio &s = d_->secchi[static_cast<std::size_t>(
        Ordine().secchio[static_cast<std::size_t>(classe)][static_cast<std::size_t>(ruota)])];
    // Before every 64th record an index entry is added that holds the lines of all earlier records
    // in the bucket. For example, after records with counts 3 and 2 it holds 5.
    if (s.colonne.Dimensione() % PassoIndice == 0) s.inizi.push_back(s.linee);
    s.colonne.Aggiungi(colonna);
    s.conteggi.Aggiungi(static_cast<std::uint8_t>(conteggio));
    s.linee += conteggio;
    linee_ += conteggio;
}

void ColonneVincenti::Linea(std::int64_t i, std::string &linea) const {
    linea.clear();
    // An i out of range gives an empty line.
    if (i < 0 || i >= linee_) return;
    std::size_t b = 0;
    while (i >= d_->secchi[b].linee)
        i -= d_->secchi[b++].linee;
    const Dati::Secchio &s = d_->secchi[b];
    // Finds the last index entry that is not above i. The first entry is 0 and i is not negative,
    // so j is at least 0.
    const auto j = static_cast<std::size_t>(std::upper_bound(s.inizi.begin(), s.inizi.end(), i) -
                                            s.inizi.begin() - 1);
    std::size_t r = j * PassoIndice;
    std::int64_t prima = s.inizi[j];
    // Scans the records until the one whose line range holds i. With inizi[j] = 128, counts 3 and
    // 5, and i = 130, it stops at the first record because 128 + 3 > 130.
    while (prima + s.conteggi[r] <= i)
        prima += s.conteggi[r++];
    const std::uint32_t colonna = s.colonne[r];

    std::string testo;
    // A column listed in testi takes its stored text. Otherwise its passo numbers are formatted
    // with CampoNumero and joined.
    auto t = std::lower_bound(d_->testi.begin(), d_->testi.end(), colonna,
                              [](const auto &x, std::uint32_t c) { return x.first < c; });
    if (t != d_->testi.end() && t->first == colonna) {
        testo = t->second;
    } else {
        const std::size_t inizio =
            static_cast<std::size_t>(colonna) * static_cast<std::size_t>(d_->passo);
        for (int p = 0; p < d_->passo; ++p)
            testo += CampoNumero(d_->numeri[inizio + static_cast<std::size_t>(p)]);
    }
    // The bucket's rank gives back its class and wheel.
    const auto [classe, ruota] = Ordine().classeRuota[b];
    RigaVincente(classe, ruota, d_->righe[colonna], testo, linea);
}

std::string ColonneVincenti::Linea(std::int64_t i) const {
    std::string linea;
    Linea(i, linea);
    return linea;
}

std::size_t ColonneVincenti::MemoriaUsata() const {
    std::size_t m = sizeof(Dati) + d_->righe.Memoria() + d_->numeri.Memoria() +
                    d_->testi.capacity() * sizeof(d_->testi[0]);
    for (const auto &t : d_->testi)
        m += t.second.capacity();
    for (const Dati::Secchio &s : d_->secchi)
        m += s.colonne.Memoria() + s.conteggi.Memoria() + s.inizi.capacity() * sizeof(std::int64_t);
    return m;
}

void RigaVincente(int classe, int ruota, std::int64_t riga, std::string_view testo,
                  std::string &linea) {
    linea.assign(Parole[static_cast<std::size_t>(classe)]);
    linea += "  su ";
    linea += NomiRuote[static_cast<std::size_t>(ruota)];
    linea += "  SCHEDINA:";
    // Worked: riga 9 gives " 10", three characters. With the dot that is four, and seven blanks
    // follow to reach eleven.
    const std::string numero = " " + std::to_string(riga + 1);
    linea += numero;
    linea += '.';
    if (numero.size() < 10) linea.append(10 - numero.size(), ' ');
    linea += testo;
}

std::string RigaVincente(int classe, int ruota, std::int64_t riga, std::string_view testo) {
    std::string linea;
    RigaVincente(classe, ruota, riga, testo, linea);
    return linea;
}

bool PrimaNelTesto(std::int64_t a, std::int64_t b) {
    // Compares the decimal texts: rows 9 and 1, shown as 10 and 2, compare as "10" < "2", so row 9
    // comes first.
    return std::to_string(a + 1) < std::to_string(b + 1);
}
