#pragma once
// The statistics windows' tests: the main window over an archive holding the six draws of
// ArchivioPiccolo, dated 1..6 January 2026. Each class calls PreparaAmbienteFinestre once,
// AzzeraProgramma in init() and cleanup(), and ApriStatistiche() in init().
#include "EstrazioniProva.h"
#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>

// The main window, loaded; the archive it opens gets the six draws when it has none.
inline Form1 *ApriStatistiche() {
    Form1 *f = Finestre::Prendi<Form1>();
    if (ArchivioDb::NumeroEstrazioni() == 0) {
        unsigned giorno = 1;
        for (Estrazione e : ArchivioPiccolo()) {
            e.data = std::chrono::year_month_day(std::chrono::year(2026), std::chrono::January,
                                                 std::chrono::day(giorno++));
            ArchivioDb::AggiungiEstrazione(e);
        }
    }
    return f;
}
