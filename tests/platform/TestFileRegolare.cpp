// Reading a bounded regular file: the whole file up to its cap, refused past it; the memory
// taken follows the file, not the cap (a release's cap is 256 MiB).
#include "support/RegistroTest.h"

#include "platform/FileRegolare.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TestFileRegolare : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void leggi_data() {
        QTest::addColumn<qint64>("dimensione");
        QTest::addColumn<qint64>("massimo");
        QTest::addColumn<bool>("letto");
        QTest::newRow("vuoto") << qint64(0) << qint64(10) << true;
        QTest::newRow("al limite") << qint64(10) << qint64(10) << true;
        QTest::newRow("un byte oltre") << qint64(11) << qint64(10) << false;
        // A cap no memory could hold: a small file is read all the same.
        const qint64 enorme = std::numeric_limits<qint64>::max() - 1;
        QTest::newRow("limite enorme, file vuoto") << qint64(0) << enorme << true;
        QTest::newRow("limite enorme") << qint64(5000) << enorme << true;
    }
    void leggi() {
        QFETCH(qint64, dimensione);
        QFETCH(qint64, massimo);
        QFETCH(bool, letto);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("file"));
        QByteArray dati(dimensione, '\0');
        for (qint64 i = 0; i < dimensione; ++i)
            dati[i] = static_cast<char>('a' + i % 26);
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(dati), dimensione);
        f.close();
        FileRegolare::Lettura l;
        QVERIFY_THROWS_NO_EXCEPTION(l = FileRegolare::Leggi(percorso, massimo));
        QCOMPARE(l.Letto(), letto);
        if (letto) {
            QVERIFY(l.dati == dati);
        } else {
            QCOMPARE(l.esito, FileRegolare::Lettura::Esito::TroppoGrande);
            QVERIFY(l.dati.isEmpty());
        }
    }
};

BRENNAR_TEST(TestFileRegolare);
#include "TestFileRegolare.moc"
