/*
 * Keeps the walk's results for a window that slides one draw at a time. The constructor builds
 * running counts of draws with a missing field. Vai adds the newest draw to the per-wheel last
 * positions and to the frequency counts, and drops the draw leaving the frequency window. Ritardi
 * and Frequenze read that state after Completa has checked the window. Until the first Vai, U_ is
 * empty and both readers return false.
 */
#include "RitardiFrequenzeScorrevoli.h"

#include "common/Ruote.h"

#include <algorithm>

// These initializers read nessunaRuota_, so it must stay declared before prima_ and ultima_; with
// no wheel, prima_ = 1 and ultima_ = 0 make every wheel loop empty.
RitardiFrequenzeScorrevoli::RitardiFrequenzeScorrevoli(const ArchivioInMemoria &archivio, int ruota,
                                                       int colonneRitardi, int colonneFrequenze)
    : archivio_(archivio), nessunaRuota_(ruota < 1 || ruota > TutteLeRuote),
      prima_(ruota == TutteLeRuote || nessunaRuota_ ? 1 : ruota), ultima_(ruota == TutteLeRuote ? 10
                                                                          : nessunaRuota_       ? 0
                                                                                          : ruota),
      colonneRitardi_(colonneRitardi), colonneFrequenze_(colonneFrequenze),
      mancanti_(static_cast<std::size_t>(archivio.Numero()) + 1) {
    for (std::int64_t pos = 1; pos <= archivio.Numero(); ++pos) {
        bool manca = false;
        for (int w = prima_; w <= ultima_; ++w)
            for (int p = 1; p <= 5; ++p)
                manca = manca || archivio.Numero(pos, w, p) == ArchivioInMemoria::NumeroAssente;
        // Running sum: mancanti_[0] stays 0, and the draws with a missing field in a..b number
        // mancanti_[b] - mancanti_[a - 1].
        mancanti_[static_cast<std::size_t>(pos)] =
            mancanti_[static_cast<std::size_t>(pos - 1)] + (manca ? 1 : 0);
    }
}

void RitardiFrequenzeScorrevoli::Vai(std::int64_t U) {
    if (!U_) {
        for (std::int64_t pos = std::max<std::int64_t>(1, U - colonneRitardi_); pos <= U; ++pos)
            Vista(pos);
        for (std::int64_t pos = std::max<std::int64_t>(1, U - colonneFrequenze_); pos <= U; ++pos)
            Conta(pos, +1);
    } else {
        // Example with colonneFrequenze_ = 2: the window 7..9 moving to U = 10 counts draw 10 and
        // uncounts draw 7. Last positions need no removal, since Ritardi ignores any that are
        // older than its window.
        Vista(U);
        Conta(U, +1);
        Conta(U - colonneFrequenze_ - 1, -1);
    }
    U_ = U;
}

bool RitardiFrequenzeScorrevoli::Ritardi(std::array<int, 91> &aRitardi) const {
    if (nessunaRuota_) {
        aRitardi.fill(0);
        return true;
    }
    if (!Completa(colonneRitardi_)) return false;
    const int W = colonneRitardi_ + 1;
    const std::int64_t inizio = *U_ - colonneRitardi_;
    aRitardi[0] = 0; // never raised, only cleared
    for (std::size_t n = 1; n <= 90; ++n) {
        // The walk carries each number's delay from wheel to wheel: what counts is the last
        // wheel that drew it in the window, plus a window for every wheel after it.
        int r = W * (ultima_ - prima_ + 1);
        for (int w = ultima_; w >= prima_; --w) {
            const std::int64_t vista = ultimaVista_[static_cast<std::size_t>(w)][n];
            if (vista >= inizio) {
                // Example: wheels 1..10, W = 3, U = 20, number last seen on wheel 8 at position
                // 19. That gives 1 draw after it, plus 3 for each of wheels 9 and 10, so 7.
                r = static_cast<int>(*U_ - vista) + W * (ultima_ - w);
                break;
            }
        }
        aRitardi[n] = r;
    }
    return true;
}

bool RitardiFrequenzeScorrevoli::Frequenze(std::array<int, 91> &aFrequenze) const {
    if (nessunaRuota_) {
        aFrequenze.fill(0);
        return true;
    }
    if (!Completa(colonneFrequenze_)) return false;
    aFrequenze = conteggi_;
    return true;
}

bool RitardiFrequenzeScorrevoli::Completa(int N) const {
    if (!U_ || *U_ < N + 1 || *U_ > archivio_.Numero()) return false;
    return mancanti_[static_cast<std::size_t>(*U_)] ==
           mancanti_[static_cast<std::size_t>(*U_ - N - 1)];
}

void RitardiFrequenzeScorrevoli::Vista(std::int64_t pos) {
    if (pos < 1 || pos > archivio_.Numero()) return;
    for (int w = prima_; w <= ultima_; ++w)
        for (int p = 1; p <= 5; ++p) {
            const std::uint8_t x = archivio_.Numero(pos, w, p);
            if (x <= 90) ultimaVista_[static_cast<std::size_t>(w)][x] = pos;
        }
}

void RitardiFrequenzeScorrevoli::Conta(std::int64_t pos, int segno) {
    if (pos < 1 || pos > archivio_.Numero()) return;
    for (int w = prima_; w <= ultima_; ++w)
        for (int p = 1; p <= 5; ++p) {
            const std::uint8_t x = archivio_.Numero(pos, w, p);
            if (x <= 90) conteggi_[x] += segno;
        }
}
