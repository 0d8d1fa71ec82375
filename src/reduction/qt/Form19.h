#pragma once
// "RIDUZIONI PARTICOLARI": the column size and the guarantee class of a special reduction.
// "Avvia" resets the system, lists the candidates and seeds the first column; the run itself
// follows once the window has closed. Every way out unloads the window, so each opening starts
// with both lists empty.
#include "reduction/RiduzioneParticolare.h"

#include <QDialog>

#include <memory>

class QComboBox;

class Form19 : public QDialog {
    Q_OBJECT
  public:
    explicit Form19(QWidget *genitore = nullptr);
    ~Form19() override;

    // The engine that "Avvia" prepared, for the run; null when the window closed otherwise.
    std::unique_ptr<RiduzioneParticolare> PrendiMotore();

  public Q_SLOTS:
    void reject() override {} // "Annulla" and the close box are the ways out

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    // The list rules: the class stays below the column size, the size within the forecast.
    // They run on every change of a list, the changes they make themselves included.
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();

    QComboBox *Combo1_;
    QComboBox *Combo2_;
    std::unique_ptr<RiduzioneParticolare> motore_;
};
