#pragma once
// Form12 "Impostazione delle fisse": ticks up to k - 1 numbers of the forecast as fixed
// numbers (aFisse/nFisse). Shown modally by the development choice window; hidden by
// "Accetta" with its ticks kept; discarded on every change of the forecast count and by a
// new system, which drops the fixed numbers.
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class Form12 : public QDialog {
    Q_OBJECT
  public:
    explicit Form12(QWidget *genitore = nullptr);

    void Form_Load();
    void Form_Unload();

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

  private:
    void RiempiLista();
    // Returns false when a tick past the limit had to be taken back.
    bool RicalcolaFisse();
    void List1_ItemCheck(QListWidgetItem *voce);
    void Command1_Click();
    void Command2_Click();

    QListWidget *List1_;
    QPushButton *Command1_;
    QPushButton *Command2_;
};

// Discards the fixed-numbers window when it is loaded (its fixed numbers go with it): the
// reaction to a change of the forecast count and to a new system.
void ScaricaFisse();
