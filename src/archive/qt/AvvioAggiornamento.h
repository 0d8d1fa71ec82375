#pragma once
// The web update of the archive as the main window starts it ("Aggiorna Estrazioni"). Until
// the update exists the launcher reports it unavailable and the call does nothing.
class QWidget;

bool AggiornamentoEstrazioniDisponibile();
void AggiornaEstrazioni(QWidget *genitore);
