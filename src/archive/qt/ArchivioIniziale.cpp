/*
 * Opens the draws archive at start-up, or on first start creates it from the shipped draws file.
 * ApriArchivioAllAvvio asks DaCreare whether a creation is due, and only then reads the shipped
 * file, whose path a test can replace. The draws and a warning slot go to Apri. A missing,
 * unreadable or damaged shipped file becomes a warning, shown only after the open succeeded. A
 * failed open shows the error and returns false.
 */
#include "ArchivioIniziale.h"

#include "archive/EstrazioniIniziali.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace {
// The function-local static exists before its first use; an empty optional means the installed
// file.
std::optional<QString> &FilePerTest() {
    static std::optional<QString> f;
    return f;
}

// The shipped draws, or none with the reason in `avviso`.
std::vector<Estrazione> LeggiFileIniziale(const QString &percorso, QString &avviso) {
    const QString vuoto = QStringLiteral("L'archivio delle estrazioni è stato creato vuoto: ");
    QFile f(percorso);
    if (!QFileInfo(percorso).isFile()) {
        avviso = vuoto +
                 QStringLiteral("il file delle estrazioni %1 non è stato trovato.").arg(percorso);
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) {
        avviso = vuoto + QStringLiteral("il file delle estrazioni %1 non si può leggere (%2).")
                             .arg(percorso, f.errorString());
        return {};
    }
    const QByteArray dati = f.readAll();
    EstrazioniIniziali lette = LeggiEstrazioniIniziali(
        std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
    // The draws are returned even when an error is reported, so Apri receives whatever
    // LeggiEstrazioniIniziali kept.
    if (!lette.errore.empty())
        avviso = vuoto + QStringLiteral("il file delle estrazioni %1 è danneggiato, %2")
                             .arg(percorso, QString::fromStdString(lette.errore));
    return std::move(lette.estrazioni);
}

// Shows the wait cursor for its scope and restores it on every exit, a throw from Apri included.
struct PuntatoreOccupato {
    PuntatoreOccupato() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PuntatoreOccupato() { QApplication::restoreOverrideCursor(); }
    PuntatoreOccupato(const PuntatoreOccupato &) = delete;
    PuntatoreOccupato &operator=(const PuntatoreOccupato &) = delete;
};
} // namespace

QString FileEstrazioniIniziali() {
    return FilePerTest() ? *FilePerTest()
                         : CartellaProgramma::FileInstallato(QStringLiteral("estrazioni.csv"));
}

void ImpostaEstrazioniInizialiPerTest(std::optional<QString> file) {
    FilePerTest() = std::move(file);
}

bool ApriArchivioAllAvvio(QWidget *genitore) {
    const QString archivio = ArchivioDb::NomeFile();
    QString errore, avviso;
    bool aperto = false;
    if (!ArchivioDb::DaCreare(archivio)) {
        aperto = ArchivioDb::Apri(archivio, &errore);
    } else {
        PuntatoreOccupato occupato;
        const QString iniziale = FileEstrazioniIniziali();
        // An empty path set by a test loads nothing and leaves avviso empty, so no message
        // appears.
        const std::vector<Estrazione> estrazioni =
            iniziale.isEmpty() ? std::vector<Estrazione>() : LeggiFileIniziale(iniziale, avviso);
        aperto = ArchivioDb::Apri(archivio, &errore, estrazioni, &avviso);
    }
    if (!aperto) {
        MsgBox::MostraErrore(errore, genitore);
        return false;
    }
    if (!avviso.isEmpty())
        MsgBox::Mostra(avviso, QStringLiteral("Attenzione"), MsgBox::Icona::Avviso,
                       MsgBox::Pulsanti::Ok, genitore);
    return true;
}
