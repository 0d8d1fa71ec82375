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

#include <QFont>
#include <QString>

// The original's fonts mapped to metric-compatible ones present on Linux.
inline QFont CarattereVb(const QString &nome, double punti, bool grassetto = false,
                         bool corsivo = false) {
    QString famiglia = QStringLiteral("Liberation Sans");
    if (nome == QLatin1String("Times New Roman"))
        famiglia = QStringLiteral("Liberation Serif");
    else if (nome == QLatin1String("Courier New"))
        famiglia = QStringLiteral("Liberation Mono");
    else if (nome == QLatin1String("Arial Narrow"))
        famiglia = QStringLiteral("Liberation Sans Narrow");
    else if (nome == QLatin1String("Comic Sans MS"))
        famiglia = QStringLiteral("DejaVu Sans");
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}
