#pragma once
// The development choice Form20 as the main window opens it ("SVILUPPA", toolbar "sviluppo").
// Until that window exists the launcher reports it unavailable and the call does nothing.
class QWidget;

bool SceltaSviluppoDisponibile();
void MostraSceltaSviluppo(QWidget *genitore);
