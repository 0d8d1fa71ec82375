#include "ApriDocumento.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
std::function<void(const QString &)> &Sostituto() {
    static std::function<void(const QString &)> f;
    return f;
}
} // namespace

namespace ApriDocumento {
void Apri(const QString &percorso, std::function<void(Fallimento)> seFallisce) {
    if (Sostituto()) {
        Sostituto()(percorso);
        return;
    }
    if (!QFileInfo(percorso).isFile()) {
        seFallisce(Fallimento::DocumentoMancante);
        return;
    }
    const QString apritore = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (apritore.isEmpty()) {
        seFallisce(Fallimento::NessunVisualizzatore);
        return;
    }
    // xdg-open ends at once on most desktops; elsewhere it waits for the viewer it ran, which
    // outlives the program when the program ends first.
    auto *processo = new QProcess(QCoreApplication::instance());
    processo->setProgram(apritore);
    processo->setArguments({percorso});
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [processo, seFallisce](QProcess::ProcessError errore) {
                         if (errore != QProcess::FailedToStart) return;
                         seFallisce(Fallimento::NessunVisualizzatore);
                         processo->deleteLater();
                     });
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, seFallisce](int codice, QProcess::ExitStatus stato) {
                         if (stato != QProcess::NormalExit || codice != 0)
                             seFallisce(Fallimento::NessunVisualizzatore);
                         processo->deleteLater();
                     });
    processo->start();
}

void ImpostaPerTest(std::function<void(const QString &)> apri) {
    Sostituto() = std::move(apri);
}
} // namespace ApriDocumento
