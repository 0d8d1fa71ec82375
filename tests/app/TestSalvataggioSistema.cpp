#include "support/RegistroTest.h"

#include "app/qt/SalvataggioSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
const QString Esempio = QStringLiteral(BRENNAR_FIXTURES "/SistemaEsempio.brn");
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
                                              QCOMPARE(dimensione, QFileInfo(Esempio).size());
                                              posizioni.push_back(posizione);
                                          }),
                 qPrintable(errore));
        QCOMPARE(s.nCondizionate, 3);
        QCOMPARE(posizioni.back(), QFileInfo(Esempio).size());

        // A name without extension is used as typed.
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("sistema");
        QVERIFY2(SalvataggioSistema::Salva(percorso, s, errore), qPrintable(errore));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"sistema"});
        QCOMPARE(Contenuto(percorso), Contenuto(Esempio));

        // Straight from a workspace: the same bytes.
        AreaDiLavoro a;
        IstantaneaSistema copia;
        QVERIFY(SalvataggioSistema::Apri(percorso, copia, errore));
        const GrigliaColonne righe = copia.aRighe;
        FileSistema::ApplicaAdArea(copia, a);
        const QString secondo = cartella.filePath("secondo.brn");
        QVERIFY2(SalvataggioSistema::Salva(secondo, a, copia.finestre, righe, errore),
                 qPrintable(errore));
        QCOMPARE(Contenuto(secondo), Contenuto(Esempio));
    }

    void aperturaFallita() {
        QTemporaryDir cartella;
        IstantaneaSistema s;
        QString errore;
        QVERIFY(SalvataggioSistema::Apri(Esempio, s, errore));
        const std::string prima = FileSistema::ScriviTesto(s);
        QVERIFY(!SalvataggioSistema::Apri(cartella.filePath("manca.brn"), s, errore));
        QVERIFY(errore.startsWith("Impossibile trovare il file"));
        QVERIFY(!SalvataggioSistema::Apri(cartella.path(), s, errore));

        QFile troncato(cartella.filePath("troncato.brn"));
        QVERIFY(troncato.open(QIODevice::WriteOnly));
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
        QString percorso = cartella.path();
        if (tipo == "fifo") {
            percorso = cartella.filePath("tubo.brn");
            QCOMPARE(::mkfifo(QFile::encodeName(percorso).constData(), 0600), 0);
        } else if (tipo == "dispositivo") {
            percorso = "/dev/null";
        }
        IstantaneaSistema s;
        QString errore;
        QVERIFY(!SalvataggioSistema::Apri(percorso, s, errore));
        QCOMPARE(errore, QString("Il file %1 non è un file regolare").arg(percorso));
    }

    void salvataggioFallito() {
        QTemporaryDir cartella;
        IstantaneaSistema s;
        QString errore;
        QVERIFY(SalvataggioSistema::Apri(Esempio, s, errore));

        // A folder that does not exist.
        QVERIFY(!SalvataggioSistema::Salva(cartella.filePath("manca/sistema.brn"), s, errore));
        QVERIFY(!errore.isEmpty());

        // A save that fails part-way leaves the previous file as it was, and no stray file.
        const QString percorso = cartella.filePath("vecchio.brn");
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("contenuto precedente");
        vecchio.close();
        s.nCondizionate = 4; // more than the table holds: the writer stops
        QVERIFY(!SalvataggioSistema::Salva(percorso, s, errore));
        QCOMPARE(errore, QString("Indice non compreso nell'intervallo"));
        QCOMPARE(Contenuto(percorso), QByteArray("contenuto precedente"));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"vecchio.brn"});
    }
};

BRENNAR_TEST(TestSalvataggioSistema);
#include "TestSalvataggioSistema.moc"
