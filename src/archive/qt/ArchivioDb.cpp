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

std::vector<Estrazione> LeggiEstrazioni(const QString &tabella, const QString &condizione,
                                        const QVariantList &valori, bool discendente = false) {
    QSqlQuery q = Esegui(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY id%4")
                             .arg(ColonneEstrazione(), tabella, condizione,
                                  discendente ? QStringLiteral(" DESC") : QString()),
                         valori);
    std::vector<Estrazione> righe;
    while (q.next()) {
        Estrazione e;
        e.id = q.value(0).toInt();
        const QByteArray data = q.value(1).toString().toLatin1();
        if (!LeggiDataIso(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                          e.data))
            throw ErroreDatabase(
                QStringLiteral("La data dell'estrazione %1 non è valida.").arg(e.id));
        for (int i = 0; i < NumeriEstrazione; ++i)
            e.numeri[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(q.value(i + 2).isNull() ? 0 : q.value(i + 2).toInt());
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
    q->bindValue(0, e.id > 0 ? QVariant(e.id) : QVariant());
    q->bindValue(1, QString::fromStdString(DataIso(e.data)));
    for (int i = 0; i < NumeriEstrazione; ++i) {
        const std::uint8_t n = e.numeri[static_cast<std::size_t>(i)];
        q->bindValue(i + 2, n == 0 ? QVariant() : QVariant(int(n)));
    }
    if (!q->exec()) throw ErroreDatabase(DescriviErroreSql(q->lastError()));
    return q->lastInsertId().toInt();
}

std::int64_t Conta(const QString &tabella) {
    QSqlQuery q = Esegui(QStringLiteral("SELECT count(*) FROM %1").arg(tabella));
    return q.next() ? q.value(0).toLongLong() : 0;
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

bool Apri(const QString &percorso, QString *errore) {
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
    if (!ok && errore) *errore = db.lastError().text();
    if (ok && nuovo) {
        ok = db.transaction();
        for (const QString &s : SchemaArchivio::Creazione())
            if (ok) ok = Esegui(db, s, errore);
        ok = ok ? db.commit() : (db.rollback(), false);
    }
    if (ok) {
        // A file that is not an archive (damaged, or another kind of file) fails here.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM Estrazioni")) ||
            !q.exec(QStringLiteral("SELECT count(*) FROM EstrazioniTMP")) ||
            !q.exec(QStringLiteral("SELECT count(*) FROM Vincite")) ||
            !q.exec(QStringLiteral("PRAGMA user_version"))) {
            if (errore) *errore = DescriviErroreSql(q.lastError());
            ok = false;
        } else if (q.next() && q.value(0).toInt() > SchemaArchivio::Versione) {
            if (errore)
                *errore = QStringLiteral(
                    "L'archivio è stato creato da una versione più recente del programma.");
            ok = false;
        }
    }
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
    return q.next() ? q.value(0).toInt() : 0;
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
    Vincite v;
    v.cinquine = q.value(0).toLongLong();
    v.quaterne = q.value(1).toLongLong();
    v.terni = q.value(2).toLongLong();
    v.ambi = q.value(3).toLongLong();
    v.estratti = q.value(4).toLongLong();
    v.sommavinta = Valuta::DaDecimillesimi(q.value(5).toLongLong());
    v.sommaspesa = Valuta::DaDecimillesimi(q.value(6).toLongLong());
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
