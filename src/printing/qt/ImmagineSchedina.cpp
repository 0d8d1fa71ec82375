/*
 * Paints the schematic slip and the preview marks over it. Every position is in window twips:
 * subtracting the picture's origin (Sinistra, Alto) and dividing by 15 through Pixel turns it into
 * picture pixels. Casella places a slip box at a mark's design place taken from
 * AnteprimaSchedina::Progetto. Quadrato and Marca give the filled square where the preview has put
 * a mark now. paintEvent draws the headings, then the boxes, then the marks, so the marks cover
 * the boxes.
 */
#include "ImmagineSchedina.h"

#include <QPainter>

#include <cmath>

namespace {
// Twips as the picture's pixels. A mark that a huge layout value sends far away stays far
// away, off the picture (and not a number counts as far away), never wrapped back onto it.
int Pixel(double twips) {
    constexpr int Lontano = 1'000'000;
    // At 15 twips per pixel, 255 twips gives 17 pixels and 3600 gives 240.
    const double pixel = twips / 15.0;
    if (!(pixel > -Lontano)) return -Lontano;
    if (pixel > Lontano) return Lontano;
    return static_cast<int>(std::lround(pixel));
}

// The twelve wheel names are indexed by the Ruote group's box index 0..11. paintEvent writes each
// one to the left of its box.
const char *const NomiRuote[12] = {"BARI",   "CAGLIARI", "FIRENZE", "GENOVA",
                                   "MILANO", "NAPOLI",   "PALERMO", "ROMA",
                                   "TORINO", "VENEZIA",  "TUTTE",   "NAZIONALE"};
const char *const NomiClassi[5] = {"ESTRATTO", "AMBO", "TERNO", "QUATERNA", "CINQUINA"};
// These amounts label only the 13 boxes of the first class row.
const char *const Tagli[13] = {"200", "100", "50",  "20",  "10",  "5",  "3",
                               "2",   "1",   ".50", ".20", ".10", ".05"};
const char *const Concorsi[7] = {"2", "3", "4", "5", "6", "9", "10"};
} // namespace

ImmagineSchedina::ImmagineSchedina(const AnteprimaSchedina &anteprima, QWidget *genitore)
    : QWidget(genitore), anteprima_(anteprima) {
    setObjectName(QStringLiteral("Image1"));
    // 4680/15 = 312, 240/15 = 16, 5760/15 = 384 and 9765/15 = 651 pixels.
    setGeometry(Pixel(Sinistra), Pixel(Alto), Pixel(Larghezza), Pixel(Altezza));
    setMouseTracking(true);
}

QRect ImmagineSchedina::Quadrato(float sinistra, float alto) {
    // The square of the symbol mark: about two thirds of its label, centred.
    const double lato = LatoEtichetta * 0.6;
    const double margine = (LatoEtichetta - lato) / 2;
    return QRect(Pixel(sinistra + margine - Sinistra), Pixel(alto + margine - Alto), Pixel(lato),
                 Pixel(lato));
}

QRect ImmagineSchedina::Casella(AnteprimaSchedina::Gruppo gruppo, int indice) {
    const AnteprimaSchedina::Marca m = AnteprimaSchedina::Progetto(gruppo, indice);
    // The box is the label's square, a little larger than the mark it takes.
    return QRect(Pixel(m.sinistra - Sinistra) + 1, Pixel(m.alto - Alto) + 1,
                 Pixel(LatoEtichetta) - 2, Pixel(LatoEtichetta) - 2);
}

// Takes the first mark matching the group and index. If the preview has no such mark, the result
// is an empty QRect.
QRect ImmagineSchedina::Marca(AnteprimaSchedina::Gruppo gruppo, int indice) const {
    for (const AnteprimaSchedina::Marca &m : anteprima_.Marche())
        if (m.gruppo == gruppo && m.indice == indice) return Quadrato(m.sinistra, m.alto);
    return QRect();
}

void ImmagineSchedina::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 250, 235));
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);

    // Headings of the slip's parts.
    auto Titolo = [&](int xTw, int yTw, const QString &t) {
        p.drawText(QPointF(Pixel(xTw - Sinistra), Pixel(yTw - Alto)), t);
    };
    Titolo(5100, 1550, QStringLiteral("NUMERI"));
    Titolo(9500, 1550, QStringLiteral("RUOTE"));
    Titolo(5100, 6100, QStringLiteral("IMPORTO"));
    Titolo(5100, 9500, QStringLiteral("ABBONAMENTO"));
    Titolo(5100, 600, QStringLiteral("LOTTO"));

    auto Riquadro = [&](AnteprimaSchedina::Gruppo g, int i, const QString &t) {
        const QRect r = Casella(g, i);
        p.drawRect(r);
        // Riquadro sets the font to 7 pixels and leaves it there, so the wheel and class names
        // drawn after it also use 7. Only the headings, drawn first, use 9.
        f.setPixelSize(7);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, t);
    };
    for (int i = 0; i < 90; ++i)
        Riquadro(AnteprimaSchedina::Numeri, i, QString::number(i + 1));
    for (int i = 0; i < 12; ++i) {
        Riquadro(AnteprimaSchedina::Ruote, i, QString());
        const QRect r = Casella(AnteprimaSchedina::Ruote, i);
        // The name is right-aligned in a 60-pixel strip that ends 2 pixels left of the box.
        p.drawText(QRect(r.left() - 62, r.top(), 60, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(NomiRuote[i]));
    }
    for (int c = 0; c < 5; ++c) {
        // The five class rows rely on the Gruppo values from Estratto onward being consecutive: c
        // = 0 is Estratto and c = 4 is the fifth class.
        const auto g = AnteprimaSchedina::Gruppo(AnteprimaSchedina::Estratto + c);
        for (int i = 0; i < 13; ++i)
            Riquadro(g, i, c == 0 ? QString::fromLatin1(Tagli[i]) : QString());
        const QRect r = Casella(g, 0);
        // The class name fills from x = 2 to 2 pixels short of the row's first box.
        p.drawText(QRect(2, r.top(), r.left() - 4, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(NomiClassi[c]));
    }
    for (int i = 0; i < 7; ++i)
        Riquadro(AnteprimaSchedina::Abbonamento, i, QString::fromLatin1(Concorsi[i]));

    // The preview marks, where the layout values put them.
    for (const AnteprimaSchedina::Marca &m : anteprima_.Marche())
        p.fillRect(Quadrato(m.sinistra, m.alto), Qt::black);
}
