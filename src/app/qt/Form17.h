#pragma once
// "COLONNA DA AGGIUNGERE": a column typed by hand in ten three-character fields, added to
// the main window's grid as a new last row. Loaded anew at each showing.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Form17 : public QDialog {
    Q_OBJECT
  public:
    explicit Form17(QWidget *genitore = nullptr);

    // The box's text in the grid's row layout: always 30 characters, blanks where no digit
    // was typed.
    QString Testo() const;

    // The numbers of a typed row, field by field (blank fields skipped); false when one lies
    // outside 1..90 or repeats.
    static bool ColonnaValida(const QString &testo);

  private:
    void Command1_Click();

    QLineEdit *MaskEdBox1_;
    QPushButton *Command1_;
    QLabel *Label1_;
};
