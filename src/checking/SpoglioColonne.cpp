/*
 * Counts, for each listed column and each checked wheel, the hits against the draw and the winning
 * combinations of each chosen class. The constructor turns each checked wheel's five boxes into
 * layered 128-bit sets of the numbers 1..90. MascheraRiga turns a row, from its stored numbers or
 * its text, into the same kind of set. Registra intersects the row's set with each layer,
 * popcounts the hits and adds C(h, s) per chosen class to punti_ and to the winning list. Avanza
 * walks the rows in slices in the text order of their numbers, and keeps numero_ and fatte_
 * between calls. The free helpers that read boxes and fields are shared with the step-by-step
 * check.
 */
#include "SpoglioColonne.h"

#include "common/Ruote.h"
#include "common/ValoreTesto.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// The bit of each byte value in a 128-bit set of the numbers 1..90; nothing for the others.
struct BitNumeri {
    // Indexed by the raw byte of a number. Bytes 0 and 91..255 find both words zero and add
    // nothing to a set. Bytes 1..63 set bit v of basso, and 64..90 set bit v - 64 of alto.
    std::array<std::uint64_t, 256> basso{}, alto{};
    BitNumeri() {
        for (int v = 1; v <= 90; ++v) {
            if (v < 64)
                basso[static_cast<std::size_t>(v)] = std::uint64_t{1} << v;
            else
                alto[static_cast<std::size_t>(v)] = std::uint64_t{1} << (v - 64);
        }
    }
};
const BitNumeri Bit;

// The row number after n (from 1) in the text order of 1..ultimo; 0 after the last.
std::int64_t ProssimoNelTesto(std::int64_t n, std::int64_t ultimo) {
    // Example with ultimo 25: the order is 1, 10, 11 .. 19, 2, 20 .. 25, 3 .. 9. From n = 2 (2 <=
    // 25 / 10) the next row is 20.
    if (n <= ultimo / 10) return n * 10;
    // Climbs back up while n ends in 9 or n + 1 would pass the last row: 19 goes to 1 and then 2,
    // and 25 goes to 2 and then 3. Climbing past the first digit (from 9) ends the order with 0.
    while (n % 10 == 9 || n + 1 > ultimo) {
        n /= 10;
        if (n == 0) return 0;
    }
    return n + 1;
}
} // namespace

int CombinazioniVincenti(int h, int s) {
    static constexpr int C[6][6] = {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0},
                                    {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1}};
    // Anything outside 0..5 gives 0 instead of reading past the table. Inside that range the table
    // is Pascal's triangle, so C(4, 2) = 6.
    if (h < 0 || h > 5 || s < 0 || s > 5) return 0;
    return C[h][s];
}

int NumeroGiocato(std::string_view testo) {
    const double v = ValoreTesto(testo);
    // A fractional value such as 7.5, or anything outside 1..90, becomes 0, which the bit tables
    // map to no number.
    return v >= 1 && v <= 90 && v == std::floor(v) ? static_cast<int>(v) : 0;
}

std::string_view CampoRiga(std::string_view riga, int p) {
    // For p of 0 or below, fine is 0 and the field is empty. On a row shorter than 3p the field is
    // the row's last (up to three) characters: a 7-character row gives characters 4..6 for p = 3.
    const std::size_t fine = std::min(riga.size(), static_cast<std::size_t>(std::max(p, 0)) * 3);
    const std::size_t inizio = fine >= 3 ? fine - 3 : 0;
    return riga.substr(inizio, fine - inizio);
}

int CampiLetti(int k) {
    return std::clamp(k, 2, 10);
}

std::string TestoContatore(std::int64_t punti) {
    return punti == 0 ? " 0" : std::to_string(punti);
}

SpoglioColonne::SpoglioColonne(const RigheGriglia &righe, const DatiSpoglio &dati,
                               ColonneVincenti &lista)
    : righe_(righe), lista_(lista), campi_(CampiLetti(dati.k)), passo_(righe.Passo()),
      totale_(righe.Righe()) {
    // The list learns the row layout before any column is added to it.
    lista_.Inizia(passo_);
    for (int c = 0; c < 5; ++c)
        classi_[static_cast<std::size_t>(c + 1)] = dati.classi[static_cast<std::size_t>(c)];
    for (int w = 1; w <= NumeroRuote; ++w) {
        const bool controllata = dati.ruota == w || (dati.ruota == TutteLeRuote && w <= 10);
        if (!controllata) continue;
        // Checked wheels are packed from index 0, and ruote_ keeps the real wheel number for the
        // list.
        const auto i = static_cast<std::size_t>(nRuote_++);
        ruote_[i] = w;
        std::array<int, 91> volte{};
        for (int j = 0; j < 5; ++j) {
            const int v = NumeroGiocato(dati.caselle[static_cast<std::size_t>(5 * (w - 1) + j)]);
            if (v == 0) continue;
            // l is how many times v has been seen before, so a number typed twice goes into layers
            // 0 and 1. Boxes 7, 7, 12 give layer 0 {7, 12} and layer 1 {7}, and a column holding 7
            // scores 2 hits.
            const int l = volte[static_cast<std::size_t>(v)]++;
            Maschera &m = strati_[i][static_cast<std::size_t>(l)];
            m.basso |= Bit.basso[static_cast<std::size_t>(v)];
            m.alto |= Bit.alto[static_cast<std::size_t>(v)];
            nStrati_[i] = std::max(nStrati_[i], l + 1);
        }
    }
    // With no rows there is no next row number.
    if (totale_ <= 0) numero_ = 0;
}

SpoglioColonne::Maschera SpoglioColonne::MascheraRiga(std::int64_t z, const std::uint8_t *numeri) {
    Maschera m;
    if (numeri) {
        for (int p = 0; p < campi_; ++p) {
            // Fields past the stored width reread the last stored number, which leaves the set
            // unchanged.
            const std::uint8_t v = numeri[std::min(p, passo_ - 1)];
            m.basso |= Bit.basso[v];
            m.alto |= Bit.alto[v];
        }
        return m;
    }
    // The row text stays in testo_ because Registra copies it into the list from there, so
    // MascheraRiga must run first for each row.
    righe_.Testo(z, testo_);
    for (int p = 1; p <= campi_; ++p) {
        const auto v = static_cast<std::size_t>(NumeroGiocato(CampoRiga(testo_, p)));
        m.basso |= Bit.basso[v];
        m.alto |= Bit.alto[v];
    }
    return m;
}

void SpoglioColonne::Registra(std::int64_t z, const std::uint8_t *numeri, const Maschera &m) {
    bool copiata = false;
    std::uint32_t colonna = 0;
    for (int i = 0; i < nRuote_; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        int h = 0;
        for (int l = 0; l < nStrati_[ii]; ++l) {
            const Maschera &s = strati_[ii][static_cast<std::size_t>(l)];
            // The row's numbers form a set, so a number repeated in the row counts once, while
            // each layer adds one more hit for a repeated box.
            h += std::popcount(m.basso & s.basso) + std::popcount(m.alto & s.alto);
        }
        if (h == 0) continue;
        for (int s = 5; s >= 1; --s) {
            if (!classi_[static_cast<std::size_t>(s)] || h < s) continue;
            // Example with h = 3 and every class chosen: terno 1, ambo 3, estratto 3.
            const int quante = CombinazioniVincenti(h, s);
            punti_[static_cast<std::size_t>(s - 1)] += quante;
            // The column is copied into the list once, at its first win on any wheel. Every later
            // class and wheel entry points to that copy.
            if (!copiata) {
                colonna =
                    numeri ? lista_.AggiungiColonna(z, numeri) : lista_.AggiungiColonna(z, testo_);
                copiata = true;
            }
            lista_.Aggiungi(colonna, s, ruote_[ii], quante);
        }
    }
}

bool SpoglioColonne::Avanza(std::int64_t massimo, Durata tempo) {
    const bool aTempo = tempo != Durata::max();
    const auto inizio =
        aTempo ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const std::int64_t quante = std::min(massimo, totale_ - fatte_);
    for (std::int64_t i = 0; i < quante; ++i) {
        // The clock is read only every 1024 rows, so a slice can run up to 1023 rows past tempo.
        // An unlimited tempo never reads the clock.
        if (aTempo && (i & 1023) == 1023 && std::chrono::steady_clock::now() - inizio >= tempo)
            break;
        // Rows go in the text order of their numbers, the order of the winning list.
        const std::int64_t z = numero_ - 1;
        const std::uint8_t *numeri = passo_ > 0 ? righe_.Numeri(z) : nullptr;
        const Maschera m = MascheraRiga(z, numeri);
        // A row with no readable number cannot hit, so it is skipped, but it still counts as
        // checked.
        if (m.basso | m.alto) Registra(z, numeri, m);
        ++fatte_;
        // numero_ and fatte_ carry over to the next call, which is why the way the rows are sliced
        // does not change the result.
        numero_ = ProssimoNelTesto(numero_, totale_);
    }
    return Finito();
}
