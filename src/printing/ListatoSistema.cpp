/*
 * Writes the system listing through an UscitaListato. The heading and a starred separator always
 * print; the forecast, conditions and column sections each depend on a flag of DatiListato. The
 * helpers only build strings and call Carattere, Riga and NuovaPagina, so the sink decides fonts,
 * pages and storage. Column rows are fetched one at a time through testoRiga and go out as soon as
 * a line is full.
 */
#include "ListatoSistema.h"

#include <algorithm>

namespace {
std::string ConSegno(int n) {
    // Non-negative numbers get a leading blank in the sign's place, so 7 prints " 7" and -7 prints
    // "-7".
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// A table cell: the caption padded on the right to 12 characters, then " ¦ ".
std::string Cella(const std::string &didascalia) {
    std::string s = didascalia;
    // Captions are ASCII; pad by characters all the same should one ever be wider.
    std::size_t caratteri = 0;
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). A caption of 12
    // characters or more is kept whole and unpadded.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++caratteri;
    if (caratteri < 12) s.append(12 - caratteri, ' ');
    return s + " \u00A6 ";
}

void Vuota(UscitaListato &u) {
    u.Riga(std::string());
}

void Intestazione(const DatiListato &d, UscitaListato &u) {
    u.Carattere("Arial", 18, false);
    Vuota(u);
    Vuota(u);
    u.Riga("    BRENNAR 2.0");
    u.Carattere("Courier new", 11, false);
    Vuota(u);
    u.Riga("   Elaboratore di sistemi avanzati per Lotto");
    u.Riga("   Realizzato dagli sviluppatori di Brennar");
    Vuota(u);
    u.Riga("   " + std::string(63, '*'));
    if (d.nomeFile.empty()) {
        u.Riga("    NOME DEL SISTEMA: nessuno");
    } else {
        // The first 50 characters (not bytes) of the path.
        std::size_t fine = 0;
        // Each pass steps over one lead byte and its continuation bytes, so a multi-byte character
        // is never cut.
        for (int n = 0; fine < d.nomeFile.size() && n < 50; ++n) {
            ++fine;
            while (fine < d.nomeFile.size() &&
                   (static_cast<unsigned char>(d.nomeFile[fine]) & 0xC0) == 0x80)
                ++fine;
        }
        u.Riga("    NOME DEL SISTEMA: " + d.nomeFile.substr(0, fine));
    }
    Vuota(u);
    u.Riga("    DATA DI STAMPA: " + d.data);
    Vuota(u);
}

void Pronostico(const DatiListato &d, UscitaListato &u) {
    u.Riga("    " + std::string(25, '*') + " PRONOSTICO " + std::string(25, '*'));
    u.Riga("    Numeri in elenco: " + ConSegno(d.numeriInElenco));
    Vuota(u);
    std::array<std::string, 10> righe;
    for (int x = 1; x <= 90; ++x) {
        std::string &r = righe[static_cast<std::size_t>((x - 1) / 10)];
        // Numbers below 10 get an extra blank, so every cell is five characters and the ten
        // columns line up.
        if (d.scelti[static_cast<std::size_t>(x)])
            r += x < 10 ? " *  " + std::to_string(x) : " * " + std::to_string(x);
        else
            r += " * --";
    }
    for (const std::string &r : righe)
        u.Riga("   " + r);
    u.Riga("    " + std::string(62, '*'));
    const std::string tipo = RigaTipoSistema(d.opzioneRiduzione, d.nGaranzia, d.bGaranzia100);
    // An unknown reduction option gives no system-type line at all.
    if (!tipo.empty()) u.Riga(tipo);
    Vuota(u);
    u.Riga("     GIOCATE " + d.pannelli[0]);
    Vuota(u);
    u.Riga("     GIOCATE " + d.pannelli[1]);
    Vuota(u);
    u.Riga("     " + d.pannelli[2]);
    Vuota(u);
    Vuota(u);
    u.Riga("     TIPO DI GIOCATA: " + d.tipoGiocata);
}

void TabellaPercentuali(const RisultatiPercentuali &p, UscitaListato &u) {
    const std::string regola = "      " + std::string(71, '-');
    const std::string separatore = "     \u00A6-----------\u00A6--------------\u00A6--------------"
                                   "\u00A6--------------\u00A6--------------\u00A6";
    Vuota(u);
    u.Riga("     PERCENTUALI DI VINCITA");
    u.Riga(regola);
    u.Riga("     \u00A6 PUNTEGGIO \u00A6 Con 5 numeri \u00A6 Con 4 numeri \u00A6 Con 3 numeri "
           "\u00A6 Con 2 numeri \u00A6");
    u.Riga(separatore);
    const struct {
        const char *etichetta;
        const RisultatiPercentuali::Celle *celle;
    } righe[] = {{"     \u00A6 Cinquina  \u00A6 ", &p.Perc5},
                 {"     \u00A6 Quaterna  \u00A6 ", &p.Perc4},
                 {"     \u00A6 Terno     \u00A6 ", &p.Perc3},
                 {"     \u00A6 Ambo      \u00A6 ", &p.Perc2}};
    bool prima = true;
    for (const auto &r : righe) {
        // The separator goes between rows only, not before the first.
        if (!prima) u.Riga(separatore);
        prima = false;
        std::string riga = r.etichetta;
        // Columns run from 5 numbers down to 2, matching the header; the loop ends when m reaches
        // 1.
        for (std::size_t m = 5; m >= 2; --m)
            riga += Cella((*r.celle)[m]);
        u.Riga(riga);
    }
    u.Riga(regola);
    u.Riga("     Valori espressi in %.");
    Vuota(u);
    u.Riga("     GARANZIA MINIMA: " + p.GaranziaMin);
    Vuota(u);
    u.Riga("     GARANZIA MASSIMA: " + p.GaranziaMax);
}

void Condizioni(const DatiListato &d, UscitaListato &u) {
    // Each block prints only when it has content: a positive distance, at least one fixed number,
    // or computed percentages.
    if (d.nDistanzaMinUnita > 0) {
        Vuota(u);
        Vuota(u);
        u.Riga("     Distanza tra coppie numeriche: " + ConSegno(d.nDistanzaMinUnita));
    }
    if (!d.fisse.empty()) {
        Vuota(u);
        Vuota(u);
        u.Riga("     Fisse impostate: " + ConSegno(static_cast<int>(d.fisse.size())));
        for (int f : d.fisse)
            u.Riga("     " + ConSegno(f));
    }
    if (d.bPercentualiCalcolate) TabellaPercentuali(d.percentuali, u);
}

void Giocate(const DatiListato &d, UscitaListato &u) {
    u.NuovaPagina();
    Vuota(u);
    // Pages round up: 250 rows give 3 pages, holding rows 0..119, 120..239 and 240..249.
    const std::int64_t pagine = (d.righe + RighePerPagina - 1) / RighePerPagina;
    // Both buffers are reused for every line instead of building fresh strings per row.
    std::string riga, testo;
    for (std::int64_t p = 0; p < pagine; ++p) {
        for (int i = 0; i < 3; ++i)
            Vuota(u);
        u.Riga("     Giocate ");
        Vuota(u);
        const std::int64_t fine = std::min(d.righe, (p + 1) * RighePerPagina);
        // Each line holds up to three rows, so a full page has 40 lines. A page's last line may
        // hold fewer, as row 249 stands alone on page 3.
        for (std::int64_t r = p * RighePerPagina; r < fine; r += 3) {
            riga.assign("    ");
            for (std::int64_t c = r; c < std::min(fine, r + 3); ++c) {
                if (c > r) riga += "     ";
                d.testoRiga(c, testo);
                riga += testo;
            }
            u.Riga(riga);
        }
        // The page break goes only between pages.
        if (p + 1 < pagine) u.NuovaPagina();
    }
}
} // namespace

std::string RigaTipoSistema(int opzioneRiduzione, int nGaranzia, bool bGaranzia100) {
    static const char *const classi[] = {"cinquina", "quaterna", "terno", "ambo"};
    const std::string prefisso = "     TIPO DI SISTEMA: ";
    // The zero-guarantee check comes first, so it wins over any reduction option or guarantee
    // flag.
    if (nGaranzia == 0) return prefisso + "Condizionato senza riduzione.";
    if (opzioneRiduzione < 1 || opzioneRiduzione > 4) return std::string();
    const std::string classe = classi[opzioneRiduzione - 1];
    // Example: option 3 with the flag false gives "     TIPO DI SISTEMA: Ridotto a garanzia terno
    // non al 100%."
    return prefisso + "Ridotto a garanzia " + classe + (bGaranzia100 ? "." : " non al 100%.");
}

void StampaTabulato(const DatiListato &dati, UscitaListato &uscita) {
    Intestazione(dati, uscita);
    if (dati.pronostico) Pronostico(dati, uscita);
    // The starred separator prints whether or not the forecast section does.
    uscita.Riga("    " + std::string(62, '*'));
    if (dati.condizioni) Condizioni(dati, uscita);
    if (dati.giocate) Giocate(dati, uscita);
}
