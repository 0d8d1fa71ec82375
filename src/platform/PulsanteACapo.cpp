#include "PulsanteACapo.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect PulsanteACapo::SpazioTesto() const {
    QStyleOptionButton o;
    initStyleOption(&o);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
}

void PulsanteACapo::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString testo = o.text;
    // The style draws the button without its caption, then the caption wraps in its room.
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.drawItemText(SpazioTesto(), Allineamento, o.palette, isEnabled(), testo,
                   QPalette::ButtonText);
}
