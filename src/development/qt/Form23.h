#pragma once
// "VINCITE POSSIBILI": what one column wins per bet class with the present play settings.
// Created afresh at every opening; OK and the close box both discard it.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

class Form23 : public QDialog {
    Q_OBJECT
  public:
    explicit Form23(QWidget *genitore = nullptr);
    // Computes the five rows from the play settings and the column size.
    void Form_Load();

  public Q_SLOTS:
    void reject() override {} // Esc does nothing; OK and the close box close it

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    // Value labels top to bottom: Cinquina, Quaterna, Terno, Ambo, Estratto.
    std::array<QLabel *, 5> valori_{};
    QPushButton *ok_ = nullptr;
};
