/*
 * A right-aligned line edit that refuses typed or pasted text when the result would exceed
 * lunghezza_ characters, counting the selection the input replaces.
 */
#include "CasellaLimitata.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

CasellaLimitata::CasellaLimitata(const QString &nome, int lunghezza, QWidget *genitore)
    : QLineEdit(genitore), lunghezza_(lunghezza) {
    setObjectName(nome);
    setAlignment(Qt::AlignRight);
}

bool CasellaLimitata::Entra(const QString &aggiunta) const {
    // The selection is subtracted because the input replaces it. With length 3 and text "12" with
    // "2" selected, typing "45" gives 2 - 1 + 2 = 3, which is accepted.
    return text().size() - selectedText().size() + aggiunta.size() <= lunghezza_;
}

void CasellaLimitata::keyPressEvent(QKeyEvent *evento) {
    if (evento->matches(QKeySequence::Paste)) {
        if (!Entra(QApplication::clipboard()->text())) return;
    } else if (!evento->text().isEmpty() && evento->text().at(0).isPrint() &&
               !Entra(evento->text())) {
        return;
    }
    QLineEdit::keyPressEvent(evento);
}
