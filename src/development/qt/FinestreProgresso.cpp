#include "FinestreProgresso.h"

#include "Form4.h"
#include "workspace/qt/Finestre.h"

void ApriProgresso(double massimo) {
    Finestre::Scarica<Form4>();
    Form4 *f = Finestre::Prendi<Form4>();
    f->ImpostaMinimo(0);
    f->ImpostaMassimo(massimo);
}

bool ProgressoAperto() {
    return Finestre::Caricata<Form4>();
}

void AggiornaProgresso(double valore, std::int64_t ok, std::int64_t esaminate) {
    if (!ProgressoAperto()) return;
    Form4 *f = Finestre::Prendi<Form4>();
    f->ImpostaValore(valore);
    f->ImpostaConteggi(ok, esaminate);
}

void CursoreProgresso(bool occupato) {
    if (!ProgressoAperto()) return;
    Form4 *f = Finestre::Prendi<Form4>();
    if (occupato)
        f->setCursor(Qt::WaitCursor);
    else
        f->unsetCursor();
    f->repaint();
}

void MostraProgressoModale() {
    if (ProgressoAperto()) Finestre::Prendi<Form4>()->exec();
}

void ChiudiProgresso() {
    if (ProgressoAperto()) Finestre::Prendi<Form4>()->Chiudi();
}
