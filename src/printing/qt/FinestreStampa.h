#pragma once
// The print dialog Form10 as the main window opens it ("Stampa", toolbar "stampa"; the main
// window first checks that the grid lists some rows). Until the printing windows exist the
// launcher reports them unavailable and the call does nothing.
class QWidget;

bool StampaDisponibile();
void MostraStampa(QWidget *genitore);
