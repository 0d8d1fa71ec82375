/*
 * Tests RecordSet over a SQLite file in a temporary directory, opened once under the connection
 * name Conn and removed after the last test. Each test rebuilds table Prova with CreaTabella,
 * which also resets the RegoleCampi rules for the connection. Each then opens a RecordSet with
 * ApriTabella or ApriSql and checks position, Eof and Bof, reads, assignments, appends and
 * deletions. RigheNelFile counts rows straight through SQL, so a check can tell what was really
 * stored from what the set reports. The last test drives NavigatoreRecord by clicking its buttons
 * and counts RecordCambiato signals.
 */
#include "support/Controlli.h"
#include "support/RegistroTest.h"

#include "platform/NavigatoreRecord.h"
#include "platform/RecordSet.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every helper and test opens the database by this name, so they all share the connection created
// in initTestCase.
const QString Conn = QStringLiteral("provaRecordSet");

// A table of `righe` rows: id 1..righe, n = 10 * id.
void CreaTabella(int righe) {
    QSqlDatabase db = QSqlDatabase::database(Conn);
    QSqlQuery q(db);
    // Dropping first makes each call start from exactly `righe` rows, whatever the previous test
    // appended or deleted.
    q.exec(QStringLiteral("DROP TABLE IF EXISTS Prova"));
    // STRICT makes SQLite reject values that do not match the column types. The NOT NULL and the
    // CHECK on n are what the commit tests in aggiunta and conversioni run into.
    QVERIFY(q.exec(QStringLiteral(
        "CREATE TABLE Prova (id INTEGER PRIMARY KEY, n INTEGER NOT NULL CHECK (n BETWEEN 1 AND "
        "90), facoltativo INTEGER, data TEXT, importo REAL, nota TEXT) STRICT")));
    // n is computed as i*10 % 90, so the up to four rows the tests create get 10, 20, 30 and 40,
    // all inside the CHECK range.
    for (int i = 1; i <= righe; ++i)
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO Prova (id, n) VALUES (%1, %2)").arg(i).arg(i * 10 % 90)));
    // Rules are cleared and declared again on every rebuild. The 1..90 range mirrors the CHECK, so
    // out-of-range values are refused with the message expected in conversioni_data.
    RegoleCampi::Azzera(Conn);
    RegoleCampi::DichiaraData(Conn, QStringLiteral("Prova"), QStringLiteral("data"));
    RegoleCampi::DichiaraIntervallo(Conn, QStringLiteral("Prova"), QStringLiteral("n"), 1, 90);
}

qint64 RigheNelFile() {
    QSqlQuery q(QSqlDatabase::database(Conn));
    q.exec(QStringLiteral("SELECT count(*) FROM Prova"));
    q.next();
    return q.value(0).toLongLong();
}

// Applies moves written as "F" first, "L" last, "N" next, "P" previous, "+k"/"-k" by k.
void Muovi(RecordSet &rs, const QString &mosse) {
    // Empty parts are skipped, so "" applies no move. Any token other than F, L, N or P goes to
    // Sposta through toLongLong, which reads "+3" as 3 and "-3" as -3.
    for (const QString &m : mosse.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (m == QLatin1String("F"))
            rs.SpostaPrimo();
        else if (m == QLatin1String("L"))
            rs.SpostaUltimo();
        else if (m == QLatin1String("N"))
            rs.SpostaSuccessivo();
        else if (m == QLatin1String("P"))
            rs.SpostaPrecedente();
        else
            rs.Sposta(m.toLongLong());
    }
}

// Only an ErroreDatabase from Campo counts as a failed read; any other exception propagates and
// fails the test.
bool LetturaFallisce(const RecordSet &rs, const QString &campo) {
    try {
        rs.Campo(campo);
    } catch (const ErroreDatabase &) {
        return true;
    }
    return false;
}
} // namespace

class TestRecordSet : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;

  private Q_SLOTS:
    void initTestCase() {
        // The database file lives in the temporary directory member, so it disappears with the
        // test object.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Conn);
        db.setDatabaseName(cartella.filePath(QStringLiteral("prova.db")));
        QVERIFY(db.open());
    }
    void cleanupTestCase() {
        RegoleCampi::Azzera(Conn);
        QSqlDatabase::database(Conn).close();
        QSqlDatabase::removeDatabase(Conn);
    }

    // Posizione is 0-based and -1 when there is no current row. Eof means past the last row, Bof
    // before the first. On an empty set both are true and every move keeps them so. Extra N past
    // the end or P before the start stays there, and one opposite move returns: L,N,N,P ends on
    // row 2. Offsets of the largest 64-bit size must land on Eof or Bof, not wrap around.
    void spostamenti_data() {
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("mosse");
        QTest::addColumn<qint64>("posizione");
        QTest::addColumn<bool>("eof");
        QTest::addColumn<bool>("bof");
        QTest::newRow("vuoto aperto") << 0 << "" << -1LL << true << true;
        QTest::newRow("vuoto, tutte le mosse") << 0 << "F,L,N,P,+3,-3" << -1LL << true << true;
        QTest::newRow("aperto sul primo") << 3 << "" << 0LL << false << false;
        QTest::newRow("ultimo") << 3 << "L" << 2LL << false << false;
        QTest::newRow("oltre l'ultimo") << 3 << "L,N" << -1LL << true << false;
        QTest::newRow("resta oltre l'ultimo") << 3 << "L,N,N,N" << -1LL << true << false;
        QTest::newRow("torna dall'oltre") << 3 << "L,N,N,P" << 2LL << false << false;
        QTest::newRow("prima del primo") << 3 << "P" << -1LL << false << true;
        QTest::newRow("torna dal prima") << 3 << "P,P,N" << 0LL << false << false;
        QTest::newRow("avanti di due") << 3 << "F,+2" << 2LL << false << false;
        QTest::newRow("avanti troppo") << 3 << "F,+3" << -1LL << true << false;
        QTest::newRow("avanti enorme") << 3 << "+9223372036854775807" << -1LL << true << false;
        QTest::newRow("indietro troppo") << 3 << "L,-3" << -1LL << false << true;
        QTest::newRow("indietro enorme") << 3 << "-9223372036854775807" << -1LL << false << true;
        QTest::newRow("fermo") << 3 << "N,+0" << 1LL << false << false;
    }
    void spostamenti() {
        QFETCH(int, righe);
        QFETCH(QString, mosse);
        QFETCH(qint64, posizione);
        QFETCH(bool, eof);
        QFETCH(bool, bof);
        CreaTabella(righe);
        RecordSet rs = RecordSet::ApriTabella(Conn, QStringLiteral("Prova"));
        Muovi(rs, mosse);
        QCOMPARE(rs.NumeroRecord(), qint64(righe));
        QCOMPARE(rs.Posizione(), posizione);
        QCOMPARE(rs.Eof(), eof);
        QCOMPARE(rs.Bof(), bof);
        // A read fails exactly when there is no current row.
        QCOMPARE(LetturaFallisce(rs, QStringLiteral("id")), posizione < 0);
        // Ids run from 1 in table order, so the row at position p has id p+1.
        if (posizione >= 0) QCOMPARE(rs.Campo(QStringLiteral("id")).toLongLong(), posizione + 1);
    }

    void nomiSenzaMaiuscole() {
        CreaTabella(3);
        // Table and field names are matched regardless of case, both when opening and when reading
        // or assigning.
        RecordSet t = RecordSet::ApriTabella(Conn, QStringLiteral("pROVA"));
        QCOMPARE(t.Campo(QStringLiteral("ID")).toInt(), 1);
        QCOMPARE(t.Campo(QStringLiteral("N")).toInt(), t.Campo(QStringLiteral("n")).toInt());
        QVERIFY(t.Campo(QStringLiteral("Facoltativo")).isNull());
        // The {2} list is bound to the ? placeholder. The descending order puts id 3 first, and 2
        // rows match.
        RecordSet s = RecordSet::ApriSql(
            Conn, QStringLiteral("select * from PROVA where ID >= ? order by Id desc"), {2});
        QCOMPARE(s.NumeroRecord(), qint64(2));
        QCOMPARE(s.Campo(QStringLiteral("iD")).toInt(), 3);
        t.NuovoRecord();
        t.ImpostaCampo(QStringLiteral("N"), 5);
        t.ImpostaCampo(QStringLiteral("DATA"), QStringLiteral("2026-08-21"));
        t.Memorizza();
        t.SpostaUltimo();
        // The date assigned as ISO text must read back as a QDate.
        QCOMPARE(t.Campo(QStringLiteral("data")).toDate(), QDate(2026, 8, 21));
        QVERIFY(LetturaFallisce(t, QStringLiteral("nessuno")));
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase,
                                 RecordSet::ApriTabella(Conn, QStringLiteral("Manca")));
    }

    // What an assignment takes and what it refuses; a refusal stores nothing.
    void conversioni_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QVariant>("letto"); // invalid: refused
        QTest::addColumn<QString>("errore");
        QTest::newRow("testo decimale") << "n" << QVariant("12") << QVariant(12LL) << "";
        QTest::newRow("testo con blank e zero") << "n" << QVariant(" 07") << QVariant(7LL) << "";
        QTest::newRow("intero") << "n" << QVariant(90) << QVariant(90LL) << "";
        QTest::newRow("reale intero") << "n" << QVariant(45.0) << QVariant(45LL) << "";
        QTest::newRow("reale non intero") << "n" << QVariant(4.5) << QVariant()
                                          << "Il valore 4.5 del campo n non è un numero intero.";
        QTest::newRow("testo vuoto") << "n" << QVariant("") << QVariant() << "Il campo n è vuoto.";
        QTest::newRow("solo blank") << "n" << QVariant("  ") << QVariant() << "Il campo n è vuoto.";
        QTest::newRow("lettere") << "n" << QVariant("ab") << QVariant()
                                 << "Il valore \"ab\" del campo n non è un numero.";
        QTest::newRow("testo decimale con virgola")
            << "n" << QVariant("1,5") << QVariant()
            << "Il valore \"1,5\" del campo n non è un numero.";
        QTest::newRow("zero")
            << "n" << QVariant(0) << QVariant()
            << "Il valore 0 del campo n non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("91 come testo")
            << "n" << QVariant("91") << QVariant()
            << "Il valore 91 del campo n non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("fuori da 64 bit")
            << "facoltativo" << QVariant("99999999999999999999") << QVariant()
            << "Il valore \"99999999999999999999\" del campo facoltativo non è un numero.";
        QTest::newRow("data come QDate")
            << "data" << QVariant(QDate(2026, 8, 21)) << QVariant(QDate(2026, 8, 21)) << "";
        QTest::newRow("data italiana")
            << "data" << QVariant("21/08/2026") << QVariant(QDate(2026, 8, 21)) << "";
        QTest::newRow("data a due cifre")
            << "data" << QVariant("02/01/29") << QVariant(QDate(2029, 1, 2)) << "";
        QTest::newRow("data del novecento")
            << "data" << QVariant("02/01/30") << QVariant(QDate(1930, 1, 2)) << "";
        QTest::newRow("data impossibile")
            << "data" << QVariant("31/02/2026") << QVariant()
            << "Il valore \"31/02/2026\" del campo data non è una data.";
        QTest::newRow("data vuota")
            << "data" << QVariant("") << QVariant() << "Il campo data è vuoto.";
        QTest::newRow("reale da testo") << "importo" << QVariant("1.25") << QVariant(1.25) << "";
        QTest::newRow("testo libero")
            << "nota" << QVariant("<b>x</b>") << QVariant("<b>x</b>") << "";
    }
    void conversioni() {
        QFETCH(QString, campo);
        QFETCH(QVariant, valore);
        QFETCH(QVariant, letto);
        QFETCH(QString, errore);
        CreaTabella(2);
        RecordSet rs = RecordSet::ApriTabella(Conn, QStringLiteral("Prova"));
        rs.NuovoRecord();
        // For every other column, n gets a valid value first, so the NOT NULL rule on n cannot
        // hide the error under test.
        if (campo != QLatin1String("n")) rs.ImpostaCampo(QStringLiteral("n"), 1);
        QString ricevuto;
        // The error may come from the assignment or from the commit; either way it is caught here
        // and its text compared.
        try {
            rs.ImpostaCampo(campo, valore);
            rs.Memorizza();
        } catch (const ErroreDatabase &e) {
            ricevuto = e.Descrizione();
        }
        QCOMPARE(ricevuto, errore);
        // Two rows already exist, so an accepted value makes 3 and a refused one must leave 2.
        QCOMPARE(RigheNelFile(), letto.isValid() ? 3LL : 2LL);
        if (!letto.isValid()) return;
        QCOMPARE(rs.NumeroRecord(), qint64(3));
        rs.SpostaUltimo();
        // QVariant comparison also checks the type, so an integer column must give back qint64
        // (12LL), not int.
        QCOMPARE(rs.Campo(campo), letto);
    }

    void aggiunta() {
        CreaTabella(3);
        RecordSet rs = RecordSet::ApriTabella(Conn, QStringLiteral("Prova"));
        // Makes row 1 current, so the test can later show that an append does not change the
        // current row.
        rs.SpostaSuccessivo();
        // Nothing is stored before the commit; a move abandons the new row.
        rs.NuovoRecord();
        rs.ImpostaCampo(QStringLiteral("n"), QStringLiteral("5"));
        QCOMPARE(rs.Campo(QStringLiteral("n")).toLongLong(), 5LL);
        QCOMPARE(RigheNelFile(), 3LL);
        rs.SpostaPrimo();
        QVERIFY(!rs.AggiuntaInCorso());
        // After the move abandoned the new row, there is nothing pending to commit.
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase, rs.Memorizza());
        QCOMPARE(RigheNelFile(), 3LL);
        // After the commit the row current before stays current; the new row is the last.
        rs.SpostaSuccessivo();
        rs.NuovoRecord();
        rs.ImpostaCampo(QStringLiteral("n"), 7);
        rs.Memorizza();
        QCOMPARE(RigheNelFile(), 4LL);
        QCOMPARE(rs.NumeroRecord(), qint64(4));
        // The current row is still id 2 at position 1, while the committed row went to the end as
        // id 4.
        QCOMPARE(rs.Posizione(), qint64(1));
        QCOMPARE(rs.Campo(QStringLiteral("id")).toInt(), 2);
        rs.SpostaUltimo();
        QCOMPARE(rs.Campo(QStringLiteral("id")).toInt(), 4);
        QCOMPARE(rs.Campo(QStringLiteral("n")).toInt(), 7);
        // A NOT NULL field left unassigned fails at the commit, in Italian.
        rs.NuovoRecord();
        try {
            rs.Memorizza();
            QFAIL("commit without n");
        } catch (const ErroreDatabase &e) {
            QCOMPARE(e.Descrizione(), QStringLiteral("Il campo n non può essere vuoto."));
        }
        QCOMPARE(RigheNelFile(), 4LL);
        // A set standing past its end stays there after an append.
        RecordSet vuoto = RecordSet::ApriSql(
            Conn, QStringLiteral("SELECT * FROM Prova WHERE id > 99"), {}, QStringLiteral("prova"));
        vuoto.NuovoRecord();
        vuoto.ImpostaCampo(QStringLiteral("n"), 8);
        vuoto.Memorizza();
        QCOMPARE(vuoto.NumeroRecord(), qint64(1));
        QVERIFY(vuoto.Eof());
        QCOMPARE(vuoto.Posizione(), qint64(-1));
        vuoto.SpostaPrimo();
        // The table already held ids 1 to 4, so the row added through the empty set gets id 5.
        QCOMPARE(vuoto.Campo(QStringLiteral("id")).toInt(), 5);
    }

    void soloLettura() {
        CreaTabella(2);
        // The query selects only n; with it both NuovoRecord and Elimina throw, and the file keeps
        // its 2 rows.
        RecordSet rs = RecordSet::ApriSql(Conn, QStringLiteral("SELECT n FROM Prova"), {},
                                          QStringLiteral("Prova"));
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase, rs.NuovoRecord());
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase, rs.Elimina());
        QCOMPARE(RigheNelFile(), 2LL);
    }

    void eliminazione() {
        CreaTabella(4);
        RecordSet rs = RecordSet::ApriTabella(Conn, QStringLiteral("Prova"));
        // From position 0, Sposta(2) reaches the row with id 3.
        rs.Sposta(2);
        rs.Elimina();
        // Current but unreadable until a move.
        QCOMPARE(rs.Posizione(), qint64(-1));
        QVERIFY(!rs.Eof() && !rs.Bof());
        QVERIFY(LetturaFallisce(rs, QStringLiteral("id")));
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase, rs.Elimina());
        QCOMPARE(rs.NumeroRecord(), qint64(3));
        QCOMPARE(RigheNelFile(), 3LL);
        // After a deletion, the next row is the one that followed the deleted row, here id 4 of
        // the remaining ids 1, 2 and 4.
        rs.SpostaSuccessivo();
        QCOMPARE(rs.Campo(QStringLiteral("id")).toInt(), 4);
        rs.SpostaPrecedente();
        rs.Elimina();
        // The previous row is the one before the deleted row: id 1, after id 2 was deleted.
        rs.SpostaPrecedente();
        QCOMPARE(rs.Campo(QStringLiteral("id")).toInt(), 1);
        // Deleting the first row: no previous row.
        rs.Elimina();
        rs.SpostaPrecedente();
        QVERIFY(rs.Bof());
        QCOMPARE(rs.Posizione(), qint64(-1));
        rs.SpostaSuccessivo();
        QCOMPARE(rs.Campo(QStringLiteral("id")).toInt(), 4);
        QCOMPARE(rs.NumeroRecord(), qint64(1));
        QCOMPARE(RigheNelFile(), 1LL);
    }

    void navigatore() {
        CreaTabella(3);
        NavigatoreRecord nav(QStringLiteral("Estrazioni"));
        QCOMPARE(nav.Didascalia(), QStringLiteral("Estrazioni"));
        QSignalSpy cambi(&nav, &NavigatoreRecord::RecordCambiato);
        // Opening emits RecordCambiato once and leaves the first row current.
        nav.Apri(Conn, QStringLiteral("prova"));
        QCOMPARE(cambi.size(), 1);
        QCOMPARE(nav.Recordset().Posizione(), qint64(0));
        // The buttons stop at the ends, one event per click.
        Clicca(&nav, "Precedente");
        QCOMPARE(nav.Recordset().Posizione(), qint64(0));
        Clicca(&nav, "Ultimo");
        Clicca(&nav, "Successivo");
        QCOMPARE(nav.Recordset().Posizione(), qint64(2));
        Clicca(&nav, "Primo");
        Clicca(&nav, "Successivo");
        QCOMPARE(nav.Recordset().Posizione(), qint64(1));
        // 1 signal from Apri plus 5 clicks. Precedente on the first row and Successivo on the last
        // still emit, though the buttons leave the position where it was.
        QCOMPARE(cambi.size(), 6);
        // Program moves raise the event too, also when they leave no current row.
        nav.Recordset().SpostaUltimo();
        nav.Recordset().SpostaSuccessivo();
        // Unlike the button, SpostaSuccessivo from the last row goes past the end to Eof, and it
        // still emits.
        QCOMPARE(cambi.size(), 8);
        QVERIFY(nav.Recordset().Eof());
        // An append raises nothing and keeps the current row.
        nav.Recordset().SpostaPrecedente();
        const int prima = cambi.size();
        nav.Recordset().NuovoRecord();
        nav.Recordset().ImpostaCampo(QStringLiteral("n"), 9);
        nav.Recordset().Memorizza();
        QCOMPARE(cambi.size(), prima);
        // Row 2 stays current while the new row is appended as the fourth.
        QCOMPARE(nav.Recordset().Posizione(), qint64(2));
        QCOMPARE(nav.Recordset().NumeroRecord(), qint64(4));
        // A source that does not exist leaves an empty, closed set.
        QVERIFY_THROWS_EXCEPTION(ErroreDatabase, nav.Apri(Conn, QStringLiteral("Manca")));
        QVERIFY(!nav.Recordset().Aperto());
        QCOMPARE(nav.Recordset().NumeroRecord(), qint64(0));
        // On the empty closed set, the Ultimo button leaves Eof set.
        Clicca(&nav, "Ultimo");
        QVERIFY(nav.Recordset().Eof());
    }
};
BRENNAR_TEST(TestRecordSet);
#include "TestRecordSet.moc"
