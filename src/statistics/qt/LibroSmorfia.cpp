/*
 * Looks subjects and objects up in the dream book. Cerca checks the settings file, opens a
 * read-only connection under its own name, lists the file's tables and hands them to Ricerca.
 * Ricerca searches the proper names, the characters and the subject's per-initial table, then
 * follows the subject's pointer into the objects table to reach its block. Its results build up in
 * one Esito, and a bad pointer turns it into an error while keeping the numbers already found. The
 * connection is added and removed within each call.
 */
#include "LibroSmorfia.h"

#include "platform/CartellaProgramma.h"
#include "platform/FileRegolare.h"
#include "platform/RecordSet.h"
#include "statistics/RegoleSmorfia.h"

#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <vector>

namespace LibroSmorfia {
namespace {
// A named connection keeps the lookup apart from the default connection.
const QString Connessione = QStringLiteral("smorfia");

std::string Utf8(const QString &s) {
    return s.toStdString();
}
QString DaUtf8(const std::string &s) {
    return QString::fromStdString(s);
}

// Standard SQL quoting of a name read from the database itself.
QString Identificatore(const QString &nome) {
    QString n = nome;
    // Inner quotes are doubled. For example a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Describes a pointer that is out of its range in `e`.
void Danneggiato(Esito &e, const QString &percorso, const QString &tabella, const QString &riga,
                 const QString &campo, const QVariant &valore, qint64 minimo) {
    // Only the state and the message change, so the numbers already gathered stay in `e`.
    e.stato = Esito::Stato::Errore;
    e.errore = QStringLiteral("Il file %1 è un libro dei sogni danneggiato: nella tabella %2 %3 "
                              "ha in \"%4\" il valore %5, fuori dall'intervallo da %6 a %7.")
                   .arg(percorso, tabella, riga, campo, TestoValoreMemorizzato(valore))
                   .arg(minimo)
                   .arg(PuntatoreMassimo);
}

// The text of a Numero field as a number box shows it; empty when the field holds none.
QString TestoNumero(const QVariant &v) {
    // Surrounding spaces are dropped. For example " 12 " gives "12".
    return v.isNull() ? QString() : v.toString().trimmed();
}

// This holds the open connection, the names of its tables as read from sqlite_master, and the
// absolute path used in error messages.
struct Ricerca {
    QSqlDatabase db;
    QStringList tabelle;
    QString percorso;

    // The database's own name of the table `nome`, compared as keys; empty when absent.
    QString Tabella(const std::string &nome) const {
        // Table names are matched by key, so a table stored with other case or accents is still
        // found. The result comes back quoted for pasting into SQL.
        const std::string cercata = ChiaveSmorfia(nome);
        for (const QString &t : tabelle)
            if (ChiaveSmorfia(Utf8(t)) == cercata) return Identificatore(t);
        return {};
    }

    QSqlQuery Esegui(const QString &sql, const QVariantList &valori) const {
        QSqlQuery q(db);
        // A failed prepare or exec leaves the query inactive, so next() returns false and callers
        // see no rows.
        q.setForwardOnly(true);
        if (q.prepare(sql)) {
            for (const QVariant &v : valori)
                q.addBindValue(v);
            q.exec();
        }
        return q; // a failed read yields no rows
    }

    // Numero of the first row, in table order, whose text equals `testo`.
    bool CercaVoce(const std::string &tabella, const QString &testo, QString &numero) const {
        const QString t = Tabella(tabella);
        if (t.isEmpty()) return false;
        // When several rows share a key, ordering by rowid picks the one inserted first.
        QSqlQuery q = Esegui(
            QStringLiteral("SELECT Numero FROM %1 WHERE chiave = ? ORDER BY rowid LIMIT 1").arg(t),
            {DaUtf8(ChiaveSmorfia(Utf8(testo)))});
        if (!q.isActive() || !q.next()) return false;
        numero = TestoNumero(q.value(0));
        return true;
    }

    Esito Cerca(const QString &soggetto, const QString &oggetto) const {
        Esito e;
        e.stato = Esito::Stato::SoggettoAssente;
        QString n;
        // Numbers are appended in the order name, character, subject, and `n` is reused for each.
        // A row found with a NULL Numero adds nothing.
        if (CercaVoce("Nomi Propri", soggetto, n) && !n.isEmpty()) e.numeri << n;
        if (CercaVoce("Personaggi", soggetto, n) && !n.isEmpty()) e.numeri << n;

        const std::string iniziale = InizialeSmorfia(Utf8(soggetto));
        // A subject with no initial leaves the state as SoggettoAssente.
        if (iniziale.empty()) return e;
        const QString soggetti = Tabella(TabellaSoggetti(iniziale));
        if (soggetti.isEmpty()) return e;
        QSqlQuery q = Esegui(QStringLiteral("SELECT Numero, \"puntatore prima voce\" FROM %1 "
                                            "WHERE chiave = ? ORDER BY rowid LIMIT 1")
                                 .arg(soggetti),
                             {DaUtf8(ChiaveSmorfia(Utf8(soggetto)))});
        if (!q.isActive() || !q.next()) return e;
        n = TestoNumero(q.value(0));
        if (!n.isEmpty()) e.numeri << n;
        const std::optional<qint64> puntatore = InteroMemorizzato(q.value(1));
        // A pointer that is not an integer, or is outside the range PuntatorePrimaVoceValido
        // accepts, reports the book as damaged with a minimum of 0.
        if (!puntatore || !PuntatorePrimaVoceValido(*puntatore)) {
            Danneggiato(e, percorso, soggetti,
                        QStringLiteral("il soggetto \"%1\"").arg(soggetto.left(40)),
                        QStringLiteral("puntatore prima voce"), q.value(1), 0);
            return e;
        }
        const qint64 p = *puntatore;
        if (p == 0) {
            e.stato = Esito::Stato::SenzaOggetti;
            return e;
        }
        CercaOggetto(Tabella(TabellaOggetti(iniziale)), p, oggetto, e);
        return e;
    }

    // Every pointer above p is read in order and checked. BloccoOggetti then picks the subject's
    // block from those rows as a half-open range of indexes, and the object is searched only
    // between that block's first and last pointer.
    void CercaOggetto(const QString &oggetti, qint64 p, const QString &oggetto, Esito &e) const {
        e.stato = Esito::Stato::OggettoAssente;
        if (oggetti.isEmpty()) return;
        std::vector<RigaOggetto> righe;
        QSqlQuery q = Esegui(QStringLiteral("SELECT puntatore, \"fine blocco\" FROM %1 "
                                            "WHERE puntatore > ? ORDER BY puntatore")
                                 .arg(oggetti),
                             {p});
        while (q.next()) {
            const std::optional<qint64> puntatore = InteroMemorizzato(q.value(0));
            if (!puntatore || !PuntatoreOggettoValido(*puntatore)) {
                Danneggiato(e, percorso, oggetti, QStringLiteral("una voce"),
                            QStringLiteral("puntatore"), q.value(0), 1);
                return;
            }
            righe.push_back({*puntatore, q.value(1).toBool()});
        }
        const Blocco b = BloccoOggetti(righe, p);
        if (b.Vuoto()) return;
        const QVariant primo = qint64(righe[b.inizio].puntatore);
        const QVariant ultimo = qint64(righe[b.fine - 1].puntatore);

        // Only %1 is filled here. %2 stays in place for the condition that each search fills in
        // below.
        const QString nelBlocco = QStringLiteral("SELECT Numero FROM %1 WHERE puntatore BETWEEN ? "
                                                 "AND ? AND %2 ORDER BY puntatore LIMIT 1")
                                      .arg(oggetti);
        q = Esegui(nelBlocco.arg(QStringLiteral("chiave = ?")),
                   {primo, ultimo, DaUtf8(ChiaveSmorfia(Utf8(oggetto)))});
        bool trovato = q.next();
        if (!trovato) {
            // When the exact text is missing and it holds an apostrophe, the first object whose
            // key begins with the part before it is taken instead.
            if (const auto prefisso = PrefissoApostrofo(Utf8(oggetto))) {
                q = Esegui(nelBlocco.arg(QStringLiteral("chiave LIKE ? ESCAPE '\\'")),
                           {primo, ultimo, DaUtf8(ModelloIniziaCon(*prefisso))});
                trovato = q.next();
            }
        }
        if (trovato) {
            e.stato = Esito::Stato::OggettoTrovato;
            const QString n = TestoNumero(q.value(0));
            if (!n.isEmpty()) e.numeri << n;
            return;
        }
        // If both searches miss, the state stays OggettoAssente and the block's objects are
        // listed, ordered by key and then by text.
        q = Esegui(QStringLiteral("SELECT oggetto FROM %1 WHERE puntatore BETWEEN ? AND ? "
                                  "ORDER BY chiave, oggetto")
                       .arg(oggetti),
                   {primo, ultimo});
        while (q.next())
            e.elenco << q.value(0).toString();
    }
};

// Opens the book read-only; false when the file is missing or is no database.
bool Apri(QSqlDatabase &db, const QString &percorso) {
    // A missing path returns false before any open, so Cerca leaves its result as NonAperto.
    if (!QFileInfo(percorso).isFile()) return false;
    db.setDatabaseName(percorso);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setPassword(Password());
    if (!db.open()) return false;
    QSqlQuery q(db);
    // SQLite does not read the file at open, so this query is what makes a file that is not a
    // database fail here.
    return q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
}
} // namespace

QString Percorso() {
    return CartellaProgramma::FileInstallato(QStringLiteral("smorfia.db"));
}

QString FileImpostazioni() {
    return CartellaProgramma::File(QStringLiteral("smorfia.ini"));
}

QString Password() {
    QString errore;
    // When the settings file may not be read, no password is given.
    if (!FileRegolare::Consentito(FileImpostazioni(), FileRegolare::MassimoImpostazioni, errore))
        return {};
    const QSettings s(FileImpostazioni(), QSettings::IniFormat);
    return s.value(QStringLiteral("Smorfia/Password")).toString();
}

Esito Cerca(const QString &soggetto, const QString &oggetto, const QString &percorso) {
    Esito e;
    // The settings are read before the book is opened: a pipe in their place would hang the
    // reader, so it is reported instead.
    if (QFileInfo(percorso).isFile() &&
        !FileRegolare::Consentito(FileImpostazioni(), FileRegolare::MassimoImpostazioni,
                                  e.errore)) {
        e.stato = Esito::Stato::Errore;
        return e;
    }
    {
        const QString assoluto = QFileInfo(percorso).absoluteFilePath();
        Ricerca r{QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connessione), {}, assoluto};
        if (Apri(r.db, assoluto)) {
            QSqlQuery q(r.db);
            // If the table list cannot be read, it stays empty, every Tabella call returns empty,
            // and the subject is reported absent.
            if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                while (q.next())
                    r.tabelle << q.value(0).toString();
            e = r.Cerca(soggetto, oggetto);
        }
        // The connection is closed and `r` goes out of scope before removeDatabase, so no handle
        // to it remains when it is removed.
        r.db.close();
    }
    QSqlDatabase::removeDatabase(Connessione);
    return e;
}
} // namespace LibroSmorfia
