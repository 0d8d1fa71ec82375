#pragma once
// The command "Aggiorna Estrazioni": brings Estrazioni up to date from the yearly web
// sources, year by year from the year of the newest stored draw to the current one, adding
// only the draws whose date is not stored yet, oldest first. It holds the user until it ends
// with its message (a failure says why after "Aggiornamento NON effettuato!"); the downloads
// run off the UI thread, so the windows stay painted, and the wait window shows the year
// and the progress.
//
// The source is the yearly HTML page, or the yearly text export when the marker file
// "tmp.txt" is in the program folder. Hosts and the export's banner: ImpostazioniAggiornamento.

void AggiornaEstrazioni();
// The same with the current year given (tests).
void AggiornaEstrazioni(int annoCorrente);
