/*
 * Builds and reads rows of three-character number fields: CampoNumero makes one field,
 * TestoColonna joins k of them, and CampoColonna parses field p back out of such a row.
 */
#include "TestoColonna.h"

std::string CampoNumero(int numero) {
    std::string s;
    if (numero >= 0) s.push_back(' ');
    s.append(std::to_string(numero));
    if (s.size() < 3) s.append(3 - s.size(), ' ');
    return s;
}

std::string TestoColonna(const std::uint8_t *numeri, int k) {
    std::string riga;
    riga.reserve(static_cast<std::size_t>(k) * 3);
    for (int i = 0; i < k; ++i)
        riga += CampoNumero(numeri[i]);
    return riga;
}

int CampoColonna(std::string_view riga, int p) {
    if (p < 1) return 0;
    const std::size_t fine = std::min(riga.size(), static_cast<std::size_t>(p) * 3);
    if (fine == 0) return 0;
    const std::size_t inizio = fine >= 3 ? fine - 3 : 0;
    int valore = 0;
    bool cifre = false;
    for (std::size_t i = inizio; i < fine; ++i) {
        const char c = riga[i];
        if (c >= '0' && c <= '9') {
            valore = valore * 10 + (c - '0');
            cifre = true;
        } else if (c != ' ' || cifre) {
            if (c == ' ') break;
            return 0;
        }
    }
    return cifre ? valore : 0;
}
