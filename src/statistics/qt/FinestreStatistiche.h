#pragma once
// The archive's statistics windows as the archive window opens and unloads them: Form13
// (frequencies and delays of the numbers), Form25 (pair delays), Form27 (pair frequencies).
// Windows not built in report themselves unavailable and their calls do nothing.
class QWidget;

// Whether each window is built in; the archive window disables the launchers of those that
// are not.
bool FrequenzeNumeriDisponibili();
bool RitardiAmbiDisponibili();
bool FrequenzeAmbiDisponibili();
// Each shows its window modally over `genitore` and returns when it closes.
void MostraFrequenzeNumeri(QWidget *genitore);
void MostraRitardiAmbi(QWidget *genitore);
void MostraFrequenzeAmbi(QWidget *genitore);
// Unloads the pair-delay window, which holds a copy of the archive taken at its load.
void ScaricaRitardiAmbi();

// The main window's forecast suggestion ("Statistico/Casuale", toolbar "suggerisci"): loads
// the number statistics Form13 without showing it (its load computes the frequencies that the
// suggestion reads), shows the suggestion window Form14 modally, then unloads Form13.
bool SuggerimentoDisponibile();
void SuggerisciPronostico(QWidget *genitore);
// The dream book Form15, shown modally ("Smorfia", toolbar "smorfia", Form14's "SMORFIA").
bool SmorfiaDisponibile();
void MostraSmorfia(QWidget *genitore);

// The acceptance of the condition sheet "Rit/Frq" discards the dream book Form15 and the
// number statistics Form13: whatever they held is gone, and each opens afresh next time.
// Neither is loaded to be discarded (Form15 has no load work; Form13's would recompute the
// archive's statistics only to drop them).
void ScaricaSmorfiaEFrequenzeNumeri();
