#pragma once
// The wait window of the web update of the archive: a borderless box with a frame whose
// caption names the year in progress and a progress bar. The update runs on the UI thread,
// so every change is painted at once.
#include <QWidget>
#include <functional>

class QGroupBox;
class QProgressBar;

class frmWait2 : public QWidget {
    Q_OBJECT
  public:
    explicit frmWait2(QWidget *genitore = nullptr);

    void ImpostaMinimo(int minimo);
    void ImpostaMassimo(int massimo);
    void ImpostaValore(int valore);
    // The frame's caption.
    void ImpostaDidascalia(const QString &testo);
    QString Didascalia() const;
    int Minimo() const;
    int Massimo() const;
    int Valore() const;
    // Shows the window, centred on the screen, and paints it.
    void Mostra();

    // Tests only: called after Mostra and after every change of the bar's value.
    static std::function<void(const frmWait2 &)> &OsservatorePerTest();

  private:
    void Ridisegna();

    QGroupBox *frame1_ = nullptr;
    QProgressBar *barra_ = nullptr;
};
