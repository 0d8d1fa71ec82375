#pragma once
// A number box of the statistics windows whose length limit binds only typing.
#include <QLineEdit>

// A right-aligned box: at most `lunghezza` characters typed or pasted; text written by the
// program is never cut (a QLineEdit maximum length would cut it).
class CasellaLimitata : public QLineEdit {
    Q_OBJECT
  public:
    CasellaLimitata(const QString &nome, int lunghezza, QWidget *genitore);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    bool Entra(const QString &aggiunta) const;
    int lunghezza_;
};
