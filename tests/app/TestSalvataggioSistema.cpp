#include "support/RegistroTest.h"

#include "app/qt/SalvataggioSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
