/*
 * Asks the user for one line of text and tells an answer from a Cancel. Chiedi resolves the title,
 * then takes its answer either from a modal QInputDialog or, in test mode, from a queue after
 * recording the box in Mostrati. Both paths yield an optional, empty for Cancel, which becomes the
 * returned text and *annullato. The mode flag, the queue and the record list are shared statics
 * that AzzeraTest empties between tests.
 */
#include "InputBox.h"

#include "MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QQueue>
#include <optional>

namespace InputBox {
namespace {
bool modoTest = false;
// An empty optional is a Cancel.
QQueue<std::optional<QString>> &Risposte() {
    static QQueue<std::optional<QString>> q;
    return q;
}
} // namespace

QString Chiedi(const QString &testo, const QString &titolo, const QString &predefinito,
               QWidget *genitore, bool *annullato) {
    const QString titoloVero = titolo.isEmpty() ? MsgBox::TitoloProgramma() : titolo;
    std::optional<QString> risposta;
    if (modoTest) {
        Mostrati().append({testo, titoloVero, predefinito});
        // With nothing queued the box behaves as if OK were pressed on its default text.
        risposta =
            Risposte().isEmpty() ? std::optional<QString>(predefinito) : Risposte().dequeue();
    } else {
        QInputDialog box(genitore ? genitore : QApplication::activeWindow());
        box.setInputMode(QInputDialog::TextInput);
        box.setWindowTitle(titoloVero);
        box.setLabelText(testo);
        box.setTextValue(predefinito);
        for (QLabel *l : box.findChildren<QLabel *>())
            l->setTextFormat(Qt::PlainText);
        if (box.exec() == QDialog::Accepted) risposta = box.textValue();
    }
    if (annullato) *annullato = !risposta.has_value();
    return risposta.value_or(QString());
}

void ImpostaModoTest(bool attivo) {
    modoTest = attivo;
}
bool ModoTest() {
    return modoTest;
}
void AccodaRisposta(const QString &risposta) {
    Risposte().enqueue(risposta);
}
void AccodaAnnulla() {
    Risposte().enqueue(std::nullopt);
}
QList<Mostrato> &Mostrati() {
    static QList<Mostrato> l;
    return l;
}
void AzzeraTest() {
    Risposte().clear();
    Mostrati().clear();
}
} // namespace InputBox
