#pragma once
// The print dialog Form10 as the main window opens it ("Stampa", toolbar "stampa"; the main
// window first checks that the grid lists some rows), shown modally until it is closed.
class QWidget;

bool StampaDisponibile();
void MostraStampa(QWidget *genitore);
