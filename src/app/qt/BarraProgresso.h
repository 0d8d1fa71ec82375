#pragma once
// A progress bar whose range and value are doubles of any size (fractional maxima, counts
// beyond 2^31), mapped onto the widget's integer steps. It repaints only when the drawn
// step changes, so a loop may set it often.
#include <QProgressBar>

class BarraProgresso : public QProgressBar {
    Q_OBJECT
  public:
    explicit BarraProgresso(QWidget *genitore = nullptr);

    void ImpostaMinimo(double minimo);
    void ImpostaMassimo(double massimo);
    void ImpostaValore(double valore);
    double Minimo() const { return minimo_; }
    double Massimo() const { return massimo_; }
    double Valore() const { return valore_; }

  private:
    void Aggiorna();

    double minimo_ = 0;
    double massimo_ = 100;
    double valore_ = 0;
};
