#pragma once
// The statistics windows' tests: the main window in a temporary program folder whose archive
// holds the six draws of ArchivioPiccolo, dated 1..6 January 2026.
#include "EstrazioniProva.h"
#include "app/qt/Finestre.h"
#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/MsgBox.h"
#include "support/AmbienteFinestre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

inline Form1 *PreparaStatistiche() {
    static QTemporaryDir cartella;
    static bool fatto = false;
    if (!fatto) {
        PreparaAmbienteFinestre(cartella.path());
        fatto = true;
    }
    MsgBox::ImpostaModoTest(true);
    MsgBox::AzzeraTest();
    Form1 *f = Finestre::Prendi<Form1>();
    if (ArchivioDb::NumeroEstrazioni() == 0) {
        int giorno = 1;
        for (Estrazione e : ArchivioPiccolo()) {
            e.data = std::chrono::year_month_day(std::chrono::year(2026), std::chrono::January,
                                                 std::chrono::day(static_cast<unsigned>(giorno++)));
            ArchivioDb::AggiungiEstrazione(e);
        }
    }
    return f;
}

template <class T> T *Controllo(QWidget *finestra, const QString &nome) {
    T *w = finestra->findChild<T *>(nome);
    if (!w) qFatal("control %s not found", qPrintable(nome));
    return w;
}

// The mouse moving over a control, as the hover buttons watch it.
inline void Muovi(QWidget *w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Clicca(QWidget *finestra, const QString &nome) {
    Controllo<QAbstractButton>(finestra, nome)->click();
}
