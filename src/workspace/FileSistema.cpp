#include "FileSistema.h"

#include "common/Cp1252.h"
#include "common/TestoNumeri.h"
#include "development/ImpostazioniGioco.h"
#include "workspace/CombinazioniArea.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

namespace {
using FileSistema::Esito;
using FileSistema::LunghezzaMassimaRiga;

constexpr std::size_t DimensioneBuffer = 4 * 1024 * 1024;
static_assert(DimensioneBuffer > LunghezzaMassimaRiga + 2);
// How often the reader reports its position while it reads the repeated items.
constexpr std::uint64_t PassoAvanzamento = 256 * 1024;

// Lines of the file after item 5 that do not depend on a count: R, M, the 11 wheels, the 4
// class boxes, the 4 stakes, the summary, the cost, bGaranzia100 and the distance.
constexpr std::uint64_t RigheFisseDopoN = 25;
// Lines after the grid rows: wheels, class boxes, stakes, summary, cost, flag, distance.
constexpr std::uint64_t RigheFisseDopoM = 23;
// Fewest bytes a line can take: one character and LF (a text line: two quotes and LF).
constexpr std::uint64_t MinimoRigaNumero = 2;
constexpr std::uint64_t MinimoRigaTesto = 3;

const char *const TestoVero = "#TRUE#";
const char *const TestoFalso = "#FALSE#";

// A failure while reading, with the description the open command shows.
struct ErroreFile {
    std::string descrizione;
};

std::string ConRiga(const char *descrizione, std::uint64_t riga) {
    return std::string(descrizione) + " (riga " + std::to_string(riga) + ")";
}

bool Spazio(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Pulita(std::string_view s) {
    while (!s.empty() && Spazio(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Spazio(s.back()))
        s.remove_suffix(1);
    return s;
}

// An integer item: optional sign and decimal digits, blanks around allowed.
bool LeggiIntero(std::string_view s, std::int64_t &valore) {
    s = Pulita(s);
    bool negativo = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 18) return false;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    valore = negativo ? -v : v;
    return true;
}

// A money item: optional sign, digits, optional point and digits; ".05" is 0.05. Decimals
// beyond the fourth round half to even, as the fixed-point type does.
bool LeggiDenaro(std::string_view s, Valuta &valore) {
    s = Pulita(s);
    bool negativo = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t punto = s.find('.');
    const std::string_view intera = s.substr(0, punto);
    const std::string_view decimali =
        punto == std::string_view::npos ? std::string_view() : s.substr(punto + 1);
    if (intera.empty() && decimali.empty()) return false;
    // Whole euros fit the 64-bit count of 1/10,000 up to about 9.2e14.
    if (intera.size() > 14) return false;
    std::int64_t v = 0;
    for (char c : intera) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    for (char c : decimali)
        if (c < '0' || c > '9') return false;
    std::int64_t frazione = 0;
    for (std::size_t i = 0; i < 4; ++i)
        frazione = frazione * 10 + (i < decimali.size() ? decimali[i] - '0' : 0);
    v = v * Valuta::Scala + frazione;
    if (decimali.size() > 4) {
        const std::string_view resto = decimali.substr(4);
        const bool oltreMeta =
            resto[0] > '5' ||
            (resto[0] == '5' && resto.find_first_not_of('0', 1) != std::string_view::npos);
        const bool meta = resto[0] == '5' && !oltreMeta;
        if (oltreMeta || (meta && v % 2 != 0)) ++v;
    }
    valore = Valuta::DaDecimillesimi(negativo ? -v : v);
    return true;
}

// A board line is compared with the number 1: anything else (0, -1, "#TRUE#", a text)
// leaves the number not chosen.
bool ValeUno(std::string_view s) {
    s = Pulita(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const std::size_t punto = s.find('.');
    std::string_view intera = s.substr(0, punto);
    const std::string_view decimali =
        punto == std::string_view::npos ? std::string_view() : s.substr(punto + 1);
    while (intera.size() > 1 && intera.front() == '0')
        intera.remove_prefix(1);
    if (intera != "1") return false;
    return decimali.find_first_not_of('0') == std::string_view::npos;
}

// Reads lines from a byte source through one large buffer; a line is a view into the buffer,
// valid until the next read.
class LettoreRighe {
  public:
    LettoreRighe(const FileSistema::LeggiByte &sorgente, std::uint64_t dimensione)
        : sorgente_(sorgente), dimensione_(dimensione),
          // A small file needs no large buffer; any buffer holds the longest line.
          capienza_(static_cast<std::size_t>(
              std::max<std::uint64_t>(LunghezzaMassimaRiga + 3,
                                      std::min<std::uint64_t>(DimensioneBuffer, dimensione + 1)))),
          buffer_(std::make_unique_for_overwrite<char[]>(capienza_)) {
        p_ = fine_ = buffer_.get();
    }

    std::uint64_t Posizione() const { return letti_ - static_cast<std::uint64_t>(fine_ - p_); }
    std::uint64_t Rimanenti() const {
        const std::uint64_t pos = Posizione();
        return dimensione_ > pos ? dimensione_ - pos : 0;
    }
    // Number of the last line read, from 1.
    std::uint64_t NumeroRiga() const { return riga_; }

    std::string_view Riga() {
        for (;;) {
            const std::size_t presenti = static_cast<std::size_t>(fine_ - p_);
            if (const void *a_capo = std::memchr(p_, '\n', presenti)) {
                const char *nl = static_cast<const char *>(a_capo);
                std::string_view r(p_, static_cast<std::size_t>(nl - p_));
                p_ = nl + 1;
                return Chiudi(r);
            }
            if (presenti > LunghezzaMassimaRiga + 1) Errore("Riga troppo lunga", riga_ + 1);
            if (finito_) {
                if (presenti == 0) Errore("Input oltre la fine del file", riga_ + 1);
                std::string_view r(p_, presenti);
                p_ = fine_;
                return Chiudi(r);
            }
            Ricarica();
        }
    }

    // A cell of the column tables: a number 0..90 alone on its line. The common shape (one to
    // three digits, then CRLF or LF) is read in place; anything else takes the general path.
    std::uint8_t Cella() {
        if (fine_ - p_ >= 5) {
            const unsigned char *q = reinterpret_cast<const unsigned char *>(p_);
            unsigned v = static_cast<unsigned>(q[0]) - '0';
            if (v <= 9) {
                ++q;
                unsigned c = static_cast<unsigned>(*q) - '0';
                if (c <= 9) {
                    v = v * 10 + c;
                    c = static_cast<unsigned>(*++q) - '0';
                    if (c <= 9) {
                        v = v * 10 + c;
                        ++q;
                    }
                }
                std::size_t fine = 0;
                if (q[0] == '\n')
                    fine = 1;
                else if (q[0] == '\r' && q[1] == '\n')
                    fine = 2;
                if (fine != 0 && v <= 90) {
                    p_ = reinterpret_cast<const char *>(q + fine);
                    ++riga_;
                    return static_cast<std::uint8_t>(v);
                }
            }
        }
        std::int64_t v = 0;
        if (!LeggiIntero(Riga(), v)) Errore("Tipo non corrispondente", riga_);
        if (v < 0 || v > 90) Errore("Valore non valido", riga_);
        return static_cast<std::uint8_t>(v);
    }

    // Skips a UTF-8 byte-order mark at the start of the file, which some editors add: it is
    // not part of the first line.
    void SaltaMarcaDiOrdine() {
        constexpr std::string_view Marca = "\xEF\xBB\xBF";
        while (static_cast<std::size_t>(fine_ - p_) < Marca.size() && !finito_)
            Ricarica();
        if (std::string_view(p_, static_cast<std::size_t>(fine_ - p_)).starts_with(Marca))
            p_ += Marca.size();
    }

    // After the last item only blank lines may follow.
    void VerificaFine() {
        for (;;) {
            for (; p_ < fine_; ++p_)
                if (*p_ != '\r' && *p_ != '\n' && !Spazio(*p_))
                    Errore("Contenuto oltre l'ultima voce del sistema", riga_ + 1);
            if (finito_) return;
            Ricarica();
        }
    }

    [[noreturn]] static void Errore(const char *descrizione, std::uint64_t riga) {
        throw ErroreFile{ConRiga(descrizione, riga)};
    }

  private:
    std::string_view Chiudi(std::string_view r) {
        ++riga_;
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (r.size() > LunghezzaMassimaRiga) Errore("Riga troppo lunga", riga_);
        return r;
    }

    void Ricarica() {
        const std::size_t presenti = static_cast<std::size_t>(fine_ - p_);
        std::memmove(buffer_.get(), p_, presenti);
        p_ = buffer_.get();
        fine_ = p_ + presenti;
        const std::int64_t spazio = static_cast<std::int64_t>(capienza_ - presenti);
        const std::int64_t n = sorgente_(buffer_.get() + presenti, spazio);
        if (n < 0) throw ErroreFile{"Errore di I/O sul file"};
        if (n == 0) {
            finito_ = true;
            return;
        }
        fine_ += n;
        letti_ += static_cast<std::uint64_t>(n);
    }

    const FileSistema::LeggiByte &sorgente_;
    std::uint64_t dimensione_;
    std::size_t capienza_;
    std::unique_ptr<char[]> buffer_;
    const char *p_;
    const char *fine_;
    std::uint64_t letti_ = 0;
    std::uint64_t riga_ = 0;
    bool finito_ = false;
};

class LettoreSistema {
  public:
    LettoreSistema(LettoreRighe &l, const FileSistema::Avanzamento &avanzamento)
        : l_(l), avanzamento_(avanzamento) {}

    void Leggi(IstantaneaSistema &s) {
        DatiFinestreSistema &f = s.finestre;
        l_.SaltaMarcaDiOrdine();
        for (bool &scelto : f.aNumeriScelti)
            scelto = ValeUno(l_.Riga());
        Avanza(true);

        s.nGaranzia = static_cast<int>(Intero(0, 5));
        for (std::string &pannello : f.aPannelli)
            pannello = Testo();

        // k, then N: the counts are checked against what the rest of the file can hold
        // before any table is sized. k is 2..10; a system saved before any development has
        // k = 0, which is accepted while the file holds no columns.
        const std::int64_t k = Intero(0, 10, true);
        const std::uint64_t rigaK = l_.NumeroRiga();
        if (k == 1) LettoreRighe::Errore("Indice non compreso nell'intervallo", rigaK);
        s.nNumeriColonna = static_cast<int>(k);
        const std::int64_t n = Intero(0, TabellaColonne::CapacitaSviluppo, true);
        if (k == 0 && n > 0) LettoreRighe::Errore("Indice non compreso nell'intervallo", rigaK);
        CercaSpazio(
            (static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(k) + RigheFisseDopoN) *
            MinimoRigaNumero);
        s.nCondizionate = n;
        s.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, static_cast<int>(k));
        LeggiTabella(s.aCondizionate, n, static_cast<int>(k));

        const std::int64_t r = Intero(0, TabellaColonne::CapacitaSviluppo, true);
        if (k == 0 && r > 0) LettoreRighe::Errore("Indice non compreso nell'intervallo", rigaK);
        CercaSpazio(
            (static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(k) + RigheFisseDopoN - 1) *
            MinimoRigaNumero);
        s.nRidotte = r;
        s.aRidotte.Crea(r, static_cast<int>(k));
        LeggiTabella(s.aRidotte, r, static_cast<int>(k));

        const std::int64_t m = Intero(0, GrigliaColonne::RigheMassime, true);
        CercaSpazio(static_cast<std::uint64_t>(m) * MinimoRigaTesto +
                    RigheFisseDopoM * MinimoRigaNumero);
        s.aRighe.Svuota();
        std::string appoggio;
        bool primoTesto = true;
        for (std::int64_t i = 0; i < m; ++i) {
            const std::string_view riga = Testo(appoggio);
            if (!s.aRighe.AggiungiTesto(riga)) throw ErroreFile{"Memoria esaurita"};
            // Rows are nearly always column texts of one size, kept as numbers: room for all
            // of them at once, as many as the rest of the file can hold.
            if (i == 0 && s.aRighe.Numeri(0) != nullptr &&
                !s.aRighe.Riserva(
                    std::min<std::int64_t>(
                        m - 1, static_cast<std::int64_t>(l_.Rimanenti() / (riga.size() + 3))),
                    s.aRighe.Passo()))
                throw ErroreFile{"Memoria esaurita"};
            // Rows kept as text usually come last, typed by hand: from the first one, room for
            // every row left, no more than the rest of the file can hold, so that the
            // bookkeeping never grows by copying.
            if (primoTesto && s.aRighe.Numeri(i) == nullptr) {
                primoTesto = false;
                if (!s.aRighe.RiservaTesti(std::min<std::int64_t>(
                        m - i - 1, static_cast<std::int64_t>(l_.Rimanenti() / MinimoRigaTesto))))
                    throw ErroreFile{"Memoria esaurita"};
            }
            Avanza(false);
        }
        s.aRighe.Compatta();

        for (bool &ruota : f.aRuote)
            ruota = Booleano();
        for (bool &classe : f.aClassi)
            classe = Intero(0, 1) == 1;
        // Stakes and cost go into the money arithmetic: only what the play settings can make
        // is taken (an empty stake keeps the label).
        for (std::string &puntata : f.aPuntate) {
            puntata = Testo();
            if (!puntata.empty() && !TestoPuntataValido(puntata))
                LettoreRighe::Errore("Valore non valido", l_.NumeroRiga());
        }
        f.sRiepilogo = Testo();
        if (!LeggiDenaro(l_.Riga(), s.curCostoColonna))
            LettoreRighe::Errore("Tipo non corrispondente", l_.NumeroRiga());
        if (s.curCostoColonna < Valuta{} ||
            s.curCostoColonna > ImpostazioniGioco::CostoColonnaMassimo)
            LettoreRighe::Errore("Valore non valido", l_.NumeroRiga());
        s.bGaranzia100 = Booleano();
        s.nDistanzaMinUnita = static_cast<int>(Intero(0, 99));
        l_.VerificaFine();
        Avanza(true);
    }

  private:
    // An integer item within its range; a count or size out of range is an index error, as
    // it is where the workspace's tables are sized.
    std::int64_t Intero(std::int64_t minimo, std::int64_t massimo, bool conteggio = false) {
        std::int64_t v = 0;
        if (!LeggiIntero(l_.Riga(), v))
            LettoreRighe::Errore("Tipo non corrispondente", l_.NumeroRiga());
        if (v < minimo || v > massimo)
            LettoreRighe::Errore(conteggio ? "Indice non compreso nell'intervallo"
                                           : "Valore non valido",
                                 l_.NumeroRiga());
        return v;
    }

    bool Booleano() {
        const std::string_view r = Pulita(l_.Riga());
        if (r == TestoVero) return true;
        if (r == TestoFalso) return false;
        LettoreRighe::Errore("Tipo non corrispondente", l_.NumeroRiga());
    }

    // A text item: the characters between a pair of double quotes, blanks kept.
    std::string_view Testo(std::string &appoggio) {
        std::string_view r = l_.Riga();
        while (!r.empty() && Spazio(r.front()))
            r.remove_prefix(1);
        const std::size_t chiusura = r.size() < 2 ? std::string_view::npos : r.find('"', 1);
        if (r.empty() || r.front() != '"' || chiusura == std::string_view::npos ||
            !Pulita(r.substr(chiusura + 1)).empty())
            LettoreRighe::Errore("Tipo non corrispondente", l_.NumeroRiga());
        const std::string_view testo = r.substr(1, chiusura - 1);
        for (char c : testo)
            if (static_cast<unsigned char>(c) >= 0x80) {
                appoggio = Cp1252InUtf8(testo);
                return appoggio;
            }
        return testo;
    }
    std::string Testo() {
        std::string appoggio;
        return std::string(Testo(appoggio));
    }

    // Refuses a count whose lines cannot fit in the rest of the file, before anything is
    // sized from it: byte is the least the lines can take (the last may lack its line end).
    void CercaSpazio(std::uint64_t byte) {
        if (byte > l_.Rimanenti() + 1)
            LettoreRighe::Errore("Input oltre la fine del file", l_.NumeroRiga());
    }

    void LeggiTabella(TabellaColonne &t, std::int64_t righe, int k) {
        if (!t.ImpostaRighe(righe)) throw ErroreFile{"Memoria esaurita"};
        for (std::int64_t r = 1; r <= righe; ++r) {
            std::uint8_t *cella = &t(r, 1);
            for (int p = 0; p < k; ++p)
                cella[p] = l_.Cella();
            Avanza(false);
        }
    }

    void Avanza(bool sempre) {
        if (!avanzamento_) return;
        const std::uint64_t pos = l_.Posizione();
        if (sempre || pos >= prossimo_) {
            prossimo_ = pos + PassoAvanzamento;
            avanzamento_(pos);
        }
    }

    LettoreRighe &l_;
    const FileSistema::Avanzamento &avanzamento_;
    std::uint64_t prossimo_ = 0;
};

// Writes lines through one large buffer.
class ScrittoreRighe {
  public:
    explicit ScrittoreRighe(const FileSistema::ScriviByte &destinazione)
        : destinazione_(destinazione),
          buffer_(std::make_unique_for_overwrite<char[]>(DimensioneBuffer)) {
        for (int v = 0; v < 256; ++v) {
            char *c = celle_[v];
            int n = 0;
            if (v >= 100) c[n++] = static_cast<char>('0' + v / 100);
            if (v >= 10) c[n++] = static_cast<char>('0' + v / 10 % 10);
            c[n++] = static_cast<char>('0' + v % 10);
            c[n++] = '\r';
            c[n++] = '\n';
            lunghezzeCelle_[v] = static_cast<std::uint8_t>(n);
        }
    }

    void Aggiungi(const char *dati, std::size_t quanti) {
        while (quanti > 0) {
            if (usati_ == DimensioneBuffer) Svuota();
            const std::size_t n = std::min(quanti, DimensioneBuffer - usati_);
            std::memcpy(buffer_.get() + usati_, dati, n);
            usati_ += n;
            dati += n;
            quanti -= n;
        }
    }
    void Aggiungi(std::string_view s) { Aggiungi(s.data(), s.size()); }

    void Riga(std::string_view s) {
        Aggiungi(s);
        Aggiungi("\r\n", 2);
    }
    void Intero(std::int64_t v) { Riga(std::to_string(v)); }
    void Booleano(bool v) { Riga(v ? TestoVero : TestoFalso); }
    void Cella(std::uint8_t v) {
        if (DimensioneBuffer - usati_ < 5) Svuota();
        std::memcpy(buffer_.get() + usati_, celle_[v], 5);
        usati_ += lunghezzeCelle_[v];
    }

    // A text item between double quotes, in Windows-1252. A quote or a line break inside
    // would make the file unreadable; our texts never hold one, so they become blanks.
    void Testo(std::string_view utf8) {
        bool semplice = true;
        for (char c : utf8)
            if (static_cast<unsigned char>(c) >= 0x80 || c == '"' || c == '\r' || c == '\n') {
                semplice = false;
                break;
            }
        Aggiungi("\"", 1);
        if (semplice) {
            Aggiungi(utf8);
        } else {
            std::string byte = Utf8InCp1252(utf8);
            for (char &c : byte)
                if (c == '"' || c == '\r' || c == '\n') c = ' ';
            Aggiungi(byte);
        }
        Aggiungi("\"\r\n", 3);
    }

    void Svuota() {
        if (usati_ > 0 && !destinazione_(buffer_.get(), static_cast<std::int64_t>(usati_)))
            throw ErroreFile{"Errore di I/O sul file"};
        usati_ = 0;
    }

  private:
    const FileSistema::ScriviByte &destinazione_;
    std::unique_ptr<char[]> buffer_;
    std::size_t usati_ = 0;
    char celle_[256][5] = {};
    std::uint8_t lunghezzeCelle_[256] = {};
};

// What a save writes, pointing at its sources.
struct Vista {
    const DatiFinestreSistema *finestre;
    const GrigliaColonne *griglia;
    int nGaranzia;
    int nNumeriColonna;
    std::int64_t nCondizionate;
    const TabellaColonne *aCondizionate;
    std::int64_t nRidotte;
    const TabellaColonne *aRidotte;
    Valuta curCostoColonna;
    bool bGaranzia100;
    int nDistanzaMinUnita;
};

void ScriviTabella(ScrittoreRighe &w, const TabellaColonne &t, std::int64_t righe, int k) {
    if (righe <= 0) return;
    if (k < 1 || t.Righe() < righe || t.Posizioni() < k)
        throw ErroreFile{"Indice non compreso nell'intervallo"};
    for (std::int64_t r = 1; r <= righe; ++r) {
        const std::span<const std::uint8_t> riga = t.Riga(r);
        for (int p = 0; p < k; ++p)
            w.Cella(riga[p]);
    }
}

Esito ScriviVista(const Vista &v, const FileSistema::ScriviByte &destinazione) {
    try {
        ScrittoreRighe w(destinazione);
        const DatiFinestreSistema &f = *v.finestre;
        for (bool scelto : f.aNumeriScelti)
            w.Riga(scelto ? "1" : "0");
        w.Intero(v.nGaranzia);
        for (const std::string &pannello : f.aPannelli)
            w.Testo(pannello);
        w.Intero(v.nNumeriColonna);
        w.Intero(v.nCondizionate);
        ScriviTabella(w, *v.aCondizionate, v.nCondizionate, v.nNumeriColonna);
        w.Intero(v.nRidotte);
        ScriviTabella(w, *v.aRidotte, v.nRidotte, v.nNumeriColonna);
        const std::int64_t m = v.griglia->Righe();
        w.Intero(m);
        std::string riga;
        for (std::int64_t r = 0; r < m; ++r) {
            v.griglia->Testo(r, riga);
            w.Testo(riga);
        }
        for (bool ruota : f.aRuote)
            w.Booleano(ruota);
        for (bool classe : f.aClassi)
            w.Riga(classe ? "1" : "0");
        for (const std::string &puntata : f.aPuntate)
            w.Testo(puntata);
        w.Testo(f.sRiepilogo);
        w.Riga(TestoSemplice(v.curCostoColonna));
        w.Booleano(v.bGaranzia100);
        w.Intero(v.nDistanzaMinUnita);
        w.Svuota();
    } catch (const ErroreFile &e) {
        return {false, e.descrizione};
    } catch (const std::bad_alloc &) {
        return {false, "Memoria esaurita"};
    } catch (const std::length_error &) {
        return {false, "Memoria esaurita"};
    }
    return {};
}

} // namespace

int DatiFinestreSistema::OpzioneRuota() const {
    int scelta = 11;
    for (int i = 0; i < 11; ++i)
        if (aRuote[static_cast<std::size_t>(i)]) scelta = i;
    return scelta;
}

int DatiFinestreSistema::NumeriScelti() const {
    return static_cast<int>(std::count(aNumeriScelti.begin(), aNumeriScelti.end(), true));
}

namespace FileSistema {
Esito Leggi(const LeggiByte &sorgente, std::uint64_t dimensione, IstantaneaSistema &sistema,
            const Avanzamento &avanzamento) {
    try {
        IstantaneaSistema letto;
        LettoreRighe righe(sorgente, dimensione);
        LettoreSistema(righe, avanzamento).Leggi(letto);
        sistema = std::move(letto);
    } catch (const ErroreFile &e) {
        return {false, e.descrizione};
    } catch (const std::bad_alloc &) {
        return {false, "Memoria esaurita"};
    } catch (const std::length_error &) {
        return {false, "Memoria esaurita"};
    }
    return {};
}

Esito LeggiTesto(std::string_view contenuto, IstantaneaSistema &sistema) {
    std::size_t letti = 0;
    const LeggiByte sorgente = [&](char *dest, std::int64_t massimo) -> std::int64_t {
        const std::size_t n = std::min(contenuto.size() - letti, static_cast<std::size_t>(massimo));
        std::memcpy(dest, contenuto.data() + letti, n);
        letti += n;
        return static_cast<std::int64_t>(n);
    };
    return Leggi(sorgente, contenuto.size(), sistema);
}

Esito Scrivi(const IstantaneaSistema &s, const ScriviByte &destinazione) {
    const Vista v{&s.finestre,       &s.aRighe,        s.nGaranzia,        s.nNumeriColonna,
                  s.nCondizionate,   &s.aCondizionate, s.nRidotte,         &s.aRidotte,
                  s.curCostoColonna, s.bGaranzia100,   s.nDistanzaMinUnita};
    return ScriviVista(v, destinazione);
}

Esito Scrivi(const AreaDiLavoro &a, const DatiFinestreSistema &finestre,
             const GrigliaColonne &griglia, const ScriviByte &destinazione) {
    const Vista v{&finestre,         &griglia,         a.nGaranzia,        a.nNumeriColonna,
                  a.nCondizionate,   &a.aCondizionate, a.nRidotte,         &a.aRidotte,
                  a.curCostoColonna, a.bGaranzia100,   a.nDistanzaMinUnita};
    return ScriviVista(v, destinazione);
}

std::string ScriviTesto(const IstantaneaSistema &sistema) {
    std::string testo;
    Scrivi(sistema, [&](const char *dati, std::int64_t quanti) {
        testo.append(dati, static_cast<std::size_t>(quanti));
        return true;
    });
    return testo;
}

IstantaneaSistema CreaIstantanea(const AreaDiLavoro &a, const DatiFinestreSistema &finestre,
                                 const GrigliaColonne &griglia) {
    IstantaneaSistema s;
    s.finestre = finestre;
    s.aRighe = griglia;
    s.nGaranzia = a.nGaranzia;
    s.nNumeriColonna = a.nNumeriColonna;
    s.nCondizionate = a.nCondizionate;
    s.aCondizionate = a.aCondizionate;
    s.nRidotte = a.nRidotte;
    s.aRidotte = a.aRidotte;
    s.curCostoColonna = a.curCostoColonna;
    s.bGaranzia100 = a.bGaranzia100;
    s.nDistanzaMinUnita = a.nDistanzaMinUnita;
    return s;
}

void ApplicaAdArea(IstantaneaSistema &s, AreaDiLavoro &a) {
    const int n = s.finestre.NumeriScelti();
    a.aPronostico.Svuota();
    if (n > 0) {
        a.aPronostico.Dimensiona(n);
        int j = 0;
        for (int i = 0; i < 90; ++i)
            if (s.finestre.aNumeriScelti[static_cast<std::size_t>(i)])
                a.aPronostico[++j] = static_cast<std::uint8_t>(i + 1);
    }
    a.nPronostico = n;

    a.nGaranzia = s.nGaranzia;
    a.nNumeriColonna = s.nNumeriColonna;
    a.aCondizionate = std::move(s.aCondizionate);
    a.nCondizionate = s.nCondizionate;
    if (s.nCondizionate > 0) a.bSistemaNuovo = false;
    a.nRidotte = s.nRidotte;
    if (s.nRidotte > 0) a.aRidotte = std::move(s.aRidotte);
    a.curCostoColonna = s.curCostoColonna;
    a.bGaranzia100 = s.bGaranzia100;
    a.nDistanzaMinUnita = s.nDistanzaMinUnita;

    ContaIntegrali(a, a.nNumeriColonna - 1, a.nPronostico);
    a.bSistemaSalvato = true;
    a.bPercentualiCalcolate = false;
}

int ClasseGaranzia(int nGaranzia, bool bGaranzia100) {
    const int classe = nGaranzia + (bGaranzia100 ? 0 : 1);
    return classe >= 2 && classe <= 5 ? classe : 0;
}

double MassimoAvanzamento(std::uint64_t dimensione) {
    return static_cast<double>(dimensione) / 128.0;
}

std::int64_t ValoreAvanzamento(std::uint64_t posizione) {
    const std::int64_t unita = static_cast<std::int64_t>(posizione / 128);
    return unita > 0 ? unita - 1 : 0;
}
} // namespace FileSistema
