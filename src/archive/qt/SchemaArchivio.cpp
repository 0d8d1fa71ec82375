/*
 * Builds the SQL text of the archive schema. That covers the 55 number-column names taken from the
 * wheel table, the two draw tables with the same layout, the one-row Vincite table with its seed
 * row, and the user_version stamp. Colonne repeats these column names by hand, so a column added
 * to a CREATE statement has to be added there as well.
 */
#include "SchemaArchivio.h"

#include "common/Ruote.h"

namespace SchemaArchivio {
const QStringList &CampiNumeri() {
    // Built once, on first call, by a lambda that initialises a static. The names come from
    // NomiRuote entries 1..NumeroRuote, so entry 0 is never used, and each wheel gets suffixes 1
    // to 5.
    static const QStringList campi = [] {
        QStringList c;
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p)
                c << QString::fromLatin1(NomiRuote[w].data(),
                                         static_cast<qsizetype>(NomiRuote[w].size())) +
                         QString::number(p);
        return c;
    }();
    return campi;
}

namespace {
QString TabellaEstrazioni(const QString &nome) {
    QStringList colonne{QStringLiteral("id INTEGER PRIMARY KEY"),
                        // date(x, '+0 days') gives back the same text only for a valid ISO date.
                        QStringLiteral("data TEXT NOT NULL CHECK (data IS date(data, '+0 days'))")};
    for (const QString &c : CampiNumeri()) {
        // Only the Nazionale columns leave out NOT NULL. A NULL passes an SQLite CHECK, so older
        // draws can leave them empty, while any value that is stored is still bounded to 1..90.
        const bool nazionale = c.startsWith(QStringLiteral("Nazionale"));
        colonne << QStringLiteral("%1 INTEGER%2 CHECK (%1 BETWEEN 1 AND 90)")
                       .arg(c, nazionale ? QString() : QStringLiteral(" NOT NULL"));
    }
    // STRICT makes SQLite enforce the declared column types on these tables.
    return QStringLiteral("CREATE TABLE %1 (%2) STRICT")
        .arg(nome, colonne.join(QStringLiteral(", ")));
}
} // namespace

// Gives the names in the tables' column order. Any other table name gives an empty list.
QStringList Colonne(const QString &tabella) {
    if (tabella == QLatin1String("Estrazioni") || tabella == QLatin1String("EstrazioniTMP"))
        return QStringList{QStringLiteral("id"), QStringLiteral("data")} + CampiNumeri();
    if (tabella == QLatin1String("Vincite"))
        return {QStringLiteral("id"),         QStringLiteral("cinquine"),
                QStringLiteral("quaterne"),   QStringLiteral("terni"),
                QStringLiteral("ambi"),       QStringLiteral("estratti"),
                QStringLiteral("sommavinta"), QStringLiteral("sommaspesa")};
    return {};
}

QString IndiceData() {
    return QStringLiteral("CREATE INDEX Estrazioni_data ON Estrazioni(data)");
}

// The order matters: the index needs Estrazioni to exist, and the INSERT needs Vincite. The CHECK
// on id = 1 keeps Vincite to that single row.
QStringList Creazione() {
    return {TabellaEstrazioni(QStringLiteral("Estrazioni")),
            IndiceData(),
            TabellaEstrazioni(QStringLiteral("EstrazioniTMP")),
            QStringLiteral(
                "CREATE TABLE Vincite (id INTEGER PRIMARY KEY CHECK (id = 1), "
                "cinquine INTEGER NOT NULL DEFAULT 0, quaterne INTEGER NOT NULL DEFAULT 0, "
                "terni INTEGER NOT NULL DEFAULT 0, ambi INTEGER NOT NULL DEFAULT 0, "
                "estratti INTEGER NOT NULL DEFAULT 0, sommavinta INTEGER NOT NULL DEFAULT 0, "
                "sommaspesa INTEGER NOT NULL DEFAULT 0) STRICT"),
            QStringLiteral("INSERT INTO Vincite (id) VALUES (1)"),
            QStringLiteral("PRAGMA user_version = %1").arg(Versione)};
}
} // namespace SchemaArchivio
