#pragma once
// "IMPOSTAZIONI DI STAMPA": the slip layout (margins and steps in millimetres, kept in
// cooxy.txt), the range of columns, the feed mode, the subscription and the slip picture with
// its preview marks. OK prints the slips; every way of closing unloads the window.
#include "printing/AnteprimaSchedina.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class ImmagineSchedina;

class Form11 : public QDialog {
    Q_OBJECT
  public:
    explicit Form11(QWidget *genitore = nullptr);

    void Form_Load();
    // OK: the slip print run.
    void StampaSchedine();

    const AnteprimaSchedina &Anteprima() const { return anteprima_; }
    ImmagineSchedina *Immagine() const { return Image1_; }

    // The layout file in the program folder.
    static QString FileImpostazioni();

  public Q_SLOTS:
    void reject() override {} // Esc does nothing: no button of the window cancels

  protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void SchedeDA_Change();
    void SchedeA_Change();
    void AggiornaAnteprima();
    void PassoLayout(QLineEdit *casella, double di);
    void Check1_Click();
    void AbilitaIntervallo(bool abilitato);
    // Writes cooxy.txt with the layout values a run printed with (top, left, vertical,
    // horizontal); false with the reason on failure, the old file left as it was.
    static bool ScriviImpostazioni(const double (&layout)[4], QString &errore);

    QLineEdit *MSuperiore_;
    QLineEdit *MSinistro_;
    QLineEdit *PVerticale_;
    QLineEdit *POrizzontale_;
    QLineEdit *SchedeDA_;
    QLineEdit *SchedeA_;
    QWidget *UpDown1_;
    QWidget *UpDown2_;
    QPushButton *Option1_;
    QPushButton *Option2_;
    QPushButton *Check1_;
    QButtonGroup *abbonamento_;
    ImmagineSchedina *Image1_;
    AnteprimaSchedina anteprima_;
};
