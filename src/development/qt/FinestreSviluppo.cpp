/*
 * Entry points the main window calls: opening the development choice, and selecting a wheel on the
 * play settings.
 */
#include "FinestreSviluppo.h"

#include "Form2.h"
#include "Form20.h"
#include "workspace/qt/Finestre.h"

bool SceltaSviluppoDisponibile() {
    return true;
}

void MostraSceltaSviluppo(QWidget *) {
    EseguiSceltaSviluppo();
}

void SelezionaRuotaGioco(int opzione) {
    Finestre::Prendi<Form2>()->ImpostaOpzione(opzione, true);
}
