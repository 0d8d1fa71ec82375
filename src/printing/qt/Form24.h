#pragma once
// "OPZIONI DI STAMPA": the sections of the listing (forecast, conditions, columns). It has no
// close box and ignores Esc: OK and ANNULLA hide it, and the hidden Check4 tells which. It is
// hidden, never unloaded, so the choices last for the run.
#include <QDialog>

class QCheckBox;
class QPushButton;

class Form24 : public QDialog {
    Q_OBJECT
  public:
    explicit Form24(QWidget *genitore = nullptr);

    bool Pronostico() const;
    bool Condizioni() const;
    bool Giocate() const;
    // Check4: confirmed with OK at the latest closing.
    bool Confermato() const;

  public Q_SLOTS:
    void reject() override {} // only OK and ANNULLA leave the window

  private:
    void Chiudi(bool confermato);

    QPushButton *Check1_;
    QPushButton *Check2_;
    QPushButton *Check3_;
    QCheckBox *Check4_;
};
