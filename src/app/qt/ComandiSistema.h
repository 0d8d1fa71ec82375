#pragma once
// Commands on the system in memory as a whole.

// Saves the system under a name the user chooses; a cancelled choice saves nothing.
void SalvaConNome();
