#pragma once
// "SCELTA SVILUPPO": the column size of a development, the way to the condition sheets, and
// AVVIA, which clears the previous system and prepares the run. The run itself starts once
// the window's modal loop has ended (EseguiSceltaSviluppo), not inside the closing dialog.
#include "workspace/qt/StatoSviluppo.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form20 : public QDialog {
    Q_OBJECT
  public:
    explicit Form20(QWidget *genitore = nullptr);

    // Column size of the chosen item: COPPIE 2 .. DECINE 10.
    int NumeriColonna() const;
    // True once AVVIA has prepared a development: the caller discards this window and runs
    // it.
    bool Avviato() const { return avviato_; }
    // Closed by its close box (the window is discarded) rather than hidden by ANNULLA.
    bool ChiusaDalBordo() const { return chiusaDalBordo_; }

    // Tests: makes the preparation fail with this description, as a lack of memory would;
    // gives the column table a smaller capacity (0: the real one).
    static void ImpostaGuastoPerTest(const QString &descrizione);
    static void ImpostaCapacitaPerTest(std::int64_t righe);

  public Q_SLOTS:
    void reject() override {} // Esc does nothing; the close box discards the window

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    void ClickAvvia();
    void ClickImpostaCondizioni();
    void ClickImpostazioniFisse();
    void Rifiuta();
    void Prepara(int k);

    QComboBox *combo1_ = nullptr;
    QLineEdit *text1_ = nullptr;
    bool avviato_ = false;
    bool chiusaDalBordo_ = false;
};

// "SVILUPPA": shows the development choice modally and, when AVVIA was pressed, shows the
// progress window and runs the conditioned development with the main window's input
// disabled.
void EseguiSceltaSviluppo();
