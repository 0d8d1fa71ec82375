#include "FontVb.h"

#include <QStringList>

QFont FontVb(const QString &nome, double punti, bool grassetto, bool corsivo) {
    const QString n = nome.toLower();
    QStringList famiglie;
    if (n == QLatin1String("arial narrow"))
        famiglie = {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")};
    else if (n == QLatin1String("courier new"))
        famiglie = {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")};
    else if (n == QLatin1String("times new roman"))
        famiglie = {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")};
    else if (n == QLatin1String("comic sans ms"))
        famiglie = {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                    QStringLiteral("DejaVu Sans")};
    else if (n == QLatin1String("verdana"))
        famiglie = {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    else
        famiglie = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    QFont f;
    f.setFamilies(famiglie);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}
