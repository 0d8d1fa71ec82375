// Build tool: turns the dream book's source text into the read-only SQLite file shipped
// beside the program. The source is checked first (SorgenteSmorfia); the file is written
// under a temporary name and renamed at the end, so a failed build leaves no partial book.
#include "statistics/RegoleSmorfia.h"
#include "statistics/SorgenteSmorfia.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {
// These tables and indexes are created before any row is written. The CHECK on Numero makes a
// number outside 1..90 fail its insert and so the whole build.
const char *const Schema[] = {
    "CREATE TABLE Significati (Numero INTEGER PRIMARY KEY CHECK (Numero BETWEEN 1 AND 90), "
    "significato TEXT NOT NULL)",
    "CREATE TABLE \"Nomi Propri\" (soggetto TEXT NOT NULL, "
    "Numero INTEGER NOT NULL CHECK (Numero BETWEEN 1 AND 90), chiave TEXT NOT NULL)",
    "CREATE INDEX \"Nomi Propri chiave\" ON \"Nomi Propri\" (chiave)",
    "CREATE TABLE Personaggi (soggetto TEXT NOT NULL, "
    "Numero INTEGER NOT NULL CHECK (Numero BETWEEN 1 AND 90), chiave TEXT NOT NULL)",
    "CREATE INDEX \"Personaggi chiave\" ON Personaggi (chiave)",
};

// Each statement is prepared, its values are bound by position in list order, and then it is run.
// On failure the driver's message goes to stderr and false is returned, so callers only need to
// stop. One QSqlQuery is reused for every statement.
bool Esegui(QSqlQuery &q, const QString &sql, const QVariantList &valori = {}) {
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : valori)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return ok;
}

QString Testo(const std::string &s) {
    return QString::fromStdString(s);
}

// The table name is pasted into the SQL as given, so callers pass it already quoted, as "\"Nomi
// Propri\"" shows. Each entry also stores the ChiaveSmorfia key of its text, the column the lookup
// compares. Writing stops at the first failed insert.
bool ScriviVoci(QSqlQuery &q, const QString &tabella, const std::vector<VoceSmorfia> &voci) {
    for (const VoceSmorfia &v : voci)
        if (!Esegui(q,
                    QStringLiteral("INSERT INTO %1 (soggetto, Numero, chiave) VALUES (?, ?, ?)")
                        .arg(tabella),
                    {Testo(v.testo), v.numero, Testo(ChiaveSmorfia(v.testo))}))
            return false;
    return true;
}

bool ScriviIniziale(QSqlQuery &q, const TabelleIniziale &t) {
    const QString soggetti = Testo(TabellaSoggetti(t.iniziale));
    const QString oggetti = Testo(TabellaOggetti(t.iniziale));
    // Each initial gets its own subjects table, with each subject's first-entry pointer, and its
    // own objects table keyed by pointer with a 0/1 end-of-block flag. Both names come from
    // RegoleSmorfia and are quoted with double quotes.
    if (!Esegui(q, QStringLiteral("CREATE TABLE \"%1\" (soggetto TEXT NOT NULL, "
                                  "Numero INTEGER NOT NULL CHECK (Numero BETWEEN 1 AND 90), "
                                  "\"puntatore prima voce\" INTEGER NOT NULL DEFAULT 0, "
                                  "chiave TEXT NOT NULL)")
                       .arg(soggetti)) ||
        !Esegui(q, QStringLiteral("CREATE INDEX \"%1 chiave\" ON \"%1\" (chiave)").arg(soggetti)) ||
        !Esegui(q, QStringLiteral("CREATE TABLE \"%1\" (puntatore INTEGER PRIMARY KEY, "
                                  "oggetto TEXT NOT NULL, "
                                  "Numero INTEGER NOT NULL CHECK (Numero BETWEEN 1 AND 90), "
                                  "\"fine blocco\" INTEGER NOT NULL DEFAULT 0 "
                                  "CHECK (\"fine blocco\" IN (0, 1)), chiave TEXT NOT NULL)")
                       .arg(oggetti)))
        return false;
    for (const RigaSoggettoSmorfia &s : t.soggetti)
        if (!Esegui(
                q,
                QStringLiteral("INSERT INTO \"%1\" (soggetto, Numero, \"puntatore prima voce\", "
                               "chiave) VALUES (?, ?, ?, ?)")
                    .arg(soggetti),
                {Testo(s.soggetto), s.numero, QVariant::fromValue(s.puntatorePrimaVoce),
                 Testo(ChiaveSmorfia(s.soggetto))}))
            return false;
    for (const RigaOggettoSmorfia &o : t.oggetti)
        if (!Esegui(
                q,
                QStringLiteral("INSERT INTO \"%1\" (puntatore, oggetto, Numero, \"fine blocco\", "
                               "chiave) VALUES (?, ?, ?, ?, ?)")
                    .arg(oggetti),
                {QVariant::fromValue(o.puntatore), Testo(o.oggetto), o.numero, o.fineBlocco ? 1 : 0,
                 Testo(ChiaveSmorfia(o.oggetto))}))
            return false;
    return true;
}

// All writing happens inside one transaction that is committed only at the end. On an early return
// nothing is committed, and Genera then deletes the temporary file.
bool Scrivi(QSqlDatabase &db, const SorgenteSmorfia &s) {
    QSqlQuery q(db);
    if (!db.transaction()) return false;
    for (const char *sql : Schema)
        if (!Esegui(q, QString::fromLatin1(sql))) return false;
    for (const VoceSmorfia &v : s.significati)
        if (!Esegui(q, QStringLiteral("INSERT INTO Significati VALUES (?, ?)"),
                    {v.numero, Testo(v.testo)}))
            return false;
    if (!ScriviVoci(q, QStringLiteral("\"Nomi Propri\""), s.nomiPropri) ||
        !ScriviVoci(q, QStringLiteral("Personaggi"), s.personaggi))
        return false;
    for (const TabelleIniziale &t : TabelleSmorfia(s))
        if (!ScriviIniziale(q, t)) return false;
    return db.commit();
}

int Genera(const QString &origine, const QString &destinazione) {
    QFile f(origine);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "impossibile leggere %s\n", qPrintable(origine));
        return 1;
    }
    const QByteArray testo = f.readAll();
    SorgenteSmorfia sorgente;
    std::string errore;
    if (!LeggiSorgenteSmorfia(
            std::string_view(testo.constData(), static_cast<std::size_t>(testo.size())), sorgente,
            errore)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(origine), errore.c_str());
        return 1;
    }
    // A temporary file left by an earlier run is deleted first. Otherwise the CREATE TABLE
    // statements would fail on its existing tables.
    const QString temporaneo = destinazione + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    bool ok = false;
    QString descrizione;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(temporaneo);
        ok = db.open() && Scrivi(db, sorgente);
        // Statement errors are already on stderr from Esegui; this keeps the connection's own
        // error for the final message.
        if (!ok) descrizione = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    if (ok) {
        // QFile::rename does not overwrite an existing file, so the old book is removed first.
        QFile::remove(destinazione);
        ok = QFile::rename(temporaneo, destinazione);
    }
    if (!ok) {
        QFile::remove(temporaneo);
        std::fprintf(stderr, "impossibile scrivere %s %s\n", qPrintable(destinazione),
                     qPrintable(descrizione));
        return 1;
    }
    return 0;
}
} // namespace

// Exit codes are 2 for wrong arguments, and 1 for an unreadable or invalid source or a failed
// write. A QCoreApplication is created before any database is opened.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: GeneraSmorfia smorfia.txt smorfia.db\n");
        return 2;
    }
    return Genera(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
