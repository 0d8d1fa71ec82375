/*
 * Reads and writes the four layout values as text, one per line, through the shared leading-number
 * and number-text helpers.
 */
#include "ImpostazioniSchedina.h"

#include "common/TestoNumeri.h"

#include <algorithm>

namespace ImpostazioniSchedina {
std::vector<std::string> Leggi(std::string_view contenuto) {
    std::vector<std::string> testi;
    std::size_t inizio = 0;
    // A final line end adds no entry, because the loop stops once the end is reached: "5\r\n5\r\n"
    // gives two texts, and an empty file gives none.
    while (inizio < contenuto.size() && testi.size() < 4) {
        std::size_t fine = contenuto.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) fine = contenuto.size();
        testi.push_back(TestoValore(NumeroIniziale(contenuto.substr(inizio, fine - inizio))));
        // CR LF, a lone LF or a lone CR ends the line.
        if (fine < contenuto.size() && contenuto[fine] == '\r') ++fine;
        if (fine < contenuto.size() && contenuto[fine] == '\n') ++fine;
        inizio = fine;
    }
    return testi;
}

std::string TestoValore(double valore) {
    return TestoSemplice(valore);
}

double ValorePerPasso(std::string_view testoCasella) {
    std::string s(testoCasella);
    std::replace(s.begin(), s.end(), ',', '.');
    return NumeroIniziale(s);
}

std::string Scrivi(const std::array<double, 4> &valori) {
    std::string s;
    // Every value, the last included, ends with CR LF.
    for (const double v : valori)
        s += TestoValore(v) + "\r\n";
    return s;
}
} // namespace ImpostazioniSchedina
