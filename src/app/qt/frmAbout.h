#pragma once
// "INFORMAZIONI SU BRENNAR ": what the program is; its only command closes it.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget *genitore = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    QLabel *Label2_;
    QPushButton *cmdOK_;
};
