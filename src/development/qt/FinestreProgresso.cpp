/*
 * Drives the Form4 progress window through the Finestre registry, either as a ProgressoForm4
 * handed to an engine or directly, setting its bar, counters and pointer and running it modally.
 * Each opening first unloads any window left over, so no bar or state carries into a new run.
 */
#include "FinestreProgresso.h"

#include "Form4.h"
#include "workspace/qt/Finestre.h"

std::unique_ptr<ProgressoMotore> ApriProgresso(bool clessidra) {
    Finestre::Scarica<Form4>();
    Form4 *finestra = Finestre::Prendi<Form4>();
    if (clessidra) finestra->setCursor(Qt::WaitCursor);
    return std::make_unique<ProgressoForm4>(finestra);
}

void ChiudiProgresso() {
    Finestre::Scarica<Form4>();
}

namespace ProgressoModale {
void Apri(double massimo) {
    Finestre::Scarica<Form4>();
    Form4 *f = Finestre::Prendi<Form4>();
    f->ImpostaMinimo(0);
    f->ImpostaMassimo(massimo);
}

bool Aperto() {
    return Finestre::Caricata<Form4>();
}

void Aggiorna(double valore, std::int64_t ok, std::int64_t esaminate) {
    // Once the window has been unloaded, these calls return without touching it, so a running
    // engine may keep calling them.
    if (!Aperto()) return;
    Form4 *f = Finestre::Prendi<Form4>();
    f->ImpostaValore(valore);
    f->ImpostaConteggi(ok, esaminate);
}

void Cursore(bool occupato) {
    if (!Aperto()) return;
    Form4 *f = Finestre::Prendi<Form4>();
    if (occupato)
        f->setCursor(Qt::WaitCursor);
    else
        f->unsetCursor();
    // repaint, not update: the pointer change shows at once, even inside a busy tick.
    f->repaint();
}

void Mostra() {
    if (Aperto()) Finestre::Prendi<Form4>()->exec();
}

void Chiudi() {
    // Not Scarica: the window may be inside its own exec(); it goes once that has returned.
    if (Aperto()) Finestre::Prendi<Form4>()->Chiudi();
}
} // namespace ProgressoModale
