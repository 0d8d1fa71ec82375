#pragma once
// The splash window shown modally while the program starts: it closes itself after three
// seconds or at a click on its frame.
#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

class frmSplash : public QDialog {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget *genitore = nullptr);
    void Form_Load();

    // Tests shorten the wait (milliseconds).
    static void ImpostaDurataPerTest(int millisecondi);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    QFrame *Frame1_;
    QLabel *lblVersion_;
    QTimer *Timer1_;
};
