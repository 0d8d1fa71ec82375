#pragma once
// What other windows do to the windows of the condition sheets.

// "Imposta le condizioni": the condition sheets Form28, shown modally until they are left.
void MostraCondizioni();
