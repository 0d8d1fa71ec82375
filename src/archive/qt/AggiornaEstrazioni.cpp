#include "AggiornaEstrazioni.h"

#include "archive/AggiornamentoArchivio.h"
#include "archive/EsportazioneTesto.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ImpostazioniAggiornamento.h"
#include "archive/qt/LettorePagina.h"
#include "archive/qt/frmWait2.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/GuardiaMotore.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>

namespace {
// The export of the year was empty: the archive has nothing to add.
struct GiaAggiornato {};

class DepositoArchivio : public DepositoFusione {
  public:
    bool EsisteData(std::chrono::year_month_day data) override {
        return ArchivioDb::EsisteData(data);
    }
    void Aggiungi(const Estrazione &e) override { ArchivioDb::AggiungiEstrazione(e); }
};

std::int32_t UltimoId() {
    const std::optional<Estrazione> ultima = ArchivioDb::UltimaEstrazione();
    return ultima ? ultima->id : 0;
}

// Downloads the export into the file, from its first byte (a longer old content must not
// leave its tail behind). An answer other than 200 is a failure: its body is no export.
void ScaricaInFile(int anno, const std::string &url, const QString &percorso,
                   const Http::Opzioni &opzioni, QStringList &creati) {
    const Http::Risposta r = Http::RichiediAttendendo(url, opzioni);
    if (const std::string motivo = Http::Motivo(r); !motivo.empty())
        throw ErroreAggiornamento("L'archivio di testo dell'anno " + std::to_string(anno) + " (" +
                                  url + ") non è stato scaricato: " + motivo + ".");
    QFile f(percorso);
    if (!creati.contains(percorso)) creati << percorso;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(r.corpo.data(), static_cast<qint64>(r.corpo.size())) !=
            static_cast<qint64>(r.corpo.size()) ||
        !f.flush())
        throw ErroreAggiornamento("Il file " + percorso.toStdString() + " non è scrivibile.");
}

std::string LeggiFile(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreAggiornamento("Il file " + percorso.toStdString() + " non è leggibile.");
    const QByteArray dati = f.readAll();
    return std::string(dati.constData(), static_cast<std::size_t>(dati.size()));
}

// Stages the draws read from the export, one progress step each.
void RegistraStaging(const std::vector<Estrazione> &lette, frmWait2 &attesa, int &valore) {
    QSqlDatabase db = ArchivioDb::Database();
    db.transaction();
    try {
        for (const Estrazione &e : lette) {
            ArchivioDb::AggiungiStaging(e);
            attesa.ImpostaValore(++valore);
        }
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        db.rollback();
        throw ErroreAggiornamento(
            "Le estrazioni dell'archivio di testo non sono state registrate.");
    }
}

// The shipped settings name no source: say where one is set.
std::string NessunaFonte() {
    return ("Non è impostata alcuna fonte delle estrazioni: la indicano le chiavi HostPagine e "
            "HostTesto del file aggiornaestrazioni.ini nella cartella dei dati (" +
            CartellaProgramma::Percorso() + ").")
        .toStdString();
}

void AggiornaAnno(int anno, const ImpostazioniAggiornamento &impostazioni, QStringList &creati) {
    const bool daTesto = QFile::exists(CartellaProgramma::File(QStringLiteral("tmp.txt")));
    if ((daTesto ? impostazioni.hostTesto : impostazioni.hostPagine).trimmed().isEmpty())
        throw ErroreAggiornamento(NessunaFonte());
    ArchivioDb::SvuotaStaging();
    frmWait2 *attesa = Finestre::Prendi<frmWait2>();
    int valore = 0;
    attesa->ImpostaValore(valore);
    const QString didascalia = QStringLiteral("Aggiornamento anno %1").arg(anno);
    const Http::Opzioni opzioni = impostazioni.OpzioniHttp();

    QString fileAnno;
    if (daTesto) {
        fileAnno = CartellaProgramma::File(QStringLiteral("tmp%1.txt").arg(anno));
        ScaricaInFile(anno, IndirizzoEsportazione(impostazioni.BaseTesto(), anno), fileAnno,
                      opzioni, creati);
        const std::vector<std::string> righe = RigheEsportazione(LeggiFile(fileAnno));
        const int contate = ContaRigheEsportazione(righe);
        if (contate == 0) throw GiaAggiornato{};
        attesa->ImpostaMinimo(0);
        attesa->ImpostaMassimo(2 * contate);
        attesa->ImpostaDidascalia(didascalia);
        attesa->Mostra();
        RegistraStaging(
            LeggiEsportazione(righe, impostazioni.bannerTesto.toStdString(), anno, UltimoId()),
            *attesa, valore);
    } else {
        // Page path. A page that is not there (any status but 200) stages nothing and the
        // run goes on; a request that got no answer at all ends the run, as a network
        // failure must not read as an archive up to date.
        Http::Esito esito = Http::Esito::Ok;
        std::string motivo;
        const std::string indirizzo = IndirizzoPagina(impostazioni.BasePagine(), anno);
        const std::string html = GetHTML(indirizzo, opzioni, &esito, &motivo);
        if (esito != Http::Esito::Ok)
            throw ErroreAggiornamento("La pagina dell'anno " + std::to_string(anno) + " (" +
                                      indirizzo + ") non è stata scaricata: " + motivo + ".");
        ParseLottoHTML(html);
        const std::int64_t staging = ArchivioDb::NumeroStaging();
        attesa->ImpostaMassimo(staging > 0 ? static_cast<int>(staging) : 1);
        attesa->ImpostaMinimo(0);
        attesa->ImpostaValore(0);
        attesa->ImpostaDidascalia(didascalia);
        attesa->Mostra();
    }

    DepositoArchivio deposito;
    const EsitoFusione fusione =
        FondiEstrazioni(ArchivioDb::EstrazioniStagingDiscendenti(), UltimoId(), anno, deposito,
                        [&] { attesa->ImpostaValore(++valore); });
    if (!fusione.interrotta) ArchivioDb::SvuotaStaging();
    if (!fileAnno.isEmpty()) {
        QFile::remove(fileAnno);
        creati.removeAll(fileAnno);
    }
}
} // namespace

void AggiornaEstrazioni() {
    AggiornaEstrazioni(QDate::currentDate().year());
}

void AggiornaEstrazioni(int annoCorrente) {
    // The downloads let the windows paint meanwhile: the main window's input stays off and the
    // new-version check waits, as they do while an engine runs.
    const GuardiaMotore guardia;
    QStringList creati; // the files of this run, the only ones the clean-up deletes
    enum class Esito { Completato, GiaAggiornato, NonEffettuato } esito = Esito::Completato;
    QString motivo;
    try {
        const ImpostazioniAggiornamento impostazioni = ImpostazioniAggiornamento::Leggi();
        const AnniAggiornamento anni =
            AnniDaAggiornare(ArchivioDb::UltimaEstrazione(), annoCorrente, impostazioni.primoAnno);
        for (int anno = anni.primo; anno <= anni.ultimo; ++anno)
            AggiornaAnno(anno, impostazioni, creati);
    } catch (const GiaAggiornato &) {
        esito = Esito::GiaAggiornato;
    } catch (const std::exception &e) {
        esito = Esito::NonEffettuato;
        motivo = QString::fromUtf8(e.what());
    } catch (...) {
        esito = Esito::NonEffettuato;
    }
    for (const QString &f : creati)
        QFile::remove(f);
    Finestre::Scarica<frmWait2>();
    switch (esito) {
    case Esito::Completato:
        MsgBox::Mostra(QStringLiteral("Aggiornamento completato con successo!"),
                       QStringLiteral("FINE AGGIORNAMENTO"), MsgBox::Icona::Informazione);
        break;
    case Esito::GiaAggiornato:
        MsgBox::Mostra(
            QStringLiteral("L' archivio delle estrazioni non ha bisogno di essere aggiornato!"),
            QStringLiteral("Attenzione"), MsgBox::Icona::Critico);
        break;
    case Esito::NonEffettuato:
        // The reason follows the program's own words.
        MsgBox::Mostra(QStringLiteral("Aggiornamento NON effettuato!") +
                           (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo),
                       QStringLiteral("Attenzione"), MsgBox::Icona::Critico);
        break;
    }
}
