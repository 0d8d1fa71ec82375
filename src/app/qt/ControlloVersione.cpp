#include "ControlloVersione.h"

#include "app/ControlloVersioneRegole.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/FirmaDigitale.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <array>
#include <filesystem>
#include <system_error>

namespace {
constexpr qint64 MassimoDescrittore = 64 * 1024;
constexpr qint64 MassimoProgramma = 256LL * 1024 * 1024;
constexpr qint64 MassimoManifesto = 4 * 1024;
constexpr qint64 MassimoFirma = 64;
constexpr qint64 MassimoChiave = 64 * 1024;

// The whole file, when it exists and is not larger than `massimo`.
bool LeggiFile(const QString &percorso, qint64 massimo, QByteArray &dati) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly) || f.size() > massimo) return false;
    dati = f.readAll();
    return dati.size() <= massimo && f.error() == QFileDevice::NoError;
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

ControlloVersione::ControlloVersione()
    : scarica([](const QString &indirizzo, const QString &percorso) {
          return ScaricaConHttp(indirizzo, percorso);
      }),
      avvia([](const QString &programma) { return QProcess::startDetached(programma, {}); }),
      termina([] { QCoreApplication::exit(0); }),
      versionePropria(QStringLiteral(BRENNAR_VERSIONE)) {}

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
    if (!f.open(QIODevice::WriteOnly)) return false;
    const qint64 n = static_cast<qint64>(r.corpo.size());
    return f.write(r.corpo.data(), n) == n && f.commit();
}

QString ControlloVersione::ProgrammaAggiornamento() {
    return CartellaProgramma::FileInstallato(QStringLiteral("update"));
}

void ControlloVersione::ControllaAggiornamento() {
    if (eseguito_) return;
    eseguito_ = true;
    esito_ = Esegui();
}

ControlloVersione::Esito ControlloVersione::Esegui() {
    const QString percorsoDescrittore =
        CartellaProgramma::FileInstallato(QStringLiteral("update.txt"));
    if (!QFileInfo::exists(percorsoDescrittore)) return Esito::NessunDescrittore;
    QByteArray testo;
    if (!LeggiFile(percorsoDescrittore, MassimoDescrittore, testo))
        return Esito::DescrittoreNonValido;
    const auto descrittore = LeggiDescrittore(std::string_view(testo.constData(), testo.size()));
    if (!descrittore || !NomeBaseValido(descrittore->nomeBase)) return Esito::DescrittoreNonValido;
    const QString nomeBase = QString::fromStdString(descrittore->nomeBase);

    // The download's outcome is not consulted: a copy left by an earlier run goes on like a
    // fresh one (and is verified like one).
    if (IndirizzoValido(descrittore->indirizzo))
        ScaricaRilascio(QString::fromStdString(descrittore->indirizzo), nomeBase);
    if (!QFileInfo::exists(FileScaricato(nomeBase))) return Esito::NessunFile;

    QString versione;
    if (!VerificaRilascio(nomeBase, versione)) {
        EliminaRilascio(nomeBase);
        return Esito::VerificaFallita;
    }
    if (!VersionePiuAlta(versione.toStdString(), versionePropria.toStdString()))
        return Esito::NonPiuRecente;

    const QString titolo = MsgBox::TitoloProgramma();
    if (MsgBox::Mostra(QStringLiteral("nuova versione disponibile di ") + titolo +
                           QStringLiteral("\nAggiornare adesso?"),
                       titolo, MsgBox::Icona::Nessuna, MsgBox::Pulsanti::SiNo,
                       genitore) != MsgBox::Risposta::Si)
        return Esito::Rifiutato;

    // The program ends whether the updater started or not; of the exit only the archive's
    // closing runs (no save question).
    ChiudiArchivio();
    avvia(ProgrammaAggiornamento());
    termina();
    return Esito::Accettato;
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
    for (const Pezzo &p : pezzi) {
        const QString temporaneo = p.file + QStringLiteral(".part");
        if (riuscito) riuscito = Sostituisci(temporaneo, p.file);
        QFile::remove(temporaneo);
    }
    return riuscito;
}

bool ControlloVersione::VerificaRilascio(const QString &nomeBase, QString &versione) const {
    QByteArray chiave, programma, firma, manifesto, firmaManifesto;
    if (!LeggiFile(FirmaDigitale::FileChiaveEditore(), MassimoChiave, chiave) ||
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
