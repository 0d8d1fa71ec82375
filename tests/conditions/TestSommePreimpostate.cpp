/*
 * Tests CalcolaSommePreimpostate, which from a forecast list of n numbers and a count k returns
 * the lowest and highest sum limits. Each row fills a 1-based ListaNumeri from a vector and
 * compares nMinima and nMassima.
 */
#include "support/RegistroTest.h"

#include "conditions/SommePreimpostate.h"

#include <QTest>

// Lets std::vector<int> be used as a QTest data column type.
Q_DECLARE_METATYPE(std::vector<int>)

class TestSommePreimpostate : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void limiti_data() {
        QTest::addColumn<std::vector<int>>("pronostico");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("minima");
        QTest::addColumn<int>("massima");
        // Six numbers with k 3 give 3 + 10 + 11 = 24 and 20 + 40 + 55 = 115, the sums of the k
        // smallest and k largest. Likewise 1..90 with k 10 gives 55 and 81 + ... + 90 = 855.
        QTest::newRow("sei numeri, k 3")
            << std::vector<int>{3, 10, 11, 20, 40, 55} << 3 << 24 << 115;
        // Four numbers give the whole sum 44 for both limits despite k 2. k equal to or above n
        // also gives the whole sum, while k 0 and an empty list give 0.
        QTest::newRow("meno di cinque") << std::vector<int>{3, 10, 11, 20} << 2 << 44 << 44;
        QTest::newRow("prima di uno sviluppo") << std::vector<int>{1, 2, 3, 4, 5, 6} << 0 << 0 << 0;
        QTest::newRow("meno di k") << std::vector<int>{1, 2, 3, 4, 5} << 6 << 15 << 15;
        QTest::newRow("n uguale a k") << std::vector<int>{1, 2, 3, 4, 5} << 5 << 15 << 15;
        QTest::newRow("vuoto") << std::vector<int>{} << 3 << 0 << 0;
        std::vector<int> tutti;
        for (int i = 1; i <= 90; ++i)
            tutti.push_back(i);
        QTest::newRow("novanta, k 10") << tutti << 10 << 55 << 855;
    }
    void limiti() {
        QFETCH(std::vector<int>, pronostico);
        QFETCH(int, k);
        QFETCH(int, minima);
        QFETCH(int, massima);
        ListaNumeri lista;
        // The list is sized first and is indexed from 1, so vector element i goes to index i + 1.
        lista.Dimensiona(static_cast<int>(pronostico.size()));
        for (std::size_t i = 0; i < pronostico.size(); ++i)
            lista[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(pronostico[i]);
        const LimitiSomma l =
            CalcolaSommePreimpostate(lista, static_cast<int>(pronostico.size()), k);
        QCOMPARE(l.nMinima, minima);
        QCOMPARE(l.nMassima, massima);
    }
};

BRENNAR_TEST(TestSommePreimpostate);
#include "TestSommePreimpostate.moc"
