/*
 * Maps a face name, compared without case, to an installed family and builds a QFont with the
 * given point size, bold and italic; ImpostaCarattereProgramma applies the mapped default font to
 * the whole application.
 */
#include "FontVb.h"

#include <QApplication>

QFont FontVb(const QString &nome, double punti, bool grassetto, bool corsivo) {
    const QString n = nome.toLower();
    QString famiglia = QStringLiteral("Liberation Sans");
    if (n == QLatin1String("arial narrow"))
        famiglia = QStringLiteral("Liberation Sans Narrow");
    else if (n == QLatin1String("courier new"))
        famiglia = QStringLiteral("Liberation Mono");
    else if (n == QLatin1String("times new roman"))
        famiglia = QStringLiteral("Liberation Serif");
    else if (n == QLatin1String("verdana"))
        famiglia = QStringLiteral("DejaVu Sans");
    QFont f(famiglia);
    // setPointSizeF keeps fractional sizes such as 8.25.
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

void ImpostaCarattereProgramma() {
    QApplication::setFont(FontVb(QStringLiteral("MS Sans Serif"), 8.25));
}
