/*
 * Builds two arrow buttons that fill the widget, the upper half for up and the lower half for
 * down, and turns their clicks into premuta(true) or premuta(false).
 */
#include "FrecceSpin.h"

#include <QToolButton>

FrecceSpin::FrecceSpin(const QString &nome, QWidget *genitore) : QWidget(genitore) {
    setObjectName(nome);
    su_ = new QToolButton(this);
    giu_ = new QToolButton(this);
    su_->setObjectName(QStringLiteral("Su"));
    giu_->setObjectName(QStringLiteral("Giu"));
    su_->setArrowType(Qt::UpArrow);
    giu_->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {su_, giu_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 7));
    }
    connect(su_, &QToolButton::clicked, this, [this] { Q_EMIT premuta(true); });
    connect(giu_, &QToolButton::clicked, this, [this] { Q_EMIT premuta(false); });
}

void FrecceSpin::resizeEvent(QResizeEvent *) {
    // The lower button takes the odd pixel: at height 21 the halves are 10 and 11.
    const int meta = height() / 2;
    su_->setGeometry(0, 0, width(), meta);
    giu_->setGeometry(0, meta, width(), height() - meta);
}
