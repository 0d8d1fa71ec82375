#include "ControlloVersione.h"

#include "ComandiSistema.h"
#include "app/ControlloVersioneRegole.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/FileRegolare.h"
#include "platform/FileSalvato.h"
#include "platform/FirmaDigitale.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <array>
#include <filesystem>
#include <system_error>

namespace {
constexpr qint64 MassimoDescrittore = 64 * 1024;
constexpr qint64 MassimoProgramma = 256LL * 1024 * 1024;
constexpr qint64 MassimoManifesto = 4 * 1024;
constexpr qint64 MassimoFirma = 64;
constexpr qint64 MassimoChiave = 64 * 1024;

// The whole file, when it is a regular file not larger than `massimo` (a pipe in the folder
// must not hang the check).
bool LeggiFile(const QString &percorso, qint64 massimo, QByteArray &dati) {
    FileRegolare::Lettura l = FileRegolare::Leggi(percorso, massimo);
    dati = std::move(l.dati);
    return l.Letto();
}

bool Sostituisci(const QString &da, const QString &a) {
    std::error_code errore;
    std::filesystem::rename(QFile::encodeName(da).toStdString(), QFile::encodeName(a).toStdString(),
                            errore);
    return !errore;
}

// Pieces of a release: the suffix after the address, and the local file.
struct Pezzo {
    QString suffisso;
    QString file;
};
std::array<Pezzo, 4> Pezzi(const QString &nomeBase) {
    return {{{QString(), ControlloVersione::FileScaricato(nomeBase)},
             {QStringLiteral(".sig"), ControlloVersione::FileFirma(nomeBase)},
             {QStringLiteral(".manifesto"), ControlloVersione::FileManifesto(nomeBase)},
             {QStringLiteral(".manifesto.sig"), ControlloVersione::FileFirmaManifesto(nomeBase)}}};
}
} // namespace

ControlloVersione::ControlloVersione() : contesto_(std::make_unique<QObject>()) {
    PezziPredefiniti();
}

void ControlloVersione::PezziPredefiniti() {
    scarica = [this](const QString &indirizzo, const QString &percorso) {
        Http::Opzioni opzioni = OpzioniScaricamento();
        opzioni.annulla = &annulla_;
        return ScaricaConHttp(indirizzo, percorso, opzioni);
    };
    avvia = [](const QString &programma) { return QProcess::startDetached(programma, {}); };
    termina = [] { QCoreApplication::exit(0); };
    versionePropria = QStringLiteral(BRENNAR_VERSIONE);
    genitore = nullptr;
}

void ControlloVersione::AzzeraPerTest() {
    RiarmaPerTest();
    PezziPredefiniti();
}

ControlloVersione::~ControlloVersione() {
    Interrompi();
}

ControlloVersione &ControlloVersione::DelProgramma() {
    static ControlloVersione controllo;
    return controllo;
}

QString ControlloVersione::FileScaricato(const QString &nomeBase) {
    return CartellaProgramma::File(nomeBase + QStringLiteral(".upd"));
}
QString ControlloVersione::FileFirma(const QString &nomeBase) {
    return FileScaricato(nomeBase) + QStringLiteral(".sig");
}
QString ControlloVersione::FileManifesto(const QString &nomeBase) {
    return FileScaricato(nomeBase) + QStringLiteral(".manifesto");
}
QString ControlloVersione::FileFirmaManifesto(const QString &nomeBase) {
    return FileManifesto(nomeBase) + QStringLiteral(".sig");
}
Http::Opzioni ControlloVersione::OpzioniScaricamento() {
    Http::Opzioni o;
    o.timeoutConnessioneMs = 15000;
    o.timeoutTotaleMs = 120000;
    o.dimensioneMassima = static_cast<std::size_t>(MassimoProgramma);
    o.userAgent = "Brennar/" BRENNAR_VERSIONE;
    return o;
}

bool ControlloVersione::ScaricaConHttp(const QString &indirizzo, const QString &percorso,
                                       const Http::Opzioni &opzioni) {
    const Http::Risposta r = Http::Richiedi(indirizzo.toStdString(), opzioni);
    if (!r.Riuscita() || r.stato != 200) return false;
    QSaveFile f(percorso);
    QString errore;
    if (!FileSalvato::Apri(f, errore)) return false;
    const qint64 n = static_cast<qint64>(r.corpo.size());
    return f.write(r.corpo.data(), n) == n && FileSalvato::Concludi(f, errore);
}

QString ControlloVersione::ProgrammaAggiornamento() {
    return CartellaProgramma::FileInstallato(QStringLiteral("update"));
}

void ControlloVersione::ControllaAggiornamento() {
    if (eseguito_) return;
    eseguito_ = true;
    inCorso_ = true;
    esito_ = Esito::NonEseguito;
    const QString percorsoDescrittore =
        CartellaProgramma::FileInstallato(QStringLiteral("update.txt"));
    if (!QFileInfo::exists(percorsoDescrittore)) return Termina(Esito::NessunDescrittore);
    QByteArray testo;
    if (!LeggiFile(percorsoDescrittore, MassimoDescrittore, testo))
        return Termina(Esito::DescrittoreNonValido);
    const auto descrittore = LeggiDescrittore(std::string_view(testo.constData(), testo.size()));
    if (!descrittore || !NomeBaseValido(descrittore->nomeBase))
        return Termina(Esito::DescrittoreNonValido);
    const QString nomeBase = QString::fromStdString(descrittore->nomeBase);
    const QString indirizzo = QString::fromStdString(descrittore->indirizzo);
    const QString chiave = FirmaDigitale::FileChiaveEditore();

    QObject *contesto = contesto_.get();
    filo_ = std::thread([this, contesto, indirizzo, nomeBase, chiave] {
        std::optional<Esito> e;
        // An exception would end the program from this thread (a release too large for the
        // memory left, say): it ends the check, silently like any other failure.
        try {
            e = ScaricaEVerifica(indirizzo, nomeBase, chiave);
        } catch (...) {
            e = Esito::Errore;
        }
        // Interrompi waits for this thread before it drops the context and so this call.
        QMetaObject::invokeMethod(
            contesto,
            [this, e] {
                if (filo_.joinable()) filo_.join();
                if (e)
                    Termina(*e);
                else
                    Offri();
            },
            Qt::QueuedConnection);
    });
}

std::optional<ControlloVersione::Esito>
ControlloVersione::ScaricaEVerifica(const QString &indirizzo, const QString &nomeBase,
                                    const QString &chiave) {
    // The download's outcome is not consulted: a copy left by an earlier run goes on like a
    // fresh one (and is verified like one).
    if (IndirizzoValido(indirizzo.toStdString())) ScaricaRilascio(indirizzo, nomeBase);
    if (annulla_) return Esito::Interrotto;
    if (!QFileInfo::exists(FileScaricato(nomeBase))) return Esito::NessunFile;

    QString versione;
    if (!VerificaRilascio(nomeBase, chiave, versione)) {
        EliminaRilascio(nomeBase);
        return Esito::VerificaFallita;
    }
    if (!VersionePiuAlta(versione.toStdString(), versionePropria.toStdString()))
        return Esito::NonPiuRecente;
    return std::nullopt;
}

void ControlloVersione::Offri() {
    // Never inside an engine's run or a modal window (the answer may end the program): ask
    // once both are over.
    if (Area().bMotoreInCorso || QApplication::activeModalWidget()) {
        QTimer::singleShot(500, contesto_.get(), [this] { Offri(); });
        return;
    }
    const QString titolo = MsgBox::TitoloProgramma();
    if (MsgBox::Mostra(QStringLiteral("nuova versione disponibile di ") + titolo +
                           QStringLiteral("\nAggiornare adesso?"),
                       titolo, MsgBox::Icona::Nessuna, MsgBox::Pulsanti::SiNo,
                       genitore) != MsgBox::Risposta::Si)
        return Termina(Esito::Rifiutato);

    // The program ends whether the updater started or not, after the exit's save question:
    // an unsaved system would be lost. As at exit, No or a cancelled save dialog goes on.
    OffriSalvataggio(genitore);
    Termina(Esito::Accettato);
    ChiudiArchivio();
    avvia(ProgrammaAggiornamento());
    termina();
}

void ControlloVersione::Termina(Esito esito) {
    esito_ = esito;
    inCorso_ = false;
}

void ControlloVersione::Interrompi() {
    annulla_ = true;
    if (filo_.joinable()) filo_.join();
    // Drops the thread's result, or a question waiting for its moment, not yet handled.
    contesto_ = std::make_unique<QObject>();
    annulla_ = false;
    if (inCorso_) Termina(Esito::Interrotto);
}

// All pieces or none: each goes to a temporary file first, and the release in the folder is
// replaced only when every piece has arrived.
bool ControlloVersione::ScaricaRilascio(const QString &indirizzo, const QString &nomeBase) {
    const auto pezzi = Pezzi(nomeBase);
    bool riuscito = true;
    for (const Pezzo &p : pezzi) {
        const QString temporaneo = p.file + QStringLiteral(".part");
        QFile::remove(temporaneo);
        if (!riuscito) continue;
        riuscito = scarica(indirizzo + p.suffisso, temporaneo) && QFileInfo::exists(temporaneo);
    }
    // A name that leads to a pipe, a device or a folder keeps it, and no piece is replaced.
    QString motivo;
    for (const Pezzo &p : pezzi)
        if (riuscito) riuscito = FileSalvato::Sostituibile(p.file, motivo);
    for (const Pezzo &p : pezzi) {
        const QString temporaneo = p.file + QStringLiteral(".part");
        if (riuscito) riuscito = Sostituisci(temporaneo, p.file);
        QFile::remove(temporaneo);
    }
    return riuscito;
}

bool ControlloVersione::VerificaRilascio(const QString &nomeBase, const QString &fileChiave,
                                         QString &versione) const {
    QByteArray chiave, programma, firma, manifesto, firmaManifesto;
    if (!LeggiFile(fileChiave, MassimoChiave, chiave) ||
        !LeggiFile(FileScaricato(nomeBase), MassimoProgramma, programma) ||
        !LeggiFile(FileFirma(nomeBase), MassimoFirma, firma) ||
        !LeggiFile(FileManifesto(nomeBase), MassimoManifesto, manifesto) ||
        !LeggiFile(FileFirmaManifesto(nomeBase), MassimoFirma, firmaManifesto))
        return false;
    if (!FirmaDigitale::Verifica(manifesto, firmaManifesto, chiave) ||
        !FirmaDigitale::Verifica(programma, firma, chiave))
        return false;
    // The manifest binds its version to this very file, so a signed manifest of one release
    // cannot be paired with the signed file of another.
    const auto m = LeggiManifesto(std::string_view(manifesto.constData(), manifesto.size()));
    if (!m) return false;
    const QByteArray impronta =
        QCryptographicHash::hash(programma, QCryptographicHash::Sha256).toHex();
    if (impronta != QByteArray::fromStdString(m->sha256)) return false;
    versione = QString::fromStdString(m->versione);
    return true;
}

void ControlloVersione::EliminaRilascio(const QString &nomeBase) {
    for (const Pezzo &p : Pezzi(nomeBase))
        QFile::remove(p.file);
}
