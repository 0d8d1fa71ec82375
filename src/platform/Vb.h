#pragma once
// Helpers for laying out windows from the original's twips and &H00BBGGRR colours.
#include "common/Geometria.h"

#include <QColor>
#include <QRect>
#include <QWidget>

inline QColor ColoreVb(std::uint32_t bgr) {
    return QColor::fromRgb(ColoreDaBgr(bgr));
}
inline QRect RettangoloTwips(int sinistra, int alto, int larghezza, int altezza) {
    return QRect(TwipsInPixel(sinistra), TwipsInPixel(alto), TwipsInPixel(larghezza),
                 TwipsInPixel(altezza));
}
inline void PosizionaTwips(QWidget *w, int sinistra, int alto, int larghezza, int altezza) {
    w->setGeometry(RettangoloTwips(sinistra, alto, larghezza, altezza));
}
