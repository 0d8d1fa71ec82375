/*
 * Parses and checks the texts of the update check: descriptor, local base name, download address,
 * versions and release manifest. Righe splits on any of the three line endings for both the
 * descriptor and the manifest readers; LeggiVersione chains three LeggiParte reads and
 * VersionePiuAlta builds on it. Nothing is shared between calls.
 */
#include "ControlloVersioneRegole.h"

#include <charconv>
#include <vector>

namespace {
// Splits text into lines ended by CR LF, LF or CR; a last line without an end counts too.
std::vector<std::string_view> Righe(std::string_view testo) {
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\r' && testo[i] != '\n') continue;
        righe.push_back(testo.substr(inizio, i - inizio));
        // A CR directly followed by LF is one break, and a final break adds no empty line:
        // "a\r\nb\n" gives "a", "b", while "a\n\nb" gives "a", "", "b".
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size()) righe.push_back(testo.substr(inizio));
    return righe;
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}
bool Lettera(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A signed 16-bit decimal number, as a version's parts are written.
bool LeggiParte(std::string_view testo, std::int16_t &valore) {
    if (testo.empty()) return false;
    // One leading minus is allowed but "-" alone is refused; the digit check also refuses "+",
    // blanks and any other character.
    std::size_t cifre = testo[0] == '-' ? 1 : 0;
    if (cifre == testo.size()) return false;
    for (std::size_t i = cifre; i < testo.size(); ++i)
        if (!Cifra(testo[i])) return false;
    int n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    if (errore != std::errc() || fine != testo.data() + testo.size()) return false;
    // Refuses values that fit an int but not 16 bits, such as "40000".
    if (n < INT16_MIN || n > INT16_MAX) return false;
    valore = static_cast<std::int16_t>(n);
    return true;
}
} // namespace

std::optional<DescrittoreAggiornamento> LeggiDescrittore(std::string_view testo) {
    const std::vector<std::string_view> righe = Righe(testo);
    // Empty text has no lines and gives two empty fields; a third line is read past.
    if (righe.size() > 3) return std::nullopt;
    DescrittoreAggiornamento d;
    if (righe.size() >= 1) d.indirizzo = righe[0];
    if (righe.size() >= 2) d.nomeBase = righe[1];
    return d;
}

bool NomeBaseValido(std::string_view nome) {
    for (char c : nome)
        if (!Lettera(c) && !Cifra(c) && c != '.' && c != '_' && c != '-') return false;
    return nome.find("..") == std::string_view::npos;
}

bool IndirizzoValido(std::string_view indirizzo) {
    constexpr std::string_view schema = "https://";
    if (indirizzo.size() <= schema.size()) return false;
    for (std::size_t i = 0; i < schema.size(); ++i) {
        char c = indirizzo[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != schema[i]) return false;
    }
    for (char c : indirizzo)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::optional<VersioneProgramma> LeggiVersione(std::string_view testo) {
    VersioneProgramma v;
    std::int16_t *parti[3] = {&v.maggiore, &v.minore, &v.revisione};
    for (int i = 0; i < 3; ++i) {
        const std::size_t punto = i < 2 ? testo.find('.') : testo.size();
        if (punto == std::string_view::npos) return std::nullopt;
        if (!LeggiParte(testo.substr(0, punto), *parti[i])) return std::nullopt;
        testo = i < 2 ? testo.substr(punto + 1) : std::string_view();
    }
    return v;
}

bool VersionePiuAlta(std::string_view versione, std::string_view propria) {
    const auto v = LeggiVersione(versione);
    const auto p = LeggiVersione(propria);
    // The defaulted ordering compares major, then minor, then revision: 2.1.0 is higher than
    // 2.0.99.
    return v && p && *v > *p;
}

std::optional<ManifestoRilascio> LeggiManifesto(std::string_view testo) {
    ManifestoRilascio m;
    bool versione = false, sha256 = false;
    for (std::string_view riga : Righe(testo)) {
        if (riga.empty()) continue;
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string_view::npos) return std::nullopt;
        const std::string_view chiave = riga.substr(0, uguale);
        const std::string_view valore = riga.substr(uguale + 1);
        // A repeated key falls to the last branch and refuses the manifest; the value is
        // everything after the first '=', so it may hold further '='.
        if (chiave == "versione" && !versione) {
            m.versione = valore;
            versione = true;
        } else if (chiave == "sha256" && !sha256) {
            if (valore.size() != 64) return std::nullopt;
            for (char c : valore) {
                // Upper-case hex is folded here, so the stored hash is always lower-case.
                if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
                if (!Cifra(c) && !(c >= 'a' && c <= 'f')) return std::nullopt;
                m.sha256 += c;
            }
            sha256 = true;
        } else {
            return std::nullopt;
        }
    }
    if (!versione || !sha256) return std::nullopt;
    return m;
}
