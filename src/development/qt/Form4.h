#pragma once
// The progress window of the long computations (development, reductions, special
// reduction): a phase caption, two counters and a bar. ESC, once confirmed, closes it, and a
// running computation stops when it finds the window gone at its next yield point.
//
// Computations open a fresh window each time (Finestre::Scarica, then Prendi), show it
// modeless or modal, and unload it at their end.
#include "common/ProgressoMotore.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QProgressBar;

class Form4 : public QDialog {
    Q_OBJECT
  public:
    explicit Form4(QWidget *genitore = nullptr);

    // The bar's range and value, as single-precision numbers of any size (C(90, 10)
    // included), mapped onto the widget's integer range.
    void ImpostaMinimo(double minimo);
    void ImpostaMassimo(double massimo);
    void ImpostaValore(double valore);
    float Minimo() const { return minimo_; }
    float Massimo() const { return massimo_; }
    float Valore() const { return valore_; }
    // Text1 (kept) and Text2 (examined) in plain digits, repainted at once.
    void ImpostaConteggi(std::int64_t ok, std::int64_t esaminate);
    // The phase caption Label1.
    void ImpostaDidascalia(const QString &testo);

    // Closes and destroys the window from inside its own handlers: the registry forgets it
    // at once and the object goes when control is back in the event loop.
    void Chiudi();

  public Q_SLOTS:
    void reject() override {} // ESC is handled by the key box, with a question

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    void TastoPremuto(int tasto);
    void AggiornaBarra();
    // ESC confirmed: panel 1 gets the kept count and ListaCol the grid's rows.
    void ScriviAnnullamento();

    QLabel *label1_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QLineEdit *text3_ = nullptr;
    QProgressBar *barra_ = nullptr;
    float minimo_ = 0;
    float massimo_ = 100;
    float valore_ = 0;
    bool chiusaDaCodice_ = false;
};

// The window side of the progress protocol, on the registry's current Form4: lets the
// pending events run, shows the counts, and reports whether the window is still shown.
class ProgressoForm4 : public ProgressoMotore {
  public:
    explicit ProgressoForm4(Form4 *finestra) : finestra_(finestra) {}
    bool Cedi(double valoreBarra, std::int64_t ok, std::int64_t esaminate) override;
    // The phases of the reductions: the window is shown modeless at the first one.
    void Fase(const std::string &didascalia, double massimo) override;
    void CediValore(double valoreBarra) override;
    void CediEventi() override;
    bool Visibile() override;

  private:
    QPointer<Form4> finestra_;
    bool mostrata_ = false;
};
