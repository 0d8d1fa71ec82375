/*
 * Pairs a label with a hidden push button on the same rectangle and swaps widgets as the mouse
 * moves. AlPassaggio adds a rule and turns on mouse tracking, so moves arrive with no mouse button
 * held. On each move over a rule's `sopra`, eventFilter hides that rule's `nascondi` widgets and
 * shows and raises its `mostra` ones. Moves over any watched widget are swallowed.
 */
#include "PulsanteAComparsa.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

CoppiaAComparsa CreaCoppiaAComparsa(QWidget *genitore, const char *nomeEtichetta,
                                    const QString &testoEtichetta, const char *nomePulsante,
                                    const QString &testoPulsante, const QFont &font,
                                    const QRect &dove) {
    auto *l = new QLabel(testoEtichetta, genitore);
    l->setObjectName(QString::fromLatin1(nomeEtichetta));
    l->setFont(font);
    l->setGeometry(dove);
    auto *b = new QPushButton(testoPulsante, genitore);
    b->setObjectName(QString::fromLatin1(nomePulsante));
    b->setFont(font);
    // Not auto-default, so focusing it does not make it take Return.
    b->setAutoDefault(false);
    b->setGeometry(dove);
    b->hide();
    return {l, b};
}

void PulsanteAComparsa::AlPassaggio(QWidget *sopra, std::initializer_list<QWidget *> mostra,
                                    std::initializer_list<QWidget *> nascondi) {
    Regola r;
    r.sopra = sopra;
    for (QWidget *w : mostra)
        r.mostra.append(w);
    for (QWidget *w : nascondi)
        r.nascondi.append(w);
    regole_.append(r);
    sopra->setMouseTracking(true);
    sopra->installEventFilter(this);
    // A shown button takes the moves over it, so that they do not reach the window below.
    for (QWidget *w : mostra) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool PulsanteAComparsa::eventFilter(QObject *oggetto, QEvent *evento) {
    if (evento->type() != QEvent::MouseMove) return QObject::eventFilter(oggetto, evento);
    // Moves over a shown widget count as handled even though no rule has it as `sopra`.
    bool trovata = false;
    for (const Regola &r : regole_)
        for (const auto &w : r.mostra)
            if (w == oggetto) trovata = true;
    for (const Regola &r : regole_) {
        if (r.sopra != oggetto) continue;
        trovata = true;
        for (const auto &w : r.nascondi)
            if (w) w->hide();
        for (const auto &w : r.mostra)
            if (w) {
                w->show();
                // Raised above the label that shares its rectangle.
                w->raise();
            }
    }
    // A handled move must not reach the parent, whose own rule would undo this one.
    if (trovata) return true;
    return QObject::eventFilter(oggetto, evento);
}
