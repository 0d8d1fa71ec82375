#pragma once
// Helpers of the web update tests: the numbers of the hand-made sources in tests/fixtures
// and short descriptions of read draws.
#include "archive/Estrazione.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace EstrazioniWebProva {
// The numbers every fixture gives the draw of that date.
inline std::array<std::uint8_t, NumeriEstrazione> Numeri(int g, int m, int a) {
    const int seme = g + m * 31 + (a % 100) * 7;
    std::array<std::uint8_t, NumeriEstrazione> n{};
    for (int w = 0; w < 11; ++w)
        for (int p = 0; p < 5; ++p)
            n[static_cast<std::size_t>(5 * w + p)] =
                static_cast<std::uint8_t>((seme * 17 + w * 23 + p * 18) % 90 + 1);
    return n;
}

inline Estrazione Draw(int id, int g, int m, int a) {
    Estrazione e;
    e.id = id;
    e.data = std::chrono::year_month_day{std::chrono::year(a),
                                         std::chrono::month(static_cast<unsigned>(m)),
                                         std::chrono::day(static_cast<unsigned>(g))};
    e.numeri = Numeri(g, m, a);
    return e;
}

// "id:yyyy-mm-dd" for each draw.
inline QStringList Descrivi(const std::vector<Estrazione> &v) {
    QStringList l;
    for (const Estrazione &e : v)
        l << QStringLiteral("%1:%2").arg(e.id).arg(QString::fromStdString(DataIso(e.data)));
    return l;
}

// Every draw carries the numbers the fixtures give its date.
inline bool NumeriDiProva(const std::vector<Estrazione> &v) {
    for (const Estrazione &e : v)
        if (e.numeri != Numeri(static_cast<int>(static_cast<unsigned>(e.data.day())),
                               static_cast<int>(static_cast<unsigned>(e.data.month())),
                               static_cast<int>(e.data.year())))
            return false;
    return true;
}

inline std::string Fixture(const QString &nome) {
    QFile f(QStringLiteral(BRENNAR_FIXTURES "/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
} // namespace EstrazioniWebProva
