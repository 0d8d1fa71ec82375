/*
 * Reads the number at the start of a text by hand: after blanks and tabs comes an optional sign,
 * then the longest run of digits with at most one point, which goes to std::from_chars without the
 * sign.
 */
#include "ValoreTesto.h"

#include <charconv>
#include <limits>

double ValoreTesto(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    // The longest prefix of digits with at most one point.
    std::size_t fine = i;
    bool punto = false, cifre = false;
    while (fine < testo.size()) {
        const char c = testo[fine];
        if (c >= '0' && c <= '9') {
            cifre = true;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
        ++fine;
    }
    if (!cifre) return 0;
    double valore = 0;
    const auto [ptr, errore] = std::from_chars(testo.data() + i, testo.data() + fine, valore);
    (void)ptr;
    if (errore == std::errc::result_out_of_range) valore = std::numeric_limits<double>::max();
    return negativo ? -valore : valore;
}
