#include "TestoNumeri.h"

#include "Valuta.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// Locale-independent formatting: Qt sets the process locale from the environment, so the C
// library's printf would write "1,5" on an Italian desktop.
std::string Scrivi(double x, std::chars_format formato, int precisione) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, formato, precisione);
    return std::string(buf, r.ptr);
}

std::string Formatta15(double x) {
    if (x == 0) return "0"; // also turns -0 into "0"
    std::string s = Scrivi(x, std::chars_format::general, 15);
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
    const std::uint64_t assoluto =
        negativo ? 0 - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
    std::string s = std::to_string(assoluto / Valuta::Scala);
    std::uint64_t frazione = assoluto % Valuta::Scala;
    if (frazione != 0) {
        char buf[8];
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
    if (negativo && (raggruppata != "0" || decimali != "00")) raggruppata = "-" + raggruppata;
    return raggruppata + "," + decimali;
}

std::string TestoGenerale(double x) {
    std::string s = Formatta15(x);
    for (char &c : s)
        if (c == '.') c = ',';
    return s;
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
    return r.ec == std::errc() && r.ptr == pulito.data() + pulito.size();
}

double ValoreIniziale(std::string_view testo) {
    // The number's characters with the blanks and tabs taken out.
    std::string s;
    std::size_t i = 0;
    auto Salta = [&] {
        while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t'))
            ++i;
    };
    auto Cifre = [&] {
        std::size_t n = 0;
        for (Salta(); i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; Salta()) {
            s += testo[i++];
            ++n;
        }
        return n;
    };
    Salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        if (testo[i] == '-') s += '-';
        ++i;
    }
    std::size_t cifre = Cifre();
    if (i < testo.size() && testo[i] == '.') {
        s += '.';
        ++i;
        cifre += Cifre();
    }
    if (cifre == 0) return 0;
    // The exponent counts only when digits follow it.
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        const std::size_t mantissa = s.size(), dopo = i;
        s += 'e';
        ++i;
        Salta();
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) s += testo[i++];
        if (Cifre() == 0) {
            s.resize(mantissa);
            i = dopo;
        }
    }
    double v = 0;
    const char *inizio = s.data();
    if (*inizio == '.') {
        s.insert(s.begin(), '0');
        inizio = s.data();
    } else if (s.size() > 1 && s[0] == '-' && s[1] == '.') {
        s.insert(s.begin() + 1, '0');
        inizio = s.data();
    }
    const auto r = std::from_chars(inizio, s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) return s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}
