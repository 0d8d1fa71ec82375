#pragma once
// The preview marks over the slip picture: 174 marks (90 numbers, 12 wheels, 5 x 13 stakes,
// 7 subscription boxes) at design places for the layout 5, 5, 7, 7, moved by the change of
// the layout values at 50 twips per millimetre (10 per column for the numbers' horizontal
// step). The moves show the direction and size of a change, not the printed place.
#include <array>
#include <cstddef>

class AnteprimaSchedina {
  public:
    enum Gruppo { Numeri, Ruote, Estratto, Ambo, Terno, Quaterna, Cinquina, Abbonamento };
    static constexpr int NumeroGruppi = 8;
    static constexpr std::size_t NumeroMarche = 174;
    struct Marca {
        Gruppo gruppo;
        int indice;
        float sinistra; // twips on the window
        float alto;
    };

    AnteprimaSchedina();

    // The marks in order: numbers 0..89, wheels 0..11, the five stake rows 0..12 each,
    // subscription 0..6.
    const std::array<Marca, NumeroMarche> &Marche() const { return marche_; }
    // The design place of a mark.
    static Marca Progetto(Gruppo gruppo, int indice);
    static int Quanti(Gruppo gruppo);

    // Places every mark for the layout values and remembers them (in single precision).
    void Aggiorna(double superiore, double sinistro, double verticale, double orizzontale);
    // ValoriAnteprima: top, left, vertical, horizontal.
    void ImpostaValori(double superiore, double sinistro, double verticale, double orizzontale);
    const std::array<float, 4> &Valori() const { return valori_; }

  private:
    std::array<Marca, NumeroMarche> marche_;
    std::array<float, 4> valori_{5, 5, 7, 7};
};
