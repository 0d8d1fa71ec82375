#pragma once
// The system listing on the default printer, from the workspace, the main window and the
// win-percentage results, with the three sections chosen on the options dialog. A failure
// is thrown as ErroreStampa and the open document is abandoned.
void StampaTabulato(bool pronostico, bool condizioni, bool giocate);
