#pragma once
// The dream-book tests' own small book, and list literals for their checks.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <initializer_list>

// A small book written straight in SQL, so it can hold what the shipped one never does:
// an upper-case table name, a table named after '"', a flagged first row, a block running
// to the table's end, a pointer past the table, empty numbers, a number past 90, repeated
// names.
inline const char *const LibroProva[] = {
    R"(CREATE TABLE "Nomi Propri" (soggetto TEXT, Numero INTEGER, chiave TEXT))",
    R"(INSERT INTO "Nomi Propri" VALUES ('Rosa', 81, 'rosa'), ('rosa', 5, 'rosa'),
                                        ('Anna', NULL, 'anna'))",
    R"(CREATE TABLE Personaggi (soggetto TEXT, Numero INTEGER, chiave TEXT))",
    R"(INSERT INTO Personaggi VALUES ('Rosa', 21, 'rosa'), ('Pulcinella', 75, 'pulcinella'),
                                   ('gufo', 91, 'gufo'))",
    R"(CREATE TABLE "soggetti r" (soggetto TEXT, Numero INTEGER,
                                  "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "soggetti r" VALUES ('rosa', 18, 1, 'rosa'))",
    R"(CREATE TABLE oggettir (puntatore INTEGER PRIMARY KEY, oggetto TEXT, Numero INTEGER,
                              "fine blocco" INTEGER, chiave TEXT))",
    R"(INSERT INTO oggettir VALUES (2, 'rossa', 21, 0, 'rossa'), (3, 'bianca', 63, 1, 'bianca'))",
    // g: gatto's block is 2..5 (its first row's flag is set and must be skipped), gufo's
    // 6..7 runs to the end of the table, gallo has no objects, gru points past the table.
    R"(CREATE TABLE "soggetti g" (soggetto TEXT, Numero INTEGER,
                                  "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "soggetti g" VALUES ('gatto', 3, 1, 'gatto'), ('gallo', 19, 0, 'gallo'),
                                       ('gufo', 90, 5, 'gufo'), ('gru', 35, 50, 'gru'))",
    R"(CREATE TABLE oggettig (puntatore INTEGER PRIMARY KEY, oggetto TEXT, Numero INTEGER,
                              "fine blocco" INTEGER, chiave TEXT))",
    R"(INSERT INTO oggettig VALUES (2, 'nero', 47, 1, 'nero'), (3, 'Zampa', 5, 0, 'zampa'),
                                   (4, 'èbano', 33, 0, 'ebano'), (5, 'bianco', 63, 1, 'bianco'),
                                   (6, 'nero', 90, 0, 'nero'), (7, 'lento', 40, 0, 'lento'))",
    // l: lago's block 2..9 holds the texts that would go wrong as SQL or as wildcards.
    R"(CREATE TABLE "soggetti l" (soggetto TEXT, Numero INTEGER,
                                  "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "soggetti l" VALUES ('lago', 76, 1, 'lago'), ('luna', 72, 9, 'luna'))",
    R"(CREATE TABLE oggettil (puntatore INTEGER PRIMARY KEY, oggetto TEXT, Numero INTEGER,
                              "fine blocco" INTEGER, chiave TEXT))",
    R"(INSERT INTO oggettil VALUES (2, 'abc', 11, 0, 'abc'), (3, 'a%b', 10, 0, 'a%b'),
                                   (4, 'calmo', 72, 0, 'calmo'), (5, 'cxd', 12, 0, 'cxd'),
                                   (6, 'c_d', 13, 0, 'c_d'), (7, 'la barca', 35, 0, 'la barca'),
                                   (8, 'l''isola', 32, 0, 'l''isola'),
                                   (9, 'tra "virgolette"', 14, 1, 'tra "virgolette"'),
                                   (10, 'piena', 20, 0, 'piena'), (11, 'nuova', 1, 1, 'nuova'))",
    R"(CREATE TABLE "SOGGETTI T" (soggetto TEXT, Numero INTEGER,
                                  "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "SOGGETTI T" VALUES ('topo', 11, 1, 'topo'))",
    R"(CREATE TABLE OGGETTIT (puntatore INTEGER PRIMARY KEY, oggetto TEXT, Numero INTEGER,
                              "fine blocco" INTEGER, chiave TEXT))",
    R"(INSERT INTO OGGETTIT VALUES (2, 'in trappola', 44, 0, 'in trappola'),
                                   (3, 'che rosicchia', NULL, 1, 'che rosicchia'))",
    R"(CREATE TABLE "soggetti e" (soggetto TEXT, Numero INTEGER,
                                  "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "soggetti e" VALUES ('eco', 55, 0, 'eco'))",
    R"(CREATE TABLE "soggetti """ (soggetto TEXT, Numero INTEGER,
                                   "puntatore prima voce" INTEGER, chiave TEXT))",
    R"(INSERT INTO "soggetti """ VALUES ('"citazione"', 58, 0, '"citazione"'))",
};

// The book, then `modifiche` (SQL) to spoil it.
inline bool CreaLibroProva(const QString &percorso, const QStringList &modifiche = {}) {
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixtureSmorfia"));
        db.setDatabaseName(percorso);
        ok = db.open();
        QSqlQuery q(db);
        for (const char *sql : LibroProva)
            ok = ok && q.exec(QString::fromUtf8(sql));
        for (const QString &sql : modifiche)
            ok = ok && q.exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixtureSmorfia"));
    return ok;
}

inline QStringList L(std::initializer_list<const char *> v) {
    QStringList l;
    for (const char *s : v)
        l << QString::fromUtf8(s);
    return l;
}
