/*
 * Builds the controls of the condition sheets. CasellaNumero looks up its rule row by its Casella.
 * It passes each typed printable key through FiltraTasto and the length rule, and
 * ValidatoreCasella applies the digit and length rules to text that arrives any other way. A box
 * emits lasciata when the focus leaves it for another control of the window. The free helpers make
 * named toggle buttons, indexed object names, and placed labels and frames, and they swallow Enter
 * and Esc.
 */
#include "ControlliSchede.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QValidator>

namespace {
QString Nome(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Guards what reaches the box other than by typed keys (pasting, dropping, input methods):
// the digit boxes take digits only, and no box grows past its length. It never changes the
// text, so text written by the program passes untouched.
class ValidatoreCasella : public QValidator {
  public:
    ValidatoreCasella(const RegolaCasella &regola, QObject *genitore)
        : QValidator(genitore), regola_(regola) {}
    State validate(QString &testo, int &) const override {
        // A length of zero or less means no limit. With lunghezza 3, the text "1234" is Invalid
        // and the paste or drop that made it is refused.
        if (regola_.lunghezza > 0 && testo.size() > regola_.lunghezza) return Invalid;
        if (regola_.tasti == RegolaTasti::Cifre)
            for (QChar c : testo)
                if (c < u'0' || c > u'9') return Invalid;
        return Acceptable;
    }

  private:
    const RegolaCasella &regola_;
};
} // namespace

CasellaNumero::CasellaNumero(Casella casella, QWidget *genitore)
    : QLineEdit(genitore), casella_(casella) {
    const RegolaCasella &r = Regola(casella);
    setObjectName(Nome(r.nome));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new ValidatoreCasella(r, this));
}

void CasellaNumero::keyPressEvent(QKeyEvent *evento) {
    const QString testo = evento->text();
    // Only a single printable character typed without Ctrl or Alt counts as typing here.
    // Shortcuts, arrows, Backspace and Delete go to QLineEdit untouched.
    const bool carattere = testo.size() == 1 && testo[0].isPrint() &&
                           !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!carattere) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const RegolaCasella &r = Regola(casella_);
    // An empty result refuses the key. Otherwise the result is the character to insert, which may
    // differ from the one typed.
    const auto filtrato = FiltraTasto(r.tasti, testo[0].unicode());
    if (!filtrato) {
        // The refused key is accepted so that it goes no further, not even to the dialog.
        evento->accept();
        return;
    }
    // The room left is counted as if the selection were already replaced. With lunghezza 2, text
    // "12" and "2" selected, 2 - 1 = 1 < 2, so the key passes.
    if (r.lunghezza > 0 && text().size() - selectedText().size() >= r.lunghezza) {
        evento->accept();
        return;
    }
    // The filter kept the character as typed, so the original event is used.
    if (*filtrato == static_cast<char32_t>(testo[0].unicode())) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The filter changed the character: a copy of the event that carries the new character is
    // handled, and its accepted state is copied back to the original.
    QKeyEvent sostituto(evento->type(), evento->key(), evento->modifiers(),
                        QString(QChar(static_cast<char16_t>(*filtrato))), evento->isAutoRepeat(),
                        static_cast<quint16>(evento->count()));
    QLineEdit::keyPressEvent(&sostituto);
    evento->setAccepted(sostituto.isAccepted());
}

void CasellaNumero::focusOutEvent(QFocusEvent *evento) {
    QLineEdit::focusOutEvent(evento);
    // Another window taking the activation (a message box, a menu) is no leaving of the box.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        return;
    // Emitted after the base handling, so listeners run when the box has already lost the focus.
    Q_EMIT lasciata();
}

QPushButton *CreaSpunta(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setCheckable(true);
    // Not auto-default: in a dialog, Enter never presses this button because it holds the focus.
    b->setAutoDefault(false);
    return b;
}

QString NomeIndice(const QString &nome, int i) {
    return nome + QLatin1Char('_') + QString::number(i);
}

QLabel *Etichetta(QWidget *genitore, const QString &testo, int x, int y, int l, int a) {
    auto *e = new QLabel(testo, genitore);
    // Plain-text format, so a title is never taken as rich text.
    e->setTextFormat(Qt::PlainText);
    e->setGeometry(x, y, l, a);
    return e;
}

QGroupBox *Cornice(QWidget *genitore, const QString &titolo, int x, int y, int l, int a) {
    auto *c = new QGroupBox(titolo, genitore);
    c->setGeometry(x, y, l, a);
    return c;
}

// Only these three keys are taken. Every other key returns false for the caller to handle.
bool IgnoraInvioEsc(QKeyEvent *evento) {
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        return true;
    default:
        return false;
    }
}
