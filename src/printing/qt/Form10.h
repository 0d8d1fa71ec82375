#pragma once
// "AVVIO DELLA STAMPA": the print dialog. AVVIA prints the listing (after the options
// dialog) or, behind the stake guard, opens the slip settings; the dialog stays open after
// every request until ANNULLA or its close box.
#include <QDialog>

class QPushButton;

class Form10 : public QDialog {
    Q_OBJECT
  public:
    explicit Form10(QWidget *genitore = nullptr);

    // AVVIA: one print request.
    void Command1_Click();

  public Q_SLOTS:
    void reject() override {} // Esc does nothing: no button of the window cancels

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    void StampaSuTabulato();
    void StampaSuSchedine();

    QPushButton *Option1_;
    QPushButton *Option2_;
};

namespace TestiStampa {
inline constexpr const char *Annullata = "La stampa è stata annullata per il seguente motivo: ";
}
