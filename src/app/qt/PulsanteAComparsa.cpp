#include "PulsanteAComparsa.h"

#include <QEvent>
#include <QMouseEvent>

PulsanteAComparsa::PulsanteAComparsa(QWidget *pulsante, QWidget *etichetta,
                                     std::initializer_list<QWidget *> superficiNascondi)
    : QObject(pulsante), pulsante_(pulsante), etichetta_(etichetta) {
    pulsante->hide();
    // The button covers its label once shown, as the original's windowed button did.
    pulsante->raise();
    etichetta->setMouseTracking(true);
    etichetta->installEventFilter(this);
    for (QWidget *w : superficiNascondi) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
        superfici_.emplace_back(w);
    }
}

bool PulsanteAComparsa::eventFilter(QObject *oggetto, QEvent *evento) {
    if (pulsante_ && (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter)) {
        if (oggetto == etichetta_) {
            pulsante_->show();
            // Consumed: the window under the label must not see the move and hide it again.
            return evento->type() == QEvent::MouseMove;
        }
        if (evento->type() == QEvent::MouseMove) {
            // Only a move over the surface itself counts, not one passed up from a child.
            auto *w = static_cast<QWidget *>(oggetto);
            const QPoint punto = static_cast<QMouseEvent *>(evento)->position().toPoint();
            for (const auto &s : superfici_)
                if (s == w && !w->childAt(punto)) pulsante_->hide();
        }
    }
    return QObject::eventFilter(oggetto, evento);
}
