#include "support/RegistroTest.h"
#include "support/ServerHttpProva.h"

#include "platform/Http.h"

#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

// Lets Http::Esito be a QTest data column, so fallimenti_data can store it and fallimenti can read
// it back with QFETCH.
Q_DECLARE_METATYPE(Http::Esito)

class TestHttp : public QObject {
    Q_OBJECT

    static Http::Opzioni Loopback() {
        Http::Opzioni o;
        // Every test that talks to ServerHttpProva needs this flag, because the "http fuori prova"
        // row shows the same server address is refused without it.
        o.consentiHttpLoopback = true;
        return o;
    }

  private Q_SLOTS:
    void indirizziConsentiti_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<bool>("consentito");
        QTest::newRow("https") << "https://www.esempio.it/a?b=1" << false << true;
        QTest::newRow("https maiuscolo") << "HTTPS://www.esempio.it/" << false << true;
        QTest::newRow("http") << "http://www.esempio.it/" << false << false;
        QTest::newRow("http loopback senza prova") << "http://127.0.0.1:8080/" << false << false;
        QTest::newRow("http loopback in prova") << "http://127.0.0.1:8080/" << true << true;
        QTest::newRow("http ::1 in prova") << "http://[::1]:8080/" << true << true;
        QTest::newRow("http altro host in prova") << "http://www.esempio.it/" << true << false;
        QTest::newRow("http 127.0.0.2 in prova") << "http://127.0.0.2/" << true << false;
        QTest::newRow("http localhost in prova") << "http://localhost/" << true << false;
        QTest::newRow("ftp") << "ftp://www.esempio.it/" << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        QTest::newRow("vuoto") << "" << true << false;
        QTest::newRow("senza host") << "https://" << false << false;
    }
    void indirizziConsentiti() {
        QFETCH(QString, url);
        QFETCH(bool, loopback);
        QFETCH(bool, consentito);
        Http::Opzioni o;
        o.consentiHttpLoopback = loopback;
        // The check works on the string and the options alone, with no server involved.
        QCOMPARE(Http::IndirizzoConsentito(url.toStdString(), o), consentito);
    }

    // Status, body and the request headers, straight or through redirects.
    void risposte_data() {
        // Columns: the path requested, the final status and body expected, and the path where the
        // redirect chain must end.
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("finale");
        QTest::newRow("200") << "/pagina" << 200 << "<p>ciao</p>"
                             << "/pagina";
        QTest::newRow("404") << "/manca" << 404 << "non trovato"
                             << "/manca";
        // /vecchia redirects with an absolute URL, /vecchissima redirects relatively to /vecchia,
        // giving two hops, and /sparita redirects with 307 to /manca, which has no route and is
        // expected to answer 404 with "non trovato".
        QTest::newRow("rinvio a 200") << "/vecchia" << 200 << "<p>ciao</p>"
                                      << "/pagina";
        QTest::newRow("due rinvii a 200") << "/vecchissima" << 200 << "<p>ciao</p>"
                                          << "/pagina";
        QTest::newRow("rinvio a 404") << "/sparita" << 404 << "non trovato"
                                      << "/manca";
        QTest::newRow("500") << "/guasto" << 500 << "guasto"
                             << "/guasto";
    }
    void risposte() {
        QFETCH(QString, percorso);
        QFETCH(int, stato);
        QFETCH(QString, corpo);
        QFETCH(QString, finale);
        ServerHttpProva s;
        s.Imposta("/pagina", {200, "<p>ciao</p>", {}, 0, false});
        s.Imposta("/guasto", {500, "guasto", {}, 0, false});
        s.Rinvia("/vecchia", s.Base() + "/pagina");
        s.Rinvia("/vecchissima", "/vecchia", 301);
        s.Rinvia("/sparita", s.Base() + "/manca", 307);
        Http::Opzioni o = Loopback();
        // Set here so the loop at the end can find the Accept header on every request.
        o.accept = "text/html";
        const Http::Risposta r = Http::Richiedi(s.Base() + percorso.toStdString(), o);
        // Even the 404 and 500 rows must count as Riuscita: the transfer worked, and the HTTP
        // status is carried separately in stato.
        QVERIFY2(r.Riuscita(), r.errore.c_str());
        QCOMPARE(r.stato, stato);
        // A final answer other than 200 is a page that did not come, and says its status.
        QCOMPARE(QString::fromStdString(Http::Motivo(r)),
                 stato == 200
                     ? QString()
                     : QStringLiteral("il server ha risposto con lo stato HTTP %1").arg(stato));
        QCOMPARE(QString::fromStdString(r.corpo), corpo);
        // urlFinale is always absolute: the base plus the last path reached, even when the hop
        // that led there used a relative location.
        QCOMPARE(QString::fromStdString(r.urlFinale), QString::fromStdString(s.Base()) + finale);
        // Each recorded request, including every redirect hop, must carry both headers. The search
        // includes the surrounding CRLFs, so it matches a whole header line and not text inside
        // another header.
        for (const auto &q : s.Richieste()) {
            QVERIFY(q.intestazioni.find("\r\nUser-Agent: Mozilla/5.0\r\n") != std::string::npos);
            QVERIFY(q.intestazioni.find("\r\nAccept: text/html\r\n") != std::string::npos);
        }
    }

    void fallimenti_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<Http::Esito>("esito");
        QTest::addColumn<int>("richieste");
        // The expected message may contain %1, replaced with the server's base address before
        // comparing.
        QTest::addColumn<QString>("motivo"); // what the user is told; %1: the server's address
        // Refused before connecting, so the server records no request at all.
        QTest::newRow("http fuori prova")
            << "/pagina" << false << Http::Esito::IndirizzoRifiutato << 0
            << "indirizzo non consentito (solo https): %1/pagina";
        // The first request reaches the server. The redirect target is then held to the same rule
        // as a starting URL, so it is refused without being followed, giving a count of 1.
        QTest::newRow("rinvio verso http esterno")
            << "/fuga" << true << Http::Esito::IndirizzoRifiutato << 1
            << "indirizzo non consentito (solo https): http://www.esempio.it/pagina";
        // ftp stays refused even with loopback http allowed.
        QTest::newRow("rinvio verso ftp")
            << "/ftp" << true << Http::Esito::IndirizzoRifiutato << 1
            << "indirizzo non consentito (solo https): ftp://127.0.0.1/pagina";
        // /cerchio redirects to itself. The 11 recorded requests are the original plus 10 followed
        // hops before the request gives up.
        QTest::newRow("rinvii in cerchio")
            << "/cerchio" << true << Http::Esito::TroppiRinvii << 11 << "troppi rinvii (più di 10)";
        // The message gives the 300 ms limit as seconds with a decimal comma, and names the host
        // without its port.
        QTest::newRow("tempo scaduto")
            << "/lenta" << true << Http::Esito::TempoScaduto << 1
            << "tempo scaduto: il server 127.0.0.1 non ha risposto per intero entro 0,3 secondi";
        // A 2000-byte body against a cap of 1000.
        QTest::newRow("corpo troppo grande") << "/grande" << true << Http::Esito::TroppoGrande << 1
                                             << "la risposta supera il limite di 1000 byte";
        QTest::newRow("troppo grande senza lunghezza")
            << "/grandeSenzaLunghezza" << true << Http::Esito::TroppoGrande << 1
            << "la risposta supera il limite di 1000 byte";
    }
    void fallimenti() {
        QFETCH(QString, percorso);
        QFETCH(bool, loopback);
        QFETCH(Http::Esito, esito);
        QFETCH(int, richieste);
        QFETCH(QString, motivo);
        ServerHttpProva s;
        s.Imposta("/pagina", {200, "<p>ciao</p>", {}, 0, false});
        s.Rinvia("/fuga", "http://www.esempio.it/pagina");
        s.Rinvia("/ftp", "ftp://127.0.0.1/pagina");
        s.Rinvia("/cerchio", "/cerchio");
        s.Imposta("/lenta", {200, "tardi", {}, 5000, false});
        s.Imposta("/grande", {200, std::string(2000, 'x'), {}, 0, false});
        s.Imposta("/grandeSenzaLunghezza", {200, std::string(200000, 'x'), {}, 0, true});
        Http::Opzioni o;
        o.consentiHttpLoopback = loopback;
        // Short enough that the slow /lenta route cannot answer in time.
        o.timeoutTotaleMs = 300;
        o.dimensioneMassima = 1000;
        const Http::Risposta r = Http::Richiedi(s.Base() + percorso.toStdString(), o);
        QCOMPARE(r.esito, esito);
        // The base address carries a port chosen at run time, so it is filled in here rather than
        // written in the table.
        motivo.replace(QStringLiteral("%1"), QString::fromStdString(s.Base()));
        QCOMPARE(QString::fromStdString(Http::Motivo(r)), motivo);
        // A failed request must never hand back a partial body.
        QVERIFY(r.corpo.empty());
        QCOMPARE(static_cast<int>(s.Richieste().size()), richieste);
    }

    // A request that would wait long is ended from another thread through its flag.
    void annullata() {
        ServerHttpProva s;
        s.Imposta("/mai", {200, "mai", {}, 60000, false});
        std::atomic<bool> annulla{false};
        Http::Opzioni o = Loopback();
        o.timeoutTotaleMs = 30000;
        o.annulla = &annulla;
        // The thread waits until the server has recorded the request, so the flag is raised while
        // Richiedi is already waiting. It captures by reference and is joined before annulla and s
        // go out of scope.
        std::thread t([&annulla, &s] {
            while (s.Richieste().empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            annulla = true;
        });
        const Http::Risposta r = Http::Richiedi(s.Base() + "/mai", o);
        t.join();
        // Annullato rather than TempoScaduto shows that the flag ends the wait well before the 30
        // s limit.
        QCOMPARE(r.esito, Http::Esito::Annullato);
        QCOMPARE(QString::fromStdString(Http::Motivo(r)),
                 QStringLiteral("scaricamento interrotto"));
    }

    // While the waiting request runs on its own thread, the calling thread's event loop goes
    // on: timers tick and posted events are delivered, the request still in flight.
    void attesaConCicloDiEventi() {
        ServerHttpProva s;
        s.Imposta("/lenta", {200, "arrivata", {}, 400, false});
        int scattiInVolo = 0;
        QTimer timer;
        timer.setInterval(10);
        // Ticks are counted only while exactly one request has been recorded, that is, during the
        // request.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (s.Richieste().size() == 1) ++scattiInVolo;
        });
        timer.start();
        const Http::Risposta r = Http::RichiediAttendendo(s.Base() + "/lenta", Loopback());
        timer.stop();
        QVERIFY2(r.Riuscita(), r.errore.c_str());
        QCOMPARE(r.corpo, std::string("arrivata"));
        // At least 5 ticks at 10 ms means the event loop was pumped for at least 50 ms of the
        // wait. On failure the actual count is printed.
        QVERIFY2(scattiInVolo >= 5, qPrintable(QString::number(scattiInVolo)));
    }

    // Right at the cap is still accepted.
    void corpoAlLimite() {
        ServerHttpProva s;
        // A body of exactly 1000 bytes with a cap of 1000 must pass, so the cap is inclusive: only
        // a larger body gives TroppoGrande.
        s.Imposta("/giusta", {200, std::string(1000, 'x'), {}, 0, true});
        Http::Opzioni o = Loopback();
        o.dimensioneMassima = 1000;
        const Http::Risposta r = Http::Richiedi(s.Base() + "/giusta", o);
        QVERIFY2(r.Riuscita(), r.errore.c_str());
        QCOMPARE(r.corpo.size(), std::size_t(1000));
    }

    void nessunServer() {
        // The server lives only in the inner block. Its port is kept after the server is
        // destroyed, so the request targets a port with nothing listening.
        int porta;
        {
            ServerHttpProva s;
            porta = s.Porta();
        }
        const Http::Risposta r =
            Http::Richiedi("http://127.0.0.1:" + std::to_string(porta) + "/", Loopback());
        QCOMPARE(r.esito, Http::Esito::ErroreRete);
        // A refused connection is reported as ErroreRete, and the message names the host only.
        QCOMPARE(QString::fromStdString(Http::Motivo(r)),
                 QStringLiteral("collegamento con 127.0.0.1 rifiutato"));
    }
};

BRENNAR_TEST(TestHttp);
#include "TestHttp.moc"
