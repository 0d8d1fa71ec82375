/*
 * Computes slip places in millimetres from the four layout values, each held in single precision,
 * and assembles one column's slip: the header text and place, then the marks of wheel, stakes,
 * numbers and subscription in that order. PreparaSchedina builds the slip with the place functions
 * and checks that every place is finite. FuoriPagina then checks the finished slip against a
 * printable area.
 */
#include "GeometriaSchedina.h"

#include "common/TestoNumeri.h"
#include "common/Valuta.h"

#include <cmath>
#include <limits>

float InSingolaPrecisione(double v) {
    // NaN passes through as NaN. Only magnitudes past the largest float become infinities, since
    // casting those is undefined.
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return v < 0 ? -std::numeric_limits<float>::infinity()
                     : std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

namespace {
// Each position is worked out in double and held as single precision.
PuntoSchedina Punto(double x, double y) {
    return {InSingolaPrecisione(x), InSingolaPrecisione(y)};
}

bool Finito(const PuntoSchedina &p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
} // namespace

namespace GeometriaSchedina {
PuntoSchedina Intestazione(const ImpaginazioneSchedina &g) {
    return Punto(double{g.sinistro} + 5, double{g.superiore} + 10);
}

PuntoSchedina Ruota(const ImpaginazioneSchedina &g, int s) {
    // The wheel column does not depend on the row. With the default layout, row 11 lies at y = 25
    // + 11 x 5.1 = 81.1 mm.
    return Punto(double{g.sinistro} - 5 + 12.84 * g.orizzontale,
                 double{g.superiore} + 20 + s * (double{g.verticale} - 1.9));
}

PuntoSchedina Puntata(const ImpaginazioneSchedina &g, int r, int j) {
    return Punto(double{g.sinistro} + 16 + j * (double{g.orizzontale} - 1.3),
                 double{g.superiore} + 98.5 + r * (double{g.verticale} - 0.3));
}

PuntoSchedina Numero(const ImpaginazioneSchedina &g, int n) {
    // Example with the default layout: 15 is row 1, column 5, at (35, 32); 10 is row 0, column 10.
    const int riga = (n - 1) / 10; // truncates towards zero, as the slip's rule does
    const int colonna = n - 10 * riga;
    return Punto(double{g.sinistro} - 5 + colonna * double{g.orizzontale},
                 double{g.superiore} + 20 + riga * double{g.verticale});
}

PuntoSchedina Abbonamento(const ImpaginazioneSchedina &g, int i) {
    return Punto(double{g.sinistro} + 37.4 + i * (double{g.orizzontale} - 0.2),
                 double{g.superiore} + 156.7);
}

int RigaRuota(int opzione) {
    if (opzione == 10) return 11;
    if (opzione == 11) return 10;
    return opzione;
}
} // namespace GeometriaSchedina

std::optional<std::vector<int>> NumeriRiga(std::string_view riga, int k) {
    std::vector<int> numeri;
    for (int p = 1; p <= k; ++p) {
        // Example: a seven-character row read with k = 3 takes characters 0..2 and 3..5, then its
        // last three, 4..6.
        const std::size_t inizio = static_cast<std::size_t>(3 * p - 3);
        std::string_view campo;
        if (riga.size() >= inizio + 3)
            campo = riga.substr(inizio, 3);
        else
            campo = riga.size() > 3 ? riga.substr(riga.size() - 3) : riga;
        // Any field that does not fit 16 bits discards the whole row.
        const std::optional<std::int16_t> n = InIntero16(NumeroIniziale(campo));
        if (!n) return std::nullopt;
        numeri.push_back(*n);
    }
    return numeri;
}

double SommaPuntate(const ImpostazioniGioco &gioco) {
    double s = 0;
    for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c)
        if (gioco.Classe(c)) s += gioco.Puntata(c);
    return s;
}

std::string TestoSommaIntestazione(double s) {
    // The size check below keeps t[2] in range. A value such as " 10.5" keeps its digits because
    // t[1] is not 0.
    std::string t = TestoConSegno(s);
    // " 0.5" -> " .5", "-0.5" -> "-.5"
    if (t.size() > 2 && t[1] == '0' && t[2] == '.') t.erase(1, 1);
    return t;
}

bool PreparaSchedina(const ImpaginazioneSchedina &g, long numeroColonna,
                     const std::vector<int> &numeri, const ImpostazioniGioco &gioco,
                     int abbonamento, Schedina &scheda) {
    scheda.intestazione = "Scheda n." + std::to_string(numeroColonna) + " \u20AC." +
                          TestoSommaIntestazione(SommaPuntate(gioco));
    scheda.posizioneIntestazione = GeometriaSchedina::Intestazione(g);
    // The slip may be reused, so earlier marks are dropped before the new ones are appended.
    scheda.marche.clear();
    const int w = gioco.OpzioneRuota();
    if (w >= 0)
        scheda.marche.push_back(GeometriaSchedina::Ruota(g, GeometriaSchedina::RigaRuota(w)));
    // Estratto first, then Cinquina, Quaterna, Terno, Ambo.
    const int classi[] = {0, 4, 3, 2, 1};
    for (int r : classi) {
        if (!gioco.Classe(r)) continue;
        for (int j = 0; j <= 12; ++j) {
            // Estratto takes stakes 64 down to 52. Class r takes 13r - 1 down to 13r - 13, so Ambo
            // uses 12..0 and Cinquina 51..39.
            const int taglio = r == 0 ? 64 - j : 13 * r - 1 - j;
            if (gioco.Taglio(taglio)) scheda.marche.push_back(GeometriaSchedina::Puntata(g, r, j));
        }
    }
    for (int n : numeri)
        scheda.marche.push_back(GeometriaSchedina::Numero(g, n));
    if (abbonamento >= 1 && abbonamento <= 7)
        scheda.marche.push_back(GeometriaSchedina::Abbonamento(g, abbonamento));
    // Finiteness is checked only after the slip is built, so on false the slip still holds every
    // mark computed.
    if (!Finito(scheda.posizioneIntestazione)) return false;
    for (const PuntoSchedina &p : scheda.marche)
        if (!Finito(p)) return false;
    return true;
}

std::optional<PuntoSchedina> FuoriPagina(const Schedina &scheda, double larghezza, double altezza) {
    const auto dentro = [&](const PuntoSchedina &p) {
        // Bounds are inclusive. A NaN coordinate fails every comparison and so counts as outside.
        return p.x >= 0 && p.x <= larghezza && p.y >= 0 && p.y <= altezza;
    };
    if (!dentro(scheda.posizioneIntestazione)) return scheda.posizioneIntestazione;
    for (const PuntoSchedina &p : scheda.marche)
        if (!dentro(p)) return p;
    return std::nullopt;
}
