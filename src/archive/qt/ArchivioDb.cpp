#include "ArchivioDb.h"

#include "SchemaArchivio.h"
#include "platform/CartellaProgramma.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace ArchivioDb {
namespace {
const QString Connessione = QStringLiteral("dbArchivio");

bool Esegui(QSqlDatabase &db, const QString &sql, QString *errore) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (errore) *errore = q.lastError().text();
    return false;
}
} // namespace

QString NomeFile() {
    return CartellaProgramma::File(QStringLiteral("archivio.db"));
}

bool Apri(const QString &percorso, QString *errore) {
    Chiudi();
    const bool nuovo = !QFileInfo::exists(percorso);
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
            !q.exec(QStringLiteral("SELECT count(*) FROM Vincite"))) {
            if (errore) *errore = q.lastError().text();
            ok = false;
        }
    }
    if (!ok) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Connessione);
    }
    return ok;
}

bool Aperto() {
    return QSqlDatabase::contains(Connessione) &&
           QSqlDatabase::database(Connessione, false).isOpen();
}

QSqlDatabase Database() {
    return QSqlDatabase::database(Connessione, false);
}

void Chiudi() {
    if (!QSqlDatabase::contains(Connessione)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(Connessione, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(Connessione);
}
} // namespace ArchivioDb
