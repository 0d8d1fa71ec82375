#pragma once
// The window tests' environment and the reset of the whole program between test functions.
//
// PreparaAmbienteFinestre (once per test class, in initTestCase): the program folder in a
// temporary folder, message boxes, input boxes and file dialogs scripted, no splash delay,
// and the program's end replaced by a count.
//
// AzzeraProgramma (in every window test's init() and cleanup()): the program as it is before
// its start: every registry window unloaded, the archive closed, the workspace and the
// enumeration state at their start values, the test hooks of the windows back at their
// defaults, queued answers and recorded boxes and dialogs cleared, the count of ends at 0.
#include "app/qt/ControlloVersione.h"
#include "app/qt/Form1.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "archive/qt/ImpostazioniAggiornamento.h"
#include "archive/qt/frmWait2.h"
#include "checking/qt/FinestreSpoglio.h"
#include "checking/qt/Form6.h"
#include "development/qt/Form20.h"
#include "platform/ApriDocumento.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "reduction/qt/EsecuzioneRiduzioneParticolare.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"
#include "workspace/qt/StatoSviluppo.h"

#include <QApplication>
#include <QEvent>

// How many times the program ended (exit from the menu, the toolbar or the close box) since
// the last reset.
inline int &Terminazioni() {
    static int n = 0;
    return n;
}

inline void PreparaAmbienteFinestre(const QString &cartella) {
    CartellaProgramma::ImpostaPerTest(cartella);
    // A first start creates an empty archive, as the window tests expect.
    ImpostaEstrazioniInizialiPerTest(QString());
    MsgBox::ImpostaModoTest(true);
    InputBox::ImpostaModoTest(true);
    CommonDialog::ImpostaModoTest(true);
    frmSplash::ImpostaDurataPerTest(0);
    Form1::ImpostaTerminazionePerTest([] { ++Terminazioni(); });
}

inline void AzzeraProgramma() {
    // A window left shown modally by a failed test would take the next test's input.
    while (QWidget *m = QApplication::activeModalWidget()) {
        if (!m->isVisible()) break;
        m->hide();
    }
    Finestre::ScaricaTutte();
    ArchivioDb::Chiudi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Area() = AreaDiLavoro{};
    StatoSviluppo() = StatoEnumerazione{};
    Gioco() = ImpostazioniGioco{};
    Percentuali() = RisultatiPercentuali{};
    Form20::ImpostaGuastoPerTest(QString());
    Form20::ImpostaCapacitaPerTest(0);
    RiduzioneParticolarePerTest::Azzera();
    Form6::AzzeraInizializzazionePerTest();
    ControlloVersione::DelProgramma().AzzeraPerTest();
    frmWait2::OsservatorePerTest() = {};
    ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(false);
    // No test launches the desktop's viewer.
    ApriDocumento::ImpostaPerTest([](const QString &) {});

    MsgBox::ImpostaModoTest(true);
    MsgBox::AzzeraTest();
    InputBox::ImpostaModoTest(true);
    InputBox::AzzeraTest();
    CommonDialog::ImpostaModoTest(true);
    CommonDialog::AzzeraTest();
    Terminazioni() = 0;
}
