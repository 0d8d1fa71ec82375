#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "archive/qt/SchemaArchivio.h"
#include "platform/CartellaProgramma.h"
#include "platform/NavigatoreRecord.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;

namespace {
// A draw whose numbers are derived from its seed; Nazionale only when asked.
Estrazione Esempio(int seme, bool nazionale = true, year_month_day data = 2026y / 1 / 3) {
    Estrazione e;
    e.data = data;
    for (int i = 0; i < NumeriEstrazione; ++i)
        if (nazionale || i < 50)
            e.numeri[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>((seme * 7 + i * 13) % 90 + 1);
    return e;
}

QList<int> Id(const std::vector<Estrazione> &v) {
    QList<int> l;
    for (const Estrazione &e : v)
        l << e.id;
    return l;
}

QString Errore(const std::function<void()> &f) {
    try {
        f();
    } catch (const ErroreDatabase &e) {
        return e.Descrizione();
    }
    return QString();
}
} // namespace

class TestArchivioDb : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

    QString Percorso() const { return cartella->filePath(QStringLiteral("archivio.db")); }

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

    void creatoVuotoEdRiaperto() {
        QVERIFY(QFile::exists(Percorso()));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        QVERIFY(!ArchivioDb::UltimaEstrazione());
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        ArchivioDb::Chiudi();
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(Errore([] { ArchivioDb::Estrazioni(); }),
                 QStringLiteral("L'archivio delle estrazioni non è aperto."));
        QString errore;
        QVERIFY2(ArchivioDb::Apri(Percorso(), &errore), qPrintable(errore));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 1);
    }

    // A file that exists but is not an archive fails to open, and stays as it was.
    void fileDanneggiato_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("testo") << QByteArray("questo non è un database\n");
        QTest::newRow("vuoto") << QByteArray();
        QByteArray testata("SQLite format 3");
        testata.append('\0');
        testata.append(QByteArray(4080, '\x5a'));
        QTest::newRow("testata sqlite e poi rumore") << testata;
    }
    void fileDanneggiato() {
        QFETCH(QByteArray, contenuto);
        ArchivioDb::Chiudi();
        QFile f(cartella->filePath(QStringLiteral("rotto.db")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        f.close();
        QString errore;
        QVERIFY(!ArchivioDb::Apri(f.fileName(), &errore));
        QVERIFY(!errore.isEmpty());
        QVERIFY(!ArchivioDb::Aperto());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contenuto);
    }

    void altroDatabase() {
        ArchivioDb::Chiudi();
        const QString altro = cartella->filePath(QStringLiteral("altro.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "altro");
            db.setDatabaseName(altro);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Estrazioni (x)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("altro"));
        QString errore;
        QVERIFY(!ArchivioDb::Apri(altro, &errore));
        QVERIFY(!errore.isEmpty());
    }

    // Numbering: largest id + 1, deletes leave gaps that nothing renumbers.
    void numerazione() {
        // Empty table: the first draw stored without id gets 1.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(1)), 1);
        for (int i = 2; i <= 10; ++i)
            QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(i)), i);
        QVERIFY(ArchivioDb::CancellaEstrazione(5));
        QVERIFY(!ArchivioDb::CancellaEstrazione(5));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 9);
        const auto tutte = ArchivioDb::Estrazioni();
        QCOMPARE(Id(tutte), (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
        QCOMPARE(tutte[4].id, 6); // the fifth draw
        // Selecting by id up to the count misses the newest.
        QCOMPARE(ArchivioDb::EstrazioniFinoAId(9).size(), std::size_t(8));
        QCOMPARE(Id(ArchivioDb::EstrazioniDaId(5)), (QList<int>{6, 7, 8, 9, 10}));
        QCOMPARE(Id(ArchivioDb::EstrazioniTraId(4, 7)), (QList<int>{4, 6, 7}));
        // An append after the delete continues after the largest id.
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(11)), 11);
        // The freed newest id is given again.
        QVERIFY(ArchivioDb::CancellaEstrazione(11));
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(12)), 11);
        // An explicit id is kept; an earlier date still makes the newest draw.
        Estrazione vecchia = Esempio(13, false, 1990y / 5 / 2);
        vecchia.id = 20;
        QCOMPARE(ArchivioDb::AggiungiEstrazione(vecchia), 20);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 1990y / 5 / 2);
        QCOMPARE(ArchivioDb::AggiungiEstrazione(Esempio(14)), 21);
        // The same date twice is two draws.
        QCOMPARE(Id(ArchivioDb::EstrazioniDaId(20)), (QList<int>{20, 21}));
    }

    void letturaFedele() {
        const Estrazione senza = Esempio(3, false, 2004y / 12 / 30);
        const Estrazione con = Esempio(4, true, 2005y / 5 / 4);
        ArchivioDb::AggiungiEstrazione(senza);
        ArchivioDb::AggiungiEstrazione(con);
        const auto v = ArchivioDb::Estrazioni();
        QCOMPARE(v.size(), std::size_t(2));
        Estrazione atteso = senza;
        atteso.id = 1;
        QVERIFY(v[0] == atteso);
        QVERIFY(!v[0].HaNazionale());
        QVERIFY(v[1].HaNazionale());
        QCOMPARE(v[1].Numero(1, 1), con.numeri[0]);
        QCOMPARE(v[1].Numero(11, 5), con.numeri[54]);
        QVERIFY(ArchivioDb::EsisteData(2005y / 5 / 4));
        QVERIFY(!ArchivioDb::EsisteData(2005y / 5 / 5));
        // The file holds ISO dates and a null Nazionale.
        QSqlQuery q(ArchivioDb::Database());
        QVERIFY(q.exec(QStringLiteral("SELECT data, Nazionale1 FROM Estrazioni ORDER BY id")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("2004-12-30"));
        QVERIFY(q.value(1).isNull());
    }

    // The typed writers refuse what the table must not hold.
    void rifiutiDelloStore_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("errore");
        QTest::newRow("zero su Bari")
            << 0 << 0
            << "Il valore 0 del campo Bari1 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("91 su Venezia")
            << 49 << 91
            << "Il valore 91 del campo Venezia5 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("Nazionale a metà")
            << 52 << 0
            << "Il valore 0 del campo Nazionale3 non è ammesso: il numero deve essere da 1 a 90.";
    }
    void rifiutiDelloStore() {
        QFETCH(int, casella);
        QFETCH(int, valore);
        QFETCH(QString, errore);
        Estrazione e = Esempio(1);
        e.numeri[static_cast<std::size_t>(casella)] = static_cast<std::uint8_t>(valore);
        QCOMPARE(Errore([&] { ArchivioDb::AggiungiEstrazione(e); }), errore);
        QCOMPARE(Errore([&] { ArchivioDb::AggiungiStaging(e); }), errore);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        QCOMPARE(ArchivioDb::NumeroStaging(), 0);
    }

    // What bypasses the typed writers is refused by the table itself.
    void vincoliDelloSchema_data() {
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("bari4");
        QTest::newRow("numero 91") << "Estrazioni"
                                   << "'2026-01-01'"
                                   << "91";
        QTest::newRow("numero 0") << "EstrazioniTMP"
                                  << "'2026-01-01'"
                                  << "0";
        QTest::newRow("data impossibile") << "Estrazioni"
                                          << "'2026-02-30'"
                                          << "7";
        QTest::newRow("data non iso") << "Estrazioni"
                                      << "'01/02/2026'"
                                      << "7";
        QTest::newRow("data con ora") << "Estrazioni"
                                      << "'2026-01-01 10:00'"
                                      << "7";
        QTest::newRow("data mancante") << "Estrazioni"
                                       << "NULL"
                                       << "7";
        QTest::newRow("testo in un numero") << "EstrazioniTMP"
                                            << "'2026-01-01'"
                                            << "'x'";
        QTest::newRow("numero vuoto") << "Estrazioni"
                                      << "'2026-01-01'"
                                      << "NULL";
    }
    void vincoliDelloSchema() {
        QFETCH(QString, tabella);
        QFETCH(QString, data);
        QFETCH(QString, bari4);
        auto inserimento = [&](const QString &d, const QString &b4) {
            QStringList valori;
            for (int i = 0; i < 50; ++i)
                valori << (i == 3 ? b4 : QStringLiteral("7"));
            return QStringLiteral("INSERT INTO %1 (data, %2) VALUES (%3, %4)")
                .arg(tabella, SchemaArchivio::CampiNumeri().mid(0, 50).join(','), d,
                     valori.join(','));
        };
        QSqlQuery q(ArchivioDb::Database());
        QVERIFY(!q.exec(inserimento(data, bari4)));
        QVERIFY(!DescriviErroreSql(q.lastError()).isEmpty());
        QVERIFY(q.exec(inserimento(QStringLiteral("'2026-02-28'"), QStringLiteral("90"))));
    }

    void staging() {
        QCOMPARE(ArchivioDb::UltimoIdStaging(), 0);
        for (int i = 1; i <= 3; ++i) {
            Estrazione e = Esempio(i, true, year_month_day(2026y / 1 / (i * 2)));
            e.id = i;
            ArchivioDb::AggiungiStaging(e);
        }
        QCOMPARE(ArchivioDb::UltimoIdStaging(), 3);
        QCOMPARE(ArchivioDb::NumeroStaging(), 3);
        QCOMPARE(Id(ArchivioDb::EstrazioniStaging()), (QList<int>{1, 2, 3}));
        QCOMPARE(Id(ArchivioDb::EstrazioniStagingDiscendenti()), (QList<int>{3, 2, 1}));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
        ArchivioDb::SvuotaStaging();
        QCOMPARE(ArchivioDb::NumeroStaging(), 0);
        ArchivioDb::SvuotaStaging();
    }

    void vincite() {
        Vincite esito;
        esito.ambi = 2;
        esito.estratti = 5;
        esito.sommavinta = Valuta::DaDouble(1234.56);
        esito.sommaspesa = Valuta::DaDouble(1.5) * 3;
        ArchivioDb::AggiungiVincite(esito);
        ArchivioDb::AggiungiVincite(esito);
        const Vincite v = ArchivioDb::LeggiVincite();
        QCOMPARE(v.ambi, 4);
        QCOMPARE(v.estratti, 10);
        QCOMPARE(v.cinquine, 0);
        QCOMPARE(v.sommavinta, Valuta::DaDouble(2469.12));
        QCOMPARE(v.sommaspesa, Valuta::DaDouble(9.0));
    }

    // Manual entry through the navigator's record set, as the archive windows do it.
    void aggiuntaDalNavigatore_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("errore");
        QTest::newRow("completa") << -1 << ""
                                  << "";
        QTest::newRow("casella vuota") << 7 << ""
                                       << "Il campo Cagliari3 è vuoto.";
        QTest::newRow("Nazionale vuota") << 54 << ""
                                         << "Il campo Nazionale5 è vuoto.";
        QTest::newRow("lettere") << 0 << "1a"
                                 << "Il valore \"1a\" del campo Bari1 non è un numero.";
        QTest::newRow("zero")
            << 12 << "0"
            << "Il valore 0 del campo Firenze3 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("99")
            << 40 << "99"
            << "Il valore 99 del campo Torino1 non è ammesso: il numero deve essere da 1 a 90.";
        QTest::newRow("negativo")
            << 20 << "-1"
            << "Il valore -1 del campo Milano1 non è ammesso: il numero deve essere da 1 a 90.";
    }
    void aggiuntaDalNavigatore() {
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(QString, errore);
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        ArchivioDb::AggiungiEstrazione(Esempio(2));
        NavigatoreRecord nav(QStringLiteral("Estrazioni"));
        nav.Apri(ArchivioDb::NomeConnessione(), QStringLiteral("estrazioni"));
        RecordSet &rs = nav.Recordset();
        rs.SpostaUltimo();
        const QString ricevuto = Errore([&] {
            rs.NuovoRecord();
            for (int i = 0; i < NumeriEstrazione; ++i)
                rs.ImpostaCampo(SchemaArchivio::CampiNumeri()[i],
                                i == casella ? testo : QString::number(i + 1));
            rs.ImpostaCampo(QStringLiteral("data"), QDate(2026, 8, 21));
            rs.Memorizza();
        });
        QCOMPARE(ricevuto, errore);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), errore.isEmpty() ? 3 : 2);
        // The navigator stays on the draw it stood on; the new draw is its last.
        QCOMPARE(rs.Posizione(), qint64(1));
        QCOMPARE(rs.NumeroRecord(), errore.isEmpty() ? 3 : 2);
        if (!errore.isEmpty()) return;
        rs.SpostaUltimo();
        QCOMPARE(rs.Campo(QStringLiteral("ID")).toInt(), 3);
        QCOMPARE(rs.Campo(QStringLiteral("nazionale5")).toInt(), 55);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 8 / 21);
    }

    // A draw stored without Nazionale reads as no value there.
    void nazionaleSenzaValore() {
        ArchivioDb::AggiungiEstrazione(Esempio(1, false));
        RecordSet rs = RecordSet::ApriSql(ArchivioDb::NomeConnessione(),
                                          QStringLiteral("select * from ESTRAZIONI order by ID"),
                                          {}, QStringLiteral("estrazioni"));
        QVERIFY(rs.Campo(QStringLiteral("NAZIONALE1")).isNull());
        QVERIFY(!rs.Campo(QStringLiteral("Venezia5")).isNull());
        QCOMPARE(rs.Campo(QStringLiteral("Data")).toDate(), QDate(2026, 1, 3));
    }

    // The real archive round-trips through the store.
    void archivioReale() {
        QFile csv(QStringLiteral(BRENNAR_DATI_CONDIVISI "/estrazioni.csv"));
        if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("../shared/data/estrazioni.csv is not available");
        std::vector<Estrazione> lette;
        while (!csv.atEnd()) {
            const QList<QByteArray> campi = csv.readLine().trimmed().split(',');
            Estrazione e;
            if (campi.size() != 56 ||
                !LeggiDataIso(std::string_view(campi[0].constData(),
                                               static_cast<std::size_t>(campi[0].size())),
                              e.data))
                continue; // heading
            for (int i = 0; i < NumeriEstrazione; ++i)
                e.numeri[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(campi[i + 1].toInt());
            lette.push_back(e);
        }
        QVERIFY(lette.size() > 7000);
        QSqlDatabase db = ArchivioDb::Database();
        QVERIFY(db.transaction());
        for (const Estrazione &e : lette)
            ArchivioDb::AggiungiEstrazione(e);
        QVERIFY(db.commit());
        const auto rilette = ArchivioDb::Estrazioni();
        QCOMPARE(rilette.size(), lette.size());
        for (std::size_t i = 0; i < lette.size(); ++i) {
            QCOMPARE(rilette[i].id, std::int32_t(i + 1));
            QVERIFY(rilette[i].data == lette[i].data && rilette[i].numeri == lette[i].numeri);
        }
        QVERIFY(!ArchivioDb::EstrazioniFinoAId(1).front().HaNazionale());
        QVERIFY(ArchivioDb::UltimaEstrazione()->HaNazionale());
    }
};
BRENNAR_TEST(TestArchivioDb);
#include "TestArchivioDb.moc"
