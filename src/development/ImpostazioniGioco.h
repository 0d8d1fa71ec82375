#pragma once
// The play settings: wheel, bet classes, denominations and stake labels. The play-settings
// window is a view of this model; every other reader takes the settings from that window.
//
// Classes are indexed as their check boxes: 0 Estratto, 1 Ambo, 2 Terno, 3 Quaterna,
// 4 Cinquina (the bet class with c + 1 matching numbers). The stake labels are kept as text
// apart from the denominations: opening a saved system writes the file's labels, which a file
// typed by hand can make disagree with the boxes, and they stay until the next click
// recomputes them.
#include "common/Valuta.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GiocoSalvato;

class ImpostazioniGioco {
  public:
    static constexpr int NumeroOpzioniRuota = 12;
    static constexpr int OpzioneTutteLeRuote = 11;
    static constexpr int NumeroClassi = 5;
    static constexpr int TagliPerClasse = 13;
    static constexpr int NumeroTagli = NumeroClassi * TagliPerClasse;

    // Denominations within a class, in box order, and their captions.
    static const std::array<Valuta, TagliPerClasse> Tagli;
    // The most the window can make: a class stake of all thirteen denominations (391,85),
    // and a column cost of five classes at that stake.
    static constexpr Valuta PuntataMassima = Valuta::DaDecimillesimi(3'918'500);
    static constexpr Valuta CostoColonnaMassimo = PuntataMassima * NumeroClassi;
    static const std::array<std::string_view, TagliPerClasse> DidascalieTagli;
    // Wheel option captions 0..11.
    static const std::array<std::string_view, NumeroOpzioniRuota> DidascalieRuote;
    // Class captions and the literals of the play summary, by class index.
    static const std::array<std::string_view, NumeroClassi> DidascalieClassi;
    static const std::array<std::string_view, NumeroClassi> LetteraliRiepilogo;

    // The first denomination box of a class (Ambo 0, Terno 13, Quaterna 26, Cinquina 39,
    // Estratto 52).
    static constexpr int PrimoTaglio(int classe) {
        return classe == 0 ? 4 * TagliPerClasse : (classe - 1) * TagliPerClasse;
    }
    // The class a denomination box belongs to, and its offset within the class.
    static constexpr int ClasseDelTaglio(int taglio) {
        return taglio >= 4 * TagliPerClasse ? 0 : taglio / TagliPerClasse + 1;
    }

    // Wheel options: exactly one selected at creation (Tutte le ruote). Selecting one clears
    // the others; clearing the selected one leaves none selected.
    bool Opzione(int i) const { return opzioneRuota_ == i; }
    int OpzioneRuota() const { return opzioneRuota_; }
    void ImpostaOpzione(int i, bool selezionata);
    // The chosen wheel as readers take it: i + 1 for the selected option i (1..10 Bari..
    // Venezia, 11 Nazionale, 12 Tutte le ruote), 0 when none is selected.
    int RuotaSelezionata() const { return opzioneRuota_ < 0 ? 0 : opzioneRuota_ + 1; }

    // Class and denomination boxes. A change runs the boxes' click reaction: the stakes are
    // recomputed and the cost label rewritten. Setting a box to the value it has does nothing.
    bool Classe(int classe) const { return classi_[Indice(classe)]; }
    void ImpostaClasse(int classe, bool spuntata);
    bool Taglio(int taglio) const { return tagli_[static_cast<std::size_t>(taglio)]; }
    void ImpostaTaglio(int taglio, bool spuntato);

    // Stake labels text0..text4 and the cost label lblCosto.
    const std::string &TestoPuntata(int classe) const { return testiPuntata_[Indice(classe)]; }
    void ImpostaTestoPuntata(int classe, std::string testo) {
        testiPuntata_[Indice(classe)] = std::move(testo);
    }
    // A stake label read as a number in the Italian form; 0 when it is not a number.
    double Puntata(int classe) const;
    const std::string &TestoCosto() const { return testoCosto_; }

    // Whether a class box (and its label) is enabled. Estratto is enabled from the start, so
    // that a play can be set before the first development; activation never disables it.
    bool Abilitata(int classe) const { return abilitate_[Indice(classe)]; }
    // Activation by the column size k (0 before any development). Never unticks.
    void Attiva(int k);

    // Recomputes the stake labels from the ticked boxes and returns the total stake of one
    // column.
    Valuta CalcolaPuntata();
    // The click reaction of the class and denomination boxes.
    void ReazioneClick();

    // The play summary: the wheel caption and the five class parts joined by ", ", empty
    // parts kept ("Bari, , Ambo €  1, , , ").
    std::string Riepilogo() const;
    // The cost of one column: the ticked classes' stake labels, each rounded to two
    // decimals.
    Valuta CostoColonna() const;

    // The denomination boxes of one class, in box order, whose sum is the stake; nothing when
    // no choice of boxes makes it. Taking the largest denomination that still fits, over and
    // over, finds a choice for every stake the boxes can make.
    static std::optional<std::array<bool, TagliPerClasse>> TagliDellaPuntata(Valuta puntata);

    // Opening a saved system: the wheel, the classes and their stakes as the file holds them,
    // with the boxes that make each stake, and Estratto as far as the summary and the cost
    // tell it (see GiocoSalvato).
    void Ripristina(const GiocoSalvato &salvato);

  private:
    static std::size_t Indice(int classe) { return static_cast<std::size_t>(classe); }
    // A ticked class's stake label as the cost counts it.
    Valuta PuntataArrotondata(int classe) const;
    // Sets a class's boxes as given, none ticked for nothing; each change runs the click
    // reaction.
    void ImpostaTagliClasse(int classe,
                            const std::optional<std::array<bool, TagliPerClasse>> &tagli);

    int opzioneRuota_ = OpzioneTutteLeRuote;
    std::array<bool, NumeroClassi> classi_{};
    std::array<bool, NumeroTagli> tagli_{};
    std::array<std::string, NumeroClassi> testiPuntata_{"0,00", "0,00", "0,00", "0,00", "0,00"};
    std::string testoCosto_ = "0,00";
    std::array<bool, NumeroClassi> abilitate_{true, false, false, false, false};
};

// What a saved system holds of the play settings. The file keeps the Ambo..Cinquina boxes
// and labels but neither the denominations nor the Estratto bet: those follow from the labels,
// and from the summary and the column cost.
struct GiocoSalvato {
    int opzioneRuota = ImpostazioniGioco::OpzioneTutteLeRuote;
    std::array<bool, 4> classi{};       // Check1..Check4, Ambo .. Cinquina
    std::array<std::string, 4> puntate; // text1..text4; "" keeps the label (and its boxes)
    std::string riepilogo;              // the play summary, UTF-8
    Valuta costoColonna;
};

// What a play summary says of Estratto: ticked with its stake ("Estratto €  0.2"), or not
// ticked (an empty part). Nothing when the text is not a summary the window writes or its
// Estratto stake is not one the boxes can make.
struct EstrattoRiepilogo {
    bool spuntato = false;
    Valuta puntata;
};
std::optional<EstrattoRiepilogo> EstrattoDelRiepilogo(std::string_view riepilogo);

// A stake label's text read as the window writes it: "0,00" for a class not chosen, otherwise
// the general form of a sum of denominations ("1,5", "0,05", "2", "391,85"): one to three
// digits, then optionally a comma and one or two decimals, at most PuntataMassima. Nothing
// for any other text.
std::optional<Valuta> LeggiTestoPuntata(std::string_view testo);
inline bool TestoPuntataValido(std::string_view testo) {
    return LeggiTestoPuntata(testo).has_value();
}

// The limits of a column's total stake.
enum class EsitoPuntata { Valida, InferioreAlMinimo, SuperioreAlMassimo };
// OK of the play settings: the limits apply only while developed columns exist.
EsitoPuntata VerificaPuntataOk(Valuta totale, std::int64_t nCondizionate);
// "Vincite possibili": the limits always apply.
EsitoPuntata VerificaPuntataVincite(Valuta totale);

namespace TestiGioco {
constexpr std::string_view TitoloPuntataNonValida = "Puntata non valida";
constexpr std::string_view OkInferiore =
    "L'importo totale di giocata non può essere inferiore di 1";
constexpr std::string_view OkSuperiore = "L'importo totale di giocata non può superare 200";
constexpr std::string_view VinciteInferiore =
    "La giocata non è valida deve essere di almeno 1 euro a scheda";
constexpr std::string_view VinciteSuperiore =
    "La giocata non è valida deve essere al massimo di 200 euro a scheda";
} // namespace TestiGioco
