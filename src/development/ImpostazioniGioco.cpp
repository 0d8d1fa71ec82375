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

Valuta ImpostazioniGioco::CostoColonna() const {
    Valuta costo;
    for (int c = 0; c < NumeroClassi; ++c)
        if (classi_[Indice(c)]) costo = costo + Valuta::DaDouble(ArrotondaDecimali(Puntata(c), 2));
    return costo;
}

bool TestoPuntataValido(std::string_view testo) {
    const std::size_t virgola = testo.find(',');
    const std::string_view intera = testo.substr(0, virgola);
    const std::string_view decimali =
        virgola == std::string_view::npos ? std::string_view() : testo.substr(virgola + 1);
    if (intera.empty() || intera.size() > 3) return false;
    if (virgola != std::string_view::npos && (decimali.empty() || decimali.size() > 2))
        return false;
    std::int64_t centesimi = 0;
    for (char c : intera) {
        if (c < '0' || c > '9') return false;
        centesimi = centesimi * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = i < decimali.size() ? decimali[i] : '0';
        if (c < '0' || c > '9') return false;
        centesimi = centesimi * 10 + (c - '0');
    }
    return centesimi * (Valuta::Scala / 100) <= ImpostazioniGioco::PuntataMassima.decimillesimi;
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
