#pragma once
// The reductions as the main window launches them. The settings window Form5 exists (it also
// records the guarantee class of an opened system); its AVVIA comes with the reduction
// engines, and until then the launchers report the reductions unavailable. The special
// reduction Form19 likewise.
class QWidget;

// "RIDUCI" and the four guarantee items.
bool RiduzioneDisponibile();
// "Sviluppo ridotto": the special reduction window, shown modally (the main window guards it).
bool RiduzioneParticolareDisponibile();
void MostraRiduzioneParticolare(QWidget *genitore);

// The selected guarantee option of the reduction window (1 cinquina .. 4 ambo), loading the
// window hidden when it is not loaded, as reading its options does.
int OpzioneRiduzioneSelezionata();
