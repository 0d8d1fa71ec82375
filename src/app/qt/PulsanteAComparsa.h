#pragma once
// The hover button: a command lies hidden under a label bearing its caption. The mouse over
// the label shows it; the mouse over one of the given surfaces (the window, a frame) hides it.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

class PulsanteAComparsa : public QObject {
    Q_OBJECT
  public:
    PulsanteAComparsa(QWidget *pulsante, QWidget *etichetta,
                      std::initializer_list<QWidget *> superficiNascondi);

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    QPointer<QWidget> pulsante_;
    QPointer<QWidget> etichetta_;
    std::vector<QPointer<QWidget>> superfici_;
};
