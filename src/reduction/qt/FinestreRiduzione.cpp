#include "FinestreRiduzione.h"

#include "Form5.h"
#include "common/TestiPannelli.h"
#include "common/TestoNumeri.h"
#include "development/qt/FinestreProgresso.h"
#include "platform/MsgBox.h"
#include "reduction/RiduzioneGaranzia.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/GuardiaMotore.h"

#include <QPointer>

namespace {
// The chosen engine at the level AVVIA stored, then the count on panel 2.
void Riduci(bool accurata) {
    AreaDiLavoro &a = Area();
    EsitoRiduzione esito;
    {
        GuardiaMotore guardia;
        const std::unique_ptr<ProgressoMotore> progresso = ApriProgresso(!accurata);
        if (accurata) {
            esito = RiduciAccurato(a.aCondizionate, a.nCondizionate, a.nNumeriColonna, a.nGaranzia,
                                   a.aRidotte, *progresso);
            if (esito.impostata) {
                a.bGaranzia100 = true;
                a.bSistemaSalvato = false;
                FinestraPrincipale *principale = Principale();
                principale->SvuotaGriglia();
                principale->ImpostaListaCol(0);
            }
            if (esito.fine == FineRiduzione::Errore)
                MsgBox::MostraErrore(QString::fromStdString(esito.errore));
        } else {
            a.bSistemaSalvato = false;
            // A failure ends the pass silently with the columns kept so far.
            esito = RiduciSemplice(a.aCondizionate, a.nCondizionate, a.nNumeriColonna, a.nGaranzia,
                                   a.aRidotte, *progresso);
        }
        a.nRidotte = esito.nRidotte;
        ChiudiProgresso();
    }
    Principale()->ImpostaPannello(
        PannelloStato::Ridotte,
        QString::fromUtf8(TestiPannelli::Ridotte.data(),
                          static_cast<qsizetype>(TestiPannelli::Ridotte.size())) +
            QString::fromStdString(TestoConSegno(static_cast<double>(esito.nRidotte))));
}
} // namespace

bool RiduzioneDisponibile() {
    return true;
}

void EseguiRiduzione() {
    const QPointer<Form5> impostazioni = Finestre::Prendi<Form5>();
    impostazioni->exec();
    // The close box unloads the window; AVVIA and ANNULLA only hide it.
    if (!impostazioni) return;
    const Form5::Avvio avvio = impostazioni->PrendiAvvio();
    if (avvio.avviata) Riduci(avvio.accurata);
}

bool RiduzioneParticolareDisponibile() {
    return true;
}

int OpzioneRiduzioneSelezionata() {
    return Finestre::Prendi<Form5>()->OpzioneSelezionata();
}
