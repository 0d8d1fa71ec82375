/*
 * Shows a modal QMessageBox with plain text, an icon and one of five button sets, and turns the
 * button that ended it into a Risposta. In test mode Mostra instead records the box in Mostrati
 * and answers from a queue of steps, each run only when its box comes up. With the queue empty,
 * the three Yes/No sets answer Si and the rest answer Ok. The flag, queue and record list are
 * statics shared by every caller and emptied by AzzeraTest.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QQueue>

namespace MsgBox {
namespace {
bool modoTest = false;
QQueue<std::function<Risposta()>> &Risposte() {
    static QQueue<std::function<Risposta()>> q;
    return q;
}

// Nessuna, like any value outside the enum, falls through to no icon.
QMessageBox::Icon IconaQt(Icona i) {
    switch (i) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Avviso:
        return QMessageBox::Warning;
    case Icona::Critico:
        return QMessageBox::Critical;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

QString TitoloProgramma() {
    return QStringLiteral("Brennar");
}

Risposta Mostra(const QString &testo, const QString &titolo, Icona icona, Pulsanti pulsanti,
                QWidget *genitore) {
    const QString titoloVero = titolo.isEmpty() ? TitoloProgramma() : titolo;
    if (modoTest) {
        Mostrati().append({testo, titoloVero, icona, pulsanti});
        // The step leaves the queue before it runs, so a box that the step shows itself takes the
        // following answer.
        if (!Risposte().isEmpty()) return Risposte().dequeue()();
        return (pulsanti == Pulsanti::SiNo || pulsanti == Pulsanti::SiNoAnnulla ||
                pulsanti == Pulsanti::SiNoPredefinitoNo)
                   ? Risposta::Si
                   : Risposta::Ok;
    }
    // With no parent given, the box goes over the active window.
    QMessageBox box(IconaQt(icona), titoloVero, testo, QMessageBox::NoButton,
                    genitore ? genitore : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    switch (pulsanti) {
    case Pulsanti::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Pulsanti::OkAnnulla:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Pulsanti::SiNoPredefinitoNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    // exec returns the standard button pressed; for example, Yes in SiNoAnnulla gives Si.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Risposta::Ok;
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    default:
        break;
    }
    // Closed by code or without a button: the box's escape answer.
    if (pulsanti == Pulsanti::SiNo || pulsanti == Pulsanti::SiNoPredefinitoNo) return Risposta::No;
    // For example, OkAnnulla closed with Escape gives Annulla.
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
}

void MostraErrore(const QString &descrizione, QWidget *genitore) {
    Mostra(QStringLiteral("Si è verificato l'errore seguente: ") + descrizione, QString(),
           Icona::Nessuna, Pulsanti::Ok, genitore);
}

void ImpostaModoTest(bool attivo) {
    modoTest = attivo;
}
bool ModoTest() {
    return modoTest;
}
void AccodaRisposta(Risposta r) {
    Risposte().enqueue([r] { return r; });
}
void AccodaRisposta(std::function<Risposta()> passo) {
    Risposte().enqueue(std::move(passo));
}
QList<Mostrato> &Mostrati() {
    static QList<Mostrato> l;
    return l;
}
void AzzeraTest() {
    Risposte().clear();
    Mostrati().clear();
}
} // namespace MsgBox
