#pragma once
// Hover buttons: a command lies hidden under a label bearing its caption; moving the mouse
// over the label shows it, moving over the window, a frame or another named control hides
// it again. Each window lists its own rules.
#include <QList>
#include <QObject>
#include <QPointer>

#include <initializer_list>

class QFont;
class QLabel;
class QPushButton;
class QRect;
class QString;
class QWidget;

// A command hidden under its label: the label bearing the caption, and the button, hidden,
// in the same place, with the same font, never a default button.
struct CoppiaAComparsa {
    QLabel *etichetta;
    QPushButton *pulsante;
};
CoppiaAComparsa CreaCoppiaAComparsa(QWidget *genitore, const char *nomeEtichetta,
                                    const QString &testoEtichetta, const char *nomePulsante,
                                    const QString &testoPulsante, const QFont &font,
                                    const QRect &dove);

class PulsanteAComparsa : public QObject {
    Q_OBJECT
  public:
    explicit PulsanteAComparsa(QObject *genitore) : QObject(genitore) {}

    // Moving the mouse over `sopra` shows the widgets of `mostra` and hides those of
    // `nascondi`. Later rules for the same widget add to the earlier ones.
    void AlPassaggio(QWidget *sopra, std::initializer_list<QWidget *> mostra,
                     std::initializer_list<QWidget *> nascondi = {});

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    struct Regola {
        QPointer<QWidget> sopra;
        QList<QPointer<QWidget>> mostra;
        QList<QPointer<QWidget>> nascondi;
    };
    QList<Regola> regole_;
};
