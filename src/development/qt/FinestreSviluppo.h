#pragma once
// The development choice Form20 as the main window opens it ("SVILUPPA", toolbar "sviluppo"):
// shown modally, and the development it prepares runs once it has closed.
class QWidget;

bool SceltaSviluppoDisponibile();
void MostraSceltaSviluppo(QWidget *genitore);

// Selects the wheel option `opzione` (0..10 Bari..Nazionale, 11 Tutte le ruote) of the play
// settings, loading their window hidden when it is not loaded; nothing else of them changes.
void SelezionaRuotaGioco(int opzione);
