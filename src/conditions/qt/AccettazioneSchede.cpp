/*
 * Turns the window's "Accetta" command into accepted conditions. AccettaSchede gives
 * AccettaCondizioni the window's sheet state, the chosen wheel, a draw source backed by the open
 * archive, and the workspace's conditions and delay and frequency arrays. It then redraws the
 * window and maps the outcome to true or false. FonteArchivioDb only forwards its two draw queries
 * to the static functions of ArchivioDb.
 */
#include "AccettazioneSchede.h"

#include "Form28.h"
#include "archive/qt/ArchivioDb.h"
#include "conditions/RitardiFrequenze.h"
#include "platform/MsgBox.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Gioco.h"

std::int64_t FonteArchivioDb::NumeroEstrazioni() {
    return ArchivioDb::NumeroEstrazioni();
}

std::vector<Estrazione> FonteArchivioDb::UltimeEstrazioni(std::int64_t quante) {
    return ArchivioDb::UltimeEstrazioni(quante);
}

bool AccettaSchede(Form28 &finestra) {
    EsitoAccettazione esito = EsitoAccettazione::Accettata;
    try {
        FonteArchivioDb archivio;
        AreaDiLavoro &a = Area();
        // An exception thrown here skips the redraw below: the handlers show the error and return
        // false at once.
        esito = AccettaCondizioni(finestra.Stato(), RuotaSelezionata(), archivio, a.Condizioni,
                                  a.aRitardi, a.aFrequenze);
    } catch (const std::exception &e) {
        MsgBox::MostraErrore(QString::fromUtf8(e.what()), &finestra);
        return false;
    } catch (...) {
        MsgBox::MostraErrore(QStringLiteral("Errore sconosciuto."), &finestra);
        return false;
    }
    // The redraw runs for every outcome that returned normally, SenzaRuota and ErroreStatistiche
    // included, so the corrected boxes show even when the window must stay open.
    finestra.AggiornaVista(); // the boxes the acceptance corrected
    // Accepting "Rit/Frq" discards the dream book and the number statistics, whether its
    // statistics could be computed or not.
    if (esito != EsitoAccettazione::SenzaRuota && finestra.Stato().chkAttivo[14])
        ScaricaSmorfiaEFrequenzeNumeri();
    switch (esito) {
    case EsitoAccettazione::Accettata:
        return true;
    case EsitoAccettazione::SenzaRuota:
        return false;
    case EsitoAccettazione::ErroreStatistiche:
        MsgBox::Mostra(QString::fromUtf8(TestoErroreRitardiFrequenze), QStringLiteral("ERRORE"),
                       MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, &finestra);
        return false;
    }
    // Reached only if esito holds a value outside the three cases above.
    return false;
}
