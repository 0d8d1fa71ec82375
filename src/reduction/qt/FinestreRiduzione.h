#pragma once
// The reductions as the main window launches them. The settings window Form5 also records the
// guarantee class of an opened system.
class QWidget;

// "RIDUCI" and the four guarantee items.
bool RiduzioneDisponibile();
// Shows the reduction settings Form5 modally (the opener has selected a class when it had
// one) and, when its AVVIA started a reduction, runs it once the showing has ended, with the
// progress window, and writes the reduced count on the status bar.
void EseguiRiduzione();
// "Sviluppo ridotto": the special reduction window, shown modally (the main window guards it).
bool RiduzioneParticolareDisponibile();
void MostraRiduzioneParticolare(QWidget *genitore);

// The selected guarantee option of the reduction window (1 cinquina .. 4 ambo), loading the
// window hidden when it is not loaded, as reading its options does.
int OpzioneRiduzioneSelezionata();
