/*
 * Checks the archive store against a fresh SQLite file for each test. init points the program
 * folder at a new temporary directory and opens the archive there; cleanup closes it and resets
 * the folder. Tests write through ArchivioDb's typed writers and read back through its readers.
 * Some also open the same file over a second named Qt SQL connection, to plant tables, triggers or
 * raw values the store would refuse. The store reports failures as ErroreDatabase exceptions, and
 * the Errore helper turns these into their description so tests can compare exact Italian
 * messages.
 */
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "archive/qt/SchemaArchivio.h"
#include "platform/CartellaProgramma.h"
#include "platform/NavigatoreRecord.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace std::chrono;

namespace {
// A draw whose numbers are derived from its seed; Nazionale only when asked.
Estrazione Esempio(int seme, bool nazionale = true, year_month_day data = 2026y / 1 / 3) {
    // Number i of seed s is (s*7 + i*13) mod 90 + 1, so it always falls in 1..90. For example,
    // seed 1 gives slot 0 the value 8 and slot 54 the value 709 mod 90 + 1 = 80.
    Estrazione e;
    e.data = data;
    // The 50 slots before Nazionale are always written. Slots 50 to 54 are written only when
    // nazionale is true, otherwise left as the default Estrazione holds them, which reads back as
    // a draw without Nazionale.
    for (int i = 0; i < NumeriEstrazione; ++i)
        if (nazionale || i < 50)
            e.numeri[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>((seme * 7 + i * 13) % 90 + 1);
    return e;
}

// Collects the ids in order, so that a whole sequence of draws can be compared with a literal list
// in one QCOMPARE.
QList<int> Id(const std::vector<Estrazione> &v) {
    QList<int> l;
    for (const Estrazione &e : v)
        l << e.id;
    return l;
}

// Runs f and returns the description of the ErroreDatabase it throws, or an empty string when f
// returns normally. Any other exception passes through and fails the test.
QString Errore(const std::function<void()> &f) {
    try {
        f();
    } catch (const ErroreDatabase &e) {
        return e.Descrizione();
    }
    return QString();
}
} // namespace

// Each test gets a new temporary directory in cartella, created again in init, so no archive file
// carries over from one test to the next.
class TestArchivioDb : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

    // The archive file inside the test directory. After init the tests expect
    // ArchivioDb::NomeFile() to have created the file here.
    QString Percorso() const { return cartella->filePath(QStringLiteral("archivio.db")); }

  private Q_SLOTS:
    // The program folder must be set before NomeFile() is asked for, so that the archive lands in
    // this test's directory. A failed open stops the test with the store's own reason.
    void init() {
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
    }
    // The connection is closed before the folder is reset, so the next init starts with no archive
    // open.
    void cleanup() {
        ArchivioDb::Chiudi();
        CartellaProgramma::ImpostaPerTest(QString());
    }

    void creatoVuotoEdRiaperto() {
        QVERIFY(QFile::exists(Percorso()));
        // The permissions any new file gets (0666 less the umask), not a temporary file's 0600.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        struct stat s {};
        QCOMPARE(::stat(QFile::encodeName(Percorso()).constData(), &s), 0);
        // Worked example: with umask 022 the expected mode is 0666 & ~022 = 0644.
        QCOMPARE(s.st_mode & 0777, 0666u & ~maschera);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        QVERIFY(!ArchivioDb::UltimaEstrazione());
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        ArchivioDb::Chiudi();
        QVERIFY(!ArchivioDb::Aperto());
        // Once the archive is closed, a reader throws this message rather than returning an empty
        // result.
        QCOMPARE(Errore([] { ArchivioDb::Estrazioni(); }),
                 QStringLiteral("L'archivio delle estrazioni non è aperto."));
        QString errore;
        // Reopening by explicit path finds the draw stored before the close, so the store was on
        // disk.
        QVERIFY2(ArchivioDb::Apri(Percorso(), &errore), qPrintable(errore));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 1);
    }

    // A stored draw is on disk when the store returns: the archive's connection syncs every
    // commit (synchronous FULL, 2), on a new archive and on one opened again.
    void scrittureSulDisco() {
        const auto pragma = [](const char *nome) {
            QSqlQuery q(ArchivioDb::Database());
            return q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(nome))) && q.next()
                       ? q.value(0).toString()
                       : QStringLiteral("?");
        };
        // Two passes: the first checks the archive that init created, the second the same file
        // after closing and reopening. This shows the settings are applied on every open, not only
        // on creation.
        for (int volta = 0; volta < 2; ++volta) {
            QCOMPARE(pragma("synchronous"), QStringLiteral("2"));
            // The archive runs in write-ahead log mode, which later tests rely on when they look
            // for a -wal file beside the archive.
            QCOMPARE(pragma("journal_mode"), QStringLiteral("wal"));
            ArchivioDb::Chiudi();
            QString errore;
            QVERIFY2(ArchivioDb::Apri(Percorso(), &errore), qPrintable(errore));
        }
    }

    // A file that exists but is not an archive fails to open, and stays as it was.
    void fileDanneggiato_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("testo") << QByteArray("questo non è un database\n");
        // A real SQLite header string plus its terminating NUL (16 bytes) is followed by 4080
        // filler bytes, making 4096 in all. The file looks like a database until its pages are
        // read.
        QByteArray testata("SQLite format 3");
        testata.append('\0');
        testata.append(QByteArray(4080, '\x5a'));
        QTest::newRow("testata sqlite e poi rumore") << testata;
    }
    void fileDanneggiato() {
        QFETCH(QByteArray, contenuto);
        // The archive is closed first so that Apri starts with no connection. Aperto() afterwards
        // shows that the failed open did not leave one.
        ArchivioDb::Chiudi();
        QFile f(cartella->filePath(QStringLiteral("rotto.db")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        f.close();
        QString errore;
        QVERIFY(!ArchivioDb::Apri(f.fileName(), &errore));
        QVERIFY(!errore.isEmpty());
        QVERIFY(!ArchivioDb::Aperto());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes match what was written, so the refused open changed nothing in the file.
        QCOMPARE(f.readAll(), contenuto);
    }

    // Another program's database, or ours with a table changed, is refused before anything
    // is written to it: the file stays byte for byte as it was.
    void altroDatabase_data() {
        QTest::addColumn<QStringList>("tabelle");
        QTest::addColumn<QString>("motivo");
        // Column lists are built from SchemaArchivio::CampiNumeri so that complete rows match the
        // schema's names exactly. Each row breaks one thing and expects the reason the check
        // reports for it.
        const QString numeri = SchemaArchivio::CampiNumeri().join(QLatin1Char(','));
        const QString estrazioni = QStringLiteral("(id, data, %1)").arg(numeri);
        const QString vincite = QStringLiteral(
            "(id, cinquine, quaterne, terni, ambi, estratti, sommavinta, sommaspesa)");
        QTest::newRow("una tabella Estrazioni qualsiasi")
            << QStringList({"Estrazioni (x)"}) << "nella tabella Estrazioni manca il campo id.";
        QTest::newRow("nomi giusti, campi diversi")
            << QStringList({"Estrazioni (id, data, Bari)", "EstrazioniTMP (id)", "Vincite (id)"})
            << "nella tabella Estrazioni manca il campo Bari1.";
        QTest::newRow("manca Vincite")
            << QStringList({"Estrazioni " + estrazioni, "EstrazioniTMP " + estrazioni})
            << "manca la tabella Vincite.";
        QTest::newRow("un campo in piu'")
            << QStringList({"Estrazioni " + estrazioni, "EstrazioniTMP " + estrazioni,
                            "Vincite (id, cinquine, quaterne, terni, ambi, estratti, "
                            "sommavinta, sommaspesa, altro)"})
            << "la tabella Vincite ha campi in più.";
        QTest::newRow("manca un numero")
            << QStringList({"Estrazioni " + estrazioni,
                            "EstrazioniTMP " + QString(estrazioni).replace(",Nazionale5", ""),
                            "Vincite " + vincite})
            << "nella tabella EstrazioniTMP manca il campo Nazionale5.";
    }
    void altroDatabase() {
        QFETCH(QStringList, tabelle);
        QFETCH(QString, motivo);
        ArchivioDb::Chiudi();
        const QString altro = cartella->filePath(QStringLiteral("altro.db"));
        {
            // A separate named connection builds the foreign file while the archive's own
            // connection stays closed. The inner scope ends before removeDatabase, so no
            // QSqlDatabase handle still refers to the connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "altro");
            db.setDatabaseName(altro);
            QVERIFY(db.open());
            for (const QString &t : tabelle)
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE ") + t));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("altro"));
        QFile f(altro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Bytes read before Apri, to be compared after the refusal.
        const QByteArray prima = f.readAll();
        f.close();
        QString errore;
        QVERIFY(!ArchivioDb::Apri(altro, &errore));
        QCOMPARE(
            errore,
            QStringLiteral("Il file %1 non è un archivio delle estrazioni: %2").arg(altro, motivo));
        QVERIFY(!ArchivioDb::Aperto());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), prima);
        // No write-ahead log beside the file, so the refused open left no file of its own either.
        QVERIFY(!QFile::exists(altro + QStringLiteral("-wal")));
    }

    // An archive with an object of someone else's beside our tables is refused unchanged,
    // whatever the object would do; SQLite's own tables (ANALYZE's statistics) are accepted.
    void oggettiEstranei_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("motivo"); // empty: accepted
        QTest::newRow("trigger che cancella le estrazioni")
            << QStringList{"CREATE TRIGGER pulizia AFTER INSERT ON Estrazioni BEGIN DELETE FROM "
                           "Estrazioni WHERE id < NEW.id; END"}
            << "il trigger pulizia non fa parte dell'archivio.";
        QTest::newRow("vista") << QStringList{"CREATE VIEW ultime AS SELECT * FROM Estrazioni"}
                               << "la vista ultime non fa parte dell'archivio.";
        QTest::newRow("tabella in più") << QStringList{"CREATE TABLE Note (testo TEXT)"}
                                        << "la tabella Note non fa parte dell'archivio.";
        QTest::newRow("indice in più")
            << QStringList{"CREATE INDEX Estrazioni_bari ON Estrazioni(Bari1)"}
            << "l'indice Estrazioni_bari non fa parte dell'archivio.";
        // Same name and column as the archive's own index, but UNIQUE. Matching by name alone is
        // not enough; the definition must match as well.
        QTest::newRow("il nostro indice reso unico")
            << QStringList{"DROP INDEX Estrazioni_data",
                           "CREATE UNIQUE INDEX Estrazioni_data ON Estrazioni(data)"}
            << "l'indice Estrazioni_data non fa parte dell'archivio.";
        // ANALYZE adds SQLite's statistics tables. An empty motivo marks this row as one that must
        // open.
        QTest::newRow("statistiche di SQLite") << QStringList{"ANALYZE"} << "";
    }
    void oggettiEstranei() {
        QFETCH(QStringList, sql);
        QFETCH(QString, motivo);
        // Two draws on different dates give a trigger or index something to act on. The distinct
        // dates also let the UNIQUE index in one row be created.
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        ArchivioDb::AggiungiEstrazione(Esempio(2, true, 2026y / 1 / 5));
        ArchivioDb::Chiudi();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "altro");
            db.setDatabaseName(Percorso());
            QVERIFY(db.open());
            for (const QString &s : sql)
                QVERIFY2(QSqlQuery(db).exec(s), qPrintable(s));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("altro"));
        QFile f(Percorso());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray prima = f.readAll();
        f.close();
        QString errore;
        const bool aperto = ArchivioDb::Apri(Percorso(), &errore);
        // An empty motivo means the archive must open and still hold both draws.
        if (motivo.isEmpty()) {
            QVERIFY2(aperto, qPrintable(errore));
            QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
            return;
        }
        QVERIFY(!aperto);
        QCOMPARE(errore, QStringLiteral("Il file %1 non è un archivio delle estrazioni: %2")
                             .arg(Percorso(), motivo));
        QVERIFY(!ArchivioDb::Aperto());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), prima);
        QVERIFY(!QFile::exists(Percorso() + QStringLiteral("-wal")));
    }

    // A file written by hand or by an older program can hold what our schema refuses: such
    // a value is reported with the draw, never read as some other number.
    void valoriFuoriIntervallo_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valore"); // as SQL
        QTest::addColumn<QString>("letto");  // the value read, or the end of the message
        const QString num = QStringLiteral(": il numero deve essere da 1 a 90.");
        // A letto that does not start with "ha " is the value the draw must read back. Any other
        // letto is the end of the damaged-archive message that every reader must throw.
        QTest::newRow("90") << "Bari1"
                            << "90"
                            << "90";
        QTest::newRow("1") << "Venezia5"
                           << "1"
                           << "1";
        // A null in a Nazionale slot reads as 0, meaning no Nazionale. The "vuoto fuori da
        // Nazionale" row below shows that a null in a city slot is an error instead.
        QTest::newRow("Nazionale vuoto") << "Nazionale3"
                                         << "NULL"
                                         << "0";
        QTest::newRow("300") << "Bari1"
                             << "300"
                             << "ha in Bari1 il valore \"300\"" + num;
        QTest::newRow("1000000") << "Roma2"
                                 << "1000000"
                                 << "ha in Roma2 il valore \"1000000\"" + num;
        QTest::newRow("91") << "Bari1"
                            << "91"
                            << "ha in Bari1 il valore \"91\"" + num;
        QTest::newRow("0") << "Bari1"
                           << "0"
                           << "ha in Bari1 il valore \"0\"" + num;
        QTest::newRow("-1") << "Bari1"
                            << "-1"
                            << "ha in Bari1 il valore \"-1\"" + num;
        QTest::newRow("testo") << "Bari1"
                               << "'abc'"
                               << "ha in Bari1 il valore \"abc\"" + num;
        // '5' is stored as text, not as an integer. A digit string is refused rather than
        // converted.
        QTest::newRow("testo di cifre") << "Bari1"
                                        << "'5'"
                                        << "ha in Bari1 il valore \"5\"" + num;
        QTest::newRow("3,7") << "Bari1"
                             << "3.7"
                             << "ha in Bari1 il valore \"3.7\"" + num;
        QTest::newRow("vuoto fuori da Nazionale") << "Venezia5"
                                                  << "NULL"
                                                  << "ha in Venezia5 il valore vuoto" + num;
        // Ids run from 1 to 2147483646, one below INT32_MAX, so 2147483647 is already out of
        // range.
        QTest::newRow("id massimo") << "id"
                                    << "2147483646"
                                    << "2147483646";
        QTest::newRow("id oltre") << "id"
                                  << "2147483647"
                                  << "ha il numero \"2147483647\", fuori dall'intervallo da 1 a "
                                     "2147483646.";
        // The low 32 bits of 2^40 are all zero. The row checks that such an id is reported as it
        // stands rather than seen as some smaller number.
        QTest::newRow("id 2^40") << "id"
                                 << "1099511627776"
                                 << "ha il numero \"1099511627776\", fuori dall'intervallo da 1 "
                                    "a 2147483646.";
        QTest::newRow("id 0") << "id"
                              << "0"
                              << "ha il numero \"0\", fuori dall'intervallo da 1 a 2147483646.";
    }
    void valoriFuoriIntervallo() {
        QFETCH(QString, campo);
        QFETCH(QString, valore);
        QFETCH(QString, letto);
        ArchivioDb::Chiudi();
        // The right tables and columns, without the types and checks of our schema.
        const QString file = cartella->filePath(QStringLiteral("a_mano.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "a_mano");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            const QString numeri = SchemaArchivio::CampiNumeri().join(QLatin1Char(','));
            // Both tables get the right columns but no types or checks. An id column declared
            // INTEGER PRIMARY KEY still takes any integer.
            for (const QString &t : {QStringLiteral("Estrazioni"), QStringLiteral("EstrazioniTMP")})
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, data, %2)")
                                   .arg(t, numeri)));
            QVERIFY(q.exec("CREATE TABLE Vincite (id, cinquine, quaterne, terni, ambi, estratti, "
                           "sommavinta, sommaspesa)"));
            // The row has id 7, date 2026-01-03 and 45 in every slot, except the column under
            // test, which gets the raw SQL value.
            QStringList valori = {QStringLiteral("7"), QStringLiteral("'2026-01-03'")};
            for (const QString &c : SchemaArchivio::CampiNumeri())
                valori << (c == campo ? valore : QStringLiteral("45"));
            // For the id rows the value under test replaces the 7.
            if (campo == QLatin1String("id")) valori[0] = valore;
            QVERIFY(
                q.exec(QStringLiteral("INSERT INTO Estrazioni VALUES (%1)").arg(valori.join(','))));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("a_mano"));
        QString errore;
        // Opening succeeds even with the bad value, because the value is only found when draws are
        // read.
        QVERIFY2(ArchivioDb::Apri(file, &errore), qPrintable(errore));
        const bool buono = !letto.startsWith(QLatin1String("ha "));
        if (buono) {
            const Estrazione e = ArchivioDb::Estrazioni().at(0);
            const int atteso = letto.toInt();
            if (campo == QLatin1String("id")) {
                QCOMPARE(e.id, atteso);
            } else {
                // The slot index is the column's position in CampiNumeri, the same order
                // Estrazione::numeri uses.
                const int i = int(SchemaArchivio::CampiNumeri().indexOf(campo));
                QCOMPARE(int(e.numeri[std::size_t(i)]), atteso);
            }
            return;
        }
        // The message names the draw by id and date. A draw with a bad id is named by date only,
        // since the id itself is the faulty value.
        const QString estrazione = campo == QLatin1String("id")
                                       ? QStringLiteral("del 2026-01-03")
                                       : QStringLiteral("7 del 2026-01-03");
        const QString messaggio =
            QStringLiteral("Il file %1 è un archivio danneggiato: nella tabella Estrazioni "
                           "l'estrazione %2 %3")
                .arg(file, estrazione, letto);
        // All three readers must throw the same message, so none of them skips the row or returns
        // a clamped value.
        for (const auto &leggi : std::initializer_list<std::function<void()>>{
                 [] { ArchivioDb::Estrazioni(); }, [] { ArchivioDb::UltimaEstrazione(); },
                 [] { ArchivioDb::UltimeEstrazioni(5); }})
            QCOMPARE(Errore(leggi), messaggio);
        // Nothing was changed: the value is still there as it was written.
        QSqlQuery q(ArchivioDb::Database());
        // quote() returns the stored value in SQL literal form, so it can be compared with what
        // was inserted: 'abc' keeps its quotes and NULL stays NULL.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*), quote(%1) FROM Estrazioni").arg(campo)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), valore == "3.7" ? QStringLiteral("3.7") : valore);
    }

    // A new draw cannot get an id past the largest a draw may have.
    void idMassimo() {
        Estrazione e = Esempio(1);
        e.id = IdMassimoEstrazione;
        // An explicit id equal to the maximum is accepted and returned as the draw's id.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(e), IdMassimoEstrazione);
        const QString pieno =
            QStringLiteral("L'archivio ha raggiunto il numero massimo di estrazioni (2147483646).");
        // The automatic id would be maximum + 1, so it is refused with the archive-full message.
        QCOMPARE(Errore([] { ArchivioDb::AggiungiEstrazione(Esempio(2)); }), pieno);
        e.id = INT32_MAX;
        // An explicit id beyond the maximum gets the same message. The count of 1 below shows that
        // neither attempt stored anything.
        QCOMPARE(Errore([&] { ArchivioDb::AggiungiEstrazione(e); }), pieno);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 1);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->id, IdMassimoEstrazione);
    }

    // Numbering: largest id + 1, deletes leave gaps that nothing renumbers.
    void numerazione() {
        // Empty table: the first draw stored without id gets 1.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(1)), 1);
        // Each append without an id gets the largest id plus 1, so ids 2 to 10 follow the first.
        for (int i = 2; i <= 10; ++i)
            QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(i)), i);
        QVERIFY(ArchivioDb::CancellaEstrazione(5));
        // A second delete of the same id returns false, so CancellaEstrazione reports whether a
        // row was actually removed.
        QVERIFY(!ArchivioDb::CancellaEstrazione(5));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 9);
        const auto tutte = ArchivioDb::Estrazioni();
        QCOMPARE(Id(tutte), (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
        QCOMPARE(tutte[4].id, 6); // the fifth draw
        // Selecting by id up to the count misses the newest.
        QCOMPARE(ArchivioDb::EstrazioniFinoAId(9).size(), std::size_t(8));
        // The range starts at the first id at or after 5. Since 5 was deleted, it starts at 6.
        QCOMPARE(Id(ArchivioDb::EstrazioniDaId(5)), (QList<int>{6, 7, 8, 9, 10}));
        // Both bounds are inclusive, and the gap at 5 is simply absent: 4 to 7 gives 4, 6, 7.
        QCOMPARE(Id(ArchivioDb::EstrazioniTraId(4, 7)), (QList<int>{4, 6, 7}));
        // An append after the delete continues after the largest id.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(11)), 11);
        // The freed newest id is given again.
        QVERIFY(ArchivioDb::CancellaEstrazione(11));
        // With 11 deleted the largest id is 10 again, so the same id 11 is handed out once more.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(12)), 11);
        // An explicit id is kept; an earlier date still makes the newest draw.
        Estrazione vecchia = Esempio(13, false, 1990y / 5 / 2);
        // The explicit id 20 is kept even though it leaves 12 to 19 empty.
        vecchia.id = 20;
        QCOMPARE(ArchivioDb::AggiungiEstrazione(vecchia), 20);
        // UltimaEstrazione follows the largest id, not the latest date, so the 1990 draw counts as
        // the newest.
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 1990y / 5 / 2);
        // The next automatic id follows the explicit one: 20 + 1 = 21.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(14)), 21);
        // The same date twice is two draws.
        QCOMPARE(Id(ArchivioDb::EstrazioniDaId(20)), (QList<int>{20, 21}));
    }

    void letturaFedele() {
        const Estrazione senza = Esempio(3, false, 2004y / 12 / 30);
        const Estrazione con = Esempio(4, true, 2005y / 5 / 4);
        ArchivioDb::AggiungiEstrazione(senza);
        ArchivioDb::AggiungiEstrazione(con);
        const auto v = ArchivioDb::Estrazioni();
        QCOMPARE(v.size(), std::size_t(2));
        // A draw reads back as it was written plus its id, which is 1 for the first store into an
        // empty table.
        Estrazione atteso = senza;
        atteso.id = 1;
        QVERIFY(v[0] == atteso);
        QVERIFY(!v[0].HaNazionale());
        QVERIFY(v[1].HaNazionale());
        QCOMPARE(v[1].Numero(1, 1), con.numeri[0]);
        // Numero takes a wheel and a position, both counted from 1. Wheel 11 position 5 is slot
        // (11-1)*5 + 5 - 1 = 54, and wheel 1 position 1 is slot 0.
        QCOMPARE(v[1].Numero(11, 5), con.numeri[54]);
        QVERIFY(ArchivioDb::EsisteData(2005y / 5 / 4));
        // EsisteData matches only a stored date; the day after gives false.
        QVERIFY(!ArchivioDb::EsisteData(2005y / 5 / 5));
        // The file holds ISO dates and a null Nazionale.
        QSqlQuery q(ArchivioDb::Database());
        // Queried directly to see the stored form, not what the store converts it to.
        QVERIFY(q.exec(QStringLiteral("SELECT data, Nazionale1 FROM Estrazioni ORDER BY id")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("2004-12-30"));
        QVERIFY(q.value(1).isNull());
    }

    // The typed writers refuse what the table must not hold.
    void rifiutiDelloStore_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("errore");
        // casella is the slot index: 0 is Bari1, 49 is Venezia5 and 52 is Nazionale3. A 0 in one
        // Nazionale slot is refused while the rest of Nazionale holds numbers.
        QTest::newRow("zero su Bari")
            << 0 << 0
            << "Il valore 0 del campo Bari1 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("91 su Venezia")
            << 49 << 91
            << "Il valore 91 del campo Venezia5 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("Nazionale a metà")
            << 52 << 0
            << "Il valore 0 del campo Nazionale3 non è ammesso: il numero deve essere da 1 a 90.";
    }
    void rifiutiDelloStore() {
        QFETCH(int, casella);
        QFETCH(int, valore);
        QFETCH(QString, errore);
        Estrazione e = Esempio(1);
        e.numeri[static_cast<std::size_t>(casella)] = static_cast<std::uint8_t>(valore);
        QCOMPARE(Errore([&] { ArchivioDb::AggiungiEstrazione(e); }), errore);
        // The staging writer applies the same check and throws the same message. Neither table
        // gains a row.
        QCOMPARE(Errore([&] { ArchivioDb::AggiungiStaging(e); }), errore);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        QCOMPARE(ArchivioDb::NumeroStaging(), 0);
    }

    // What bypasses the typed writers is refused by the table itself.
    void vincoliDelloSchema_data() {
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("bari4");
        QTest::newRow("numero 91") << "Estrazioni"
                                   << "'2026-01-01'"
                                   << "91";
        QTest::newRow("numero 0") << "EstrazioniTMP"
                                  << "'2026-01-01'"
                                  << "0";
        // February 30 is well formed but does not exist, so the table must check the calendar, not
        // just the pattern.
        QTest::newRow("data impossibile") << "Estrazioni"
                                          << "'2026-02-30'"
                                          << "7";
        QTest::newRow("data non iso") << "Estrazioni"
                                      << "'01/02/2026'"
                                      << "7";
        QTest::newRow("data con ora") << "Estrazioni"
                                      << "'2026-01-01 10:00'"
                                      << "7";
        QTest::newRow("data mancante") << "Estrazioni"
                                       << "NULL"
                                       << "7";
        QTest::newRow("testo in un numero") << "EstrazioniTMP"
                                            << "'2026-01-01'"
                                            << "'x'";
        QTest::newRow("numero vuoto") << "Estrazioni"
                                      << "'2026-01-01'"
                                      << "NULL";
    }
    void vincoliDelloSchema() {
        QFETCH(QString, tabella);
        QFETCH(QString, data);
        QFETCH(QString, bari4);
        // Builds an INSERT of the 50 city columns only, leaving Nazionale out. Every value is 7
        // except the fourth column, Bari4, which gets b4.
        auto inserimento = [&](const QString &d, const QString &b4) {
            QStringList valori;
            for (int i = 0; i < 50; ++i)
                valori << (i == 3 ? b4 : QStringLiteral("7"));
            return QStringLiteral("INSERT INTO %1 (data, %2) VALUES (%3, %4)")
                .arg(tabella, SchemaArchivio::CampiNumeri().mid(0, 50).join(','), d,
                     valori.join(','));
        };
        QSqlQuery q(ArchivioDb::Database());
        // Raw SQL on the archive's own connection bypasses the typed writers, so only the table's
        // own constraints can refuse the row.
        QVERIFY(!q.exec(inserimento(data, bari4)));
        QVERIFY(!DescriviErroreSql(q.lastError(), Percorso()).isEmpty());
        // A valid row into the same table then succeeds, so the refusal came from the bad value
        // and not from the statement's shape.
        QVERIFY(q.exec(inserimento(QStringLiteral("'2026-02-28'"), QStringLiteral("90"))));
    }

    void staging() {
        // With the staging table empty, the last staging id reads as 0.
        QCOMPARE(ArchivioDb::UltimoIdStaging(), 0);
        for (int i = 1; i <= 3; ++i) {
            // Dates are 2026-01-02, 04 and 06, with explicit ids 1 to 3.
            Estrazione e = Esempio(i, true, year_month_day(2026y / 1 / (i * 2)));
            e.id = i;
            ArchivioDb::AggiungiStaging(e);
        }
        QCOMPARE(ArchivioDb::UltimoIdStaging(), 3);
        QCOMPARE(ArchivioDb::NumeroStaging(), 3);
        QCOMPARE(Id(ArchivioDb::EstrazioniStaging()), (QList<int>{1, 2, 3}));
        // The descending reader returns the same rows in reverse id order.
        QCOMPARE(Id(ArchivioDb::EstrazioniStagingDiscendenti()), (QList<int>{3, 2, 1}));
        // Staging writes never reach Estrazioni.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        ArchivioDb::SvuotaStaging();
        QCOMPARE(ArchivioDb::NumeroStaging(), 0);
        // Emptying an already empty staging table must not throw.
        ArchivioDb::SvuotaStaging();
    }

    void vincite() {
        Vincite esito;
        esito.ambi = 2;
        esito.estratti = 5;
        esito.sommavinta = Valuta::DaDouble(1234.56);
        esito.sommaspesa = Valuta::DaDouble(1.5) * 3;
        // Each AggiungiVincite adds to the stored totals, so two stores double them. The sums are
        // 1234.56*2 = 2469.12 and 1.5*3*2 = 9.0.
        ArchivioDb::AggiungiVincite(esito);
        ArchivioDb::AggiungiVincite(esito);
        const Vincite v = ArchivioDb::LeggiVincite();
        QCOMPARE(v.ambi, 4);
        QCOMPARE(v.estratti, 10);
        QCOMPARE(v.cinquine, 0);
        QCOMPARE(v.sommavinta, Valuta::DaDouble(2469.12));
        QCOMPARE(v.sommaspesa, Valuta::DaDouble(9.0));
    }

    // Manual entry through the navigator's record set, as the archive windows do it.
    void aggiuntaDalNavigatore_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("errore");
        // casella -1 matches no slot, so every slot gets a valid number and the draw stores.
        QTest::newRow("completa") << -1 << ""
                                  << "";
        QTest::newRow("casella vuota") << 7 << ""
                                       << "Il campo Cagliari3 è vuoto.";
        QTest::newRow("Nazionale vuota") << 54 << ""
                                         << "Il campo Nazionale5 è vuoto.";
        QTest::newRow("lettere") << 0 << "1a"
                                 << "Il valore \"1a\" del campo Bari1 non è un numero.";
        QTest::newRow("zero")
            << 12 << "0"
            << "Il valore 0 del campo Firenze3 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("99")
            << 40 << "99"
            << "Il valore 99 del campo Torino1 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("negativo")
            << 20 << "-1"
            << "Il valore -1 del campo Milano1 non è ammesso: il numero deve essere da 1 a 90.";
    }
    // Two stored draws leave the navigator on the second. The new record must be appended without
    // moving it.
    void aggiuntaDalNavigatore() {
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(QString, errore);
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        ArchivioDb::AggiungiEstrazione(Esempio(2));
        NavigatoreRecord nav(QStringLiteral("Estrazioni"));
        nav.Apri(ArchivioDb::NomeConnessione(), QStringLiteral("estrazioni"));
        RecordSet &rs = nav.Recordset();
        rs.SpostaUltimo();
        const QString ricevuto = Errore([&] {
            rs.NuovoRecord();
            // Slot i gets i + 1, so all values are in 1..55. Only the slot under test gets testo.
            for (int i = 0; i < NumeriEstrazione; ++i)
                rs.ImpostaCampo(SchemaArchivio::CampiNumeri()[i],
                                i == casella ? testo : QString::number(i + 1));
            rs.ImpostaCampo(QStringLiteral("data"), QDate(2026, 8, 21));
            rs.Memorizza();
        });
        QCOMPARE(ricevuto, errore);
        // A refused record stores nothing, leaving two draws.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), errore.isEmpty() ? 3 : 2);
        // The navigator stays on the draw it stood on; the new draw is its last.
        QCOMPARE(rs.Posizione(), qint64(1));
        QCOMPARE(rs.NumeroRecord(), errore.isEmpty() ? 3 : 2);
        if (!errore.isEmpty()) return;
        rs.SpostaUltimo();
        // The new draw gets id 3. Field names are matched regardless of case (ID, nazionale5).
        QCOMPARE(rs.Campo(QStringLiteral("ID")).toInt(), 3);
        // Slot 54 was given 54 + 1 = 55.
        QCOMPARE(rs.Campo(QStringLiteral("nazionale5")).toInt(), 55);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 8 / 21);
    }

    // A draw stored without Nazionale reads as no value there.
    void nazionaleSenzaValore() {
        ArchivioDb::AggiungiEstrazione(Esempio(1, false));
        // Opened as SQL with upper-case names. The column lookups below use mixed case and still
        // find their fields.
        RecordSet rs = RecordSet::ApriSql(ArchivioDb::NomeConnessione(),
                                          QStringLiteral("select * from ESTRAZIONI order by ID"),
                                          {}, QStringLiteral("estrazioni"));
        // A draw stored without Nazionale gives a null field, not 0, while a city slot holds a
        // value.
        QVERIFY(rs.Campo(QStringLiteral("NAZIONALE1")).isNull());
        QVERIFY(!rs.Campo(QStringLiteral("Venezia5")).isNull());
        QCOMPARE(rs.Campo(QStringLiteral("Data")).toDate(), QDate(2026, 1, 3));
    }

    // The real archive round-trips through the store.
    void archivioReale() {
        QFile csv(QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv"));
        QVERIFY2(csv.open(QIODevice::ReadOnly | QIODevice::Text),
                 "data/estrazioni.csv could not be read");
        std::vector<Estrazione> lette;
        while (!csv.atEnd()) {
            const QList<QByteArray> campi = csv.readLine().trimmed().split(',');
            Estrazione e;
            // Rows need a valid ISO date and 55 numbers. Any other line, the heading included, is
            // skipped.
            if (campi.size() != 56 ||
                !LeggiDataIso(std::string_view(campi[0].constData(),
                                               static_cast<std::size_t>(campi[0].size())),
                              e.data))
                continue; // heading
            // An empty CSV field converts to 0, which the store takes as no Nazionale. The oldest
            // draws carry none, as checked below.
            for (int i = 0; i < NumeriEstrazione; ++i)
                e.numeri[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(campi[i + 1].toInt());
            lette.push_back(e);
        }
        QVERIFY(lette.size() > 7000);
        QSqlDatabase db = ArchivioDb::Database();
        // One transaction around the more than 7000 inserts, so they are committed once rather
        // than synced one by one.
        QVERIFY(db.transaction());
        for (const Estrazione &e : lette)
            ArchivioDb::AggiungiEstrazione(e);
        QVERIFY(db.commit());
        const auto rilette = ArchivioDb::Estrazioni();
        QCOMPARE(rilette.size(), lette.size());
        for (std::size_t i = 0; i < lette.size(); ++i) {
            // Ids are given 1 to n in file order, and every date and number reads back equal.
            QCOMPARE(rilette[i].id, std::int32_t(i + 1));
            QVERIFY(rilette[i].data == lette[i].data && rilette[i].numeri == lette[i].numeri);
        }
        QVERIFY(!ArchivioDb::EstrazioniFinoAId(1).front().HaNazionale());
        QVERIFY(ArchivioDb::UltimaEstrazione()->HaNazionale());
    }

    // Positions follow the ids whatever gaps a deletion left; a draw without Nazionale
    // reads as no value there, never as 0.
    void posizioniEValoriAssenti() {
        // Draw i is dated 2026-01-i and slot c holds c % 90 + i. Draw 1 has only the 50 city
        // slots, so it has no Nazionale.
        for (int i = 1; i <= 4; ++i) {
            Estrazione e;
            e.data = 2026y / 1 / i;
            for (int c = 0; c < NumeriEstrazione; ++c)
                if (i > 1 || c < 50)
                    e.numeri[static_cast<std::size_t>(c)] = std::uint8_t(c % 90 + i);
            ArchivioDb::AggiungiEstrazione(e);
        }
        QVERIFY(ArchivioDb::CancellaEstrazione(2));
        // Positions in the in-memory archive count from 1 and have no gaps; Id maps each position
        // back to its draw's id.
        const ArchivioInMemoria a = ArchivioDb::EstrazioniInMemoria();
        QCOMPARE(a.Numero(), 3);
        QCOMPARE(a.Id(1), 1);
        QCOMPARE(a.Id(2), 3);
        QCOMPARE(a.Id(3), 4);
        // Position 1 is draw 1, whose Nazionale is absent, so the value is NumeroAssente rather
        // than 0.
        QCOMPARE(a.Numero(1, 11, 1), ArchivioInMemoria::NumeroAssente);
        // Position 2 is id 3, so slot 54 holds 54 + 3 = 57. Position 3 is id 4, so slot 0 holds 4.
        QCOMPARE(a.Numero(2, 11, 5), std::uint8_t(54 % 90 + 3));
        QCOMPARE(a.Numero(3, 1, 1), std::uint8_t(4));
    }
};
BRENNAR_TEST(TestArchivioDb);
#include "TestArchivioDb.moc"
