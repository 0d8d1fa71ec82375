#pragma once
// Form14 "IMPOSTAZIONE PRONOSTICO": replaces the system on the main window by a forecast of a
// chosen count of numbers for a wheel, taken from the number statistics Form13 (which is
// loaded while this window is open), at random, or by a frequency interval.
#include <QDialog>

class CasellaLimitata;
class FrecceSpin;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Form13;

class Form14 : public QDialog {
    Q_OBJECT
  public:
    explicit Form14(QWidget *genitore = nullptr);

    void Form_Load();

  protected:
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    Form13 *Statistiche() const;
    void Combo1_Click();
    void Check1_Click(bool spuntato);
    void Check2_Click(bool spuntato);
    void Text2_Change();
    void Text3_Change();
    void Spin(int quale, bool su);
    void Command1_Click();

    CasellaLimitata *Text1_;
    CasellaLimitata *Text2_;
    CasellaLimitata *Text3_;
    CasellaLimitata *text4_;
    CasellaLimitata *Text5_;
    FrecceSpin *UpDown1_;
    FrecceSpin *UpDown2_;
    FrecceSpin *UpDown3_;
    FrecceSpin *UpDown4_;
    FrecceSpin *UpDown5_;
    QComboBox *Combo1_;
    QLabel *Label2_;
    QLabel *Label3_;
    QPushButton *Check1_;
    QPushButton *Check2_;
    QPushButton *Command1_;
    QPushButton *Command2_;
    QPushButton *Command3_;
};

// Shows Form14 modally (Form13 must be loaded) and unloads it when it has closed.
void MostraSuggerimento(QWidget *genitore);
// Closes Form14 from a window it opened (the dream book adding its numbers): the window
// leaves its modal loop once the opener's reaction has returned, and is unloaded then.
void ScaricaSuggerimento();
