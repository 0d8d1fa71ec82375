// A QSaveFile write that fails once the data leaves Qt's buffer (a full disk) must leave the
// old file as it was: commit() alone would replace it with a short or empty file. A name that
// leads to a pipe, a device or a folder is refused before anything is written.
#include "support/FileNonRegolari.h"
#include "support/LimiteDimensioneFile.h"
#include "support/RegistroTest.h"

#include "platform/FileSalvato.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name under `cartella`, with its kind; links are not followed.
QStringList Elenco(const QString &cartella) {
    QStringList nomi;
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nome = it.next();
        nomi << QStringLiteral("%1 %2")
                    .arg(QDir(cartella).relativeFilePath(nome))
                    .arg(FileNonRegolari::Tipo(nome), 0, 8);
    }
    nomi.sort();
    return nomi;
}
} // namespace

class TestFileSalvato : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void discoPieno_data() {
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<qint64>("dimensione");
        // All of it still in Qt's buffer when the disk is full.
        QTest::newRow("770 byte nel buffer") << qint64(100) << qint64(770);
        QTest::newRow("nulla entra") << qint64(0) << qint64(770);
        // The tail does not fit.
        QTest::newRow("coda oltre 4 MiB") << qint64(4194304) << qint64(4196845);
    }
    void discoPieno() {
        QFETCH(qint64, limite);
        QFETCH(qint64, dimensione);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("sistema.brn"));
        const QByteArray vecchio("vecchio contenuto\r\n");
        {
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(vecchio);
        }
        const QByteArray nuovo(dimensione, 'x');
        QString errore;
        bool concluso = true;
        {
            LimiteDimensioneFile pieno(static_cast<rlim_t>(limite));
            QSaveFile file(percorso);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (qint64 i = 0; i < nuovo.size(); i += 65536)
                file.write(nuovo.constData() + i, std::min<qint64>(65536, nuovo.size() - i));
            concluso = FileSalvato::Concludi(file, errore);
        }
        QVERIFY(!concluso);
        // The system's reason, not Qt's "Unknown error" of a write cut short.
        QCOMPARE(errore, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vecchio);
        // The half-written temporary file is gone.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"sistema.brn"});
    }

    // The name given to the save is the target itself (no links) or leads to it through a
    // chain of links. Refused: nothing is created or replaced. A regular file is written
    // through its links, which stay links.
    void bersaglio_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("collegamenti");
        QTest::addColumn<QString>("motivo"); // empty: saved
        const QString nonRegolare = QStringLiteral("non è un file regolare");
        QTest::newRow("pipe") << "pipe" << 0 << nonRegolare;
        QTest::newRow("collegamento a una pipe") << "pipe" << 1 << nonRegolare;
        QTest::newRow("collegamento a un dispositivo") << "dispositivo" << 1 << nonRegolare;
        QTest::newRow("collegamento a una cartella") << "cartella" << 1 << nonRegolare;
        QTest::newRow("due collegamenti fino a una pipe") << "pipe" << 2 << nonRegolare;
        // Past the system's limit of 40 links, within the 128 that QSaveFile follows.
        QTest::newRow("50 collegamenti fino a una pipe")
            << "pipe" << 50 << QString::fromLocal8Bit(std::strerror(ELOOP));
        QTest::newRow("collegamento a un file") << "file" << 1 << QString();
        QTest::newRow("due collegamenti fino a un file") << "file" << 2 << QString();
    }
    void bersaglio() {
        QFETCH(QString, tipo);
        QFETCH(int, collegamenti);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QVERIFY(QDir().mkdir(cartella.filePath(QStringLiteral("bersagli"))));
        QVERIFY(QDir().mkdir(cartella.filePath(QStringLiteral("salvati"))));
        const QString nome = cartella.filePath(QStringLiteral("salvati/sistema.brn"));
        const QString bersaglio =
            collegamenti == 0 ? nome : cartella.filePath(QStringLiteral("bersagli/bersaglio"));
        const QByteArray vecchio("vecchio contenuto\r\n");
        if (tipo == "file") {
            QFile f(bersaglio);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(vecchio);
        } else {
            QVERIFY(FileNonRegolari::Crea(tipo, bersaglio));
        }
        // nome -> anello1 -> ... -> bersaglio
        QString primoAnello = bersaglio;
        for (int i = collegamenti - 1; i >= 1; --i) {
            const QString anello = cartella.filePath(QStringLiteral("salvati/anello%1").arg(i));
            QVERIFY(QFile::link(primoAnello, anello));
            primoAnello = anello;
        }
        if (collegamenti > 0) QVERIFY(QFile::link(primoAnello, nome));
        const mode_t tipoBersaglio = FileNonRegolari::Tipo(bersaglio);
        const QStringList prima = Elenco(cartella.path());

        QSaveFile file(nome);
        QString errore;
        bool salvato = FileSalvato::Apri(file, errore);
        if (salvato) {
            file.write("nuovo\r\n");
            salvato = FileSalvato::Concludi(file, errore);
        }

        // The target is the same kind of thing, the links are where they were, and no
        // temporary file is left in either folder.
        QCOMPARE(FileNonRegolari::Tipo(bersaglio), tipoBersaglio);
        if (collegamenti > 0) QCOMPARE(QFileInfo(nome).symLinkTarget(), primoAnello);
        QCOMPARE(Elenco(cartella.path()), prima);
        QCOMPARE(errore, motivo);
        QCOMPARE(salvato, motivo.isEmpty());
        QVERIFY(!file.isOpen());
        if (tipo == "file") QCOMPARE(Contenuto(bersaglio), QByteArray("nuovo\r\n"));
    }

    void riuscito() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("cooxy.txt"));
        QSaveFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("10\r\n20\r\n");
        QString errore;
        QVERIFY(FileSalvato::Concludi(file, errore));
        QVERIFY(errore.isEmpty());
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("10\r\n20\r\n"));
    }
};

BRENNAR_TEST(TestFileSalvato);
#include "TestFileSalvato.moc"
