#include "NuovoSistema.h"

#include "ComandiSistema.h"
#include "Form1.h"
#include "checking/qt/FinestreSpoglio.h"
#include "conditions/qt/FinestreCondizioni.h"
#include "development/qt/Form12.h"
#include "development/qt/Form2.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>

void Nuovo() {
    Form1 &f = *Finestre::Prendi<Form1>();
    AreaDiLavoro &a = Area();
    OffriSalvataggio(&f);

    // The windows holding per-system state: the percentages (their unload clears
    // bPercentualiCalcolate), the fixed numbers (nFisse 0) and the play settings, which
    // return to their defaults at the next touch.
    ScaricaPercentuali();
    ScaricaFisse();
    Finestre::Scarica<Form2>();
    f.ImpostaRiepilogoGiocata(QStringLiteral("Non selezionata"));
    // Still over the old rows: the cost panel briefly shows their cost, rewritten below.
    f.ImpostaListaCol(0);
    CaricaPercentuali();
    f.SvuotaGriglia();

    f.SvuotaTabellone();
    f.ImpostaLabel2(0);
    a.aPronostico.Svuota();
    a.nPronostico = 0;
    // The sheets keep their settings, but no fixed number outlives the forecast: a forecast
    // made next without a board click (the dream book's add) must not inherit one.
    PreimpostaFisse();

    a.bSistemaNuovo = true;
    a.bSistemaSalvato = false;
    if (auto *salva = f.findChild<QAction *>(QStringLiteral("Salva"))) salva->setEnabled(false);

    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 2);
    a.nCondizionate = 0;
    a.nRidotte = 0;
    a.nGaranzia = 0;
    a.curCostoColonna = Valuta{};
    a.nEsitiValutati = 0;

    f.AzzeraPannelli();
    f.setWindowTitle(Form1::TitoloSenzaNome());
    DimenticaNomeFileSistema();
}
