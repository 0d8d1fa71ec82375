#include "ImpostazioniGioco.h"

#include "common/TestoNumeri.h"

const std::array<Valuta, ImpostazioniGioco::TagliPerClasse> ImpostazioniGioco::Tagli = {
    Valuta{500},    Valuta{1000},    Valuta{2000},   Valuta{5000},   Valuta{10000},
    Valuta{20000},  Valuta{30000},   Valuta{50000},  Valuta{100000}, Valuta{200000},
    Valuta{500000}, Valuta{1000000}, Valuta{2000000}};

const std::array<std::string_view, ImpostazioniGioco::TagliPerClasse>
    ImpostazioniGioco::DidascalieTagli = {"0,05", "0,10", "0,20", "0,50", "1,00", "2,00", "3,00",
                                          "5,00", "10,0", "20,0", "50,0", "100",  "200"};

const std::array<std::string_view, ImpostazioniGioco::NumeroOpzioniRuota>
    ImpostazioniGioco::DidascalieRuote = {"Bari",   "Cagliari", "Firenze",   "Genova",
                                          "Milano", "Napoli",   "Palermo",   "Roma",
                                          "Torino", "Venezia",  "Nazionale", "Tutte le ruote"};

const std::array<std::string_view, ImpostazioniGioco::NumeroClassi>
    ImpostazioniGioco::DidascalieClassi = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};

const std::array<std::string_view, ImpostazioniGioco::NumeroClassi>
    ImpostazioniGioco::LetteraliRiepilogo = {"Estratto € ", "Ambo € ", "Terno € ", "Quaterna € ",
                                             "Cinquina € "};

void ImpostazioniGioco::ImpostaOpzione(int i, bool selezionata) {
    if (i < 0 || i >= NumeroOpzioniRuota) return;
    if (selezionata)
        opzioneRuota_ = i;
    else if (opzioneRuota_ == i)
        opzioneRuota_ = -1;
}

void ImpostazioniGioco::ImpostaClasse(int classe, bool spuntata) {
    if (classi_[Indice(classe)] == spuntata) return;
    classi_[Indice(classe)] = spuntata;
    ReazioneClick();
}

void ImpostazioniGioco::ImpostaTaglio(int taglio, bool spuntato) {
    if (tagli_[static_cast<std::size_t>(taglio)] == spuntato) return;
    tagli_[static_cast<std::size_t>(taglio)] = spuntato;
    ReazioneClick();
}

double ImpostazioniGioco::Puntata(int classe) const {
    double valore = 0;
    return LeggiNumeroItaliano(testiPuntata_[Indice(classe)], valore) ? valore : 0.0;
}

void ImpostazioniGioco::Attiva(int k) {
    for (int c = 1; c < NumeroClassi; ++c)
        abilitate_[Indice(c)] = false;
    if (k != 0) abilitate_[0] = true;
    for (int c = 1; c < NumeroClassi; ++c)
        if (k >= c + 1) abilitate_[Indice(c)] = true;
}

Valuta ImpostazioniGioco::CalcolaPuntata() {
    for (auto &t : testiPuntata_)
        t = TestoDueDecimali(0);
    Valuta totale;
    // Ambo, Terno, Quaterna, Cinquina, then Estratto.
    for (int c : {1, 2, 3, 4, 0}) {
        if (!classi_[Indice(c)]) continue;
        for (int d = 0; d < TagliPerClasse; ++d) {
            if (!tagli_[static_cast<std::size_t>(PrimoTaglio(c) + d)]) continue;
            const Valuta taglio = Tagli[static_cast<std::size_t>(d)];
            totale = totale + taglio;
            testiPuntata_[Indice(c)] =
                TestoGenerale(ArrotondaDecimali(Puntata(c), 2) + taglio.ComeDouble());
        }
    }
    return totale;
}

void ImpostazioniGioco::ReazioneClick() {
    testoCosto_ = TestoDueDecimali(CalcolaPuntata().ComeDouble());
}

std::string ImpostazioniGioco::Riepilogo() const {
    std::string testo =
        opzioneRuota_ < 0 ? std::string() : std::string(DidascalieRuote[Indice(opzioneRuota_)]);
    // Estratto first, then Ambo to Cinquina: the class index order.
    for (int c = 0; c < NumeroClassi; ++c) {
        testo += ", ";
        if (classi_[Indice(c)])
            testo += std::string(LetteraliRiepilogo[Indice(c)]) +
                     TestoConSegno(ArrotondaDecimali(Puntata(c), 2));
    }
    return testo;
}

Valuta ImpostazioniGioco::PuntataArrotondata(int classe) const {
    return Valuta::DaDouble(ArrotondaDecimali(Puntata(classe), 2));
}

Valuta ImpostazioniGioco::CostoColonna() const {
    Valuta costo;
    for (int c = 0; c < NumeroClassi; ++c)
        if (classi_[Indice(c)]) costo = costo + PuntataArrotondata(c);
    return costo;
}

std::optional<std::array<bool, ImpostazioniGioco::TagliPerClasse>>
ImpostazioniGioco::TagliDellaPuntata(Valuta puntata) {
    std::array<bool, TagliPerClasse> tagli{};
    Valuta resto = puntata;
    for (int d = TagliPerClasse - 1; d >= 0; --d)
        if (Tagli[Indice(d)] <= resto) {
            tagli[Indice(d)] = true;
            resto = resto - Tagli[Indice(d)];
        }
    if (resto != Valuta{}) return std::nullopt;
    return tagli;
}

void ImpostazioniGioco::ImpostaTagliClasse(
    int classe, const std::optional<std::array<bool, TagliPerClasse>> &tagli) {
    for (int d = 0; d < TagliPerClasse; ++d)
        ImpostaTaglio(PrimoTaglio(classe) + d, tagli && (*tagli)[Indice(d)]);
}

void ImpostazioniGioco::Ripristina(const GiocoSalvato &salvato) {
    ImpostaOpzione(salvato.opzioneRuota, true);
    // The boxes first: the reactions of the class boxes then recompute the file's stakes, so
    // the labels, the cost label and a later OK agree with what was saved. A stake no boxes
    // make ticks none of its class.
    for (int c = 1; c < NumeroClassi; ++c) {
        const std::string &testo = salvato.puntate[Indice(c - 1)];
        if (testo.empty()) continue;
        const std::optional<Valuta> puntata = LeggiTestoPuntata(testo);
        ImpostaTagliClasse(c, puntata ? TagliDellaPuntata(*puntata) : std::nullopt);
    }
    for (int c = 1; c < NumeroClassi; ++c)
        ImpostaClasse(c, salvato.classi[Indice(c - 1)]);
    const auto etichetteDelFile = [&] {
        for (int c = 1; c < NumeroClassi; ++c)
            if (!salvato.puntate[Indice(c - 1)].empty())
                ImpostaTestoPuntata(c, salvato.puntate[Indice(c - 1)]);
    };
    etichetteDelFile();

    // Estratto: the file holds it only in the summary and the column cost, which is the sum
    // of the ticked stakes. A summary in this window's form names it and must agree with the
    // cost; a summary the forecast windows wrote (the wheel alone) leaves it to the cost less
    // the other classes' stakes. Whatever settles no stake the boxes make unticks it: the
    // Estratto of a system open before is never carried over.
    Valuta altre;
    for (int c = 1; c < NumeroClassi; ++c)
        if (classi_[Indice(c)]) altre = altre + PuntataArrotondata(c);
    std::optional<EstrattoRiepilogo> estratto;
    if (const std::optional<EstrattoRiepilogo> r = EstrattoDelRiepilogo(salvato.riepilogo)) {
        if (r->puntata + altre == salvato.costoColonna) estratto = r;
    } else if (salvato.costoColonna >= altre) {
        const Valuta resto = salvato.costoColonna - altre;
        estratto = EstrattoRiepilogo{resto != Valuta{}, resto};
    }
    const auto tagli =
        estratto && estratto->spuntato ? TagliDellaPuntata(estratto->puntata) : std::nullopt;
    ImpostaTagliClasse(0, tagli);
    ImpostaClasse(0, tagli.has_value());
    // The reactions recomputed every label from the boxes: the file's labels stand.
    etichetteDelFile();
}

namespace {
// A stake written with the given decimal separator: one to three digits, then optionally the
// separator and one or two decimals.
std::optional<Valuta> LeggiImporto(std::string_view testo, char separatore) {
    const std::size_t virgola = testo.find(separatore);
    const std::string_view intera = testo.substr(0, virgola);
    const std::string_view decimali =
        virgola == std::string_view::npos ? std::string_view() : testo.substr(virgola + 1);
    if (intera.empty() || intera.size() > 3) return std::nullopt;
    if (virgola != std::string_view::npos && (decimali.empty() || decimali.size() > 2))
        return std::nullopt;
    std::int64_t centesimi = 0;
    for (char c : intera) {
        if (c < '0' || c > '9') return std::nullopt;
        centesimi = centesimi * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = i < decimali.size() ? decimali[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        centesimi = centesimi * 10 + (c - '0');
    }
    return Valuta::DaDecimillesimi(centesimi * (Valuta::Scala / 100));
}
} // namespace

std::optional<Valuta> LeggiTestoPuntata(std::string_view testo) {
    const std::optional<Valuta> puntata = LeggiImporto(testo, ',');
    if (!puntata || *puntata > ImpostazioniGioco::PuntataMassima) return std::nullopt;
    return puntata;
}

std::optional<EstrattoRiepilogo> EstrattoDelRiepilogo(std::string_view riepilogo) {
    // The wheel, then the five class parts: exactly five separators.
    constexpr std::string_view separatore = ", ";
    std::array<std::string_view, ImpostazioniGioco::NumeroClassi + 1> parti;
    std::size_t n = 0;
    for (std::size_t inizio = 0;; ++n) {
        const std::size_t fine = riepilogo.find(separatore, inizio);
        if (n == parti.size()) return std::nullopt;
        parti[n] = riepilogo.substr(inizio, fine - inizio);
        if (fine == std::string_view::npos) break;
        inizio = fine + separatore.size();
    }
    if (n + 1 != parti.size()) return std::nullopt;
    const std::string_view parte = parti[1];
    if (parte.empty()) return EstrattoRiepilogo{};
    // "Estratto € " and the stake in signed-blank form: " 0.2".
    const std::string_view letterale = ImpostazioniGioco::LetteraliRiepilogo[0];
    if (!parte.starts_with(letterale) || parte.substr(letterale.size(), 1) != " ")
        return std::nullopt;
    const std::optional<Valuta> puntata = LeggiImporto(parte.substr(letterale.size() + 1), '.');
    if (!puntata || !ImpostazioniGioco::TagliDellaPuntata(*puntata)) return std::nullopt;
    return EstrattoRiepilogo{true, *puntata};
}

EsitoPuntata VerificaPuntataOk(Valuta totale, std::int64_t nCondizionate) {
    if (nCondizionate < 1) return EsitoPuntata::Valida;
    return VerificaPuntataVincite(totale);
}

EsitoPuntata VerificaPuntataVincite(Valuta totale) {
    if (totale < Valuta{Valuta::Scala}) return EsitoPuntata::InferioreAlMinimo;
    if (totale > Valuta{200 * Valuta::Scala}) return EsitoPuntata::SuperioreAlMassimo;
    return EsitoPuntata::Valida;
}
