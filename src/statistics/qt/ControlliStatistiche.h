#pragma once
// Controls of the statistics windows: a number box whose length limit binds only typing,
// and the two arrows of a spin button.
#include <QLineEdit>
#include <QWidget>

class QToolButton;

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

// The up and down arrows of a spin button. They take no focus.
class FrecceUpDown : public QWidget {
    Q_OBJECT
  public:
    FrecceUpDown(const QString &nome, QWidget *genitore);
    QToolButton *Su() const { return su_; }
    QToolButton *Giu() const { return giu_; }

  Q_SIGNALS:
    void premuta(bool su);

  protected:
    void resizeEvent(QResizeEvent *evento) override;

  private:
    QToolButton *su_;
    QToolButton *giu_;
};
