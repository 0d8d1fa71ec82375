#pragma once
// A push button whose caption goes on to a further line, at a blank, when it is wider than
// the button, as the original's command buttons do. The text stays as it was set.
#include <QPushButton>

class PulsanteACapo : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // Where the caption is drawn: the button's room for its contents.
    QRect SpazioTesto() const;
    static constexpr int Allineamento = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

  protected:
    void paintEvent(QPaintEvent *evento) override;
};
