#pragma once
// Message boxes with the program's exact texts. In test mode nothing is shown: answers come
// from a queue and every box is recorded.
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace MsgBox {
enum class Icona { Nessuna, Informazione, Avviso, Critico, Domanda };
// SiNoPredefinitoNo: Yes and No with No as the default button.
enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla, SiNoPredefinitoNo };
enum class Risposta { Ok, Annulla, Si, No };

// A box with no title shows the program's title.
Risposta Mostra(const QString &testo, const QString &titolo = QString(),
                Icona icona = Icona::Nessuna, Pulsanti pulsanti = Pulsanti::Ok,
                QWidget *genitore = nullptr);
// "Si è verificato l'errore seguente: " and the description, OK only, the program's title.
void MostraErrore(const QString &descrizione, QWidget *genitore = nullptr);

QString TitoloProgramma();

// Test mode.
struct Mostrato {
    QString testo;
    QString titolo;
    Icona icona;
    Pulsanti pulsanti;
};
void ImpostaModoTest(bool attivo);
bool ModoTest();
// The next answers, in order; without one a box answers OK, or Yes for a question.
void AccodaRisposta(Risposta r);
// An answer given by a step that runs when the box is shown, so that a test can look at the
// window as the user sees it behind the box.
void AccodaRisposta(std::function<Risposta()> passo);
QList<Mostrato> &Mostrati();
void AzzeraTest();
} // namespace MsgBox
