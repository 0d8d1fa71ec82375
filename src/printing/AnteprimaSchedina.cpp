/*
 * Places the preview marks from per-group twip tables. The constructor lays out every mark once in
 * group order, and Aggiorna recomputes each place from its design place whenever the layout values
 * change, then records those values. Numbers are looked up by column (index mod 10) and row (index
 * div 10), wheels by row, stakes by column and stake row, and subscription boxes by column.
 */
#include "AnteprimaSchedina.h"

#include "printing/GeometriaSchedina.h"

namespace {
constexpr int SinistreNumeri[10] = {5100, 5500, 5900, 6300, 6690, 7090, 7500, 7900, 8310, 8700};
constexpr int AltiNumeri[9] = {1730, 2120, 2520, 2920, 3330, 3720, 4120, 4520, 4920};
constexpr int AltiRuote[12] = {1660, 1960, 2260, 2570, 2880, 3160,
                               3460, 3760, 4060, 4360, 4660, 4960};
constexpr int SinistreQuote[13] = {5880, 6230, 6540, 6880, 7200, 7530, 7860,
                                   8190, 8520, 8850, 9170, 9510, 9840};
constexpr int AltiQuote[5] = {6250, 6640, 7020, 7390, 7800};
constexpr int SinistreAbbonamento[7] = {7530, 7920, 8310, 8700, 9090, 9480, 9870};

} // namespace

// The groups from Estratto to Cinquina are the five stake rows, and they take the default of 13.
int AnteprimaSchedina::Quanti(Gruppo gruppo) {
    switch (gruppo) {
    case Numeri:
        return 90;
    case Ruote:
        return 12;
    case Abbonamento:
        return 7;
    default:
        return 13;
    }
}

AnteprimaSchedina::Marca AnteprimaSchedina::Progetto(Gruppo gruppo, int i) {
    switch (gruppo) {
    case Numeri:
        return {gruppo, i, float(SinistreNumeri[i % 10]), float(AltiNumeri[i / 10])};
    case Ruote:
        return {gruppo, i, 9870.0f, float(AltiRuote[i])};
    case Abbonamento:
        return {gruppo, i, float(SinistreAbbonamento[i]), 9610.0f};
    default:
        // Stake rows share one column table and take their row from the group's distance from
        // Estratto, so Ambo is row 1.
        return {gruppo, i, float(SinistreQuote[i]), float(AltiQuote[gruppo - Estratto])};
    }
}

AnteprimaSchedina::AnteprimaSchedina() {
    // Walks the groups in enum order so the 90 + 12 + 5 x 13 + 7 marks fill all 174 slots exactly.
    std::size_t n = 0;
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int i = 0; i < Quanti(Gruppo(g)); ++i)
            marche_[n++] = Progetto(Gruppo(g), i);
}

void AnteprimaSchedina::ImpostaValori(double superiore, double sinistro, double verticale,
                                      double orizzontale) {
    valori_ = {InSingolaPrecisione(superiore), InSingolaPrecisione(sinistro),
               InSingolaPrecisione(verticale), InSingolaPrecisione(orizzontale)};
}

void AnteprimaSchedina::Aggiorna(double superiore, double sinistro, double verticale,
                                 double orizzontale) {
    // Every mark stands at its design place plus the moves for the values' distance from
    // the design layout, the same place step-by-step moves reach, without their rounding
    // drift: changing a value and back returns each mark exactly.
    const double dS = superiore - 5, dL = sinistro - 5, dV = verticale - 7, dH = orizzontale - 7;
    for (Marca &m : marche_) {
        const Marca p = Progetto(m.gruppo, m.indice);
        const int i = m.indice;
        // Example: horizontal 7.2 gives dH 0.2, so stake or subscription mark 3 moves 30 twips,
        // number 13 (column 3) moves 8, and every wheel moves 10.
        double orizzontaleDi = 50 * i * dH;
        if (m.gruppo == Numeri)
            orizzontaleDi = 10 * (i % 10 + 1) * dH;
        else if (m.gruppo == Ruote)
            orizzontaleDi = 50 * dH;
        const double verticaleDi = m.gruppo == Ruote ? 50 * i * dV : 50 * dV;
        m.alto = InSingolaPrecisione(double{p.alto} + 50 * dS + verticaleDi);
        m.sinistra = InSingolaPrecisione(double{p.sinistra} + 50 * dL + orizzontaleDi);
    }
    ImpostaValori(superiore, sinistro, verticale, orizzontale);
}
