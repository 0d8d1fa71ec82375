/*
 * Tests `LibroSmorfia::Cerca`, which looks up numbers for a subject and an object in a SQLite
 * dream book. A generated test book is made read-only once and shared by the table-driven lookup
 * cases, while damaged and unopenable books are built per row in their own files.
 * `ControlloSpedito` separately walks the shipped book with plain SQL to check its rules. It
 * collects every problem into one text instead of stopping at the first one.
 */
#include "SupportoSmorfia.h"
#include "support/RegistroTest.h"

#include "platform/CartellaProgramma.h"
#include "statistics/RegoleSmorfia.h"
#include "statistics/qt/LibroSmorfia.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <sys/stat.h>

using Stato = LibroSmorfia::Esito::Stato;

namespace {
// Independent walk of the shipped book's rules, read with plain SQL.
struct ControlloSpedito {
    // A named read-only connection opened by `libroSpedito`; every query goes through it.
    QSqlDatabase db;
    // Problems accumulate here so that a single check at the end can report all of them.
    QString errori;
    // The numbers met in the checked rows; `libroSpedito` requires it to contain every number from
    // 1 to 90.
    QSet<int> numeri;

    // A failed query is recorded, and the returned query then yields no rows, so the walk
    // continues.
    QSqlQuery Leggi(const QString &sql) {
        QSqlQuery q(db);
        if (!q.exec(sql)) errori += QStringLiteral("query fallita: %1\n").arg(sql);
        return q;
    }
    // A null value, or a number outside 1..90, is recorded together with where it was found.
    void Numero(const QVariant &v, const QString &dove) {
        const int n = v.toInt();
        if (v.isNull() || n < 1 || n > 90)
            errori += QStringLiteral("%1: numero %2\n").arg(dove, v.toString());
        numeri.insert(n);
    }
    // The stored key must equal `ChiaveSmorfia` of the text; a row whose key was computed
    // differently is reported.
    void Chiave(const QString &testo, const QString &chiave, const QString &dove) {
        if (chiave != QString::fromStdString(ChiaveSmorfia(testo.toStdString())))
            errori += QStringLiteral("%1: chiave di \"%2\"\n").arg(dove, testo);
    }
    // Checks the pair of tables for initial `x`. `oggetti<x>` is ordered by pointer, and each row
    // of `soggetti <x>` points one row before its block.
    void Iniziale(const QString &x) {
        struct Riga {
            QString oggetto;
            bool fine;
        };
        std::map<qint64, Riga> oggetti;
        QSqlQuery q =
            Leggi(QStringLiteral("SELECT puntatore, oggetto, Numero, \"fine blocco\", chiave FROM "
                                 "\"oggetti%1\" ORDER BY puntatore")
                      .arg(x));
        while (q.next()) {
            // Column 3 is the end-of-block flag; only the value 1 counts as set.
            oggetti[q.value(0).toLongLong()] = {q.value(1).toString(), q.value(3).toInt() == 1};
            Numero(q.value(2), QStringLiteral("oggetti%1").arg(x));
            Chiave(q.value(1).toString(), q.value(4).toString(),
                   QStringLiteral("oggetti%1").arg(x));
        }
        // The keys are sorted and unique, so last − first + 1 equals the count only when no
        // pointer is skipped. For example, 1, 2, 4 gives 4 ≠ 3.
        if (!oggetti.empty() &&
            oggetti.rbegin()->first - oggetti.begin()->first + 1 != qint64(oggetti.size()))
            errori += QStringLiteral("oggetti%1: puntatori non consecutivi\n").arg(x);
        std::map<qint64, int> usate; // pointer -> blocks that hold it
        q = Leggi(QStringLiteral("SELECT soggetto, Numero, \"puntatore prima voce\", chiave FROM "
                                 "\"soggetti %1\" ORDER BY rowid")
                      .arg(x));
        while (q.next()) {
            const QString s = q.value(0).toString();
            Numero(q.value(1), s);
            Chiave(s, q.value(3).toString(), s);
            // A subject must sit in the table of its own initial as `InizialeSmorfia` computes it.
            if (QString::fromStdString(InizialeSmorfia(s.toStdString())) != x)
                errori += QStringLiteral("%1 nella tabella di %2\n").arg(s, x);
            const qint64 p = q.value(2).toLongLong();
            // A pointer of 0 means the subject has no objects, so there is no block to walk.
            if (p == 0) continue;
            // p+1, then every row up to the first later flagged one: at least two rows,
            // ending on a flag.
            qint64 r = p + 1;
            if (!oggetti.count(r)) {
                errori += QStringLiteral("%1: blocco assente\n").arg(s);
                continue;
            }
            ++usate[r];
            do {
                ++r;
                if (!oggetti.count(r)) break;
                ++usate[r];
            } while (!oggetti[r].fine);
            // Running past the last row before a flagged row means the block never closes.
            if (!oggetti.count(r)) errori += QStringLiteral("%1: blocco senza fine\n").arg(s);
            if (r - p < 2) errori += QStringLiteral("%1: blocco di una riga\n").arg(s);
            // The loop only checks flags from p + 2 on, so a flag on the first row is reported
            // here instead.
            if (oggetti[p + 1].fine) errori += QStringLiteral("%1: prima riga chiusa\n").arg(s);
        }
        // `usate` defaults to 0 for rows that no block reaches, so an orphan row is reported just
        // like a row shared by two blocks.
        for (const auto &[puntatore, riga] : oggetti)
            if (usate[puntatore] != 1)
                errori += QStringLiteral("oggetti%1: riga %2 in %3 blocchi\n")
                              .arg(x)
                              .arg(puntatore)
                              .arg(usate[puntatore]);
    }
};
} // namespace

class TestLibroSmorfia : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;
    QString libro;

  private Q_SLOTS:
    void initTestCase() {
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        libro = cartella->filePath(QStringLiteral("smorfia.db"));
        // `CreaLibroProva` writes the test book that every `cerca` row reads.
        QVERIFY(CreaLibroProva(libro));
        // Shipped beside the program, the book may well be read-only.
        QVERIFY(QFile::setPermissions(libro, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    // Clears the program-folder override so that later test classes see the default.
    void cleanupTestCase() { CartellaProgramma::ImpostaPerTest(QString()); }

    void cerca_data() {
        QTest::addColumn<QString>("soggetto");
        QTest::addColumn<QString>("oggetto");
        QTest::addColumn<Stato>("stato");
        QTest::addColumn<QStringList>("numeri");
        QTest::addColumn<QStringList>("elenco");
        // Empty list, used when a row expects no numbers or no listing.
        const QStringList nessuno;
        // The listing returned when an object is missing from gatto's block. The order ignores
        // case and accents: "èbano" comes before "nero", and "Zampa" comes last.
        const QStringList bloccoGatto = L({"bianco", "èbano", "nero", "Zampa"});
        const QStringList bloccoLago =
            L({"a%b", "abc", "c_d", "calmo", "cxd", "l'isola", "la barca", "tra \"virgolette\""});

        // One number is returned per hit, in order: proper name, character, subject, then object.
        QTest::newRow("nome, personaggio, soggetto e oggetto")
            << "Rosa"
            << "bianca" << Stato::OggettoTrovato << L({"81", "21", "18", "63"}) << nessuno;
        QTest::newRow("soggetto e oggetto")
            << "gatto"
            << "Zampa" << Stato::OggettoTrovato << L({"3", "5"}) << nessuno;
        QTest::newRow("maiuscole e accenti ignorati")
            << "GATTO"
            << "EBANO" << Stato::OggettoTrovato << L({"3", "33"}) << nessuno;
        QTest::newRow("flag della prima riga saltato")
            << "gatto"
            << "bianco" << Stato::OggettoTrovato << L({"3", "63"}) << nessuno;
        QTest::newRow("oggetto di un altro soggetto non trovato")
            << "gatto"
            << "lento" << Stato::OggettoAssente << L({"3"}) << bloccoGatto;
        // The test book holds 91, and the lookup returns it as it is. The object "nero" gives the
        // number of gufo's own block, not another subject's.
        QTest::newRow("stesso oggetto, numero del proprio blocco")
            << "gufo"
            << "nero" << Stato::OggettoTrovato << L({"91", "90", "90"}) << nessuno;
        // A block that reaches the end of the table has no closing flag and still lists both rows.
        QTest::newRow("blocco fino alla fine della tabella")
            << "gufo"
            << "verde" << Stato::OggettoAssente << L({"91", "90"}) << L({"lento", "nero"});
        QTest::newRow("oggetto vuoto: elenco ordinato")
            << "gatto"
            << "" << Stato::OggettoAssente << L({"3"}) << bloccoGatto;
        // Pointer 0 gives `SenzaOggetti` and returns only the subject's number.
        QTest::newRow("puntatore 0") << "gallo"
                                     << "nero" << Stato::SenzaOggetti << L({"19"}) << nessuno;
        // A pointer beyond the last object still reports the object as absent, but with no
        // listing.
        QTest::newRow("puntatore oltre la tabella")
            << "gru"
            << "nero" << Stato::OggettoAssente << L({"35"}) << nessuno;
        // Pulcinella exists only as a character, so the subject is absent but the character's
        // number is still returned.
        QTest::newRow("solo personaggio") << "Pulcinella"
                                          << "x" << Stato::SoggettoAssente << L({"75"}) << nessuno;
        QTest::newRow("nome ripetuto: il primo")
            << "ROSA"
            << "rossa" << Stato::OggettoTrovato << L({"81", "21", "18", "21"}) << nessuno;
        // A subject whose number is empty contributes no entry to the list.
        QTest::newRow("numero vuoto: nessuna casella")
            << "Anna"
            << "" << Stato::SoggettoAssente << nessuno << nessuno;
        QTest::newRow("oggetto trovato con numero vuoto")
            << "topo"
            << "che rosicchia" << Stato::OggettoTrovato << L({"11"}) << nessuno;
        QTest::newRow("nomi di tabella maiuscoli")
            << "Topo"
            << "in trappola" << Stato::OggettoTrovato << L({"11", "44"}) << nessuno;
        QTest::newRow("da nessuna parte") << "drago"
                                          << "" << Stato::SoggettoAssente << nessuno << nessuno;
        QTest::newRow("iniziale senza tabella")
            << "quadro"
            << "" << Stato::SoggettoAssente << nessuno << nessuno;
        QTest::newRow("spazio iniziale") << " rosa"
                                         << "" << Stato::SoggettoAssente << nessuno << nessuno;
        QTest::newRow("soggetto vuoto") << ""
                                        << "" << Stato::SoggettoAssente << nessuno << nessuno;
        // "Èco" finds a table, so its accented initial resolves to an existing subjects table.
        QTest::newRow("iniziale accentata") << "Èco"
                                            << "" << Stato::SenzaOggetti << L({"55"}) << nessuno;
        // The initial `"` names the table `soggetti "`, which needs quoting to be read.
        QTest::newRow("tabella di un carattere da quotare")
            << "\"citazione\""
            << "" << Stato::SenzaOggetti << L({"58"}) << nessuno;
        // This subject starts with the same `"`, so it reaches the same table; its SQL-like text
        // simply matches no subject.
        QTest::newRow("tabella non quotabile a mano")
            << "\" OR 1=1 --"
            << "" << Stato::SoggettoAssente << nessuno << nessuno;
        // Objects holding an apostrophe: exact text first, then the part before it.
        QTest::newRow("apostrofo, testo esatto")
            << "lago"
            << "l'isola" << Stato::OggettoTrovato << L({"76", "32"}) << nessuno;
        // The typographic apostrophe and the uppercase letters still match "l'isola".
        QTest::newRow("apostrofo tipografico")
            << "lago"
            << "L’ISOLA" << Stato::OggettoTrovato << L({"76", "32"}) << nessuno;
        QTest::newRow("apostrofo, inizio")
            << "lago"
            << "l'acqua" << Stato::OggettoTrovato << L({"76", "35"}) << nessuno;
        // Before the apostrophe, "a%" matches "a%b" (10) and not "abc", so `%` is taken literally.
        QTest::newRow("percento non jolly")
            << "lago"
            << "a%'x" << Stato::OggettoTrovato << L({"76", "10"}) << nessuno;
        // In the same way, "c_" matches "c_d" (13) and not "calmo" or "cxd".
        QTest::newRow("trattino basso non jolly")
            << "lago"
            << "c_'x" << Stato::OggettoTrovato << L({"76", "13"}) << nessuno;
        // Without an apostrophe there is no prefix step, so "%" matches nothing and the block is
        // listed.
        QTest::newRow("percento senza apostrofo")
            << "lago"
            << "%" << Stato::OggettoAssente << L({"76"}) << bloccoLago;
        QTest::newRow("virgolette")
            << "lago"
            << "tra \"virgolette\"" << Stato::OggettoTrovato << L({"76", "14"}) << nessuno;
        // The part before the first apostrophe is "x", which no object in the block starts with.
        QTest::newRow("apostrofo come SQL")
            << "lago"
            << "x' OR '1'='1" << Stato::OggettoAssente << L({"76"}) << bloccoLago;
        // The search stays within the subject's block, so an object of the following block is not
        // found.
        QTest::newRow("oggetto del blocco seguente")
            << "lago"
            << "piena" << Stato::OggettoAssente << L({"76"}) << bloccoLago;
    }
    void cerca() {
        QFETCH(QString, soggetto);
        QFETCH(QString, oggetto);
        QFETCH(Stato, stato);
        QFETCH(QStringList, numeri);
        QFETCH(QStringList, elenco);
        const LibroSmorfia::Esito e = LibroSmorfia::Cerca(soggetto, oggetto, libro);
        QCOMPARE(e.stato, stato);
        QCOMPARE(e.numeri, numeri);
        QCOMPARE(e.elenco, elenco);
    }

    // Pointers no 16-bit field holds, or that are no integers, make a damaged book: the
    // lookup stops there with a message naming the value, keeping what it found before.
    void libroDanneggiato_data() {
        QTest::addColumn<QStringList>("modifiche");
        QTest::addColumn<Stato>("stato");
        QTest::addColumn<QStringList>("numeri");
        QTest::addColumn<QString>("errore"); // the end of the message; empty: none
        const QString soggetto =
            QStringLiteral(R"(UPDATE "soggetti g" SET "puntatore prima voce" = %1 )"
                           "WHERE soggetto = 'gatto'");
        // The bad value is quoted, and a NULL is named "vuoto" instead of being quoted.
        const QString fuori =
            QStringLiteral("nella tabella \"soggetti g\" il soggetto \"gatto\" ha in \"puntatore "
                           "prima voce\" il valore %1, fuori dall'intervallo da 0 a 32767.");
        QTest::newRow("puntatore a 64 bit pieni")
            << QStringList{soggetto.arg(QStringLiteral("9223372036854775807"))} << Stato::Errore
            << L({"3"}) << fuori.arg(QStringLiteral("\"9223372036854775807\""));
        QTest::newRow("puntatore negativo") << QStringList{soggetto.arg(-1)} << Stato::Errore
                                            << L({"3"}) << fuori.arg(QStringLiteral("\"-1\""));
        QTest::newRow("puntatore oltre 16 bit")
            << QStringList{soggetto.arg(32768)} << Stato::Errore << L({"3"})
            << fuori.arg(QStringLiteral("\"32768\""));
        QTest::newRow("puntatore di testo")
            << QStringList{soggetto.arg(QStringLiteral("'z'"))} << Stato::Errore << L({"3"})
            << fuori.arg(QStringLiteral("\"z\""));
        QTest::newRow("puntatore decimale")
            << QStringList{soggetto.arg(QStringLiteral("1.5"))} << Stato::Errore << L({"3"})
            << fuori.arg(QStringLiteral("\"1.5\""));
        QTest::newRow("puntatore vuoto") << QStringList{soggetto.arg(QStringLiteral("NULL"))}
                                         << Stato::Errore << L({"3"}) << fuori.arg("vuoto");
        // At the top of the range: valid, and no object can follow it.
        QTest::newRow("puntatore all'ultimo valore")
            << QStringList{soggetto.arg(32767)} << Stato::OggettoAssente << L({"3"}) << QString();
        // The object table without types, as a foreign file may have it.
        const QStringList senzaTipi{
            QStringLiteral("ALTER TABLE oggettig RENAME TO vecchia"),
            QStringLiteral(R"(CREATE TABLE oggettig (puntatore, oggetto, Numero, "fine blocco",
                                                      chiave))"),
            QStringLiteral("INSERT INTO oggettig SELECT * FROM vecchia")};
        const QString oggetto = QStringLiteral(
            "nella tabella \"oggettig\" una voce ha in \"puntatore\" il valore %1, fuori "
            "dall'intervallo da 1 a 32767.");
        QTest::newRow("oggetto con puntatore di testo")
            << senzaTipi + QStringList{"INSERT INTO oggettig VALUES ('z', 'zeta', 9, 0, 'zeta')"}
            << Stato::Errore << L({"3"}) << oggetto.arg(QStringLiteral("\"z\""));
        // Here only a row is appended, with a pointer far beyond the 16-bit range.
        QTest::newRow("oggetto a 64 bit pieni")
            << QStringList{"INSERT INTO oggettig VALUES (9223372036854775807, 'fine', 9, 1, "
                           "'fine')"}
            << Stato::Errore << L({"3"}) << oggetto.arg(QStringLiteral("\"9223372036854775807\""));
        // A row at exactly 32767 is accepted and changes nothing in the result.
        QTest::newRow("oggetto all'ultimo puntatore")
            << QStringList{"INSERT INTO oggettig VALUES (32767, 'fine', 9, 1, 'fine')"}
            << Stato::OggettoTrovato << L({"3", "47"}) << QString();
    }
    void libroDanneggiato() {
        QFETCH(QStringList, modifiche);
        QFETCH(Stato, stato);
        QFETCH(QStringList, numeri);
        QFETCH(QString, errore);
        // Each row gets its own folder and book, so one row's changes never reach another.
        QTemporaryDir d;
        const QString percorso = d.filePath(QStringLiteral("guasto.db"));
        QVERIFY(CreaLibroProva(percorso, modifiche));
        // Every row looks up gatto with nero. The "3" found before the damage is kept in the
        // result.
        const LibroSmorfia::Esito e =
            LibroSmorfia::Cerca(QStringLiteral("gatto"), QStringLiteral("nero"), percorso);
        QCOMPARE(e.stato, stato);
        QCOMPARE(e.numeri, numeri);
        QVERIFY(e.elenco.isEmpty());
        if (errore.isEmpty()) {
            QVERIFY(e.errore.isEmpty());
            return;
        }
        // The message begins with the book's absolute path, followed by the row's specific ending.
        QCOMPARE(e.errore, QStringLiteral("Il file %1 è un libro dei sogni danneggiato: ")
                                   .arg(QFileInfo(percorso).absoluteFilePath()) +
                               errore);
    }

    // smorfia.ini that is no regular file (a pipe would hang the settings' reader) is
    // reported before the book is opened.
    void impostazioniNonRegolari() {
        const QString ini = LibroSmorfia::FileImpostazioni();
        // A FIFO is created where the settings file would be.
        QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        const LibroSmorfia::Esito e =
            LibroSmorfia::Cerca(QStringLiteral("gallo"), QString(), libro);
        QCOMPARE(e.stato, Stato::Errore);
        QVERIFY(e.numeri.isEmpty());
        QCOMPARE(e.errore, QStringLiteral("Il file %1 non è un file regolare").arg(ini));
        // The same non-regular file also leaves the password empty.
        QCOMPARE(LibroSmorfia::Password(), QString());
        QVERIFY(QFile::remove(ini));
        // Once the FIFO is removed, the same lookup works again, so the error was not kept.
        QCOMPARE(LibroSmorfia::Cerca(QStringLiteral("gallo"), QString(), libro).numeri, L({"19"}));
    }

    void libroNonApribile_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("assente") << QByteArray();
        QTest::newRow("non un database") << QByteArray(4096, 'x');
    }
    void libroNonApribile() {
        QFETCH(QByteArray, contenuto);
        const QString percorso = cartella->filePath(QStringLiteral("altro.db"));
        // Clears any file left by the previous row.
        QFile::remove(percorso);
        if (!contenuto.isEmpty()) {
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
        }
        const LibroSmorfia::Esito e =
            LibroSmorfia::Cerca(QStringLiteral("Rosa"), QStringLiteral("bianca"), percorso);
        QCOMPARE(e.stato, Stato::NonAperto);
        QVERIFY(e.numeri.isEmpty());
        QVERIFY(e.elenco.isEmpty());
        // A failed open leaves no connection named "smorfia" behind.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("smorfia")));
        // A missing book is not created by the attempt to open it.
        if (contenuto.isEmpty()) QVERIFY(!QFile::exists(percorso)); // never created
    }

    void percorsoEPassword() {
        // With the installed folder pointing at the temp folder, the default path is the test
        // book.
        CartellaProgramma::ImpostaInstallatiPerTest(cartella->path());
        QCOMPARE(LibroSmorfia::Percorso(), libro);
        QCOMPARE(LibroSmorfia::Password(), QString());
        {
            // The scope ends the QSettings object, which writes the file before `Password` reads
            // it.
            QSettings s(CartellaProgramma::File(QStringLiteral("smorfia.ini")),
                        QSettings::IniFormat);
            s.setValue(QStringLiteral("Smorfia/Password"), QStringLiteral("segreta99"));
        }
        QCOMPARE(LibroSmorfia::Password(), QStringLiteral("segreta99"));
        // The default path, with a password set: SQLite takes none, the book still opens.
        QCOMPARE(LibroSmorfia::Cerca(QStringLiteral("gallo"), QString()).numeri, L({"19"}));
        QFile::remove(CartellaProgramma::File(QStringLiteral("smorfia.ini")));
        // Clears the installed-folder override and removes the settings file so that later tests
        // start without a password.
        CartellaProgramma::ImpostaInstallatiPerTest(QString());
    }

    void libroSpedito() {
        // The shipped book's path comes from a build-time macro.
        const QString percorso = QStringLiteral(BRENNAR_SMORFIA_SPEDITA);
        QVERIFY(QFile::exists(percorso));
        ControlloSpedito c;
        QSet<int> significati;
        {
            // A separate named connection keeps these queries apart from the lookup's own
            // connection.
            c.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spedito"));
            c.db.setDatabaseName(percorso);
            c.db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(c.db.open());
            QSqlQuery q = c.Leggi(QStringLiteral("SELECT Numero, significato FROM Significati"));
            while (q.next())
                if (!q.value(1).toString().isEmpty()) significati.insert(q.value(0).toInt());
            // "Nomi Propri" needs quotes because of its space. Both tables must have rows with
            // valid numbers and keys.
            for (const QString &t :
                 {QStringLiteral("\"Nomi Propri\""), QStringLiteral("Personaggi")}) {
                q = c.Leggi(QStringLiteral("SELECT soggetto, Numero, chiave FROM %1").arg(t));
                int righe = 0;
                for (; q.next(); ++righe) {
                    c.Numero(q.value(1), t);
                    c.Chiave(q.value(0).toString(), q.value(2).toString(), t);
                }
                QVERIFY2(righe > 0, qPrintable(t));
            }
            // Names and characters filled `numeri`; it is emptied so that the coverage check
            // counts subjects and objects only.
            c.numeri.clear(); // the subjects alone must reach every number
            // Each initial in this string must have its own subjects table.
            for (const char x : std::string_view("abcdefghilmnopqrstuvz")) {
                const QString iniziale(QLatin1Char{x});
                QVERIFY2(c.db.tables().contains(QStringLiteral("soggetti ") + iniziale),
                         qPrintable(iniziale));
                c.Iniziale(iniziale);
            }
            // "soggetti " is nine characters, so a size of 10 picks out tables with any other
            // one-character initial, and these are checked too.
            for (const QString &t : c.db.tables())
                if (t.startsWith(QStringLiteral("soggetti ")) && t.size() == 10 &&
                    !QStringLiteral("abcdefghilmnopqrstuvz").contains(t.back()))
                    c.Iniziale(t.right(1));
            // The queries are destroyed at the closing brace, and the handle is dropped before
            // `removeDatabase`, so the connection is no longer in use when it is removed.
            c.db.close();
            c.db = QSqlDatabase();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("spedito"));
        // Every collected problem is printed together.
        QVERIFY2(c.errori.isEmpty(), qPrintable(c.errori));
        for (int n = 1; n <= 90; ++n) {
            QVERIFY2(significati.contains(n), qPrintable(QString::number(n)));
            QVERIFY2(c.numeri.contains(n), qPrintable(QString::number(n)));
        }
        // And the lookup reads it.
        const LibroSmorfia::Esito e =
            LibroSmorfia::Cerca(QStringLiteral("Gatto"), QStringLiteral("nero"), percorso);
        QCOMPARE(e.stato, Stato::OggettoTrovato);
        QCOMPARE(e.numeri, L({"3", "47"}));
    }
};
BRENNAR_TEST(TestLibroSmorfia);
#include "TestLibroSmorfia.moc"
