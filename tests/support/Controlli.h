#pragma once
// Controls of a window found by objectName, and clicks on them, for every window test.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

// The control named `nome` inside `finestra`. A missing control is a fault of the test or of
// the window's layout: it stops the run with the control's name.
template <class T = QWidget> T *Trova(const QObject *finestra, const QString &nome) {
    T *c = finestra ? finestra->findChild<T *>(nome) : nullptr;
    if (!c)
        qFatal("control %s not found in %s", qPrintable(nome),
               finestra ? qPrintable(finestra->objectName()) : "no window");
    return c;
}

// A click as the program sees it from code or the keyboard: the focus stays where it is, and
// a hidden button (the pop-up ones) is clicked too; a disabled one does nothing.
inline void Clicca(const QObject *finestra, const QString &nome) {
    Trova<QAbstractButton>(finestra, nome)->click();
}

// A click with the mouse: the button takes the focus, so the control left loses it.
inline void CliccaConMouse(const QObject *finestra, const QString &nome) {
    QTest::mouseClick(Trova<QAbstractButton>(finestra, nome), Qt::LeftButton);
}

// Types into a box, as a user who gives it the focus and replaces its text.
inline void Digita(const QObject *finestra, const QString &nome, const QString &testo) {
    QLineEdit *c = Trova<QLineEdit>(finestra, nome);
    c->setFocus(Qt::MouseFocusReason);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, testo);
}

// The mouse moving over a control at `punto`, as the hover buttons watch it.
inline void Muovi(QWidget *w, QPoint punto = QPoint(2, 2)) {
    QMouseEvent e(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
