#pragma once
// The main window for the window tests of this folder: a temporary program folder, no
// splash delay, no real exit.
#include "app/qt/Form1.h"
#include "app/qt/frmSplash.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "support/AmbienteFinestre.h"
#include "workspace/qt/Finestre.h"

#include <QAbstractButton>
#include <QTemporaryDir>

inline Form1 *PreparaForm1() {
    static QTemporaryDir cartella;
    static bool fatto = false;
    if (!fatto) {
        PreparaAmbienteFinestre(cartella.path());
        fatto = true;
    }
    MsgBox::ImpostaModoTest(true);
    return Finestre::Prendi<Form1>();
}

template <class T> T *Controllo(QWidget *finestra, const QString &nome) {
    T *w = finestra->findChild<T *>(nome);
    if (!w) qFatal("control %s not found", qPrintable(nome));
    return w;
}

inline void Clicca(QWidget *finestra, const QString &nome) {
    Controllo<QAbstractButton>(finestra, nome)->click();
}
