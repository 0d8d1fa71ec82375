#include "ArchivioDb.h"

#include "SchemaArchivio.h"
#include "platform/CartellaProgramma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ArchivioDb {
namespace {
const QString Connessione = QStringLiteral("dbArchivio");
const QString TabellaEstrazioni = QStringLiteral("Estrazioni");
const QString TabellaStaging = QStringLiteral("EstrazioniTMP");
// Another program's lock is waited for this long: long enough for its own short
// transactions, short enough that the window, which is not repainted meanwhile, does not
// look frozen.
constexpr int AttesaBloccoMs = 500;

// The archive's path as the user knows it, for messages (a new archive is built under
// another name).
QString &PercorsoArchivio() {
    static QString p;
    return p;
}

// What the path itself names (a link is not followed).
int LeggiStato(const QString &percorso, struct stat &s) {
    return ::lstat(QFile::encodeName(percorso).constData(), &s);
}

QString Sistema(int errore) {
    return QString::fromLocal8Bit(std::strerror(errore));
}

bool Esegui(QSqlDatabase &db, const QString &sql, QString *errore) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (errore) *errore = DescriviErroreSql(q.lastError(), PercorsoArchivio());
    return false;
}

QSqlDatabase DbAperto() {
    QSqlDatabase db = QSqlDatabase::database(Connessione, false);
    if (!db.isOpen())
        throw ErroreDatabase(QStringLiteral("L'archivio delle estrazioni non è aperto."));
    return db;
}

// The open archive, before a write: still the file at its path.
QSqlDatabase DbScrivibile() {
    QSqlDatabase db = DbAperto();
    FileConnessione::Verifica(Connessione);
    return db;
}

// A prepared statement with its values bound, run; throws on failure.
QSqlQuery Esegui(const QSqlDatabase &db, const QString &sql, const QVariantList &valori = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroreSql(q.lastError(), PercorsoArchivio());
    for (const QVariant &v : valori)
        q.addBindValue(v);
    if (!q.exec()) throw ErroreSql(q.lastError(), PercorsoArchivio());
    return q;
}
QSqlQuery Esegui(const QString &sql, const QVariantList &valori = {}) {
    return Esegui(DbAperto(), sql, valori);
}

const QString &ColonneEstrazione() {
    static const QString c =
        QStringLiteral("id, data, ") + SchemaArchivio::CampiNumeri().join(QStringLiteral(", "));
    return c;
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
        const std::optional<qint64> id = InteroMemorizzato(q.value(0));
        if (!id || *id < 1 || *id > IdMassimoEstrazione)
            throw Danneggiato(tabella, QStringLiteral("del %1").arg(testoData),
                              QStringLiteral("ha il numero %1, fuori dall'intervallo da 1 a %2")
                                  .arg(TestoValoreMemorizzato(q.value(0)))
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
            const std::optional<qint64> n = InteroMemorizzato(v);
            if (!n || *n < 1 || *n > 90)
                throw Danneggiato(
                    tabella, QStringLiteral("%1 del %2").arg(e.id).arg(testoData),
                    QStringLiteral("ha in %1 il valore %2: il numero deve essere da 1 a 90")
                        .arg(campo, TestoValoreMemorizzato(v)));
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
    QSqlDatabase db = DbScrivibile();
    auto q = Inserimenti().find(tabella);
    if (q == Inserimenti().end()) {
        QSqlQuery nuova(db);
        QStringList segnaposti;
        for (int i = 0; i < NumeriEstrazione + 2; ++i)
            segnaposti << QStringLiteral("?");
        if (!nuova.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabella, ColonneEstrazione(), segnaposti.join(QLatin1Char(',')))))
            throw ErroreSql(nuova.lastError(), PercorsoArchivio());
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
    if (!q->exec()) throw ErroreSql(q->lastError(), PercorsoArchivio());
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

// An object of the schema that the archive has: its three tables, the index on the draws'
// dates, and the tables SQLite keeps for itself (statistics, sequences).
bool OggettoNostro(const QString &tipo, const QString &nome, const QString &tabella,
                   const QString &sql, const QStringList &tabelle) {
    if (tipo == QLatin1String("table"))
        return tabelle.contains(nome, Qt::CaseInsensitive) ||
               nome.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
    if (tipo == QLatin1String("index"))
        return tabella.compare(TabellaEstrazioni, Qt::CaseInsensitive) == 0 &&
               sql == SchemaArchivio::IndiceData();
    return false;
}

QString NomeTipo(const QString &tipo) {
    if (tipo == QLatin1String("table")) return QStringLiteral("la tabella");
    if (tipo == QLatin1String("index")) return QStringLiteral("l'indice");
    if (tipo == QLatin1String("view")) return QStringLiteral("la vista");
    if (tipo == QLatin1String("trigger")) return QStringLiteral("il trigger");
    return QStringLiteral("l'oggetto");
}

// The tables and columns of the schema, and nothing beside them, read only through queries
// that write nothing.
bool VerificaSchema(QSqlDatabase &db, const QString &percorso, QString *errore) {
    auto rifiuta = [&](const QString &motivo) {
        if (errore) *errore = NonArchivio(percorso, motivo);
        return false;
    };
    auto rifiutaSql = [&](const QSqlQuery &q) {
        // A file in use or that cannot be read is not a foreign one.
        if (GuastoDiErroreSql(q.lastError()) != GuastoFile::Nessuno) {
            if (errore) *errore = DescriviErroreSql(q.lastError(), percorso);
            return false;
        }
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
    // Archive files pass from hand to hand: a trigger, a view or an index of someone else's
    // could change or drop draws as they are stored, or refuse them.
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY "
                               "rowid")))
        return rifiutaSql(q);
    while (q.next()) {
        const QString tipo = q.value(0).toString();
        if (!OggettoNostro(tipo, q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), tabelle))
            return rifiuta(QStringLiteral("%1 %2 non fa parte dell'archivio.")
                               .arg(NomeTipo(tipo), q.value(1).toString()));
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

// The files SQLite keeps beside a database: rollback journal, write-ahead log and its index.
void RimuoviCompagni(const QString &percorso) {
    for (const char *suffisso : {"-journal", "-wal", "-shm"})
        QFile::remove(percorso + QLatin1String(suffisso));
}

// Opens the connection on `file`; the error when it cannot be opened.
std::optional<QSqlError> ApriConnessione(const QString &file) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connessione);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(AttesaBloccoMs));
    if (db.open()) return std::nullopt;
    return db.lastError();
}

// The schema and the draws `iniziali` in one transaction on the open connection.
bool Riempi(const std::vector<Estrazione> &iniziali, QString *errore, QString *avviso) {
    QSqlDatabase db = DbAperto();
    bool ok = Esegui(db, QStringLiteral("BEGIN"), errore);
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
            // A full disk or a file fault fails the creation, to be tried again at the next
            // start: an archive left empty by it would stay empty for good.
            if (e.Guasto() != GuastoFile::Nessuno) {
                if (errore) *errore = e.Descrizione();
                return false;
            }
            ok = Esegui(db, QStringLiteral("ROLLBACK TO iniziali"), errore) &&
                 Esegui(db, QStringLiteral("RELEASE iniziali"), errore);
            if (avviso)
                *avviso = QStringLiteral("Le estrazioni iniziali non sono state caricate: %1")
                              .arg(e.Descrizione());
        }
    }
    return ok && Esegui(db, QStringLiteral("COMMIT"), errore);
}

// Creations of the archive in one folder, one at a time where the file system can lock the
// folder: a start that waits finds the archive made by the one before it.
class BloccoCartella {
  public:
    explicit BloccoCartella(const QString &cartella)
        : fd_(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        int r = -1;
        if (fd_ >= 0)
            while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
            }
        preso_ = r == 0;
    }
    ~BloccoCartella() {
        if (fd_ >= 0) ::close(fd_);
    }
    BloccoCartella(const BloccoCartella &) = delete;
    BloccoCartella &operator=(const BloccoCartella &) = delete;
    bool Preso() const { return preso_; }

  private:
    int fd_;
    bool preso_ = false;
};

// Where creations build the archive: percorso + NuovoSuffisso + six characters of their own.
const QString NuovoSuffisso = QStringLiteral(".nuovo");

// What creations interrupted before (a crash, a power cut) left in the folder. Only while the
// folder is locked: no other start is building then.
void RimuoviAvanzi(const QString &percorso) {
    const QFileInfo info(percorso);
    QDir cartella = info.absoluteDir();
    for (const QString &nome :
         cartella.entryList({info.fileName() + NuovoSuffisso + QLatin1Char('*')},
                            QDir::Files | QDir::Hidden | QDir::System))
        cartella.remove(nome);
}

enum class Pubblicazione { Fatta, NomePreso, Fallita };

// Gives the new archive `nuovo` the name `percorso`, never replacing what has that name.
Pubblicazione Pubblica(const QString &nuovo, const QString &percorso, int &errore) {
    const QByteArray da = QFile::encodeName(nuovo);
    const QByteArray a = QFile::encodeName(percorso);
    if (::renameat2(AT_FDCWD, da.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
        return Pubblicazione::Fatta;
    errore = errno;
    if (errore == EEXIST) return Pubblicazione::NomePreso;
    if (errore != EINVAL && errore != ENOSYS) return Pubblicazione::Fallita;
    // A file system that cannot rename without replacing: a link is made only where nothing
    // has the name.
    if (::link(da.constData(), a.constData()) == 0) {
        ::unlink(da.constData());
        return Pubblicazione::Fatta;
    }
    errore = errno;
    if (errore == EEXIST) return Pubblicazione::NomePreso;
    if (errore != EPERM && errore != EOPNOTSUPP && errore != ENOSYS) return Pubblicazione::Fallita;
    // Nor links: the name is looked at just before (another start waits for the folder's
    // lock meanwhile, where there is one).
    struct stat s {};
    if (::lstat(a.constData(), &s) == 0) return Pubblicazione::NomePreso;
    // Only a name known to be free is taken: a look that fails otherwise (a disk error, a
    // network home) may hide an archive that the rename would replace.
    if (errno != ENOENT) {
        errore = errno;
        return Pubblicazione::Fallita;
    }
    if (::rename(da.constData(), a.constData()) == 0) return Pubblicazione::Fatta;
    errore = errno;
    return Pubblicazione::Fallita;
}

// A new file named `prefisso` and six characters of this start's own, with the permissions
// SQLite gives a database it creates (0666 less the umask; mkstemp would give 0600). The
// descriptor (-1 with errno on failure) and the name.
std::pair<int, QString> CreaFileProprio(const QString &prefisso) {
    static const char cifre[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t seme =
        static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        QByteArray nome = QFile::encodeName(prefisso);
        for (int i = 0; i < 6; ++i) {
            seme = seme * 6364136223846793005ull + 1442695040888963407ull;
            nome += cifre[(seme >> 33) % (sizeof cifre - 1)];
        }
        const int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {fd, QFile::decodeName(nome)};
        if (errno != EEXIST) return {-1, QString()};
    }
    errno = EEXIST;
    return {-1, QString()};
}

enum class Creazione { Creato, Trovato, Fallito };

// Creates the archive whole or not at all: it is built in a file of this start's own beside
// its place, and takes the archive's name once committed, unless something has that name by
// then: another start's archive, which is then opened instead. A failure (a full disk,
// typically) leaves no file behind, and the next start creates it again.
Creazione Crea(const QString &percorso, const std::vector<Estrazione> &iniziali, QString *errore,
               QString *avviso) {
    BloccoCartella blocco(QFileInfo(percorso).absolutePath());
    if (!DaCreare(percorso)) return Creazione::Trovato; // made while this start waited
    if (blocco.Preso()) RimuoviAvanzi(percorso);
    // What a deleted or emptied archive left beside its name belongs to no file now: SQLite
    // would read a stale write-ahead log or journal into the new archive.
    RimuoviCompagni(percorso);

    const std::pair<int, QString> proprio = CreaFileProprio(percorso + NuovoSuffisso);
    const int fd = proprio.first;
    const QString &nuovo = proprio.second;
    QString motivo;
    auto fallisci = [&] {
        Chiudi();
        if (!nuovo.isEmpty()) {
            QFile::remove(nuovo);
            RimuoviCompagni(nuovo);
        }
        if (errore)
            *errore =
                QStringLiteral("L'archivio delle estrazioni non si è potuto creare. ") + motivo;
        return Creazione::Fallito;
    };
    auto nonScrivibile = [&](int codice) {
        motivo = QStringLiteral("Il file %1 non si può scrivere.\n\nDettaglio: %2")
                     .arg(percorso, Sistema(codice));
        return fallisci();
    };
    if (fd < 0) return nonScrivibile(errno);
    ::close(fd);
    if (const std::optional<QSqlError> e = ApriConnessione(nuovo)) {
        motivo = DescriviErroreSql(*e, percorso);
        return fallisci();
    }
    if (!Riempi(iniziali, &motivo, avviso)) return fallisci();
    Chiudi();

    // An empty file with the archive's name (what a creation on a full disk used to leave)
    // makes way.
    struct stat s {};
    if (LeggiStato(percorso, s) == 0 && S_ISREG(s.st_mode) && s.st_size == 0)
        QFile::remove(percorso);
    int codice = 0;
    switch (Pubblica(nuovo, percorso, codice)) {
    case Pubblicazione::Fatta:
        return Creazione::Creato;
    case Pubblicazione::NomePreso:
        QFile::remove(nuovo);
        return Creazione::Trovato;
    case Pubblicazione::Fallita:
        break;
    }
    return nonScrivibile(codice);
}

// Checks the open file, sets it up for the run and makes sure it can be written.
bool Prepara(const QString &percorso, QString *errore) {
    QSqlDatabase db = DbAperto();
    // A file that is not an archive (damaged, or another program's database) is refused
    // here, before any statement that could change it.
    if (!VerificaSchema(db, percorso, errore)) return false;
    // Every commit is synced (FULL): a draw or a tally reported as stored is on disk, and
    // survives a power cut right after the message. NORMAL would sync only at checkpoints.
    if (!Esegui(db, QStringLiteral("PRAGMA journal_mode = WAL"), errore) ||
        !Esegui(db, QStringLiteral("PRAGMA synchronous = FULL"), errore))
        return false;
    // The archive is opened for writing: a file SQLite could open only for reading, or
    // whose write lock another program holds, is reported now rather than at the first
    // store. On a file open only for reading BEGIN IMMEDIATE quietly takes a read lock, so
    // a change is tried too: the schema version set to what it is, then rolled back, which
    // writes nothing.
    qint64 versione = 0;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
            versione = q.value(0).toLongLong();
    }
    const bool scrivibile =
        Esegui(db, QStringLiteral("BEGIN IMMEDIATE"), errore) &&
        Esegui(db, QStringLiteral("PRAGMA user_version = %1").arg(versione), errore);
    Esegui(db, QStringLiteral("ROLLBACK"), nullptr);
    return scrivibile;
}
} // namespace

QString NomeFile() {
    return CartellaProgramma::File(QStringLiteral("archivio.db"));
}

QString NomeConnessione() {
    return Connessione;
}

bool DaCreare(const QString &percorso) {
    struct stat s {};
    if (LeggiStato(percorso, s) != 0) return errno == ENOENT;
    return S_ISREG(s.st_mode) && s.st_size == 0;
}

bool Apri(const QString &percorso, QString *errore, const std::vector<Estrazione> &iniziali,
          QString *avviso) {
    Chiudi();
    PercorsoArchivio() = percorso;
    if (DaCreare(percorso)) {
        const Creazione c = Crea(percorso, iniziali, errore, avviso);
        if (c == Creazione::Fallito) return false;
        // Another start's archive: what this one would have said of its own creation is moot.
        if (c == Creazione::Trovato && avviso) avviso->clear();
    }
    // A link to a file that is not there (on a disk not mounted) would have SQLite create an
    // empty file at its target. A loop of links, or a chain longer than the system follows, is
    // told apart: nothing is missing there.
    const QFileInfo info(percorso);
    if (info.isSymLink() && !info.exists()) {
        struct stat s {};
        const bool circolare =
            ::stat(QFile::encodeName(percorso).constData(), &s) != 0 && errno == ELOOP;
        if (errore)
            *errore = circolare ? QStringLiteral("Il file %1 non si può aprire: è un collegamento "
                                                 "che rimanda a se stesso o una catena di "
                                                 "collegamenti troppo lunga.")
                                      .arg(percorso)
                                : QStringLiteral("Il file %1 non si può aprire: è un collegamento "
                                                 "a %2, che non esiste.")
                                      .arg(percorso, info.symLinkTarget());
        return false;
    }
    if (const std::optional<QSqlError> e = ApriConnessione(percorso)) {
        if (errore)
            *errore = GuastoDiErroreSql(*e) != GuastoFile::Nessuno
                          ? DescriviErroreSql(*e, percorso)
                          : NonArchivio(percorso, QStringLiteral("il file non si apre.\n\n"
                                                                 "Dettaglio: %1")
                                                      .arg(e->text()));
        Chiudi();
        return false;
    }
    if (!Prepara(percorso, errore)) {
        Chiudi();
        return false;
    }
    FileConnessione::Registra(Connessione);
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
    const bool spostato = FileConnessione::Spostato(Connessione);
    FileConnessione::Dimentica(Connessione);
    if (!QSqlDatabase::contains(Connessione)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(Connessione, false);
        // SQLite leaves the write-ahead log of a file deleted or renamed under it as it is,
        // and a file later put in its place would be read through it: its frames go into
        // the file they belong to, and the log left behind is empty.
        if (db.isOpen() && spostato)
            Esegui(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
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
    return Esegui(DbScrivibile(), QStringLiteral("DELETE FROM Estrazioni WHERE id = ?"), {id})
               .numRowsAffected() > 0;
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
    const std::optional<qint64> id = InteroMemorizzato(q.value(0));
    if (!id || *id < 0 || *id > IdMassimoEstrazione)
        throw Danneggiato(TabellaStaging, QStringLiteral("più recente"),
                          QStringLiteral("ha il numero %1, fuori dall'intervallo da 1 a %2")
                              .arg(TestoValoreMemorizzato(q.value(0)))
                              .arg(IdMassimoEstrazione));
    return static_cast<std::int32_t>(*id);
}
std::int32_t AggiungiStaging(const Estrazione &e) {
    return Aggiungi(TabellaStaging, e);
}
void SvuotaStaging() {
    // One statement: SQLite runs it as one transaction.
    Esegui(DbScrivibile(), QStringLiteral("DELETE FROM EstrazioniTMP"));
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
        const std::optional<qint64> n = InteroMemorizzato(q.value(i));
        if (!n || !ValoreVinciteValido(*n))
            throw ErroreDatabase(QStringLiteral("Il file %1 è un archivio danneggiato: nella "
                                                "tabella Vincite il campo %2 ha il valore %3, "
                                                "fuori dall'intervallo da 0 a %4.")
                                     .arg(DbAperto().databaseName(), QLatin1String(campi[i]),
                                          TestoValoreMemorizzato(q.value(i)))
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
        DbScrivibile(),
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
