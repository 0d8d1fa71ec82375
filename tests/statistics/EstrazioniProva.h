#pragma once
// Draws for the statistics tests: a small hand-made archive and the real one.
#include "archive/Estrazione.h"
#include "archive/EstrazioniIniziali.h"

#include <QFile>

#include <initializer_list>
#include <vector>

// Bari and Nazionale as given (an empty Nazionale list leaves that wheel without value); the
// other nine wheels hold 86..90, which no test looks at.
inline Estrazione Estrazione6(std::initializer_list<int> bari,
                              std::initializer_list<int> nazionale) {
    Estrazione e;
    for (int w = 2; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p)
            e.ImpostaNumero(w, p, static_cast<std::uint8_t>(85 + p));
    int p = 1;
    for (int n : bari)
        e.ImpostaNumero(1, p++, static_cast<std::uint8_t>(n));
    p = 1;
    for (int n : nazionale)
        e.ImpostaNumero(11, p++, static_cast<std::uint8_t>(n));
    return e;
}

// Six draws, oldest first; Nazionale begins with the fourth.
inline std::vector<Estrazione> ArchivioPiccolo() {
    return {Estrazione6({1, 2, 3, 4, 5}, {}),
            Estrazione6({1, 6, 7, 8, 9}, {}),
            Estrazione6({2, 6, 10, 11, 12}, {}),
            Estrazione6({7, 13, 14, 15, 16}, {1, 2, 3, 4, 5}),
            Estrazione6({1, 17, 18, 19, 20}, {30, 31, 32, 33, 34}),
            Estrazione6({7, 21, 22, 23, 24}, {1, 40, 41, 42, 43})};
}

// The real archive of the project's data/estrazioni.csv, or nothing when it cannot be read
// (the caller fails).
inline std::vector<Estrazione> ArchivioReale() {
    QFile csv(QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv"));
    if (!csv.open(QIODevice::ReadOnly)) return {};
    const QByteArray dati = csv.readAll();
    return LeggiEstrazioniIniziali(
               std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())))
        .estrazioni;
}
