#pragma once
// The development choice Form20 as the main window opens it ("SVILUPPA", toolbar "sviluppo"):
// shown modally, and the development it prepares runs once it has closed.
class QWidget;

bool SceltaSviluppoDisponibile();
void MostraSceltaSviluppo(QWidget *genitore);
