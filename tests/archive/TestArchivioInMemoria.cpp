/*
 * Checks the in-memory copy of the draw archive that ArchivioDb hands out. Each test opens a new
 * database file in its own temporary program folder and closes it afterwards, so draws added in
 * one test never reach the next.
 */
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;

class TestArchivioInMemoria : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

  private Q_SLOTS:
    void init() {
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
    }
    void cleanup() {
        ArchivioDb::Chiudi();
        CartellaProgramma::ImpostaPerTest(QString());
    }

    // Positions follow the ids whatever gaps a deletion left; a draw without Nazionale
    // reads as no value there, never as 0.
    void posizioniEValoriAssenti() {
        for (int i = 1; i <= 4; ++i) {
            Estrazione e;
            e.data = 2026y / 1 / i;
            // Draw 1 fills only the first 50 slots, leaving its Nazionale slots unset. Draws 2 to
            // 4 fill all 55, with slot c getting c % 90 + i.
            for (int c = 0; c < NumeriEstrazione; ++c)
                if (i > 1 || c < 50)
                    e.numeri[static_cast<std::size_t>(c)] = std::uint8_t(c % 90 + i);
            ArchivioDb::AggiungiEstrazione(e);
        }
        // Deleting id 2 leaves a gap, so positions 1..3 must map to ids 1, 3 and 4.
        QVERIFY(ArchivioDb::CancellaEstrazione(2));
        const ArchivioInMemoria a = ArchivioDb::EstrazioniInMemoria();
        QCOMPARE(a.Numero(), 3);
        QCOMPARE(a.Id(1), 1);
        QCOMPARE(a.Id(2), 3);
        QCOMPARE(a.Id(3), 4);
        QCOMPARE(a.Numero(1, 11, 1), ArchivioInMemoria::NumeroAssente);
        // Position 2 is id 3. Wheel 11, number 5 is slot 10 * 5 + 4 = 54, written as 54 % 90 + 3 =
        // 57.
        QCOMPARE(a.Numero(2, 11, 5), std::uint8_t(54 % 90 + 3));
        QCOMPARE(a.Numero(3, 1, 1), std::uint8_t(4));
    }
};
BRENNAR_TEST(TestArchivioInMemoria);
#include "TestArchivioInMemoria.moc"
