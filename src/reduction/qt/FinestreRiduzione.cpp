#include "FinestreRiduzione.h"

#include "EsecuzioneRiduzioneSpeciale.h"
#include "Form19.h"
#include "workspace/qt/Finestre.h"

bool RiduzioneDisponibile() {
    return false;
}

bool RiduzioneParticolareDisponibile() {
    return true;
}

void MostraRiduzioneParticolare(QWidget *) {
    Finestre::Scarica<Form19>();
    Form19 *f = Finestre::Prendi<Form19>();
    f->exec();
    std::unique_ptr<RiduzioneSpeciale> motore = f->PrendiMotore();
    // Every way out unloads the window; the run follows.
    Finestre::Scarica<Form19>();
    EseguiRiduzioneSpeciale(std::move(motore));
}
