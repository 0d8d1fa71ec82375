#include "ArchivioDb.h"

#include "SchemaArchivio.h"
#include "platform/CartellaProgramma.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace ArchivioDb {
namespace {
const QString Connessione = QStringLiteral("dbArchivio");
const QString TabellaEstrazioni = QStringLiteral("Estrazioni");
const QString TabellaStaging = QStringLiteral("EstrazioniTMP");

bool Esegui(QSqlDatabase &db, const QString &sql, QString *errore) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (errore) *errore = DescriviErroreSql(q.lastError());
    return false;
}

QSqlDatabase DbAperto() {
    QSqlDatabase db = QSqlDatabase::database(Connessione, false);
    if (!db.isOpen())
        throw ErroreDatabase(QStringLiteral("L'archivio delle estrazioni non è aperto."));
    return db;
}

// A prepared statement with its values bound, run; throws on failure.
QSqlQuery Esegui(const QString &sql, const QVariantList &valori = {}) {
    QSqlQuery q(DbAperto());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroreDatabase(DescriviErroreSql(q.lastError()));
    for (const QVariant &v : valori)
        q.addBindValue(v);
    if (!q.exec()) throw ErroreDatabase(DescriviErroreSql(q.lastError()));
    return q;
}

const QString &ColonneEstrazione() {
    static const QString c =
        QStringLiteral("id, data, ") + SchemaArchivio::CampiNumeri().join(QStringLiteral(", "));
    return c;
}

// A stored value as an integer: only a value SQLite holds as INTEGER is one (a real, a text
// or a blob is not, whatever it would convert to).
std::optional<qint64> Intero(const QVariant &v) {
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        break;
    default:
        return std::nullopt;
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString Valore(const QVariant &v) {
    if (v.isNull()) return QStringLiteral("vuoto");
    return QStringLiteral("\"%1\"").arg(v.toString().left(40));
}

// Values the schema of files we create refuses can still come from an older, foreign or
// hand-edited file: reading them as something else would give wrong draws silently.
ErroreDatabase Danneggiato(const QString &tabella, const QString &estrazione,
                           const QString &problema) {
    return ErroreDatabase(QStringLiteral("Il file %1 è un archivio danneggiato: nella tabella %2 "
                                         "l'estrazione %3 %4.")
                              .arg(QSqlDatabase::database(Connessione, false).databaseName(),
                                   tabella, estrazione, problema));
}

std::vector<Estrazione> LeggiEstrazioni(const QString &tabella, const QString &condizione,
                                        const QVariantList &valori, bool discendente = false) {
    QSqlQuery q = Esegui(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY id%4")
                             .arg(ColonneEstrazione(), tabella, condizione,
                                  discendente ? QStringLiteral(" DESC") : QString()),
                         valori);
    std::vector<Estrazione> righe;
    while (q.next()) {
        Estrazione e;
        const QString testoData = q.value(1).toString();
        const std::optional<qint64> id = Intero(q.value(0));
        if (!id || *id < 1 || *id > IdMassimoEstrazione)
            throw Danneggiato(tabella, QStringLiteral("del %1").arg(testoData),
                              QStringLiteral("ha il numero %1, fuori dall'intervallo da 1 a %2")
                                  .arg(Valore(q.value(0)))
                                  .arg(IdMassimoEstrazione));
        e.id = static_cast<std::int32_t>(*id);
        const QByteArray data = testoData.toLatin1();
        if (!LeggiDataIso(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                          e.data))
            throw ErroreDatabase(
                QStringLiteral("La data dell'estrazione %1 non è valida.").arg(e.id));
        for (int i = 0; i < NumeriEstrazione; ++i) {
            const QVariant v = q.value(i + 2);
            const QString &campo = SchemaArchivio::CampiNumeri()[i];
            // Only Nazionale may be empty (draws before that wheel existed).
            if (v.isNull() && campo.startsWith(QLatin1String("Nazionale"))) continue;
            const std::optional<qint64> n = Intero(v);
            if (!n || *n < 1 || *n > 90)
                throw Danneggiato(
                    tabella, QStringLiteral("%1 del %2").arg(e.id).arg(testoData),
                    QStringLiteral("ha in %1 il valore %2: il numero deve essere da 1 a 90")
                        .arg(campo, Valore(v)));
            e.numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*n);
        }
        righe.push_back(e);
    }
    return righe;
}

// The insert statements, prepared once per open archive: compiling one with its 55 checks
// costs far more than running it.
QHash<QString, QSqlQuery> &Inserimenti() {
    static QHash<QString, QSqlQuery> q;
    return q;
}

std::int32_t Aggiungi(const QString &tabella, const Estrazione &e) {
    const std::string errore = ErroreEstrazione(e);
    if (!errore.empty()) throw ErroreDatabase(QString::fromStdString(errore));
    QSqlDatabase db = DbAperto();
    auto q = Inserimenti().find(tabella);
    if (q == Inserimenti().end()) {
        QSqlQuery nuova(db);
        QStringList segnaposti;
        for (int i = 0; i < NumeriEstrazione + 2; ++i)
            segnaposti << QStringLiteral("?");
        if (!nuova.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabella, ColonneEstrazione(), segnaposti.join(QLatin1Char(',')))))
            throw ErroreDatabase(DescriviErroreSql(nuova.lastError()));
        q = Inserimenti().insert(tabella, nuova);
    }
    if (e.id > IdMassimoEstrazione ||
        (e.id <= 0 && Esegui(QStringLiteral("SELECT 1 FROM %1 WHERE id >= ? LIMIT 1").arg(tabella),
                             {IdMassimoEstrazione})
                          .next()))
        throw ErroreDatabase(QStringLiteral("L'archivio ha raggiunto il numero massimo di "
                                            "estrazioni (%1).")
                                 .arg(IdMassimoEstrazione));
    q->bindValue(0, e.id > 0 ? QVariant(e.id) : QVariant());
    q->bindValue(1, QString::fromStdString(DataIso(e.data)));
    for (int i = 0; i < NumeriEstrazione; ++i) {
        const std::uint8_t n = e.numeri[static_cast<std::size_t>(i)];
        q->bindValue(i + 2, n == 0 ? QVariant() : QVariant(int(n)));
    }
    if (!q->exec()) throw ErroreDatabase(DescriviErroreSql(q->lastError()));
    return static_cast<std::int32_t>(q->lastInsertId().toLongLong());
}

std::int64_t Conta(const QString &tabella) {
    QSqlQuery q = Esegui(QStringLiteral("SELECT count(*) FROM %1").arg(tabella));
    return q.next() ? q.value(0).toLongLong() : 0;
}

QString NonArchivio(const QString &percorso, const QString &motivo) {
    return QStringLiteral("Il file %1 non è un archivio delle estrazioni: %2")
        .arg(percorso, motivo);
}

// The tables and columns of the schema, read only through queries that write nothing.
bool VerificaSchema(QSqlDatabase &db, const QString &percorso, QString *errore) {
    auto rifiuta = [&](const QString &motivo) {
        if (errore) *errore = NonArchivio(percorso, motivo);
        return false;
    };
    auto rifiutaSql = [&](const QSqlQuery &q) {
        return rifiuta(QStringLiteral("il file non si legge come database.\n\nDettaglio: %1")
                           .arg(q.lastError().databaseText().isEmpty()
                                    ? q.lastError().text()
                                    : q.lastError().databaseText()));
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version"))) return rifiutaSql(q);
    if (q.next() && q.value(0).toLongLong() > SchemaArchivio::Versione) {
        if (errore)
            *errore = QStringLiteral(
                "L'archivio è stato creato da una versione più recente del programma.");
        return false;
    }
    const QStringList tabelle = {TabellaEstrazioni, TabellaStaging, QStringLiteral("Vincite")};
    for (const QString &tabella : tabelle) {
        const QStringList attese = SchemaArchivio::Colonne(tabella);
        if (!q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")))
            return rifiutaSql(q);
        q.addBindValue(tabella);
        if (!q.exec()) return rifiutaSql(q);
        QStringList trovate;
        while (q.next())
            trovate << q.value(0).toString().toLower();
        if (trovate.isEmpty()) return rifiuta(QStringLiteral("manca la tabella %1.").arg(tabella));
        for (const QString &c : attese)
            if (!trovate.contains(c.toLower()))
                return rifiuta(
                    QStringLiteral("nella tabella %1 manca il campo %2.").arg(tabella, c));
        if (trovate.size() != attese.size())
            return rifiuta(QStringLiteral("la tabella %1 ha campi in più.").arg(tabella));
    }
    return true;
}

void DichiaraRegole() {
    for (const QString &t : {TabellaEstrazioni, TabellaStaging}) {
        RegoleCampi::DichiaraData(Connessione, t, QStringLiteral("data"));
        for (const QString &c : SchemaArchivio::CampiNumeri())
            RegoleCampi::DichiaraIntervallo(Connessione, t, c, 1, 90);
    }
}
} // namespace

QString NomeFile() {
    return CartellaProgramma::File(QStringLiteral("archivio.db"));
}

QString NomeConnessione() {
    return Connessione;
}

bool Apri(const QString &percorso, QString *errore, const std::vector<Estrazione> &iniziali,
          QString *avviso) {
    Chiudi();
    const QFileInfo info(percorso);
    const bool nuovo = !info.exists();
    if (!nuovo && !info.isWritable()) {
        if (errore) *errore = QStringLiteral("Il file %1 non è scrivibile.").arg(percorso);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connessione);
    db.setDatabaseName(percorso);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    bool ok = db.open();
    if (!ok && errore)
        *errore = NonArchivio(
            percorso,
            QStringLiteral("il file non si apre.\n\nDettaglio: %1").arg(db.lastError().text()));
    if (ok && nuovo) {
        ok = db.transaction();
        for (const QString &s : SchemaArchivio::Creazione())
            if (ok) ok = Esegui(db, s, errore);
        if (ok && !iniziali.empty()) {
            // All the draws or none: the archive is then left with its schema alone.
            ok = Esegui(db, QStringLiteral("SAVEPOINT iniziali"), errore);
            try {
                for (const Estrazione &e : iniziali)
                    Aggiungi(TabellaEstrazioni, e);
                ok = ok && Esegui(db, QStringLiteral("RELEASE iniziali"), errore);
            } catch (const ErroreDatabase &e) {
                ok = Esegui(db, QStringLiteral("ROLLBACK TO iniziali"), errore) &&
                     Esegui(db, QStringLiteral("RELEASE iniziali"), errore);
                if (avviso)
                    *avviso = QStringLiteral("Le estrazioni iniziali non sono state caricate: %1")
                                  .arg(e.Descrizione());
            }
        }
        ok = ok ? db.commit() : (db.rollback(), false);
    }
    // A file that is not an archive (damaged, empty, or another program's database) is
    // refused here, before any statement that could change it.
    if (ok) ok = VerificaSchema(db, percorso, errore);
    // One commit per stored draw stays durable and fast in write-ahead mode.
    if (ok)
        ok = Esegui(db, QStringLiteral("PRAGMA journal_mode = WAL"), errore) &&
             Esegui(db, QStringLiteral("PRAGMA synchronous = NORMAL"), errore);
    if (!ok) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Connessione);
        return false;
    }
    DichiaraRegole();
    return true;
}

bool Aperto() {
    return QSqlDatabase::contains(Connessione) &&
           QSqlDatabase::database(Connessione, false).isOpen();
}

QSqlDatabase Database() {
    return QSqlDatabase::database(Connessione, false);
}

void Chiudi() {
    RegoleCampi::Azzera(Connessione);
    Inserimenti().clear();
    if (!QSqlDatabase::contains(Connessione)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(Connessione, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(Connessione);
}

std::vector<Estrazione> Estrazioni() {
    return LeggiEstrazioni(TabellaEstrazioni, QString(), {});
}
std::vector<Estrazione> EstrazioniDaId(std::int32_t primo) {
    return LeggiEstrazioni(TabellaEstrazioni, QStringLiteral(" WHERE id >= ?"), {primo});
}
std::vector<Estrazione> EstrazioniFinoAId(std::int32_t ultimo) {
    return LeggiEstrazioni(TabellaEstrazioni, QStringLiteral(" WHERE id <= ?"), {ultimo});
}
std::vector<Estrazione> EstrazioniTraId(std::int32_t primo, std::int32_t ultimo) {
    return LeggiEstrazioni(TabellaEstrazioni, QStringLiteral(" WHERE id >= ? AND id <= ?"),
                           {primo, ultimo});
}
std::vector<Estrazione> UltimeEstrazioni(std::int64_t quante) {
    if (quante <= 0) return {};
    // From the id of the quante-th newest draw on; past the oldest draw, every draw.
    return LeggiEstrazioni(TabellaEstrazioni,
                           QStringLiteral(" WHERE id >= coalesce((SELECT id FROM Estrazioni "
                                          "ORDER BY id DESC LIMIT 1 OFFSET ?), "
                                          "(SELECT min(id) FROM Estrazioni))"),
                           {QVariant::fromValue<qlonglong>(quante - 1)});
}

bool EsisteData(std::chrono::year_month_day data) {
    QSqlQuery q = Esegui(QStringLiteral("SELECT 1 FROM Estrazioni WHERE data = ? LIMIT 1"),
                         {QString::fromStdString(DataIso(data))});
    return q.next();
}

std::int64_t NumeroEstrazioni() {
    return Conta(TabellaEstrazioni);
}

std::optional<Estrazione> UltimaEstrazione() {
    std::vector<Estrazione> v = LeggiEstrazioni(
        TabellaEstrazioni, QStringLiteral(" WHERE id = (SELECT max(id) FROM Estrazioni)"), {});
    if (v.empty()) return std::nullopt;
    return v.front();
}

std::int32_t AggiungiEstrazione(const Estrazione &e) {
    return Aggiungi(TabellaEstrazioni, e);
}

bool CancellaEstrazione(std::int32_t id) {
    return Esegui(QStringLiteral("DELETE FROM Estrazioni WHERE id = ?"), {id}).numRowsAffected() >
           0;
}

std::vector<Estrazione> EstrazioniStaging() {
    return LeggiEstrazioni(TabellaStaging, QString(), {});
}
std::vector<Estrazione> EstrazioniStagingDiscendenti() {
    return LeggiEstrazioni(TabellaStaging, QString(), {}, true);
}
std::int64_t NumeroStaging() {
    return Conta(TabellaStaging);
}
std::int32_t UltimoIdStaging() {
    QSqlQuery q = Esegui(QStringLiteral("SELECT coalesce(max(id), 0) FROM EstrazioniTMP"));
    if (!q.next()) return 0;
    const std::optional<qint64> id = Intero(q.value(0));
    if (!id || *id < 0 || *id > IdMassimoEstrazione)
        throw Danneggiato(TabellaStaging, QStringLiteral("più recente"),
                          QStringLiteral("ha il numero %1, fuori dall'intervallo da 1 a %2")
                              .arg(Valore(q.value(0)))
                              .arg(IdMassimoEstrazione));
    return static_cast<std::int32_t>(*id);
}
std::int32_t AggiungiStaging(const Estrazione &e) {
    return Aggiungi(TabellaStaging, e);
}
void SvuotaStaging() {
    // One statement: SQLite runs it as one transaction.
    Esegui(QStringLiteral("DELETE FROM EstrazioniTMP"));
}

Vincite LeggiVincite() {
    QSqlQuery q = Esegui(QStringLiteral("SELECT cinquine, quaterne, terni, ambi, estratti, "
                                        "sommavinta, sommaspesa FROM Vincite ORDER BY id LIMIT 1"));
    if (!q.next()) throw ErroreDatabase(QStringLiteral("La tabella Vincite non ha record."));
    // Checked as the draws are: a value out of range would be summed and shown as garbage.
    const char *const campi[] = {"cinquine", "quaterne",   "terni",     "ambi",
                                 "estratti", "sommavinta", "sommaspesa"};
    std::int64_t valori[7] = {};
    for (int i = 0; i < 7; ++i) {
        const std::optional<qint64> n = Intero(q.value(i));
        if (!n || !ValoreVinciteValido(*n))
            throw ErroreDatabase(
                QStringLiteral("Il file %1 è un archivio danneggiato: nella "
                               "tabella Vincite il campo %2 ha il valore %3, "
                               "fuori dall'intervallo da 0 a %4.")
                    .arg(DbAperto().databaseName(), QLatin1String(campi[i]), Valore(q.value(i)))
                    .arg(MassimoVincite));
        valori[i] = *n;
    }
    Vincite v;
    v.cinquine = valori[0];
    v.quaterne = valori[1];
    v.terni = valori[2];
    v.ambi = valori[3];
    v.estratti = valori[4];
    v.sommavinta = Valuta::DaDecimillesimi(valori[5]);
    v.sommaspesa = Valuta::DaDecimillesimi(valori[6]);
    return v;
}

void AggiungiVincite(const Vincite &esito) {
    QSqlQuery q = Esegui(
        QStringLiteral("UPDATE Vincite SET cinquine = cinquine + ?, quaterne = quaterne + ?, "
                       "terni = terni + ?, ambi = ambi + ?, estratti = estratti + ?, "
                       "sommavinta = sommavinta + ?, sommaspesa = sommaspesa + ? "
                       "WHERE id = (SELECT min(id) FROM Vincite)"),
        {qint64(esito.cinquine), qint64(esito.quaterne), qint64(esito.terni), qint64(esito.ambi),
         qint64(esito.estratti), qint64(esito.sommavinta.decimillesimi),
         qint64(esito.sommaspesa.decimillesimi)});
    if (q.numRowsAffected() < 1)
        throw ErroreDatabase(QStringLiteral("La tabella Vincite non ha record."));
}
} // namespace ArchivioDb
