#pragma once
// Where the marks of a play slip go, in millimetres from the top-left corner of the
// printer's printable area, from the four layout values; and what one column puts on its
// slip: the header line and the marks of its wheel, stakes, numbers and subscription.
// Positions are single precision, as the layout is.
#include "development/ImpostazioniGioco.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImpaginazioneSchedina {
    float superiore = 5;   // T, top margin
    float sinistro = 5;    // L, left margin
    float verticale = 7;   // PV, vertical step
    float orizzontale = 7; // PO, horizontal step
};

struct PuntoSchedina {
    float x = 0;
    float y = 0;
    bool operator==(const PuntoSchedina &) const = default;
};

// A value in single precision, as the layout and the places are held; beyond that range an
// infinity of the same sign, where a plain conversion would be undefined.
float InSingolaPrecisione(double v);

namespace GeometriaSchedina {
PuntoSchedina Intestazione(const ImpaginazioneSchedina &g);
// Wheel row s on the slip (0 Bari .. 9 Venezia, 10 Tutte le ruote, 11 Nazionale).
PuntoSchedina Ruota(const ImpaginazioneSchedina &g, int s);
// Stake row r (0 Estratto .. 4 Cinquina), column j (0 = 200 euro .. 12 = 0.05 euro).
PuntoSchedina Puntata(const ImpaginazioneSchedina &g, int r, int j);
// The cell of number n: row (n - 1) / 10 truncated, column n - 10 x row (0 gives row 0,
// column 0).
PuntoSchedina Numero(const ImpaginazioneSchedina &g, int n);
// Subscription box i (1..7: 2, 3, 4, 5, 6, 9, 10 draws).
PuntoSchedina Abbonamento(const ImpaginazioneSchedina &g, int i);
// The slip's wheel row for the play settings' wheel option w (Nazionale and Tutte le ruote
// change places).
int RigaRuota(int opzione);
} // namespace GeometriaSchedina

struct Schedina {
    std::string intestazione; // "Scheda n.N €. S" (UTF-8)
    PuntoSchedina posizioneIntestazione;
    std::vector<PuntoSchedina> marche; // wheel, stakes, numbers, subscription, in print order
};

// The numbers of a grid row at positions 1..k: field p is characters 3p-2..3p, or the row's
// last three characters when it is shorter; each read by the leading-number rule into a
// 16-bit integer. Nothing when a field does not fit one (a row typed by hand, "9e9").
std::optional<std::vector<int>> NumeriRiga(std::string_view riga, int k);

// The stake sum S of a play: the stake labels of the checked classes.
double SommaPuntate(const ImpostazioniGioco &gioco);
// S as the header writes it: sign place, "." decimals, no zero before the point (" 1.5",
// " .5", " 10").
std::string TestoSommaIntestazione(double s);

// The slip of column N (from 1) with its numbers, the play settings and the subscription
// index (0 = none). False when a position is beyond single precision.
bool PreparaSchedina(const ImpaginazioneSchedina &g, long numeroColonna,
                     const std::vector<int> &numeri, const ImpostazioniGioco &gioco,
                     int abbonamento, Schedina &scheda);

// The first place of the slip, header first and then the marks in print order, that lies
// outside a printable area of `larghezza` x `altezza` millimetres; nothing when all lie in it.
std::optional<PuntoSchedina> FuoriPagina(const Schedina &scheda, double larghezza, double altezza);
