#pragma once
// What other windows do to the windows of the condition sheets.

// "Imposta le condizioni": the condition sheets Form28, shown modally until they are left.
void MostraCondizioni();

// The forecast was replaced without a click on the board (a system opened, a forecast
// suggested, "Nuovo"): as a click does, the sheet "Numeri Fissi" offers the new forecast with
// nothing ticked and no current row, and no number stays fixed. The other settings, the active
// flags and the accepted conditions stay. Nothing to do while the sheets are not loaded: they
// hold no fixed number then.
void PreimpostaFisse();
