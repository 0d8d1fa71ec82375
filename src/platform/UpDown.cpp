/*
 * Builds the two stacked arrow buttons and forwards each click to the Su or Giu signal.
 */
#include "UpDown.h"

#include <QToolButton>

UpDown::UpDown(QWidget *genitore) : QWidget(genitore) {
    su_ = new QToolButton(this);
    su_->setObjectName(QStringLiteral("Su"));
    su_->setArrowType(Qt::UpArrow);
    giu_ = new QToolButton(this);
    giu_->setObjectName(QStringLiteral("Giu"));
    giu_->setArrowType(Qt::DownArrow);
    connect(su_, &QToolButton::clicked, this, &UpDown::Su);
    connect(giu_, &QToolButton::clicked, this, &UpDown::Giu);
}

void UpDown::resizeEvent(QResizeEvent *) {
    // An odd height gives the lower button the extra pixel: 21 splits as 10 over 11.
    const int meta = height() / 2;
    su_->setGeometry(0, 0, width(), meta);
    giu_->setGeometry(0, meta, width(), height() - meta);
}
