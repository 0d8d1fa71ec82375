#pragma once
// The input box: a prompt, a title and a one-line answer. In test mode nothing is shown:
// answers come from a queue and every box is recorded.
#include <QList>
#include <QString>

class QWidget;

namespace InputBox {
// The typed text, or an empty text when the user cancels (as the original's input box
// answers); *annullato tells the two apart for callers that care. A box with no title
// shows the program's title.
QString Chiedi(const QString &testo, const QString &titolo = QString(),
               const QString &predefinito = QString(), QWidget *genitore = nullptr,
               bool *annullato = nullptr);

// Test mode.
struct Mostrato {
    QString testo;
    QString titolo;
    QString predefinito;
};
void ImpostaModoTest(bool attivo);
bool ModoTest();
// The next answers, in order; without one a box answers its default text (OK pressed).
void AccodaRisposta(const QString &risposta);
void AccodaAnnulla();
QList<Mostrato> &Mostrati();
void AzzeraTest();
} // namespace InputBox
