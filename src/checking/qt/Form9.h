#pragma once
// "INFORMAZIONI SUL SISTEMA": the kind of system in memory, the play type and three reduction
// ratios, filled anew at every activation from the workspace, the main window and the
// reduction window's guarantee option. It changes nothing. OK hides it; the close box unloads
// it.
#include <QDialog>

class QLabel;
class QPushButton;

class Form9 : public QDialog {
    Q_OBJECT
  public:
    explicit Form9(QWidget *genitore = nullptr);

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Attivazione();

    QLabel *TipoSistema_;
    QLabel *Tipogiocata_;
    QLabel *CondInt_;
    QLabel *RidInt_;
    QLabel *RidCond_;
    QPushButton *Command1_;
};
