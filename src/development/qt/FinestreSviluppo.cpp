#include "FinestreSviluppo.h"

#include "Form2.h"
#include "Form20.h"
#include "Form4.h"
#include "workspace/qt/Finestre.h"

bool SceltaSviluppoDisponibile() {
    return true;
}

void MostraSceltaSviluppo(QWidget *) {
    EseguiSceltaSviluppo();
}

std::unique_ptr<ProgressoMotore> ApriProgresso(bool clessidra) {
    Finestre::Scarica<Form4>();
    Form4 *finestra = Finestre::Prendi<Form4>();
    if (clessidra) finestra->setCursor(Qt::WaitCursor);
    return std::make_unique<ProgressoForm4>(finestra);
}

void ChiudiProgresso() {
    Finestre::Scarica<Form4>();
}

void SelezionaRuotaGioco(int opzione) {
    Finestre::Prendi<Form2>()->ImpostaOpzione(opzione, true);
}
