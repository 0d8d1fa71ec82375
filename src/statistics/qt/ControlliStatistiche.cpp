/*
 * Implements two controls of the statistics windows: a number box whose length limit is checked
 * only on keys and pastes, and a pair of arrow buttons that report through one signal which arrow
 * was pressed. The box filters key events before its base class sees them; the arrows lay
 * themselves out again on each resize.
 */
#include "ControlliStatistiche.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QToolButton>

CasellaLimitata::CasellaLimitata(const QString &nome, int lunghezza, QWidget *genitore)
    : QLineEdit(genitore), lunghezza_(lunghezza) {
    setObjectName(nome);
    setAlignment(Qt::AlignRight);
}

bool CasellaLimitata::Entra(const QString &aggiunta) const {
    // Measures the length the text would have once the selection is replaced by the addition: with
    // a limit of 4, text "1234" and "23" selected, one typed character gives 4 - 2 + 1 = 3, which
    // fits.
    return text().size() - selectedText().size() + aggiunta.size() <= lunghezza_;
}

void CasellaLimitata::keyPressEvent(QKeyEvent *evento) {
    // Only pastes and printable characters are checked; Backspace, arrows and similar keys carry
    // empty or non-printing text and pass straight through.
    if (evento->matches(QKeySequence::Paste)) {
        // A paste that would overflow is dropped whole, not cut to fit.
        if (!Entra(QApplication::clipboard()->text())) return;
    } else if (!evento->text().isEmpty() && evento->text().at(0).isPrint() &&
               !Entra(evento->text())) {
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

FrecceUpDown::FrecceUpDown(const QString &nome, QWidget *genitore) : QWidget(genitore) {
    setObjectName(nome);
    su_ = new QToolButton(this);
    giu_ = new QToolButton(this);
    su_->setObjectName(QStringLiteral("Su"));
    giu_->setObjectName(QStringLiteral("Giu"));
    su_->setArrowType(Qt::UpArrow);
    giu_->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {su_, giu_}) {
        // Without focus, clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    connect(su_, &QToolButton::clicked, this, [this] { Q_EMIT premuta(true); });
    connect(giu_, &QToolButton::clicked, this, [this] { Q_EMIT premuta(false); });
}

void FrecceUpDown::resizeEvent(QResizeEvent *) {
    // The lower button takes any odd pixel: a height of 21 gives the upper 10 and the lower 11.
    const int meta = height() / 2;
    su_->setGeometry(0, 0, width(), meta);
    giu_->setGeometry(0, meta, width(), height() - meta);
}
