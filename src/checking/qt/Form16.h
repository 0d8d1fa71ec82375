#pragma once
// The win tally "STATISTICHE SULLE VINCITE EFFETTUATE": the counts and amounts of every
// stored check and the balance, read afresh at every opening; OK unloads it.
#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

class Form16 : public QDialog {
    Q_OBJECT
  public:
    explicit Form16(QWidget *genitore = nullptr);
    void Form_Load();

  public Q_SLOTS:
    void reject() override {} // Esc does nothing

  protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void Scarica();

    // Text1, Text2, Text3, text4, Text5: cinquine .. estratti.
    std::array<QLineEdit *, 5> conteggi_{};
    // MaskEdBox1..3: won, spent, balance.
    std::array<QLineEdit *, 3> importi_{};
    QPushButton *ok_;
};
