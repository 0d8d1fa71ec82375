/*
 * Table-driven checks of the two text builders behind the system information window:
 * TestoTipoSistema, built from rows, guarantee, option and the 100% flag, and TestoRapporto, which
 * writes two counts as a "1: n" ratio.
 */
#include "support/RegistroTest.h"

#include "checking/InformazioniSistema.h"

#include <QTest>

class TestInformazioniSistema : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tipoSistema_data() {
        QTest::addColumn<qint64>("righe");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<bool>("cento");
        QTest::addColumn<QString>("testo");
        const QString nonRidotto = QStringLiteral("Condizionato senza nessuna riduzione.");
        // With no rows the sentence is the unreduced one, even though guarantee and option are
        // set.
        QTest::newRow("nessuna riga") << qint64(0) << 3 << 3 << true
                                      << nonRidotto + " Attualmente le giocate non sono in lista.";
        // Rows with guarantee 0 also give the unreduced sentence, which now says the plays are
        // listed.
        QTest::newRow("non ridotto, in lista")
            << qint64(5) << 0 << 1 << true
            << nonRidotto + " Attualmente le giocate del sistema sono in lista.";
        // Options 1 to 4 index these names, so option 3 is terno; each is tried with and without
        // the 100% flag, eight rows in all.
        const char *classi[] = {"cinquina", "quaterna", "terno", "ambo"};
        for (int opzione = 1; opzione <= 4; ++opzione)
            for (bool cento : {true, false}) {
                const QString testo = QStringLiteral("Ridotto a garanzia %1%2")
                                          .arg(QLatin1String(classi[opzione - 1]))
                                          .arg(cento ? "." : " non al 100%.");
                QTest::newRow(qPrintable(testo)) << qint64(12) << 2 << opzione << cento << testo;
            }
    }
    void tipoSistema() {
        QFETCH(qint64, righe);
        QFETCH(int, garanzia);
        QFETCH(int, opzione);
        QFETCH(bool, cento);
        QFETCH(QString, testo);
        QCOMPARE(QString::fromStdString(TestoTipoSistema(righe, garanzia, opzione, cento)), testo);
    }

    void rapporti_data() {
        QTest::addColumn<double>("dividendo");
        QTest::addColumn<double>("divisore");
        QTest::addColumn<QString>("testo");
        // The fraction is dropped: 1000/80 is 12.5 and reads 12, and 80/100 is 0.8 and reads 0.
        QTest::newRow("1000/80") << 1000.0 << 80.0 << "1: 12";
        QTest::newRow("integrali 0") << 0.0 << 80.0 << "1: 0";
        QTest::newRow("piu' righe che condizionate") << 80.0 << 100.0 << "1: 0";
        QTest::newRow("esatto") << 210.0 << 7.0 << "1: 30";
    }
    void rapporti() {
        QFETCH(double, dividendo);
        QFETCH(double, divisore);
        QFETCH(QString, testo);
        QCOMPARE(QString::fromStdString(TestoRapporto(dividendo, divisore)), testo);
    }
};

BRENNAR_TEST(TestInformazioniSistema);
#include "TestInformazioniSistema.moc"
