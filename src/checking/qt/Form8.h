#pragma once
// The win-percentage window: it evaluates the outcomes of the run that the command prepared,
// pass by pass from the first size down to 2, in time slices of its Timer1, and shows per
// size the share of outcomes won at least at each class and the guarantees. Its OK hides it
// and the results stay for the listing; every unload clears bPercentualiCalcolate and brings
// the design texts back. ESC pauses the run to ask whether to skip the size or abandon it.
#include "checking/PercentualiVincita.h"
#include "common/TabellaColonne.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// A run prepared by the command: the listed columns as numbers and the evaluator.
struct CorsaPercentuali {
    TabellaColonne aGiocate;
    std::vector<std::uint8_t> pronostico; // element 0 unused
    int k = 0;
    std::unique_ptr<ValutatorePercentuali> valutatore;
};

class Form8 : public QDialog {
    Q_OBJECT
  public:
    explicit Form8(QWidget *genitore = nullptr);
    ~Form8() override;

    // What unloading does: the flag cleared, the result labels back to their design texts.
    void Form_Unload();
    // Hands over the run whose first pass is set up (the activation starts it).
    void ImpostaCorsa(std::unique_ptr<CorsaPercentuali> corsa);
    QTimer *Timer1() const { return Timer1_; }

    // Tests: the activation sets the run going without starting Timer1, as if paused at once,
    // so that ESC finds the first pass still to do.
    static void SospendiAvvioPerTest(bool sospeso);

  public Q_SLOTS:
    void reject() override {} // ESC is the key handling's, with its questions

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    enum class Stato { NonAvviata, InCorso, Ferma, Completa };

    void Attivazione();
    void Timer1_Timer();
    void TastoPremuto(int tasto);
    bool ProssimaDimensione();
    void Completa();
    // Releases the run and unloads the window from inside its own handlers.
    void Abbandona();
    void MostraRisultati();

    std::array<QLabel *, 4> righe_{};
    // Cells by class row (0 cinquina .. 3 ambo) and size m (2..5).
    std::array<std::array<QLabel *, 6>, 4> celle_{};
    QLabel *GaranziaMin_;
    QLabel *GaranziaMax_;
    QLabel *Label24_;
    QProgressBar *ProgressBar1_;
    QPushButton *Command1_;
    QLineEdit *Text1_;
    QTimer *Timer1_;
    std::unique_ptr<CorsaPercentuali> corsa_;
    Stato stato_ = Stato::NonAvviata;
    bool scaricata_ = false;
};
