/*
 * Stores the columns grid in two parts: rows in the canonical three-character form are packed one
 * byte per number in numeri_, and every other row keeps its exact text in testo_, one after
 * another. Each text row has a testi_ entry giving its grid row and the end of its text. A packed
 * row's place in numeri_ is its grid row minus the text rows before it, found by binary search
 * with PrimoTestoDa. Reading, deleting and appending all rely on testi_ staying sorted by row and
 * on every packed row being passo_ bytes wide.
 */
#include "GrigliaColonne.h"

#include "common/TestiPannelli.h"
#include "common/TestoColonna.h"
#include "common/TestoNumeri.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {
// The numbers of a row in the canonical column text, or false when the text is in any
// other form (so that it is kept verbatim).
bool LeggiCanonico(std::string_view testo, int passo, std::uint8_t *numeri) {
    // Each field is exactly three characters, so the length must be a positive multiple of three;
    // passo 0 accepts any width, otherwise the width must match.
    if (testo.empty() || testo.size() % 3 != 0) return false;
    const int campi = static_cast<int>(testo.size() / 3);
    if (passo != 0 && campi != passo) return false;
    if (campi > 255) return false;
    for (int p = 0; p < campi; ++p) {
        const char *c = testo.data() + 3 * p;
        // A field is a space, a digit and a space (" 7 " gives 7), or a space and two digits with
        // no leading zero (" 45" gives 45); " 07" fails and stays text, because Testo would print
        // it back as " 7 ".
        if (c[0] != ' ' || c[1] < '0' || c[1] > '9') return false;
        if (c[2] == ' ') {
            numeri[p] = static_cast<std::uint8_t>(c[1] - '0');
        } else if (c[2] >= '0' && c[2] <= '9' && c[1] != '0') {
            numeri[p] = static_cast<std::uint8_t>((c[1] - '0') * 10 + (c[2] - '0'));
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

void GrigliaColonne::Svuota() {
    // Swapping with empty temporaries gives the memory back, which clear() would keep.
    std::vector<std::uint8_t>().swap(numeri_);
    std::vector<RigaTesto>().swap(testi_);
    std::string().swap(testo_);
    righe_ = 0;
    passo_ = 0;
}

bool GrigliaColonne::Riserva(std::int64_t righe, int posizioni) {
    if (righe <= 0) return true;
    if (righe_ == 0) passo_ = posizioni;
    // The packed rows are all rows less the text rows; the reserve covers them plus the new ones
    // at the current width.
    const auto righeNumeri = static_cast<std::size_t>(righe_) - testi_.size();
    try {
        numeri_.reserve((righeNumeri + static_cast<std::size_t>(righe)) *
                        static_cast<std::size_t>(passo_));
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    return true;
}

bool GrigliaColonne::AggiungiNumeri(const std::uint8_t *numeri, int posizioni) {
    if (righe_ >= RigheMassime) return false;
    // A row with no numbers is kept as an empty text row.
    if (posizioni <= 0) return AggiungiComeTesto({});
    // The first row of numbers fixes the width of the rows kept as numbers.
    if (righe_ == 0 || passo_ == 0) passo_ = posizioni;
    // A row of another width, or one holding a number above 99 that two digits cannot show, is
    // stored as its text, so numeri_ keeps one fixed width.
    bool canonico = posizioni == passo_;
    for (int p = 0; p < posizioni && canonico; ++p)
        canonico = numeri[p] <= 99;
    if (!canonico) return AggiungiComeTesto(TestoColonna(numeri, posizioni));
    try {
        numeri_.insert(numeri_.end(), numeri, numeri + posizioni);
    } catch (const std::bad_alloc &) {
        return false;
    }
    ++righe_;
    return true;
}

bool GrigliaColonne::AggiungiBlocco(const std::uint8_t *numeri, std::int64_t righe, int passo,
                                    int posizioni) {
    if (righe <= 0) return true;
    // The fast path needs the packed width, contiguous input (passo == posizioni) and room for
    // every row below RigheMassime.
    bool canonico =
        posizioni > 0 && (righe_ == 0 || passo_ == posizioni) && righe <= RigheMassime - righe_;
    const std::size_t byte = static_cast<std::size_t>(righe) * static_cast<std::size_t>(posizioni);
    if (canonico && passo == posizioni) {
        std::uint8_t massimo = 0;
        // One scan for the largest byte decides for the whole block: a single 100 sends every row
        // through AggiungiNumeri, where only that row becomes text.
        for (std::size_t i = 0; i < byte; ++i)
            massimo = std::max(massimo, numeri[i]);
        canonico = massimo <= 99;
    } else {
        canonico = false;
    }
    if (!canonico) {
        // Rows of another width, numbers the column text cannot hold, or a grid about to be
        // full: one by one.
        for (std::int64_t r = 0; r < righe; ++r)
            if (!AggiungiNumeri(numeri + r * passo, posizioni)) return false;
        return true;
    }
    try {
        numeri_.insert(numeri_.end(), numeri, numeri + byte);
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Set here because an empty grid takes the block's width.
    passo_ = posizioni;
    righe_ += righe;
    return true;
}

bool GrigliaColonne::AggiungiTesto(std::string_view testo) {
    std::uint8_t numeri[255];
    // On an empty grid any canonical width is packed; later only rows of width passo_ are, e.g. "
    // 5 12 33" when passo_ is 3.
    if (LeggiCanonico(testo, righe_ == 0 ? 0 : passo_, numeri))
        return AggiungiNumeri(numeri, static_cast<int>(testo.size() / 3));
    return AggiungiComeTesto(testo);
}

bool GrigliaColonne::AggiungiComeTesto(std::string_view testo) {
    if (righe_ >= RigheMassime) return false;
    const std::size_t prima = testo_.size();
    try {
        testo_.append(testo);
        // Only the end offset is stored; the start is the previous entry's end (InizioTesto).
        testi_.push_back({righe_, testo_.size()});
    } catch (const std::bad_alloc &) {
        // Cutting testo_ back keeps it in step with testi_ when either step fails.
        testo_.resize(prima);
        return false;
    } catch (const std::length_error &) {
        testo_.resize(prima);
        return false;
    }
    ++righe_;
    return true;
}

bool GrigliaColonne::RiservaTesti(std::int64_t righe) {
    if (righe <= 0) return true;
    try {
        testi_.reserve(testi_.size() + static_cast<std::size_t>(righe));
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    return true;
}

void GrigliaColonne::Compatta() {
    // A request the library may decline; failing to shrink loses nothing.
    try {
        numeri_.shrink_to_fit();
        testi_.shrink_to_fit();
        testo_.shrink_to_fit();
    } catch (const std::bad_alloc &) {
    }
}

void GrigliaColonne::Elimina(std::int64_t da, std::int64_t a) {
    // The range is ordered and clamped to existing rows; a range wholly outside does nothing, and
    // removing every row empties the grid and frees its memory.
    if (da > a) std::swap(da, a);
    da = std::max<std::int64_t>(da, 0);
    a = std::min(a, righe_ - 1);
    if (da > a) return;
    const std::int64_t tolte = a - da + 1;
    if (tolte == righe_) {
        Svuota();
        return;
    }
    // Rows of numbers da..a lie between the text rows before da and those up to a.
    const std::size_t t0 = PrimoTestoDa(da), t1 = PrimoTestoDa(a + 1);
    const auto passo = static_cast<std::ptrdiff_t>(passo_);
    numeri_.erase(numeri_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(da) - t0) * passo,
                  numeri_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(a + 1) - t1) * passo);
    const std::size_t c0 = InizioTesto(t0), c1 = InizioTesto(t1);
    testo_.erase(c0, c1 - c0);
    testi_.erase(testi_.begin() + static_cast<std::ptrdiff_t>(t0),
                 testi_.begin() + static_cast<std::ptrdiff_t>(t1));
    // Later text rows move up by the rows removed, and their ends by the text bytes removed.
    for (std::size_t i = t0; i < testi_.size(); ++i) {
        testi_[i].riga -= tolte;
        testi_[i].fine -= c1 - c0;
    }
    righe_ -= tolte;
}

std::size_t GrigliaColonne::PrimoTestoDa(std::int64_t riga) const {
    // lower_bound needs testi_ sorted by row, which appending in order and Elimina's uniform shift
    // both keep.
    if (testi_.empty()) return 0;
    return static_cast<std::size_t>(
        std::lower_bound(testi_.begin(), testi_.end(), riga,
                         [](const RigaTesto &t, std::int64_t r) { return t.riga < r; }) -
        testi_.begin());
}

const std::uint8_t *GrigliaColonne::Numeri(std::int64_t riga) const {
    if (riga < 0 || riga >= righe_ || passo_ == 0) return nullptr;
    const std::size_t i = PrimoTestoDa(riga);
    if (i < testi_.size() && testi_[i].riga == riga) return nullptr;
    // The packed index is the grid row less the text rows before it.
    return &numeri_[(static_cast<std::size_t>(riga) - i) * static_cast<std::size_t>(passo_)];
}

void GrigliaColonne::Testo(std::int64_t riga, std::string &testo) const {
    testo.clear();
    if (riga < 0 || riga >= righe_) return;
    const std::size_t i = PrimoTestoDa(riga);
    if (i < testi_.size() && testi_[i].riga == riga) {
        testo.assign(testo_, InizioTesto(i), testi_[i].fine - InizioTesto(i));
        return;
    }
    const std::uint8_t *n =
        &numeri_[(static_cast<std::size_t>(riga) - i) * static_cast<std::size_t>(passo_)];
    testo.reserve(static_cast<std::size_t>(passo_) * 3);
    // Numbers 0..9 print as " n " and 10..99 as " nn", the form LeggiCanonico accepts, so a packed
    // row prints back as the text it came from.
    for (int p = 0; p < passo_; ++p) {
        testo += ' ';
        if (n[p] >= 10) testo += static_cast<char>('0' + n[p] / 10);
        testo += static_cast<char>('0' + n[p] % 10);
        if (n[p] < 10) testo += ' ';
    }
}

std::string GrigliaColonne::Testo(std::int64_t riga) const {
    std::string testo;
    Testo(riga, testo);
    return testo;
}

std::size_t GrigliaColonne::MemoriaUsata() const {
    // Capacity rather than size, so reserved but unused room is counted too.
    return numeri_.capacity() + testi_.capacity() * sizeof(RigaTesto) + testo_.capacity();
}

std::string TestoCostoSistema(std::int64_t righe, const Valuta &costoColonna) {
    // The product is computed in double, e.g. 4 rows at a cost of 1.5 give 6.
    return std::string(TestiPannelli::CostoSistema) +
           TestoSemplice(static_cast<double>(righe) * costoColonna.ComeDouble());
}
