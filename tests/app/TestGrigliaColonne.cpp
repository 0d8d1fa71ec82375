// The compact row store of the columns grid, the cost rule and the combination count.
#include "support/RegistroTest.h"

#include "common/TestoColonna.h"
#include "workspace/CombinazioniArea.h"
#include "workspace/GrigliaColonne.h"

#include <QTest>

#include <vector>

// Registers std::vector<int> with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry the expected field values as a data column.
Q_DECLARE_METATYPE(std::vector<int>)

class TestGrigliaColonne : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives a text row, whether the grid is expected to keep it as numbers as well, and
    // the values read from its fields. In these rows each field takes three characters, so " 3  17
    // 45" splits into " 3 ", " 17" and " 45".
    void testoRighe_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("numeri");
        QTest::addColumn<std::vector<int>>("campi");
        QTest::newRow("k = 2") << " 3  45" << true << std::vector<int>{3, 45};
        QTest::newRow("k = 3") << " 3  17 45" << true << std::vector<int>{3, 17, 45};
        QTest::newRow("k = 10") << " 1  2  3  4  5  6  7  8  89 90" << true
                                << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 89, 90};
        // Typed by hand: "05" and short columns keep their exact text.
        QTest::newRow("05 a mano") << " 05 12" << false << std::vector<int>{5, 12};
        // Six characters plus 24 spaces make 30, the width of ten three-character fields, so
        // fields 3 to 10 are blank and are expected to read as 0.
        QTest::newRow("corta a mano") << " 5  12" + QString(24, ' ') << false
                                      << std::vector<int>{5, 12, 0, 0, 0, 0, 0, 0, 0, 0};
        // The digit sits at the right of its field ("  7" rather than " 7 "), and the row is
        // expected to stay as text only.
        QTest::newRow("cifra a destra") << "  7 12" << false << std::vector<int>{7, 12};
    }
    // Adds one row as text and checks three things: the exact text comes back, Numeri is non-null
    // only when the row is expected as numbers, and each field is read with CampoColonna, whose
    // field index starts at 1.
    void testoRighe() {
        QFETCH(QString, riga);
        QFETCH(bool, numeri);
        QFETCH(std::vector<int>, campi);
        GrigliaColonne g;
        QVERIFY(g.AggiungiTesto(riga.toStdString()));
        QCOMPARE(g.Righe(), std::int64_t(1));
        QCOMPARE(QString::fromStdString(g.Testo(0)), riga);
        QCOMPARE(g.Numeri(0) != nullptr, numeri);
        for (std::size_t p = 0; p < campi.size(); ++p)
            QCOMPARE(CampoColonna(g.Testo(0), int(p) + 1), campi[p]);
    }

    // Checks that rows of numbers give back the same text as TestoColonna, even with a text row of
    // another width between them.
    void numeriComeTesto() {
        // Rows of numbers give the same text as the shared column text.
        GrigliaColonne g;
        const std::uint8_t a[] = {3, 17, 45};
        const std::uint8_t b[] = {7, 8, 90};
        QVERIFY(g.AggiungiNumeri(a, 3));
        QVERIFY(g.AggiungiNumeri(b, 3));
        QCOMPARE(g.Testo(0), TestoColonna(a, 3));
        QCOMPARE(g.Testo(1), std::string(" 7  8  90"));
        // A row of another width, mixed in, keeps its text and its place.
        QVERIFY(g.AggiungiTesto(" 1  2 "));
        QVERIFY(g.AggiungiNumeri(a, 3));
        QCOMPARE(g.Righe(), std::int64_t(4));
        QCOMPARE(g.Testo(2), std::string(" 1  2 "));
        QCOMPARE(g.Numeri(2), nullptr);
        QCOMPARE(g.Testo(3), TestoColonna(a, 3));
        // Passo is the count of numbers per numeric row, 3 here, taken from the rows of numbers.
        // The two-field text row leaves it unchanged.
        QCOMPARE(g.Passo(), 3);
    }

    // Checks that text rows placed ahead of and between numeric rows leave the row indices and the
    // numbers of each row in step.
    void testoPrimaDeiNumeri() {
        // Text rows take no room among the numbers, before and between rows of numbers.
        GrigliaColonne g;
        QVERIFY(g.AggiungiTesto(""));
        QVERIFY(g.AggiungiTesto(" 05 12"));
        const std::uint8_t a[] = {3, 17, 45};
        // Zeros are accepted as numbers: row 4 keeps its numbers and its text reads " 0  0  90".
        const std::uint8_t b[] = {0, 0, 90};
        QVERIFY(g.AggiungiNumeri(a, 3));
        QVERIFY(g.AggiungiTesto("x"));
        QVERIFY(g.AggiungiNumeri(b, 3));
        QCOMPARE(g.Passo(), 3);
        QCOMPARE(g.Numeri(1), nullptr);
        QCOMPARE(g.Numeri(2)[2], std::uint8_t(45));
        QCOMPARE(g.Numeri(4)[2], std::uint8_t(90));
        // The bounds are inclusive: rows 1, 2 and 3 go, and of five rows only the empty text row
        // and the row built from b remain.
        g.Elimina(1, 3);
        QCOMPARE(g.Righe(), std::int64_t(2));
        QCOMPARE(g.Testo(0), std::string());
        QCOMPARE(g.Testo(1), std::string(" 0  0  90"));
        QCOMPARE(g.Numeri(1)[0], std::uint8_t(0));
        // After a deletion, new rows still append at the end. A text row comes back exactly,
        // trailing space included.
        QVERIFY(g.AggiungiTesto(" 1  2  3 "));
        QCOMPARE(g.Testo(2), std::string(" 1  2  3 "));
    }

    // Fills the grid with one-number rows, added in blocks of at most a million with a source
    // stride of 1 and k of 1, then checks that each kind of add is refused.
    void grigliaPiena() {
        // The grid holds RigheMassime rows and no more, however they come.
        GrigliaColonne g;
        const std::vector<std::uint8_t> uni(1'000'000, 1);
        while (g.Righe() < GrigliaColonne::RigheMassime)
            QVERIFY(g.AggiungiBlocco(
                uni.data(),
                std::min<std::int64_t>(1'000'000, GrigliaColonne::RigheMassime - g.Righe()), 1, 1));
        // The literal pins the limit itself at 21,000,000 rows. The later comparisons use the
        // named constant.
        QCOMPARE(g.Righe(), std::int64_t(21'000'000));
        // Text rows and numeric rows are both refused once the grid is full, and the refusals
        // leave the count unchanged.
        QVERIFY(!g.AggiungiTesto("testo"));
        QVERIFY(!g.AggiungiTesto(" 1 "));
        QVERIFY(!g.AggiungiNumeri(uni.data(), 1));
        QVERIFY(!g.AggiungiBlocco(uni.data(), 2, 1, 1));
        QCOMPARE(g.Righe(), GrigliaColonne::RigheMassime);
        g.Elimina(0, 0);
        QVERIFY(!g.AggiungiBlocco(uni.data(), 2, 1, 1));
        QCOMPARE(g.Righe(), GrigliaColonne::RigheMassime);
        // The last row holds the single number 1, and it reads back as " 1 ".
        QCOMPARE(g.Testo(GrigliaColonne::RigheMassime - 1), std::string(" 1 "));
    }

    // da and a are row bounds that may come in either order ("dal basso" gives the same result as
    // "dall'alto"). A bound past the end, such as 9 with six rows, stops at the last row.
    void eliminazione_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<QStringList>("restano");
        QTest::newRow("una in mezzo") << 2 << 2 << QStringList{"r0", "r1", "r3", "r4", "r5"};
        QTest::newRow("dall'alto") << 1 << 3 << QStringList{"r0", "r4", "r5"};
        QTest::newRow("dal basso") << 3 << 1 << QStringList{"r0", "r4", "r5"};
        QTest::newRow("tutte") << 0 << 5 << QStringList{};
        QTest::newRow("ultime") << 4 << 9 << QStringList{"r0", "r1", "r2", "r3"};
    }
    // Builds six rows, recording each row's text in nomi before the deletion. The survivors are
    // then matched by text against the names in restano.
    void eliminazione() {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QStringList, restano);
        // Rows of numbers and hand rows mixed: r2 and r4 are text rows.
        GrigliaColonne g;
        QStringList nomi;
        for (int r = 0; r < 6; ++r) {
            if (r == 2 || r == 4) {
                QVERIFY(g.AggiungiTesto(QString(" %1 a mano").arg(r).toStdString()));
            } else {
                // Numeric rows hold {r+1, r+50}. For example, row 3 holds 4 and 53, so every row's
                // text differs.
                const std::uint8_t n[] = {std::uint8_t(r + 1), std::uint8_t(r + 50)};
                QVERIFY(g.AggiungiNumeri(n, 2));
            }
            nomi << QString::fromStdString(g.Testo(r));
        }
        g.Elimina(da, a);
        QCOMPARE(g.Righe(), std::int64_t(restano.size()));
        for (int r = 0; r < restano.size(); ++r)
            QCOMPARE(QString::fromStdString(g.Testo(r)), nomi[restano[r].mid(1).toInt()]);
        // Once every row is gone, the stride goes back to 0, so the next numeric row can set a new
        // width.
        if (restano.isEmpty()) QCOMPARE(g.Passo(), 0);
    }

    // passoSorgente is the distance in bytes between source rows, and k is how many numbers each
    // row takes. With stride 10 and k 3, only the first three of each ten become the row. valore
    // is written into row 1, field 2.
    void blocco_data() {
        QTest::addColumn<int>("passoSorgente");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("valore");
        QTest::addColumn<bool>("numeri");
        QTest::newRow("righe contigue") << 3 << 3 << 7 << true;
        QTest::newRow("prime k di 10") << 10 << 3 << 45 << true;
        // A three-digit value is expected to keep row 1 out of the numeric store, while its text
        // still matches the row added on its own.
        QTest::newRow("numero a tre cifre") << 3 << 3 << 120 << false;
    }
    void blocco() {
        QFETCH(int, passoSorgente);
        QFETCH(int, k);
        QFETCH(int, valore);
        QFETCH(bool, numeri);
        // Five source rows filled with i % 50 + 1, so every value lies from 1 to 50 before valore
        // replaces one of them.
        std::vector<std::uint8_t> sorgente(static_cast<std::size_t>(5 * passoSorgente));
        for (std::size_t i = 0; i < sorgente.size(); ++i)
            sorgente[i] = static_cast<std::uint8_t>(i % 50 + 1);
        // Index passoSorgente + 1 is the second number of source row 1. For example, with stride 3
        // it is byte 4.
        sorgente[static_cast<std::size_t>(passoSorgente + 1)] = static_cast<std::uint8_t>(valore);
        GrigliaColonne blocco, righe;
        // The same five rows are added once as a block and once row by row. The texts must match,
        // so both paths must format rows alike.
        QVERIFY(blocco.AggiungiBlocco(sorgente.data(), 5, passoSorgente, k));
        for (int r = 0; r < 5; ++r)
            QVERIFY(righe.AggiungiNumeri(sorgente.data() + r * passoSorgente, k));
        QCOMPARE(blocco.Righe(), std::int64_t(5));
        for (int r = 0; r < 5; ++r)
            QCOMPARE(blocco.Testo(r), righe.Testo(r));
        QCOMPARE(blocco.Numeri(1) != nullptr, numeri);
        if (numeri) QCOMPARE(CampoColonna(blocco.Testo(1), 2), valore);
    }

    // The system cost is rows times the unit price, printed with a dot and no trailing zeros. Zero
    // rows or a zero price print "0". The last row checks a total of 20,000,000 × 200 =
    // 4,000,000,000, which is past the 32-bit integer range.
    void costo_data() {
        QTest::addColumn<qint64>("righe");
        QTest::addColumn<double>("costo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("zero righe") << qint64(0) << 1.5 << "COSTO SISTEMA €: 0";
        QTest::newRow("costo zero") << qint64(12) << 0.0 << "COSTO SISTEMA €: 0";
        QTest::newRow("3 x 0,1") << qint64(3) << 0.1 << "COSTO SISTEMA €: 0.3";
        QTest::newRow("1,5") << qint64(1) << 1.5 << "COSTO SISTEMA €: 1.5";
        QTest::newRow("meno di 1") << qint64(1) << 0.5 << "COSTO SISTEMA €: 0.5";
        QTest::newRow("massimo") << qint64(20'000'000) << 200.0 << "COSTO SISTEMA €: 4000000000";
    }
    void costo() {
        QFETCH(qint64, righe);
        QFETCH(double, costo);
        QFETCH(QString, testo);
        QCOMPARE(QString::fromStdString(TestoCostoSistema(righe, Valuta::DaDouble(costo))), testo);
    }

    // ultimo is one less than the column size k, and the expected value is the binomial count C(n,
    // k). For example, ultimo 1 gives C(90,2) = 90·89/2 = 4005. ultimo -1 gives k = 0, which
    // counts 1. k greater than n counts 0.
    void combinazioni_data() {
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("attese");
        QTest::newRow("ambi di 90") << 1 << 90 << 4005.0;
        QTest::newRow("sestine di 90") << 5 << 90 << 622614630.0;
        QTest::newRow("decine di 90") << 9 << 90 << 5720645481903.0;
        QTest::newRow("k = n") << 6 << 7 << 1.0;
        QTest::newRow("k > n") << 5 << 3 << 0.0;
        QTest::newRow("ultimo negativo") << -1 << 90 << 1.0;
    }
    void combinazioni() {
        QFETCH(int, ultimo);
        QFETCH(int, n);
        QFETCH(double, attese);
        AreaDiLavoro area;
        // The area starts at 77 so that the comparison below shows ContaIntegrali overwrites
        // nIntegrali rather than adding to it.
        area.nIntegrali = 77;
        const Valuta v = ContaIntegrali(area, ultimo, n);
        QCOMPARE(area.nIntegrali, attese);
        // The returned Valuta holds the same count in decimillesimi, that is, the count times
        // Valuta::Scala.
        QCOMPARE(v.decimillesimi, std::int64_t(attese) * Valuta::Scala);
    }
};

BRENNAR_TEST(TestGrigliaColonne);
#include "TestGrigliaColonne.moc"
