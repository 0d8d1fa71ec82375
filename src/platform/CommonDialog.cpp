/*
 * File open and save dialog. Each call runs through Mostra, which either shows a QFileDialog or,
 * in test mode, records the request in Mostrati and takes its answer from a queue. Only an
 * accepted choice updates nomeFile.
 */
#include "CommonDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QQueue>
#include <optional>

namespace {
// Shared by every instance: test mode is global.
bool modoTest = false;
// An empty optional is a Cancel.
QQueue<std::optional<QString>> &Risposte() {
    static QQueue<std::optional<QString>> q;
    return q;
}
} // namespace

CommonDialog::CommonDialog(QObject *genitore) : QObject(genitore) {}

QString CommonDialog::FiltroQt(const QString &filtro) {
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList filtri;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QStringList schemi = parti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &s : schemi)
            s = s.trimmed();
        filtri << QStringLiteral("%1 (%2)").arg(parti[i], schemi.join(QLatin1Char(' ')));
    }
    return filtri.join(QStringLiteral(";;"));
}

bool CommonDialog::MostraApri(QWidget *genitore) {
    return Mostra(Tipo::Apri, genitore);
}
bool CommonDialog::MostraSalva(QWidget *genitore) {
    return Mostra(Tipo::Salva, genitore);
}

bool CommonDialog::Mostra(Tipo tipo, QWidget *genitore) {
    std::optional<QString> scelta;
    if (modoTest) {
        Mostrati().append({tipo, filtro, titolo, nomeFile});
        // An empty queue leaves scelta unset, so the showing counts as a cancel.
        if (!Risposte().isEmpty()) scelta = Risposte().dequeue();
    } else {
        // With no parent given, the active window is used.
        QFileDialog d(genitore ? genitore : QApplication::activeWindow());
        d.setWindowTitle(titolo.isEmpty() ? (tipo == Tipo::Apri ? QStringLiteral("Apri")
                                                                : QStringLiteral("Salva con nome"))
                                          : titolo);
        d.setAcceptMode(tipo == Tipo::Apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // AnyFile lets the user type a name that does not exist, even in open mode.
        d.setFileMode(QFileDialog::AnyFile);
        if (!filtro.isEmpty()) d.setNameFilter(FiltroQt(filtro));
        d.setDefaultSuffix(estensionePredefinita);
        if (!cartellaIniziale.isEmpty()) d.setDirectory(cartellaIniziale);
        if (!nomeFile.isEmpty()) d.selectFile(nomeFile);
        // An accepted dialog with no selected file is treated as a cancel.
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            scelta = d.selectedFiles().constFirst();
    }
    if (!scelta) return false;
    // Only reached on a choice, so a cancel keeps the previous name.
    nomeFile = *scelta;
    return true;
}

void CommonDialog::ImpostaModoTest(bool attivo) {
    modoTest = attivo;
}
bool CommonDialog::ModoTest() {
    return modoTest;
}
void CommonDialog::AccodaPercorso(const QString &percorso) {
    Risposte().enqueue(percorso);
}
void CommonDialog::AccodaAnnulla() {
    Risposte().enqueue(std::nullopt);
}
QList<CommonDialog::Mostrato> &CommonDialog::Mostrati() {
    static QList<Mostrato> l;
    return l;
}
// Clears the queued answers and the recorded showings, but leaves test mode as it is.
void CommonDialog::AzzeraTest() {
    Risposte().clear();
    Mostrati().clear();
}
