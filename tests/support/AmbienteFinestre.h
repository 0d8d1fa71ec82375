#pragma once
// The window tests' environment: the program folder in a temporary folder, message boxes and
// file dialogs scripted, no splash delay, and the program's end replaced.
#include "app/qt/Form1.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioIniziale.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"

#include <functional>

inline void PreparaAmbienteFinestre(
    const QString &cartella, std::function<void()> terminazione = [] {}) {
    CartellaProgramma::ImpostaPerTest(cartella);
    // A first start creates an empty archive, as the window tests expect.
    ImpostaEstrazioniInizialiPerTest(QString());
    MsgBox::ImpostaModoTest(true);
    CommonDialog::ImpostaModoTest(true);
    frmSplash::ImpostaDurataPerTest(0);
    Form1::ImpostaTerminazionePerTest(std::move(terminazione));
}
