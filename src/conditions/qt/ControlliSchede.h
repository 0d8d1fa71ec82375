#pragma once
// The kinds of control the condition sheets are built from: number boxes that filter typed
// keys and report when the focus leaves them, spin arrows (platform/FrecceSpin.h), and toggle
// boxes.
#include "conditions/RegoleCampi.h"
#include "platform/FrecceSpin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QGroupBox;
class QKeyEvent;
class QLabel;

// A right-aligned number box driven by its row of the box rules. Its length limits only what
// is typed or pasted: text written by the program is never cut (a QLineEdit maximum length
// would cut it).
class CasellaNumero : public QLineEdit {
    Q_OBJECT
  public:
    CasellaNumero(Casella casella, QWidget *genitore);
    Casella Identita() const { return casella_; }

  Q_SIGNALS:
    // The focus moved to another control of the window.
    void lasciata();

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

  private:
    Casella casella_;
};

// A check box drawn as a push button that stays pressed while ticked.
QPushButton *CreaSpunta(QWidget *genitore, const QString &nome, const QString &testo);

// The objectName of element i of a control array: "Check18_12".
QString NomeIndice(const QString &nome, int i);

// A plain-text label and a frame, placed.
QLabel *Etichetta(QWidget *genitore, const QString &testo, int x, int y, int l, int a);
QGroupBox *Cornice(QWidget *genitore, const QString &titolo, int x, int y, int l, int a);

// Enter and Esc, which would close a dialog by default, are taken and do nothing: the
// condition windows are left only through their buttons. True when the key was taken.
bool IgnoraInvioEsc(QKeyEvent *evento);
