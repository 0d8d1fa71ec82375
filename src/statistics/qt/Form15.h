#pragma once
// Form15 "SMORFIA", the dream book: looks a subject or name and an object or action up in
// the shipped book and shows up to four numbers, which AGGIUNGI AL PRONSTICO marks on the
// main window's board. OK hides the window with what it shows; AGGIUNGI and the close box
// unload it, and AGGIUNGI closes the suggestion window Form14 as well when it is open.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form15 : public QDialog {
    Q_OBJECT
  public:
    explicit Form15(QWidget *genitore = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

  private:
    void Text1_Change();
    void Command3_Click(); // ELABORA, and Enter in either text box
    void Command1_Click(); // AGGIUNGI AL PRONSTICO
    void Command2_Click(); // OK
    void SvuotaElenco();
    // Unloaded: the registry forgets the window at once; the object goes once the modal loop
    // that shows it has ended.
    void Scarica(int risultato);

    QLineEdit *Text1_;
    QLineEdit *Text2_;
    QComboBox *Combo1_;
    QPushButton *Command1_;
    QPushButton *Command2_;
    QPushButton *Command3_;
    std::array<QLabel *, 8> lblnum_{};
};
