#pragma once
// Image1 of the slip settings: a schematic play slip drawn by the program, with a box under
// the design place of each of the 174 preview marks, and the marks drawn over it where the
// preview has put them.
#include "printing/AnteprimaSchedina.h"

#include <QRect>
#include <QWidget>

class ImmagineSchedina : public QWidget {
    Q_OBJECT
  public:
    // The picture's place on the window, in twips; marks are placed in window twips.
    static constexpr int Sinistra = 4680;
    static constexpr int Alto = 240;
    static constexpr int Larghezza = 5760;
    static constexpr int Altezza = 9765;
    // A mark's label is 255 twips square; the square it shows fills its middle.
    static constexpr int LatoEtichetta = 255;

    ImmagineSchedina(const AnteprimaSchedina &anteprima, QWidget *genitore);

    // In the picture's pixels: the slip's box under a mark's design place, and the filled
    // square of the mark where it stands now.
    static QRect Casella(AnteprimaSchedina::Gruppo gruppo, int indice);
    QRect Marca(AnteprimaSchedina::Gruppo gruppo, int indice) const;

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    static QRect Quadrato(float sinistra, float alto);
    const AnteprimaSchedina &anteprima_;
};
