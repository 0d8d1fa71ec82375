#pragma once
// A date box: it holds the text the user typed (or the program set) and, while it does not
// have the focus, shows a date text in its display format ("dd/MM/yy"); a text that is not
// a day-first date is shown as it is.
#include <QLineEdit>

class CasellaData : public QLineEdit {
    Q_OBJECT
  public:
    explicit CasellaData(const QString &formatoVisualizzato, QWidget *genitore = nullptr);

    // The box's text as typed, whatever is displayed.
    QString Testo() const;
    void ImpostaTesto(const QString &testo);

  protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

  private:
    void Visualizza();

    QString formato_;
    QString testo_;
};
