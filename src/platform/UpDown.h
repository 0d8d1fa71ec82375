#pragma once
// A spin control: two small arrow buttons stacked, "Su" (up) over "Giu" (down). Each click
// emits its signal once; the owner changes its box by its own rule.
#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget *genitore = nullptr);

  Q_SIGNALS:
    void Su();
    void Giu();

  protected:
    void resizeEvent(QResizeEvent *e) override;

  private:
    QToolButton *su_;
    QToolButton *giu_;
};
