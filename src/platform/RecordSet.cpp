/*
 * Implements record sets and their helpers over QtSql SQLite connections. Opening a set reads the
 * table's schema into colonneTabella_, with types refined by the per-connection rules from
 * RegoleCampi, then Carica runs the statement and copies every row into memory, so moves and reads
 * never touch the database again. An append collects converted values in nuovo_ until Memorizza
 * inserts them and reads the stored row back, and Elimina deletes by the integer key. Before each
 * write FileConnessione checks that the path still names the file that was opened. SQL failures
 * become ErroreDatabase through ErroreSql, which maps SQLite result codes to GuastoFile and
 * constraint messages to Italian text.
 */
#include "RecordSet.h"

#include "TestoData.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {
// Quotes an identifier for SQL by doubling any embedded double quote, so a"b becomes "a""b" and
// the name cannot close its quotes early.
QString Virgolette(const QString &identificatore) {
    QString s = identificatore;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Passing false looks the connection up without opening it, so a closed connection fails here
// instead of being reopened.
QSqlDatabase Connessione(const QString &nome) {
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (!db.isOpen()) throw ErroreDatabase(QStringLiteral("Il database non è aperto."));
    return db;
}

// Turns a failed exec into ErroreDatabase, naming the connection's database file in the message.
void Esegui(QSqlQuery &q, const QSqlDatabase &db) {
    if (!q.exec()) throw ErroreSql(q.lastError(), db.databaseName());
}

// Device and inode: what names one file whatever its path.
using IdentitaFile = std::pair<dev_t, ino_t>;
// Gives nullopt when stat fails, for example when the file is gone; Spostato counts that as moved.
std::optional<IdentitaFile> Identita(const QString &percorso) {
    struct stat s {};
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0) return std::nullopt;
    return IdentitaFile{s.st_dev, s.st_ino};
}
// The path and identity taken at Registra; the identity is nullopt if stat already failed then.
struct FileAperto {
    QString percorso;
    std::optional<IdentitaFile> identita;
};
// A function-local static, so the registry is built on first use; it is shared by all record sets
// and keyed by connection name.
QHash<QString, FileAperto> &FileAperti() {
    static QHash<QString, FileAperto> f;
    return f;
}

// The field name of an SQLite constraint message ("T.campo" -> "campo").
QString CampoDiVincolo(const QString &resto) {
    // Keeps only the first of a comma-separated list and drops the table prefix, so "T.a, T.b"
    // gives "a".
    const QString primo = resto.section(QLatin1Char(','), 0, 0).trimmed();
    return primo.section(QLatin1Char('.'), -1);
}

// data marks a TEXT field that holds dates; intervallo is an inclusive integer range, as Converti
// checks it.
struct Regola {
    bool data = false;
    std::optional<std::pair<qint64, qint64>> intervallo;
};
// Connection name, then lower-case "table.field", then the rule.
QHash<QString, QHash<QString, Regola>> &Regole() {
    static QHash<QString, QHash<QString, Regola>> r;
    return r;
}
// Lower-casing lets declarations and schema names match whatever their case: ("Clienti", "Nome")
// gives "clienti.nome".
QString ChiaveRegola(const QString &tabella, const QString &campo) {
    return tabella.toLower() + QLatin1Char('.') + campo.toLower();
}

// An ISO date text or a day-first one.
QDate LeggiData(const QString &testo) {
    // A text counts as ISO only when it parses and is exactly 10 characters long (yyyy-MM-dd); any
    // other text goes to LeggiDataGiornoPrima.
    const QString t = testo.trimmed();
    const QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid() && t.size() == 10) return d;
    return LeggiDataGiornoPrima(t);
}
} // namespace

// The native code arrives as text, and a non-numeric one maps to Nessuno. An extended code reduces
// to its primary code: 261 & 0xff = 5, which gives InUso.
GuastoFile GuastoDiErroreSql(const QSqlError &errore) {
    bool ok = false;
    const int codice = errore.nativeErrorCode().toInt(&ok);
    if (!ok) return GuastoFile::Nessuno;
    // The primary result code (the low byte of an extended one).
    switch (codice & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return GuastoFile::InUso;
    case 3: // SQLITE_PERM
    case 8: // SQLITE_READONLY
        return GuastoFile::NonScrivibile;
    case 14: // SQLITE_CANTOPEN
        return GuastoFile::NonApribile;
    case 13: // SQLITE_FULL
        return GuastoFile::DiscoPieno;
    case 10: // SQLITE_IOERR
        return GuastoFile::Disco;
    default:
        return GuastoFile::Nessuno;
    }
}

// Carries the category along with the description, so callers can tell a file or disk fault from
// bad data.
ErroreDatabase ErroreSql(const QSqlError &errore, const QString &file) {
    return ErroreDatabase(DescriviErroreSql(errore, file), GuastoDiErroreSql(errore));
}

QString DescriviErroreSql(const QSqlError &errore, const QString &file) {
    // Uses SQLite's own message when the driver has one, since the constraint patterns below are
    // written against it.
    const QString testo = errore.databaseText().isEmpty() ? errore.text() : errore.databaseText();
    QString guasto;
    switch (GuastoDiErroreSql(errore)) {
    case GuastoFile::InUso:
        guasto = QStringLiteral("Il file %1 è in uso da parte di un altro programma.");
        break;
    case GuastoFile::NonScrivibile:
        guasto = QStringLiteral("Il file %1 o la sua cartella non si possono scrivere.");
        break;
    case GuastoFile::NonApribile:
        guasto = QStringLiteral("Il file %1 non si può aprire.");
        break;
    case GuastoFile::DiscoPieno:
        guasto = QStringLiteral("Il file %1 non si può scrivere: spazio esaurito sul disco.");
        break;
    case GuastoFile::Disco:
        guasto = QStringLiteral("Il file %1 non si può leggere o scrivere: errore del disco.");
        break;
    case GuastoFile::Nessuno:
        break;
    }
    // A file fault returns early with the path and SQLite's text as detail, so constraint messages
    // are only looked at otherwise.
    if (!guasto.isEmpty()) return guasto.arg(file) + QStringLiteral("\n\nDettaglio: ") + testo;
    // Compiled once. For example, "NOT NULL constraint failed: Clienti.Nome" becomes "Il campo
    // Nome non può essere vuoto.".
    static const QRegularExpression nonNullo(QStringLiteral("^NOT NULL constraint failed: (.*)$"));
    static const QRegularExpression unico(
        QStringLiteral("^(?:UNIQUE|PRIMARY KEY) constraint failed: (.*)$"));
    static const QRegularExpression verifica(QStringLiteral("^CHECK constraint failed: (.*)$"));
    static const QRegularExpression tipo(
        QStringLiteral("^cannot store (\\w+) value in (\\w+) column (.*)$"));
    QRegularExpressionMatch m;
    if ((m = nonNullo.match(testo)).hasMatch())
        return QStringLiteral("Il campo %1 non può essere vuoto.")
            .arg(CampoDiVincolo(m.captured(1)));
    if ((m = unico.match(testo)).hasMatch())
        return QStringLiteral("Il valore del campo %1 è già presente nella tabella.")
            .arg(CampoDiVincolo(m.captured(1)));
    // A CHECK failure names a constraint or an expression rather than a field, so its whole text
    // is shown.
    if ((m = verifica.match(testo)).hasMatch())
        return QStringLiteral("Valore non ammesso dalla tabella (%1).").arg(m.captured(1));
    // Capture 3 holds the column: "cannot store TEXT value in INTEGER column T.n" gives "n".
    if ((m = tipo.match(testo)).hasMatch())
        return QStringLiteral("Il campo %1 non accetta un valore di questo tipo.")
            .arg(CampoDiVincolo(m.captured(3)));
    // Any other message is passed on unchanged.
    return testo;
}

// Only integer variant types count, so a Double holding 3.0 or the text "3" gives nullopt.
std::optional<qint64> InteroMemorizzato(const QVariant &v) {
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

// Null gives "vuoto"; anything else gives the first 40 characters of its text, in quotes.
QString TestoValoreMemorizzato(const QVariant &v) {
    if (v.isNull()) return QStringLiteral("vuoto");
    return QStringLiteral("\"%1\"").arg(v.toString().left(40));
}

namespace FileConnessione {
// The path is the connection's databaseName; registering the same connection again replaces the
// earlier record.
void Registra(const QString &connessione) {
    const QString percorso = QSqlDatabase::database(connessione, false).databaseName();
    FileAperti().insert(connessione, FileAperto{percorso, Identita(percorso)});
}
// An unregistered connection is never reported. A registered one counts as moved when stat now
// fails or when the device or inode differ, as with a file replaced by another under the same
// path.
bool Spostato(const QString &connessione) {
    const auto f = FileAperti().constFind(connessione);
    if (f == FileAperti().constEnd()) return false;
    const std::optional<IdentitaFile> ora = Identita(f->percorso);
    return !ora || ora != f->identita;
}
// The message shows the path recorded at Registra, and the error carries the NonScrivibile
// category.
void Verifica(const QString &connessione) {
    if (Spostato(connessione))
        throw ErroreDatabase(
            QStringLiteral("Il file %1 è stato cancellato o sostituito mentre il programma lo "
                           "teneva aperto: non vi è stato scritto nulla. Riavviare il programma.")
                .arg(FileAperti().value(connessione).percorso),
            GuastoFile::NonScrivibile);
}
// Once forgotten, the connection is no longer checked, so a later connection with the same name is
// not compared with an old file.
void Dimentica(const QString &connessione) {
    FileAperti().remove(connessione);
}
} // namespace FileConnessione

namespace RegoleCampi {
// LeggiSchema reads the rules when a set opens, so a declaration made later has no effect on sets
// already open.
void DichiaraData(const QString &connessione, const QString &tabella, const QString &campo) {
    Regole()[connessione][ChiaveRegola(tabella, campo)].data = true;
}
void DichiaraIntervallo(const QString &connessione, const QString &tabella, const QString &campo,
                        qint64 minimo, qint64 massimo) {
    // Replaces any earlier range and keeps the date flag, because both live in the same entry.
    Regole()[connessione][ChiaveRegola(tabella, campo)].intervallo = {minimo, massimo};
}
void Azzera(const QString &connessione) {
    Regole().remove(connessione);
}
} // namespace RegoleCampi

// The schema is read first because the sort order depends on the key: with no single integer key,
// rows come in rowid order.
RecordSet RecordSet::ApriTabella(const QString &connessione, const QString &tabella) {
    RecordSet rs;
    rs.connessione_ = connessione;
    rs.LeggiSchema(tabella);
    const QString ordine = rs.chiave_.isEmpty() ? QStringLiteral("rowid") : Virgolette(rs.chiave_);
    rs.Carica(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(Virgolette(rs.tabella_), ordine),
              {});
    return rs;
}

// Without tabellaBase, colonneTabella_ stays empty: every column is Altro, tabella_ stays empty
// and the set is read-only.
RecordSet RecordSet::ApriSql(const QString &connessione, const QString &sql,
                             const QVariantList &parametri, const QString &tabellaBase) {
    RecordSet rs;
    rs.connessione_ = connessione;
    if (!tabellaBase.isEmpty()) rs.LeggiSchema(tabellaBase);
    rs.Carica(sql, parametri);
    return rs;
}

// The lookup ignores letter case, and tabella_ then takes the spelling stored in the schema, which
// later SQL uses.
void RecordSet::LeggiSchema(const QString &tabella) {
    QSqlDatabase db = Connessione(connessione_);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? "
                             "COLLATE NOCASE"));
    q.addBindValue(tabella);
    Esegui(q, db);
    if (!q.next())
        throw ErroreDatabase(QStringLiteral("Impossibile trovare la tabella \"%1\".").arg(tabella));
    tabella_ = q.value(0).toString();

    // For each column: its name, its declared type in upper case, and pk, which is 0 outside the
    // primary key and otherwise the column's place in it.
    q.prepare(QStringLiteral("SELECT name, upper(type), pk FROM pragma_table_info(?)"));
    q.addBindValue(tabella_);
    Esegui(q, db);
    const QHash<QString, Regola> regole = Regole().value(connessione_);
    QStringList chiavi;
    while (q.next()) {
        Colonna c;
        c.nome = q.value(0).toString();
        const QString tipo = q.value(1).toString();
        // Matches substrings in order, so a type containing both "INT" and "CHAR" counts as
        // integer; unmatched types such as BLOB or NUMERIC stay Altro.
        if (tipo.contains(QStringLiteral("INT")))
            c.tipo = Tipo::Intero;
        else if (tipo.contains(QStringLiteral("REAL")) || tipo.contains(QStringLiteral("FLOA")) ||
                 tipo.contains(QStringLiteral("DOUB")))
            c.tipo = Tipo::Reale;
        else if (tipo.contains(QStringLiteral("TEXT")) || tipo.contains(QStringLiteral("CHAR")))
            c.tipo = Tipo::Testo;
        // With no rule this is the default Regola (no date, no range); a date rule overrides the
        // SQLite type.
        const Regola r = regole.value(ChiaveRegola(tabella_, c.nome));
        if (r.data) c.tipo = Tipo::Data;
        c.intervallo = r.intervallo;
        if (q.value(2).toInt() > 0) chiavi << c.nome;
        colonneTabella_.insert(c.nome.toLower(), c);
    }
    // Only a primary key of exactly one integer column becomes chiave_. With a composite or text
    // key, colonnaChiave_ stays -1, Carica clears tabella_, and the set can neither append nor
    // delete.
    if (chiavi.size() == 1 && colonneTabella_.value(chiavi[0].toLower()).tipo == Tipo::Intero)
        chiave_ = chiavi[0];
}

void RecordSet::Carica(const QString &sql, const QVariantList &parametri) {
    QSqlDatabase db = Connessione(connessione_);
    QSqlQuery q(db);
    // Forward-only is enough because the rows are copied once.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroreSql(q.lastError(), db.databaseName());
    for (const QVariant &p : parametri)
        q.addBindValue(p);
    Esegui(q, db);
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        // Columns that are not in the table (expressions, joined tables) get the default Altro
        // type. The name comes from the result, and with duplicate names the later column wins in
        // indice_.
        Colonna c = colonneTabella_.value(r.fieldName(i).toLower());
        c.nome = r.fieldName(i);
        nomi_ << c.nome;
        indice_.insert(c.nome.toLower(), i);
        colonne_.push_back(c);
    }
    if (!chiave_.isEmpty()) colonnaChiave_ = indice_.value(chiave_.toLower(), -1);
    // Without the key in the rows there is nothing to delete by.
    if (colonnaChiave_ < 0) tabella_.clear();
    // Every row is read into memory now; changes made to the table afterwards are not seen.
    while (q.next()) {
        std::vector<QVariant> riga(static_cast<std::size_t>(r.count()));
        for (int i = 0; i < r.count(); ++i)
            riga[static_cast<std::size_t>(i)] = q.value(i);
        righe_.push_back(std::move(riga));
    }
    // The set starts on the first row; an empty set has pos_ 0 = NumeroRecord, so both Eof and Bof
    // are true.
    aperto_ = true;
    pos_ = 0;
}

// Resets every member, the reposition callback included.
void RecordSet::Chiudi() {
    *this = RecordSet();
}

bool RecordSet::Eof() const {
    return righe_.empty() || pos_ >= NumeroRecord();
}
bool RecordSet::Bof() const {
    return righe_.empty() || pos_ < 0;
}
// After Elimina, pos_ indexes the row that followed, but correnteEliminata_ hides it until the
// next move.
bool RecordSet::HaRecordCorrente() const {
    return !correnteEliminata_ && pos_ >= 0 && pos_ < NumeroRecord();
}
qint64 RecordSet::Posizione() const {
    return HaRecordCorrente() ? pos_ : -1;
}

// The clamp keeps pos_ within [-1, NumeroRecord]; the callback runs only once the state has
// settled.
void RecordSet::DopoSpostamento() {
    nuovo_.reset();
    correnteEliminata_ = false;
    pos_ = std::clamp<qint64>(pos_, -1, NumeroRecord());
    if (alRiposizionamento_) alRiposizionamento_();
}

void RecordSet::SpostaPrimo() {
    pos_ = 0;
    DopoSpostamento();
}
void RecordSet::SpostaUltimo() {
    // On an empty set this would give -1; pos_ is set to 0, as it is when such a set opens.
    pos_ = NumeroRecord() - 1;
    if (righe_.empty()) pos_ = 0;
    DopoSpostamento();
}
void RecordSet::SpostaSuccessivo() {
    Sposta(1);
}
void RecordSet::SpostaPrecedente() {
    Sposta(-1);
}
// After Elimina, pos_ already indexes the next row, so a forward move of 1 becomes 0 and stops
// there. A backward move is unchanged: from a deletion at index 2, n = -1 lands on index 1. n = 0
// returns with no callback and the deleted state kept.
void RecordSet::Sposta(qint64 n) {
    if (correnteEliminata_) {
        // The deleted row's place is now held by the row after it.
        if (n == 0) return;
        if (n > 0) --n;
    }
    pos_ = std::clamp<qint64>(pos_, -1, NumeroRecord());
    // The minimum cannot be negated, so it is raised by one before -n is used.
    if (n == std::numeric_limits<qint64>::min()) ++n;
    // Saturating: a move far past an end just leaves the set past that end.
    if (n > 0)
        pos_ = n >= NumeroRecord() - pos_ ? NumeroRecord() : pos_ + n;
    else if (n < 0)
        pos_ = -n >= pos_ + 1 ? -1 : pos_ + n;
    if (righe_.empty()) pos_ = 0;
    DopoSpostamento();
}

// The name is matched in lower case; an unknown field throws.
int RecordSet::IndiceCampo(const QString &nome) const {
    const auto i = indice_.constFind(nome.toLower());
    if (i == indice_.constEnd())
        throw ErroreDatabase(QStringLiteral("Campo \"%1\" non trovato.").arg(nome));
    return *i;
}

// Null stays null. Date columns turn their ISO text into a QDate, which is invalid when the text
// does not parse; other types come back as stored.
QVariant RecordSet::DaFile(int colonna, const QVariant &v) const {
    if (v.isNull()) return QVariant();
    if (colonne_[static_cast<std::size_t>(colonna)].tipo == Tipo::Data)
        return QDate::fromString(v.toString(), Qt::ISODate);
    return v;
}

// While appending, the value comes from nuovo_ by lower-case name, so a field not yet assigned
// reads as null.
QVariant RecordSet::Campo(const QString &nome) const {
    const int i = IndiceCampo(nome);
    if (nuovo_) return DaFile(i, nuovo_->value(nome.toLower()));
    if (!HaRecordCorrente()) throw ErroreDatabase(QStringLiteral("Nessun record corrente."));
    return DaFile(i, righe_[static_cast<std::size_t>(pos_)][static_cast<std::size_t>(i)]);
}

// Refuses a closed set and a read-only one (no base table, or its key missing from the result).
void RecordSet::RichiediAggiornabile() const {
    if (!aperto_) throw ErroreDatabase(QStringLiteral("L'insieme di record non è aperto."));
    if (tabella_.isEmpty())
        throw ErroreDatabase(QStringLiteral("L'insieme di record non è aggiornabile."));
}

// emplace starts an empty map, replacing any append already in progress.
void RecordSet::NuovoRecord() {
    RichiediAggiornabile();
    nuovo_.emplace();
}

void RecordSet::AnnullaAggiunta() {
    nuovo_.reset();
}

// Null passes through as null for every type; each type otherwise checks and converts as below.
QVariant RecordSet::Converti(const Colonna &c, const QVariant &valore) const {
    if (valore.isNull()) return QVariant();
    const int tipoValore = valore.typeId();
    const bool testo = tipoValore == QMetaType::QString;
    switch (c.tipo) {
    case Tipo::Intero: {
        qint64 n = 0;
        if (testo) {
            const QString t = valore.toString().trimmed();
            // Blank text is refused instead of being stored as null.
            if (t.isEmpty())
                throw ErroreDatabase(QStringLiteral("Il campo %1 è vuoto.").arg(c.nome));
            // The pattern refuses texts such as "1e3", "0x10" and "7.0". toLongLong then refuses
            // digit strings too long for qint64.
            static const QRegularExpression cifre(QStringLiteral("^[+-]?[0-9]+$"));
            bool ok = cifre.match(t).hasMatch();
            if (ok) n = t.toLongLong(&ok);
            if (!ok)
                throw ErroreDatabase(
                    QStringLiteral("Il valore \"%1\" del campo %2 non è un numero.")
                        .arg(valore.toString(), c.nome));
        } else if (tipoValore == QMetaType::Double || tipoValore == QMetaType::Float) {
            const double d = valore.toDouble();
            // The 9.0e18 bound stays below the qint64 maximum (about 9.22e18), so the cast is
            // defined: 7.0 gives 7, while 7.5 is refused.
            if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e18)
                throw ErroreDatabase(
                    QStringLiteral("Il valore %1 del campo %2 non è un numero intero.")
                        .arg(valore.toString(), c.nome));
            n = static_cast<qint64>(d);
        } else if (tipoValore == QMetaType::Int || tipoValore == QMetaType::LongLong ||
                   tipoValore == QMetaType::UInt || tipoValore == QMetaType::Short ||
                   tipoValore == QMetaType::UShort || tipoValore == QMetaType::UChar ||
                   tipoValore == QMetaType::SChar || tipoValore == QMetaType::Long) {
            n = valore.toLongLong();
        } else if (tipoValore == QMetaType::ULongLong || tipoValore == QMetaType::ULong) {
            // Unsigned values above the qint64 maximum are refused before conversion.
            if (valore.toULongLong() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
                throw ErroreDatabase(QStringLiteral("Il valore %1 del campo %2 è troppo grande.")
                                         .arg(valore.toString(), c.nome));
            n = valore.toLongLong();
        } else {
            throw ErroreDatabase(
                QStringLiteral("Il campo %1 richiede un numero intero.").arg(c.nome));
        }
        // The range is inclusive: with 1 to 12, 12 is accepted and 13 is refused.
        if (c.intervallo && (n < c.intervallo->first || n > c.intervallo->second))
            throw ErroreDatabase(QStringLiteral("Il valore %1 del campo %2 non è ammesso: "
                                                "il numero deve essere da %3 a %4.")
                                     .arg(n)
                                     .arg(c.nome)
                                     .arg(c.intervallo->first)
                                     .arg(c.intervallo->second));
        return n;
    }
    case Tipo::Reale: {
        bool ok = false;
        // Text is trimmed and parsed in the C locale, so "1,5" is refused; NaN and infinities are
        // refused too.
        const double d = testo ? valore.toString().trimmed().toDouble(&ok) : valore.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            throw ErroreDatabase(QStringLiteral("Il valore \"%1\" del campo %2 non è un numero.")
                                     .arg(valore.toString(), c.nome));
        return d;
    }
    case Tipo::Data: {
        QDate d;
        // Any type other than QDate, QDateTime and text leaves d invalid, so it is refused below.
        if (tipoValore == QMetaType::QDate)
            d = valore.toDate();
        else if (tipoValore == QMetaType::QDateTime)
            d = valore.toDateTime().date();
        else if (testo && valore.toString().trimmed().isEmpty())
            throw ErroreDatabase(QStringLiteral("Il campo %1 è vuoto.").arg(c.nome));
        else if (testo)
            d = LeggiData(valore.toString());
        if (!d.isValid())
            throw ErroreDatabase(QStringLiteral("Il valore \"%1\" del campo %2 non è una data.")
                                     .arg(valore.toString(), c.nome));
        // Stored as ISO text, which DaFile turns back into a QDate.
        return d.toString(Qt::ISODate);
    }
    case Tipo::Testo:
        return valore.toString();
    case Tipo::Altro:
        break;
    }
    return valore;
}

// Only table columns can be assigned, not result-only ones. Conversion happens here, so a refused
// value throws at once and leaves earlier assignments in place; assigning a field again replaces
// its value.
void RecordSet::ImpostaCampo(const QString &nome, const QVariant &valore) {
    if (!nuovo_) throw ErroreDatabase(QStringLiteral("Nessuna aggiunta di record in corso."));
    const auto c = colonneTabella_.constFind(nome.toLower());
    if (c == colonneTabella_.constEnd())
        throw ErroreDatabase(QStringLiteral("Campo \"%1\" non trovato.").arg(nome));
    nuovo_->insert(nome.toLower(), Converti(*c, valore));
}

void RecordSet::Memorizza() {
    RichiediAggiornabile();
    if (!nuovo_) throw ErroreDatabase(QStringLiteral("Nessuna aggiunta di record in corso."));
    QSqlDatabase db = Connessione(connessione_);
    // The file check comes before any SQL is run, so nothing is written into a deleted or replaced
    // file.
    FileConnessione::Verifica(connessione_);
    QStringList campi, segnaposti;
    QVariantList valori;
    // Only the assigned fields are listed, so the others take the table's defaults; with none
    // assigned, DEFAULT VALUES is used.
    for (auto i = nuovo_->constBegin(); i != nuovo_->constEnd(); ++i) {
        campi << Virgolette(colonneTabella_.value(i.key()).nome);
        segnaposti << QStringLiteral("?");
        valori << i.value();
    }
    QSqlQuery q(db);
    const QString sql =
        campi.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Virgolette(tabella_))
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(Virgolette(tabella_), campi.join(QLatin1Char(',')),
                                   segnaposti.join(QLatin1Char(',')));
    if (!q.prepare(sql)) throw ErroreSql(q.lastError(), db.databaseName());
    for (const QVariant &v : valori)
        q.addBindValue(v);
    Esegui(q, db);
    // For SQLite this is the rowid of the inserted row.
    const QVariant rowid = q.lastInsertId();

    // The stored row as the table holds it (with its key and defaults), at the end of the set.
    QSqlQuery letto(db);
    // The row is read back to pick up its key and defaults. Set fields that are not in the table
    // stay null, and if no row is found the whole row is null.
    letto.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Virgolette(tabella_)));
    letto.addBindValue(rowid);
    Esegui(letto, db);
    std::vector<QVariant> riga(colonne_.size());
    if (letto.next()) {
        const QSqlRecord r = letto.record();
        for (std::size_t i = 0; i < colonne_.size(); ++i) {
            const int j = r.indexOf(colonne_[i].nome);
            if (j >= 0) riga[i] = letto.value(j);
        }
    }
    nuovo_.reset();
    // A set standing past the end stays past the new end: with 3 rows and pos_ 3, the row count
    // becomes 4 and so does pos_. Otherwise pos_ is unchanged and the same row stays current.
    const bool oltreLaFine = !correnteEliminata_ && pos_ >= NumeroRecord();
    righe_.push_back(std::move(riga));
    if (oltreLaFine) pos_ = NumeroRecord();
}

// Any append in progress is dropped first. The row is deleted by its key value, and it is removed
// from memory only after the database has succeeded.
void RecordSet::Elimina() {
    RichiediAggiornabile();
    nuovo_.reset();
    if (!HaRecordCorrente()) throw ErroreDatabase(QStringLiteral("Nessun record corrente."));
    QSqlDatabase db = Connessione(connessione_);
    FileConnessione::Verifica(connessione_);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                  .arg(Virgolette(tabella_), Virgolette(chiave_)));
    q.addBindValue(
        righe_[static_cast<std::size_t>(pos_)][static_cast<std::size_t>(colonnaChiave_)]);
    Esegui(q, db);
    // The rows that follow shift down, so pos_ now indexes the next row.
    righe_.erase(righe_.begin() + pos_);
    correnteEliminata_ = true;
}
