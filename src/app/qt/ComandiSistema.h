#pragma once
// Commands on the system in memory as a whole: opening and saving saved-system files, and the
// file name of the system.
#include <QString>

// "Apri": offers to save an unsaved system, then reads a file and restores the system from
// it. The file is read and checked whole before anything changes; a bad file changes nothing.
void Apri();
// "Salva": writes the system to its file. Does nothing while the menu item is disabled or
// the system has no file.
void Salva();
// "Salva con nome": writes the system under a name the user chooses; a cancelled choice
// saves nothing.
void SalvaConNome();

// The file of the system in memory: the full path it was last opened from or saved to;
// empty for none.
QString NomeFileSistema();
// A new system has no file.
void DimenticaNomeFileSistema();
