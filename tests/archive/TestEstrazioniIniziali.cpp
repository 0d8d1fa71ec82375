// The draws shipped with the program and the first start that loads them.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "archive/EstrazioniIniziali.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "archive/qt/Form3.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The data file shipped with the program, located through the project data folder the build
// defines.
const QString FileSpedito = QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv");

QByteArray Leggi(const QString &percorso) {
    QFile f(percorso);
    // A file that cannot be opened reads as empty, which fileSpedito reports as a failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The draw lines of the shipped file as text, "" for an empty number.
QList<QStringList> RigheCsv() {
    QList<QStringList> righe;
    const QList<QByteArray> linee = Leggi(FileSpedito).split('\n');
    for (qsizetype i = 1; i < linee.size(); ++i)
        if (!linee[i].isEmpty()) righe << QString::fromLatin1(linee[i]).split(QLatin1Char(','));
    return righe;
}

// A draw as a CSV line would write it.
QStringList ComeRiga(const Estrazione &e) {
    // A 0 number is written as an empty field, matching the blank Nazionale fields of the earlier
    // draws.
    QStringList r{QString::fromStdString(DataIso(e.data))};
    for (std::uint8_t n : e.numeri)
        r << (n == 0 ? QString() : QString::number(n));
    return r;
}

// The expected header: "data", then Bari1 to Bari5 and so on through Nazionale5, 56 fields in all.
const std::string Testata = [] {
    std::string s = "data";
    for (const char *r : {"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo",
                          "Roma", "Torino", "Venezia", "Nazionale"})
        for (int p = 1; p <= 5; ++p)
            s += "," + std::string(r) + std::to_string(p);
    return s;
}();

// A draw line: wheel w holds 5w+1 .. 5w+5; Nazionale empty when asked.
std::string Riga(const std::string &data, bool nazionale = true) {
    std::string s = data;
    // For example, Riga("2005-05-04") ends ",53,54,55"; without Nazionale the last five fields are
    // empty, so the line ends ",50,,,,,".
    for (int i = 0; i < 55; ++i)
        s += "," + (i >= 50 && !nazionale ? std::string() : std::to_string(i + 1));
    return s;
}
} // namespace

// Each test gets a new temporary folder. The program folder is its "programma" subfolder, and any
// shipped file a test writes goes into "spedito" beside it.
class TestEstrazioniIniziali : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

    // A start of the program: the main window's load opens (or creates) the archive.
    void Avvia() { Finestre::Prendi<Form1>(); }
    // Unloading both windows and closing the database leaves the archive file in place, so the
    // next Avvia behaves as a second start.
    void Chiudi() {
        Finestre::Scarica<Form3>();
        Finestre::Scarica<Form1>();
        ArchivioDb::Chiudi();
    }
    // Each message box shown so far, as "title: text", so a whole sequence compares in one step.
    QStringList Messaggi() {
        QStringList l;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            l << m.titolo + QStringLiteral(": ") + m.testo;
        return l;
    }
    // Writes the given bytes as a shipped file and returns its path, even if the write fails.
    QString Scrivi(const QByteArray &contenuto) {
        const QString f = cartella->filePath(QStringLiteral("spedito/estrazioni.csv"));
        QDir().mkpath(QFileInfo(f).path());
        QFile file(f);
        if (file.open(QIODevice::WriteOnly)) file.write(contenuto);
        return f;
    }

  private Q_SLOTS:
    void init() {
        AzzeraProgramma();
        cartella = std::make_unique<QTemporaryDir>();
        PreparaAmbienteFinestre(cartella->filePath(QStringLiteral("programma")));
    }
    void cleanup() {
        AzzeraProgramma();
        // Undoes the shipped file a test chose, so the next test does not inherit it.
        ImpostaEstrazioniInizialiPerTest(QString());
    }

    // The shipped file itself, read on its own terms.
    void fileSpedito() {
        const QByteArray dati = Leggi(FileSpedito);
        QVERIFY2(!dati.isEmpty(), qPrintable(FileSpedito));
        // The header must be exact and end with a bare '\n'.
        QVERIFY(dati.startsWith(QByteArray::fromStdString(Testata) + '\n'));
        const QList<QStringList> righe = RigheCsv();
        // The draw count is fixed here; primoAvvio expects the same 7247 in the archive and on
        // Form3's label.
        QCOMPARE(righe.size(), 7247);
        QDate precedente;
        for (const QStringList &r : righe) {
            QCOMPARE(r.size(), 56);
            const QDate d = QDate::fromString(r[0], Qt::ISODate);
            // Round-tripping the date through ISO format refuses any spelling other than the
            // canonical one.
            QVERIFY2(d.isValid() && d.toString(Qt::ISODate) == r[0], qPrintable(r[0]));
            // Dates must strictly increase, so no date repeats and no draw is out of order.
            QVERIFY2(!precedente.isValid() || precedente < d, qPrintable(r[0]));
            precedente = d;
            // Nazionale is required from its start date on, and before that all five of its fields
            // must be empty.
            const bool nazionale = d >= QDate(2005, 5, 4);
            for (int w = 0; w < 11; ++w) {
                QSet<int> ruota;
                for (int p = 0; p < 5; ++p) {
                    const QString &t = r[1 + 5 * w + p];
                    if (w == 10 && !nazionale) {
                        QVERIFY2(t.isEmpty(), qPrintable(r[0]));
                        continue;
                    }
                    bool ok = false;
                    const int n = t.toInt(&ok);
                    // Comparing with QString::number(n) refuses forms like "08" or " 8" that toInt
                    // would accept.
                    QVERIFY2(ok && n >= 1 && n <= 90 && t == QString::number(n), qPrintable(r[0]));
                    ruota.insert(n);
                }
                // Five distinct values per wheel; a skipped Nazionale leaves the set empty.
                QVERIFY2(ruota.size() == (w == 10 && !nazionale ? 0 : 5), qPrintable(r[0]));
            }
        }
        // The first and last dates fix both ends of the file.
        QCOMPARE(righe.front()[0], QStringLiteral("1939-07-08"));
        QCOMPARE(righe.back()[0], QStringLiteral("2026-08-21"));
    }

    // The reader: all or nothing, with the line that stopped it.
    void lettura_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<QString>("errore");
        const std::string t = Testata + "\n";
        // Line a falls the day before Nazionale starts and has none; line b falls on the start day
        // and has it.
        const std::string a = Riga("2005-05-03", false), b = Riga("2005-05-04");
        auto q = [](const std::string &s) { return QByteArray::fromStdString(s); };
        QTest::newRow("due") << q(t + a + "\n" + b + "\n") << 2 << "";
        QTest::newRow("CRLF, senza a capo finale")
            << q(Testata + "\r\n" + a + "\r\n" + b) << 2 << "";
        QTest::newRow("vuoto") << QByteArray() << 0 << "il file è vuoto.";
        QTest::newRow("solo intestazione") << q(t) << 0 << "il file non contiene estrazioni.";
        QTest::newRow("intestazione diversa")
            << q("data;Bari1\n" + b) << 0 << "riga 1: l'intestazione non è quella attesa.";
        QTest::newRow("riga vuota in mezzo")
            << q(t + a + "\n\n" + b) << 0 << "riga 3: ha 1 campi invece di 56.";
        QTest::newRow("campo in meno")
            << q(t + b.substr(0, b.rfind(','))) << 0 << "riga 2: ha 55 campi invece di 56.";
        QTest::newRow("data impossibile")
            << q(t + Riga("2005-02-30")) << 0 << "riga 2: \"2005-02-30\" non è una data.";
        QTest::newRow("data ripetuta")
            << q(t + b + "\n" + b) << 0
            << "riga 3: la data 2005-05-04 non è successiva a quella della riga precedente.";
        // Riga("", true).substr(2) drops ",1", leaving ",2" to ",55", so Bari1 becomes 0.
        QTest::newRow("numero 0") << q(t + "2006-01-02,0" + Riga("", true).substr(2)) << 0
                                  << "riga 2: il campo Bari1 (\"0\") non è un numero da 1 a 90.";
        // Cutting at the last comma drops ",55", and ",91" takes its place as Nazionale5.
        QTest::newRow("numero 91")
            << q(t + Riga("2006-01-02").substr(0, Riga("2006-01-02").rfind(',')) + ",91") << 0
            << "riga 2: il campo Nazionale5 (\"91\") non è un numero da 1 a 90.";
        // find(",3") cuts Riga at its third number, so the line reads 90, 1, 3, 4 and so on; both
        // ends of 1..90 are allowed.
        QTest::newRow("90 e 1 ammessi")
            << q(t + "2006-01-02,90,1" + Riga("", true).substr(Riga("", true).find(",3"))) << 1
            << "";
        QTest::newRow("numero ripetuto")
            << q(t + "2006-01-02,1,1" + Riga("", true).substr(Riga("", true).find(",3"))) << 0
            << "riga 2: il numero 1 è ripetuto su Bari.";
        QTest::newRow("Nazionale prima del 2005-05-04")
            << q(t + Riga("2005-05-03")) << 0
            << "riga 2: la ruota Nazionale non era ancora estratta il 2005-05-03.";
        // From the start day on, an empty Nazionale field is reported as a bad number.
        QTest::newRow("Nazionale assente dal 2005-05-04")
            << q(t + Riga("2005-05-04", false)) << 0
            << "riga 2: il campo Nazionale1 (\"\") non è un numero da 1 a 90.";
        // A bad last line discards the two good lines before it: the reader returns all draws or
        // none.
        QTest::newRow("errore all'ultima riga: nulla")
            << q(t + a + "\n" + b + "\n2006-01-02,x") << 0 << "riga 4: ha 2 campi invece di 56.";
    }
    void lettura() {
        QFETCH(QByteArray, testo);
        QFETCH(int, estrazioni);
        QFETCH(QString, errore);
        const EstrazioniIniziali r = LeggiEstrazioniIniziali(testo.toStdString());
        QCOMPARE(QString::fromStdString(r.errore), errore);
        QCOMPARE(int(r.estrazioni.size()), estrazioni);
        // Ids run 1..N in file order.
        for (std::size_t i = 0; i < r.estrazioni.size(); ++i)
            QCOMPARE(r.estrazioni[i].id, std::int32_t(i + 1));
    }

    // First start: the shipped draws, in file order with ids 1..N; the archive window opens
    // on the last. The second start adds nothing.
    void primoAvvio() {
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        // No archive file exists before this first start, so the load must create it.
        QVERIFY(!QFile::exists(ArchivioDb::NomeFile()));
        Avvia();
        QCOMPARE(Messaggi(), QStringList());
        // No wait cursor is left over once the load ends.
        QVERIFY(!QApplication::overrideCursor());
        const QList<QStringList> righe = RigheCsv();
        std::vector<Estrazione> tutte = ArchivioDb::Estrazioni();
        QCOMPARE(int(tutte.size()), 7247);
        QCOMPARE(ComeRiga(tutte.front()), righe.front());
        QCOMPARE(ComeRiga(tutte.back()), righe.back());
        // Each id must equal the draw's place in the file.
        for (std::size_t i = 0; i < tutte.size(); ++i)
            QCOMPARE(tutte[i].id, std::int32_t(i + 1));
        Form3 *f3 = Finestre::Prendi<Form3>();
        f3->show();
        // The archive window opens on the last draw, number 7247 of 7247.
        QCOMPARE(Trova<QLabel>(f3, "Label19")->text(), QStringLiteral("N°  7247 su  7247"));

        Chiudi();
        Avvia();
        QCOMPARE(Messaggi(), QStringList());
        // A second start finds the archive file and loads nothing more.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 7247);
        QCOMPARE(ComeRiga(*ArchivioDb::UltimaEstrazione()), righe.back());
    }

    // Without a readable shipped file the archive starts empty, and the user is told why.
    void fileSpeditoMancante_data() {
        // For the "<assente>" row the path points into a folder that is never created.
        QTest::addColumn<QString>("contenuto"); // "<assente>" for no file
        QTest::addColumn<QString>("motivo");
        QTest::newRow("assente") << "<assente>"
                                 << "non è stato trovato.";
        QTest::newRow("vuoto") << ""
                               << "è danneggiato, il file è vuoto.";
        QTest::newRow("ultima riga rotta")
            << QString::fromStdString(Testata + "\n" + Riga("2006-01-02") + "\n2006-01-04,1,2\n")
            << "è danneggiato, riga 3: ha 3 campi invece di 56.";
    }
    void fileSpeditoMancante() {
        QFETCH(QString, contenuto);
        QFETCH(QString, motivo);
        const QString file = contenuto == QLatin1String("<assente>")
                                 ? cartella->filePath(QStringLiteral("nessuno/estrazioni.csv"))
                                 : Scrivi(contenuto.toLatin1());
        // Points the first start at this path instead of the real shipped file.
        ImpostaEstrazioniInizialiPerTest(file);
        Avvia();
        QCOMPARE(Messaggi(),
                 QStringList({QStringLiteral("Attenzione: L'archivio delle estrazioni è stato "
                                             "creato vuoto: il file delle estrazioni %1 %2")
                                  .arg(file, motivo)}));
        QCOMPARE(MsgBox::Mostrati().front().icona, MsgBox::Icona::Avviso);
        // The archive is still created and open, just empty.
        QVERIFY(ArchivioDb::Aperto());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        QVERIFY(!QApplication::overrideCursor());
        // The empty archive stays empty on the next start, whatever the file holds by then.
        Chiudi();
        // Clears the messages recorded so far, so the second start's list can be checked as empty.
        MsgBox::AzzeraTest();
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        QCOMPARE(Messaggi(), QStringList());
        // The shipped draws are loaded only when the archive file is first created; an existing
        // empty archive stays empty.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
    }

    // An archive that exists is opened as it is, empty or not.
    void archivioEsistente_data() {
        QTest::addColumn<int>("estrazioni");
        QTest::newRow("vuoto") << 0;
        QTest::newRow("con due estrazioni") << 2;
    }
    void archivioEsistente() {
        QFETCH(int, estrazioni);
        QString errore;
        // Creates the archive file before the program starts, so Avvia finds it already there.
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        // Two draws of the test's own, taken through the same CSV reader so they carry ids 1 and
        // 2.
        const EstrazioniIniziali proprie = LeggiEstrazioniIniziali(
            Testata + "\n" + Riga("2026-01-02") + "\n" + Riga("2026-01-03"));
        for (int i = 0; i < estrazioni; ++i)
            ArchivioDb::AggiungiEstrazione(proprie.estrazioni[std::size_t(i)]);
        ArchivioDb::Chiudi();
        // A valid shipped file is offered and must be ignored, because the archive already exists.
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        QCOMPARE(Messaggi(), QStringList());
        const std::vector<Estrazione> lette = ArchivioDb::Estrazioni();
        QCOMPARE(int(lette.size()), estrazioni);
        // Whole draws are compared, so nothing from the shipped file may have been mixed in.
        for (std::size_t i = 0; i < lette.size(); ++i)
            QVERIFY(lette[i] == proprie.estrazioni[i]);
    }
};

BRENNAR_TEST(TestEstrazioniIniziali);
#include "TestEstrazioniIniziali.moc"
