/*
 * The typed text lives in testo_. The widget's own text is that raw text while the box has focus,
 * and the formatted date while it does not.
 */
#include "CasellaData.h"

#include "TestoData.h"

CasellaData::CasellaData(const QString &formatoVisualizzato, QWidget *genitore)
    : QLineEdit(genitore), formato_(formatoVisualizzato) {}

QString CasellaData::Testo() const {
    // While focused, the user's edits exist only in text().
    return hasFocus() ? text() : testo_;
}

void CasellaData::ImpostaTesto(const QString &testo) {
    testo_ = testo;
    if (hasFocus())
        setText(testo_);
    else
        Visualizza();
}

void CasellaData::Visualizza() {
    const QDate d = LeggiDataGiornoPrima(testo_);
    setText(d.isValid() ? d.toString(formato_) : testo_);
}

void CasellaData::focusInEvent(QFocusEvent *e) {
    setText(testo_);
    QLineEdit::focusInEvent(e);
}

void CasellaData::focusOutEvent(QFocusEvent *e) {
    // Saved before Visualizza replaces the widget text with the formatted date.
    testo_ = text();
    Visualizza();
    QLineEdit::focusOutEvent(e);
}
