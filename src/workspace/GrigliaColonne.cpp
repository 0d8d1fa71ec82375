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
    if (testo.empty() || testo.size() % 3 != 0) return false;
    const int campi = static_cast<int>(testo.size() / 3);
    if (passo != 0 && campi != passo) return false;
    if (campi > 255) return false;
    for (int p = 0; p < campi; ++p) {
        const char *c = testo.data() + 3 * p;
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
    std::vector<std::uint8_t>().swap(numeri_);
    std::vector<RigaTesto>().swap(testi_);
    righe_ = 0;
    passo_ = 0;
}

bool GrigliaColonne::Riserva(std::int64_t righe, int posizioni) {
    if (righe <= 0) return true;
    if (righe_ == 0) passo_ = posizioni;
    try {
        numeri_.reserve(static_cast<std::size_t>(righe_ + righe) *
                        static_cast<std::size_t>(passo_));
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    return true;
}

bool GrigliaColonne::AggiungiNumeri(const std::uint8_t *numeri, int posizioni) {
    if (posizioni <= 0) return AggiungiComeTesto(std::string());
    if (righe_ == 0 || passo_ == 0) {
        if (passo_ != posizioni) {
            try {
                numeri_.assign(
                    static_cast<std::size_t>(righe_) * static_cast<std::size_t>(posizioni), 0);
            } catch (const std::bad_alloc &) {
                return false;
            }
            passo_ = posizioni;
        }
    }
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
    bool canonico = posizioni > 0 && (righe_ == 0 || passo_ == posizioni);
    const std::size_t byte = static_cast<std::size_t>(righe) * static_cast<std::size_t>(posizioni);
    if (canonico && passo == posizioni) {
        std::uint8_t massimo = 0;
        for (std::size_t i = 0; i < byte; ++i)
            massimo = std::max(massimo, numeri[i]);
        canonico = massimo <= 99;
    } else {
        canonico = false;
    }
    if (!canonico) {
        // Rows of another width, or numbers the column text cannot hold: one by one.
        for (std::int64_t r = 0; r < righe; ++r)
            if (!AggiungiNumeri(numeri + r * passo, posizioni)) return false;
        return true;
    }
    try {
        numeri_.insert(numeri_.end(), numeri, numeri + byte);
    } catch (const std::bad_alloc &) {
        return false;
    }
    passo_ = posizioni;
    righe_ += righe;
    return true;
}

bool GrigliaColonne::AggiungiTesto(std::string_view testo) {
    std::uint8_t numeri[255];
    if (LeggiCanonico(testo, righe_ == 0 ? 0 : passo_, numeri))
        return AggiungiNumeri(numeri, static_cast<int>(testo.size() / 3));
    return AggiungiComeTesto(std::string(testo));
}

bool GrigliaColonne::AggiungiComeTesto(std::string testo) {
    try {
        testi_.push_back({righe_, std::move(testo)});
        numeri_.resize(static_cast<std::size_t>(righe_ + 1) * static_cast<std::size_t>(passo_));
    } catch (const std::bad_alloc &) {
        if (!testi_.empty() && testi_.back().riga == righe_) testi_.pop_back();
        return false;
    }
    ++righe_;
    return true;
}

void GrigliaColonne::Elimina(std::int64_t da, std::int64_t a) {
    if (da > a) std::swap(da, a);
    da = std::max<std::int64_t>(da, 0);
    a = std::min(a, righe_ - 1);
    if (da > a) return;
    const std::int64_t tolte = a - da + 1;
    if (tolte == righe_) {
        Svuota();
        return;
    }
    const auto passo = static_cast<std::ptrdiff_t>(passo_);
    numeri_.erase(numeri_.begin() + static_cast<std::ptrdiff_t>(da) * passo,
                  numeri_.begin() + static_cast<std::ptrdiff_t>(a + 1) * passo);
    std::erase_if(testi_, [&](const RigaTesto &t) { return t.riga >= da && t.riga <= a; });
    for (RigaTesto &t : testi_)
        if (t.riga > a) t.riga -= tolte;
    righe_ -= tolte;
}

const GrigliaColonne::RigaTesto *GrigliaColonne::CercaTesto(std::int64_t riga) const {
    if (testi_.empty()) return nullptr;
    auto it = std::lower_bound(testi_.begin(), testi_.end(), riga,
                               [](const RigaTesto &t, std::int64_t r) { return t.riga < r; });
    return it != testi_.end() && it->riga == riga ? &*it : nullptr;
}

const std::uint8_t *GrigliaColonne::Numeri(std::int64_t riga) const {
    if (riga < 0 || riga >= righe_ || passo_ == 0 || CercaTesto(riga)) return nullptr;
    return &numeri_[static_cast<std::size_t>(riga) * static_cast<std::size_t>(passo_)];
}

void GrigliaColonne::Testo(std::int64_t riga, std::string &testo) const {
    testo.clear();
    if (riga < 0 || riga >= righe_) return;
    if (const RigaTesto *t = CercaTesto(riga)) {
        testo = t->testo;
        return;
    }
    const std::uint8_t *n =
        &numeri_[static_cast<std::size_t>(riga) * static_cast<std::size_t>(passo_)];
    testo.reserve(static_cast<std::size_t>(passo_) * 3);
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
    std::size_t m = numeri_.capacity() + testi_.capacity() * sizeof(RigaTesto);
    for (const RigaTesto &t : testi_)
        m += t.testo.capacity();
    return m;
}

std::string TestoCostoSistema(std::int64_t righe, const Valuta &costoColonna) {
    return std::string(TestiPannelli::CostoSistema) +
           TestoSemplice(static_cast<double>(righe) * costoColonna.ComeDouble());
}
