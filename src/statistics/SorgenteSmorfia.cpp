/*
 * Parses the dream book source line by line with a Lettore that holds the current section, the
 * line number for messages and the folded texts already seen. Parsing stops at the first fault,
 * with its line named in the message. A subject is closed when the next subject or section starts
 * and once more after the last line, and only then is the one-object rule checked. Afterwards the
 * meanings are counted and each initial's object total is bounded so every pointer fits.
 * TabelleSmorfia turns the checked source into per-initial tables, numbering object rows
 * consecutively from 2.
 */
#include "SorgenteSmorfia.h"

#include "RegoleSmorfia.h"

#include <map>
#include <set>

namespace {
enum class Sezione { Nessuna, Significati, NomiPropri, Personaggi, Soggetti };

// Trims trailing blanks, tabs and CRs, but only leading spaces, so a leading tab stays in place.
std::string_view Pulisci(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// After trimming, at most two digits with a value of 1..90. "7" and "07" pass; "0", "00", "123"
// and "9a" fail. n may already be written when false is returned.
bool Numero(std::string_view s, int &n) {
    s = Pulisci(s);
    if (s.empty() || s.size() > 2) return false;
    n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 90;
}

// "testo<tab>numero"; the text is what precedes the last tab.
bool Voce(std::string_view riga, VoceSmorfia &v) {
    // The split is at the last tab, so the text may itself hold tabs, and whatever follows that
    // tab must be the number.
    const std::size_t tab = riga.rfind('\t');
    if (tab == std::string_view::npos) return false;
    v.testo = std::string(Pulisci(riga.substr(0, tab)));
    return !v.testo.empty() && Numero(riga.substr(tab + 1), v.numero);
}

struct Lettore {
    Lettore(SorgenteSmorfia &sorgente, std::string &e) : s(sorgente), errore(e) {}
    SorgenteSmorfia &s;
    std::string &errore;
    // The 1-based number of the line being read, prefixed to every message.
    int riga = 0;
    // The line of the open subject, so that the one-object error names the subject's own line
    // rather than the line that closed it.
    int rigaSoggetto = 0;
    Sezione sezione = Sezione::Nessuna;
    // Folded keys already seen, one set per list. oggettiSoggetto is cleared at each new subject,
    // so objects need only be distinct within their own subject.
    std::set<std::string> nomi, personaggi, soggetti, oggettiSoggetto;

    bool Errore(const std::string &m) {
        errore = "riga " + std::to_string(riga) + ": " + m;
        return false;
    }

    bool Unica(std::set<std::string> &viste, const std::string &testo) {
        // Texts are compared by folded key, so "Casa" and "CASA" collide.
        if (viste.insert(ChiaveSmorfia(testo)).second) return true;
        return Errore("\"" + testo + "\" ripetuto");
    }

    // A subject closes when the next one starts, or at the end.
    bool ChiudiSoggetto() {
        // A subject with no objects is allowed (its pointer stays 0); only a subject with exactly
        // one object is refused.
        if (!s.soggetti.empty() && s.soggetti.back().oggetti.size() == 1) {
            riga = rigaSoggetto;
            return Errore("\"" + s.soggetti.back().testo +
                          "\" ha un solo oggetto (ne servono due)");
        }
        oggettiSoggetto.clear();
        return true;
    }

    bool Intestazione(std::string_view nome) {
        // The open subject is closed before any header, so its objects cannot run on into the next
        // section.
        if (!ChiudiSoggetto()) return false;
        if (nome == "Significati")
            sezione = Sezione::Significati;
        else if (nome == "Nomi Propri")
            sezione = Sezione::NomiPropri;
        else if (nome == "Personaggi")
            sezione = Sezione::Personaggi;
        else if (nome == "Soggetti")
            sezione = Sezione::Soggetti;
        else
            return Errore("sezione sconosciuta [" + std::string(nome) + "]");
        return true;
    }

    bool Significato(std::string_view r) {
        const std::size_t tab = r.find('\t');
        int n = 0;
        if (tab == std::string_view::npos || !Numero(r.substr(0, tab), n))
            return Errore("atteso: numero 1..90, tab, significato");
        // Meanings must come in order with no gaps, so a repeat or a skip fails here. The total of
        // 90 is checked after the last line.
        if (n != static_cast<int>(s.significati.size()) + 1)
            return Errore("significato del " + std::to_string(n) + " fuori ordine");
        const std::string testo(Pulisci(r.substr(tab + 1)));
        if (testo.empty()) return Errore("significato vuoto");
        s.significati.push_back({testo, n});
        return true;
    }

    bool Soggetto(std::string_view r) {
        VoceSmorfia v;
        // A line starting with a tab is an object of the last subject; an object before any
        // subject fails.
        if (r.front() == '\t') {
            if (s.soggetti.empty()) return Errore("oggetto senza soggetto");
            if (!Voce(r.substr(1), v)) return Errore("atteso: tab, oggetto, tab, numero 1..90");
            if (!Unica(oggettiSoggetto, v.testo)) return false;
            s.soggetti.back().oggetti.push_back(v);
            return true;
        }
        if (!ChiudiSoggetto()) return false;
        if (!Voce(r, v)) return Errore("atteso: soggetto, tab, numero 1..90");
        const std::string iniziale = InizialeSmorfia(v.testo);
        // The initial must fold to one ASCII letter. "È" passes as "e"; a digit fails, and so does
        // "Æ", which folds to "ae".
        if (iniziale.size() != 1 || iniziale[0] < 'a' || iniziale[0] > 'z')
            return Errore("\"" + v.testo + "\" non comincia con una lettera");
        if (!Unica(soggetti, v.testo)) return false;
        s.soggetti.push_back({v.testo, v.numero, {}});
        rigaSoggetto = riga;
        return true;
    }

    bool Riga(std::string_view r) {
        // Blank and '#' lines are skipped in every section and do not close a subject, so an
        // object may follow a comment.
        if (r.empty() || r.front() == '#') return true;
        if (r.front() == '[') {
            if (r.back() != ']') return Errore("intestazione non chiusa");
            return Intestazione(r.substr(1, r.size() - 2));
        }
        VoceSmorfia v;
        switch (sezione) {
        case Sezione::Nessuna:
            return Errore("voce fuori da ogni sezione");
        case Sezione::Significati:
            return Significato(r);
        case Sezione::NomiPropri:
        case Sezione::Personaggi: {
            if (r.front() == '\t' || !Voce(r, v)) return Errore("atteso: testo, tab, numero 1..90");
            const bool nome = sezione == Sezione::NomiPropri;
            if (!Unica(nome ? nomi : personaggi, v.testo)) return false;
            (nome ? s.nomiPropri : s.personaggi).push_back(v);
            return true;
        }
        case Sezione::Soggetti:
            return Soggetto(r);
        }
        return true;
    }
};
} // namespace

bool LeggiSorgenteSmorfia(std::string_view testo, SorgenteSmorfia &sorgente, std::string &errore) {
    sorgente = {};
    Lettore l(sorgente, errore);
    std::size_t inizio = 0;
    // The loop runs while inizio <= the text's size, so a text ending in '\n' still yields a final
    // empty line and an empty text is read as one empty line. Every line, blank ones included,
    // counts toward the line number.
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        ++l.riga;
        std::string_view r = testo.substr(inizio, fine - inizio);
        // Trailing CRs and spaces are dropped, so CRLF sources read like LF ones and "[Soggetti] "
        // still ends with ']'.
        while (!r.empty() && (r.back() == '\r' || r.back() == ' '))
            r.remove_suffix(1);
        if (!l.Riga(r)) return false;
        inizio = fine + 1;
    }
    // Closes the last subject, which no following line has closed.
    if (!l.ChiudiSoggetto()) return false;
    if (sorgente.significati.size() != 90) {
        errore = "servono i significati di tutti i numeri da 1 a 90";
        return false;
    }
    // The pointers of an initial's objects start at 2 and must stay readable.
    std::map<std::string, std::int64_t> oggetti;
    for (const SoggettoSmorfia &s : sorgente.soggetti)
        if ((oggetti[InizialeSmorfia(s.testo)] += static_cast<std::int64_t>(s.oggetti.size())) + 1 >
            PuntatoreMassimo) {
            errore = "troppi oggetti con l'iniziale " + InizialeSmorfia(s.testo) + " (al massimo " +
                     std::to_string(PuntatoreMassimo - 1) + ")";
            return false;
        }
    return true;
}

std::vector<TabelleIniziale> TabelleSmorfia(const SorgenteSmorfia &sorgente) {
    std::map<std::string, TabelleIniziale> perIniziale;
    for (const SoggettoSmorfia &s : sorgente.soggetti) {
        const std::string iniziale = InizialeSmorfia(s.testo);
        TabelleIniziale &t = perIniziale[iniziale];
        t.iniziale = iniziale;
        // A subject without objects keeps pointer 0.
        RigaSoggettoSmorfia r{s.testo, s.numero, 0};
        if (!s.oggetti.empty()) {
            // Pointers continue the initial's rows. A first subject with three objects gets rows
            // 2, 3, 4 and pointer 1; a following one with two objects gets rows 5, 6 and pointer
            // 4. BloccoOggetti therefore finds each block at pointer + 1.
            const std::int64_t primo = static_cast<std::int64_t>(t.oggetti.size()) + 2;
            r.puntatorePrimaVoce = primo - 1;
            // Only the last object of each block carries the end flag.
            for (std::size_t i = 0; i < s.oggetti.size(); ++i)
                t.oggetti.push_back({primo + static_cast<std::int64_t>(i), s.oggetti[i].testo,
                                     s.oggetti[i].numero, i + 1 == s.oggetti.size()});
        }
        t.soggetti.push_back(r);
    }
    std::vector<TabelleIniziale> tabelle;
    // The map keeps the initials sorted, so the result comes out in alphabetical order.
    for (auto &[iniziale, t] : perIniziale)
        tabelle.push_back(std::move(t));
    return tabelle;
}
