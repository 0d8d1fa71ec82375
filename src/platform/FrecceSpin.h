#pragma once
// The up and down arrows of a spin button beside a number box. They take no focus, so the box
// keeps it while spun, and repeat while held.
#include <QWidget>

class QToolButton;

class FrecceSpin : public QWidget {
    Q_OBJECT
  public:
    FrecceSpin(const QString &nome, QWidget *genitore);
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
