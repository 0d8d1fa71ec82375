/*
 * Converts doubles and Valuta amounts to the program's text forms, and reads numbers back from
 * text, through std::to_chars and std::from_chars so the process locale plays no part. Formatta15
 * is the shared core of the plain, signed-blank, comma and no-leading-zero forms. TestoDueDecimali
 * rounds through ArrotondaDecimali before grouping. NumeroIniziale and LeggiNumeroItaliano scan
 * the text by hand into a string that from_chars accepts.
 */
#include "TestoNumeri.h"

#include "Valuta.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// Locale-independent formatting: Qt sets the process locale from the environment, so the C
// library's printf would write "1,5" on an Italian desktop.
std::string Scrivi(double x, std::chars_format formato, int precisione) {
    // Room for every fixed form Formatta15 asks for: the largest double has 309 integer digits,
    // and the smallest, with 14 plus 324 decimals, a sign and "0.", still stays under 400
    // characters.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, formato, precisione);
    return std::string(buf, r.ptr);
}

std::string Formatta15(double x) {
    if (x == 0) return "0"; // also turns -0 into "0"
    std::string s = Scrivi(x, std::chars_format::general, 15);
    // The general form switches to an exponent below 1e-4 or from 1e15: 1e15 is rewritten with 0
    // decimals as "1000000000000000", and 0.00001234 with 19 decimals, then trimmed to
    // "0.00001234".
    if (s.find('e') == std::string::npos) return s;
    // Beyond %g's fixed range: write the digits out in full, still 15 significant.
    const int esponente = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int decimali = esponente >= 14 ? 0 : 14 - esponente;
    s = Scrivi(x, std::chars_format::fixed, decimali);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}
} // namespace

std::string TestoSemplice(double x) {
    return Formatta15(x);
}

std::string TestoSemplice(const Valuta &v) {
    std::int64_t d = v.decimillesimi;
    const bool negativo = d < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the smallest int64, whose plain
    // negation would overflow.
    const std::uint64_t assoluto =
        negativo ? 0 - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
    std::string s = std::to_string(assoluto / Valuta::Scala);
    std::uint64_t frazione = assoluto % Valuta::Scala;
    if (frazione != 0) {
        char buf[8];
        // Four digits with leading zeros, then trailing zeros dropped: a fraction of 50 gives
        // "0050", then "005", so 50 reads "0.005"; -125000 reads "-12.5".
        std::snprintf(buf, sizeof buf, "%04llu", static_cast<unsigned long long>(frazione));
        std::string f(buf);
        while (f.back() == '0')
            f.pop_back();
        s += "." + f;
    }
    return negativo ? "-" + s : s;
}

std::string TestoConSegno(double x) {
    std::string s = Formatta15(x);
    return s[0] == '-' ? s : " " + s;
}

std::string TestoDueDecimali(double x) {
    // Rounds halves to even, then writes the fixed form: 1234.5 gives "1234.50", grouped below
    // into "1.234,50".
    std::string s = Scrivi(ArrotondaDecimali(x, 2), std::chars_format::fixed, 2);
    bool negativo = s[0] == '-';
    if (negativo) s.erase(0, 1);
    const auto punto = s.find('.');
    std::string intera = s.substr(0, punto);
    std::string decimali = s.substr(punto + 1);
    std::string raggruppata;
    for (std::size_t i = 0; i < intera.size(); ++i) {
        if (i > 0 && (intera.size() - i) % 3 == 0) raggruppata += '.';
        raggruppata += intera[i];
    }
    // A negative value that rounds to zero, such as -0.001, loses its sign and reads "0,00".
    if (negativo && (raggruppata != "0" || decimali != "00")) raggruppata = "-" + raggruppata;
    return raggruppata + "," + decimali;
}

std::string TestoGenerale(double x) {
    std::string s = Formatta15(x);
    for (char &c : s)
        if (c == '.') c = ',';
    return s;
}

double NumeroIniziale(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    const std::size_t inizio = i;
    auto cifre = [&] {
        const std::size_t da = i;
        while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9')
            ++i;
        return i > da;
    };
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) ++i;
    bool numero = cifre();
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        // cifre() is called before the || so the decimals are consumed even when the integer part
        // already had digits; with numero first, the short-circuit would skip them.
        numero = cifre() || numero;
    }
    if (!numero) return 0;
    std::size_t fine = i;
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) ++i;
        if (cifre()) fine = i; // an exponent without digits is not part of the number
    }
    // from_chars takes no '+' and no bare "." before the digits' end, so hand it a clean copy.
    std::string pulito(testo.substr(inizio, fine - inizio));
    if (pulito[0] == '+') pulito.erase(0, 1);
    double valore = 0;
    const auto r = std::from_chars(pulito.data(), pulito.data() + pulito.size(), valore);
    // Past the double's range: a negative exponent means the value underflowed and reads 0
    // ("1e-999"); otherwise it reads the largest finite double with the text's sign ("1e999").
    if (r.ec == std::errc::result_out_of_range) {
        if (pulito.find("e-") != std::string::npos || pulito.find("E-") != std::string::npos)
            return 0; // too small to hold
        return pulito[0] == '-' ? -std::numeric_limits<double>::max()
                                : std::numeric_limits<double>::max();
    }
    return valore;
}

bool LeggiNumeroItaliano(const std::string &testo, double &valore) {
    std::string pulito;
    std::size_t i = 0, fine = testo.size();
    while (i < fine && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    while (fine > i && (testo[fine - 1] == ' ' || testo[fine - 1] == '\t'))
        --fine;
    bool virgola = false, cifre = false;
    for (std::size_t k = i; k < fine; ++k) {
        const char c = testo[k];
        if (c >= '0' && c <= '9') {
            pulito += c;
            cifre = true;
        } else if (c == '.') {
            if (virgola) return false; // grouping only before the decimal comma
        } else if (c == ',') {
            if (virgola) return false;
            virgola = true;
            pulito += '.';
        } else if ((c == '-' || c == '+') && k == i) {
            pulito += c;
        } else {
            return false;
        }
    }
    if (!cifre) return false;
    if (!pulito.empty() && pulito[0] == '+') pulito.erase(0, 1);
    const auto r = std::from_chars(pulito.data(), pulito.data() + pulito.size(), valore);
    // Succeeds only when from_chars reads the whole cleaned text: "1.234,5" becomes "1234.5"; a
    // value out of range fails.
    return r.ec == std::errc() && r.ptr == pulito.data() + pulito.size();
}

std::string TestoConSegnoSenzaZero(double x) {
    std::string s = Formatta15(x);
    // "0.5" becomes ".5" and "-0.25" becomes "-.25"; "0" alone has no point and stays.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s[0] == '-' ? s : " " + s;
}
