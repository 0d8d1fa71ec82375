#pragma once
// The pair windows' tests: windows shown and active, and a wheel chosen as the user does.
#include "SupportoStatistiche.h"

#include <QComboBox>
#include <QTest>

// Shown and active, as the focus rules need.
inline void Attiva(QWidget *f) {
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) qWarning("window not active");
}

template <class F> F *Apri() {
    F *f = Finestre::Prendi<F>();
    Attiva(f);
    return f;
}

inline void ScegliRuota(QWidget *f, int posizione) {
    QComboBox *c = Trova<QComboBox>(f, "Combo1");
    c->setCurrentIndex(posizione);
    Q_EMIT c->activated(posizione);
}
