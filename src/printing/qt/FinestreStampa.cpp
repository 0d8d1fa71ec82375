#include "FinestreStampa.h"

#include "Form10.h"
#include "workspace/qt/Finestre.h"

bool StampaDisponibile() {
    return true;
}

void MostraStampa(QWidget *) {
    Finestre::Prendi<Form10>()->exec();
    // ANNULLA and the close box unload the dialog: the next opening starts with no option.
    Finestre::Scarica<Form10>();
}
