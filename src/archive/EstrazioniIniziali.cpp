/*
 * Reads the shipped CSV into numbered draws, all or nothing. LeggiEstrazioniIniziali splits the
 * lines and matches the first one against Intestazione. It then passes each line, with the
 * previous draw, to LeggiRiga, which splits fields with Campi, reads numbers with LeggiNumero and
 * checks the order, Nazionale presence and repeats. The first failure clears every draw read so
 * far and reports the line number.
 */
#include "EstrazioniIniziali.h"

#include "common/Ruote.h"

namespace {
// The parts joined (by appends: GCC 12 warns falsely on chains of string operator+).
std::string Unisci(std::initializer_list<std::string_view> parti) {
    std::string s;
    for (std::string_view p : parti)
        s.append(p);
    return s;
}

std::string Intestazione() {
    std::string s = "data";
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p)
            s.append(",").append(NomiRuote[static_cast<std::size_t>(w)]).append(std::to_string(p));
    return s;
}

// The fields of a line split at commas.
std::vector<std::string_view> Campi(std::string_view riga) {
    std::vector<std::string_view> campi;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t p = riga.find(',', inizio);
        // A line with no comma gives one field and a trailing comma gives an empty last field, so
        // an empty line yields 1 field and fails the count of 56.
        campi.push_back(riga.substr(inizio, p == std::string_view::npos ? p : p - inizio));
        if (p == std::string_view::npos) return campi;
        inizio = p + 1;
    }
}

// A number field: one or two digits, 1..90.
bool LeggiNumero(std::string_view t, std::uint8_t &n) {
    // Leading zeros are allowed: "07" reads as 7, while "0", "100" and " 7" are refused.
    if (t.empty() || t.size() > 2) return false;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 90) return false;
    n = static_cast<std::uint8_t>(v);
    return true;
}

// Why the line cannot be a draw after `precedente`, or "" when it reads into `e`.
std::string LeggiRiga(std::string_view riga, const Estrazione *precedente, Estrazione &e) {
    const std::vector<std::string_view> campi = Campi(riga);
    if (campi.size() != 1 + NumeriEstrazione)
        return Unisci({"ha ", std::to_string(campi.size()), " campi invece di 56"});
    if (!LeggiDataIso(campi[0], e.data))
        return Unisci({"\"", campi[0].substr(0, 20), "\" non è una data"});
    // The order is strict, so a date equal to the previous one is refused too.
    if (precedente && !(precedente->data < e.data))
        return Unisci(
            {"la data ", DataIso(e.data), " non è successiva a quella della riga precedente"});
    const bool nazionale = !(e.data < PrimaDataNazionale);
    for (int w = 1; w <= NumeroRuote; ++w) {
        const std::string_view ruota = NomiRuote[static_cast<std::size_t>(w)];
        for (int p = 1; p <= 5; ++p) {
            // Field 0 is the date, so box k sits at field k+1: Bari1 is field 1 and Nazionale5 is
            // field 55.
            const std::string_view t =
                campi[static_cast<std::size_t>(CasellaEstrazione(w - 1, p) + 1)];
            // Before PrimaDataNazionale the five Nazionale fields must be empty, and their boxes
            // stay 0 in the zeroed e.
            if (w == NumeroRuote && !nazionale) {
                if (!t.empty())
                    return Unisci(
                        {"la ruota Nazionale non era ancora estratta il ", DataIso(e.data)});
                continue;
            }
            std::uint8_t n = 0;
            if (!LeggiNumero(t, n))
                return Unisci({"il campo ", ruota, std::to_string(p), " (\"", t.substr(0, 20),
                               "\") non è un numero da 1 a 90"});
            e.ImpostaNumero(w, p, n);
        }
        // This runs once the wheel's five numbers are set; NumeroRipetuto skips the zero Nazionale
        // boxes of older draws.
        if (std::string ripetuto = NumeroRipetuto(e, w); !ripetuto.empty()) return ripetuto;
    }
    return {};
}
} // namespace

EstrazioniIniziali LeggiEstrazioniIniziali(std::string_view testo) {
    EstrazioniIniziali r;
    if (testo.empty()) {
        r.errore = "il file è vuoto.";
        return r;
    }
    std::size_t inizio = 0;
    int numeroRiga = 0;
    // Clearing here makes every refusal return no draws, whatever was read before the bad line.
    auto rifiuta = [&](const std::string &motivo) {
        r.estrazioni.clear();
        r.errore = Unisci({"riga ", std::to_string(numeroRiga), ": ", motivo, "."});
        return r;
    };
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        std::string_view riga =
            testo.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio);
        inizio = fine == std::string_view::npos ? testo.size() : fine + 1;
        ++numeroRiga;
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (numeroRiga == 1) {
            if (riga != Intestazione()) return rifiuta("l'intestazione non è quella attesa");
            continue;
        }
        // Only a final empty line is tolerated: a text ending in two line feeds reads fine, while
        // an empty line elsewhere reaches LeggiRiga and fails on its field count.
        if (riga.empty() && inizio >= testo.size()) break; // a blank last line
        if (r.estrazioni.size() >= static_cast<std::size_t>(IdMassimoEstrazione))
            return rifiuta("troppe estrazioni");
        Estrazione e;
        const std::string motivo =
            LeggiRiga(riga, r.estrazioni.empty() ? nullptr : &r.estrazioni.back(), e);
        if (!motivo.empty()) return rifiuta(motivo);
        // Ids are positions in file order starting at 1; the cap check above keeps size+1 within
        // int32.
        e.id = static_cast<std::int32_t>(r.estrazioni.size() + 1);
        r.estrazioni.push_back(e);
    }
    if (r.estrazioni.empty()) {
        r.errore = "il file non contiene estrazioni.";
        return r;
    }
    return r;
}
