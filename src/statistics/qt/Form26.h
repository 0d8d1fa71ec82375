#pragma once
// "IMPOSTA UN PRONOSTICO": replaces the system with the numbers of the strongest pairs of one
// wheel, ranked by the table of the pair window that opened it (delays or frequencies).
// Shown modally by that window's PRONOSTICO and unloaded when it closes.
#include <QDialog>

class FinestraAmbi;
class QComboBox;
class QLineEdit;

class Form26 : public QDialog {
    Q_OBJECT
  public:
    explicit Form26(FinestraAmbi &apertaDa);

  public Q_SLOTS:
    void reject() override {} // only OK and ANNULLA close it

  protected:
    void closeEvent(QCloseEvent *evento) override;

  private:
    void Command1_Click();

    FinestraAmbi &apertaDa_;
    QLineEdit *text1_;
    QComboBox *combo1_;
};
