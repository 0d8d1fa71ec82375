// A QSaveFile write that fails once the data leaves Qt's buffer (a full disk) must leave the
// old file as it was: commit() alone would replace it with a short or empty file.
#include "support/LimiteDimensioneFile.h"
#include "support/RegistroTest.h"

#include "platform/FileSalvato.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
