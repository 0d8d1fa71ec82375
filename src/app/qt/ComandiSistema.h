#pragma once
// Commands on the system in memory as a whole: opening and saving saved-system files, and the
// file name of the system.
#include <QString>

class QWidget;

// "Apri": offers to save an unsaved system, then reads a file and restores the system from
// it. The file is read and checked whole before anything changes; a bad file changes nothing.
void Apri();
// "Salva": writes the system to its file. Does nothing while the menu item is disabled or
// the system has no file.
void Salva();
// "Salva con nome": writes the system under a name the user chooses; a cancelled choice
// saves nothing.
enum class EsitoSalvataggio { Salvato, Annullato, Fallito };
EsitoSalvataggio SalvaConNome();

// "Vuoi salvare il sistema ?", asked before the system in memory is given up (exit, "Nuovo",
// "Apri", the updater) while it is unsaved; Yes saves it under a name. A save that fails asks
// again, so the system is given up only after No, a cancelled file dialog or a save that
// worked.
void OffriSalvataggio(QWidget *genitore);

// The file the open and save dialogs offer: the full path a system was last opened from or
// saved to; empty for none. The system on screen may have no name while it is still offered
// (Form1::NomeFileSistema tells).
QString NomeFileSistema();
// A new system has no file, and the dialogs offer none.
void DimenticaNomeFileSistema();
