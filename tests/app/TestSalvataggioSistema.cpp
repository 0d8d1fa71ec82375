/*
 * Exercises SalvataggioSistema's Apri and Salva against the sample system in the fixtures folder.
 * A read followed by a write gives back the same bytes, and failed opens report their cause and
 * leave the snapshot untouched. Failed or killed saves leave the previous file whole, with nothing
 * beside it. Contenuto reads files for byte comparisons, and ByteScritti reads a process's write
 * counter from /proc. The interrupted-save test polls that counter while a forked child saves six
 * million rows, and kills the child once four megabytes are written. Every test works in its own
 * QTemporaryDir, so no save touches the fixture.
 */
#include "support/RegistroTest.h"

#include "app/qt/SalvataggioSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Empty result when the file cannot be opened, so a missing file compares equal to an empty one.
QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Every test starts from this sample; the checks on nCondizionate show that it holds three
// developed columns.
const QString Esempio = QStringLiteral(BRENNAR_FIXTURES "/SistemaEsempio.brn");

// Bytes the process has written so far (its "wchar"), or -1 when it cannot be read.
qint64 ByteScritti(pid_t pid) {
    // Linux keeps per-process I/O counters in this file, and wchar counts the bytes handed to
    // write calls, whether or not they have reached the disk.
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    // A line reads like "wchar: 12345"; the six characters of the prefix are skipped and the rest
    // is parsed.
    for (const QByteArray &riga : io.readAll().split('\n'))
        if (riga.startsWith("wchar:")) return riga.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

class TestSalvataggioSistema : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void apriESalva() {
        IstantaneaSistema s;
        QString errore;
        std::vector<qint64> posizioni;
        QVERIFY2(SalvataggioSistema::Apri(Esempio, s, errore,
                                          [&](qint64 posizione, qint64 dimensione) {
                                              // The callback gets the read position and the total
                                              // size; the last position equal to the size shows
                                              // that reading was reported up to the end.
                                              QCOMPARE(dimensione, QFileInfo(Esempio).size());
                                              posizioni.push_back(posizione);
                                          }),
                 qPrintable(errore));
        QCOMPARE(s.nCondizionate, 3);
        QCOMPARE(posizioni.back(), QFileInfo(Esempio).size());

        // A name without extension is used as typed.
        QTemporaryDir cartella;
        // A path with no extension, which must be saved under exactly that name, with no other
        // file left in the folder.
        const QString percorso = cartella.filePath("sistema");
        QVERIFY2(SalvataggioSistema::Salva(percorso, s, errore), qPrintable(errore));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"sistema"});
        QCOMPARE(Contenuto(percorso), Contenuto(Esempio));

        // Straight from a workspace: the same bytes.
        AreaDiLavoro a;
        IstantaneaSistema copia;
        QVERIFY(SalvataggioSistema::Apri(percorso, copia, errore));
        // The rows are copied out before ApplicaAdArea and handed to Salva as an argument of their
        // own.
        const GrigliaColonne righe = copia.aRighe;
        FileSistema::ApplicaAdArea(copia, a);
        const QString secondo = cartella.filePath("secondo.brn");
        QVERIFY2(SalvataggioSistema::Salva(secondo, a, copia.finestre, righe, errore),
                 qPrintable(errore));
        // Both routes must reproduce the sample byte for byte.
        QCOMPARE(Contenuto(secondo), Contenuto(Esempio));
    }

    void aperturaFallita() {
        QTemporaryDir cartella;
        IstantaneaSistema s;
        QString errore;
        QVERIFY(SalvataggioSistema::Apri(Esempio, s, errore));
        // Text of the loaded snapshot, compared at the end to show that none of the failed opens
        // below changed it.
        const std::string prima = FileSistema::ScriviTesto(s);
        QVERIFY(!SalvataggioSistema::Apri(cartella.filePath("manca.brn"), s, errore));
        QVERIFY(errore.startsWith("Impossibile trovare il file"));
        // The path of an existing folder is refused as well.
        QVERIFY(!SalvataggioSistema::Apri(cartella.path(), s, errore));

        QFile troncato(cartella.filePath("troncato.brn"));
        QVERIFY(troncato.open(QIODevice::WriteOnly));
        // Only the first 340 bytes, so the reader runs out of input partway through.
        troncato.write(Contenuto(Esempio).left(340));
        troncato.close();
        QVERIFY(!SalvataggioSistema::Apri(troncato.fileName(), s, errore));
        QVERIFY2(errore.startsWith("Input oltre la fine del file"), qPrintable(errore));
        QCOMPARE(FileSistema::ScriviTesto(s), prima);
    }

    // A folder, a pipe or a device is named as such, and nothing waits on a pipe's writer.
    void nonUnFileRegolare_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("cartella") << "cartella";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("dispositivo") << "dispositivo";
    }
    void nonUnFileRegolare() {
        QFETCH(QString, tipo);
        QTemporaryDir cartella;
        // The folder case uses the temporary folder itself.
        QString percorso = cartella.path();
        if (tipo == "fifo") {
            percorso = cartella.filePath("tubo.brn");
            // A FIFO with no writer: opening it for reading waits for a writer, so the test would
            // hang if Apri opened it before checking the file type.
            QCOMPARE(::mkfifo(QFile::encodeName(percorso).constData(), 0600), 0);
        } else if (tipo == "dispositivo") {
            // /dev/null serves as the character device.
            percorso = "/dev/null";
        }
        IstantaneaSistema s;
        QString errore;
        QVERIFY(!SalvataggioSistema::Apri(percorso, s, errore));
        // The message names the path exactly as given.
        QCOMPARE(errore, QString("Il file %1 non è un file regolare").arg(percorso));
    }

    void salvataggioFallito() {
        QTemporaryDir cartella;
        IstantaneaSistema s;
        QString errore;
        QVERIFY(SalvataggioSistema::Apri(Esempio, s, errore));

        // A folder that does not exist.
        QVERIFY(!SalvataggioSistema::Salva(cartella.filePath("manca/sistema.brn"), s, errore));
        // For a missing parent folder only a non-empty error is required, not a particular text.
        QVERIFY(!errore.isEmpty());

        // A save that fails part-way leaves the previous file as it was, and no stray file.
        const QString percorso = cartella.filePath("vecchio.brn");
        // The old file's known content, which the failed save must leave untouched.
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("contenuto precedente");
        vecchio.close();
        s.nCondizionate = 4; // more than the table holds: the writer stops
        QVERIFY(!SalvataggioSistema::Salva(percorso, s, errore));
        // The writer's error reaches the caller as its text.
        QCOMPARE(errore, QString("Indice non compreso nell'intervallo"));
        QCOMPARE(Contenuto(percorso), QByteArray("contenuto precedente"));
        // Only the old file is left: no trace of the failed attempt.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"vecchio.brn"});
    }

    // A save killed part-way (power cut, crash, kill) leaves the previous file whole and no
    // stray file beside it: the program writes a large system in a child process, which is
    // killed once it has written a few megabytes.
    void salvataggioInterrotto() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("sistema.brn");
        // The sample, copied into place, plays the part of the previous save.
        QVERIFY(QFile::copy(Esempio, percorso));
        const QByteArray vecchio = Contenuto(percorso);

        IstantaneaSistema s;
        QString errore;
        QVERIFY(SalvataggioSistema::Apri(Esempio, s, errore));
        const int k = s.nNumeriColonna;
        constexpr std::int64_t righe = 6'000'000; // some tens of megabytes of text
        s.aCondizionate.Crea(righe, k);
        std::vector<std::uint8_t> riga(static_cast<std::size_t>(k));
        // Numbers cycle through 1..90 as (r + 7p) % 90 + 1; with k = 3, for instance, row 0 is 1,
        // 8, 15 and row 1 is 2, 9, 16.
        for (std::int64_t r = 0; r < righe; ++r) {
            for (int p = 0; p < k; ++p)
                riga[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((r + p * 7) % 90 + 1);
            QVERIFY(s.aCondizionate.Aggiungi(riga));
        }
        // The count matches the rows added, so the writer has the whole table to go through.
        s.nCondizionate = righe;

        // The child has its own copy of the filled snapshot and saves it; the parent only watches.
        const pid_t figlio = ::fork();
        QVERIFY(figlio >= 0);
        if (figlio == 0) {
            QString e;
            SalvataggioSistema::Salva(percorso, s, e);
            ::_exit(0);
        }
        qint64 scritti = 0;
        // Polls every 200 µs until the child has written 4 MiB. An unreadable counter (-1) also
        // ends the loop, which the size check after the kill catches.
        while ((scritti = ByteScritti(figlio)) >= 0 && scritti < 4 * 1024 * 1024)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ::kill(figlio, SIGKILL);
        int stato = 0;
        // Reaping the child also ensures it is gone before the folder is inspected.
        QCOMPARE(::waitpid(figlio, &stato, 0), figlio);
        // Killed while writing, not after a finished save.
        QVERIFY2(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL,
                 qPrintable(QStringLiteral("scritti %1 byte").arg(scritti)));
        // The loop stopped because of the size, not because the counter became unreadable.
        QVERIFY(scritti >= 4 * 1024 * 1024);

        // The old bytes are intact after the kill.
        QCOMPARE(Contenuto(percorso), vecchio);
        // Hidden and system entries are listed too, so a leftover temporary file of any name would
        // show here.
        QCOMPARE(
            QDir(cartella.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"sistema.brn"});
        IstantaneaSistema riaperto;
        QVERIFY2(SalvataggioSistema::Apri(percorso, riaperto, errore), qPrintable(errore));
        // The previous file still opens as the sample.
        QCOMPARE(riaperto.nCondizionate, 3);
    }
};

BRENNAR_TEST(TestSalvataggioSistema);
#include "TestSalvataggioSistema.moc"
