/*
 * Tests for reading a results page into draws. The helpers build small HTML pages of "lottoDraws"
 * elements, each with a strong date and rows of five "ball" items. Leggi parses a page with
 * DocumentoPaginaHtml and LeggiPaginaEstrazioni, passing the last staged id and a test for dates
 * already archived. It returns each draw read as "id:ISO date", or "errore" alone when
 * ErroreAggiornamento is thrown. The tests cover the date text, ball numbers, which elements are
 * read, skipped or discarded and how ids advance, nesting, the element and id limits, and the
 * fixture pages.
 */
#include "support/RegistroTest.h"

#include "EstrazioniWebProva.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/PaginaEstrazioni.h"
#include "archive/qt/LettorePagina.h"

#include <QDate>
#include <QTest>

using namespace EstrazioniWebProva;

namespace {
std::string Palla(const std::string &testo, const std::string &classe = "ball") {
    // One ball item; classe lets a test change the ball class.
    return "<li class=\"" + classe + "\">" + testo + "</li>";
}
std::string Riga(int primo, int palle = 5, const std::string &classe = "ballRow") {
    // palle balls, numbered from (primo + 1) wrapping at 90, so Riga(50) holds 51 to 55.
    std::string r = "<ul class=\"" + classe + "\">";
    for (int p = 0; p < palle; ++p)
        r += Palla(std::to_string((primo + p) % 90 + 1));
    return r + "</ul>";
}
// A draw element: its strong text, then `righe` rows of five balls.
std::string Estr(const std::string &strong, int righe = 11, const std::string &dentro = "") {
    // dentro goes between the strong and the rows; row w starts at 5w, so the eleven rows hold 1
    // to 55.
    std::string s = "<div class=\"lottoDraws\"><strong>" + strong + "</strong>" + dentro;
    for (int w = 0; w < righe; ++w)
        s += Riga(5 * w);
    return s + "</div>";
}
// The same with one row replaced.
std::string EstrConRiga(const std::string &strong, int quale, const std::string &riga) {
    std::string s = "<div class=\"lottoDraws\"><strong>" + strong + "</strong>";
    for (int w = 0; w < 11; ++w)
        s += w == quale ? riga : Riga(5 * w);
    return s + "</div>";
}

// Reads the page as the update does: "errore" when it fails, otherwise "id:date".
QStringList Leggi(const std::string &html, const QStringList &salvate = {},
                  std::int32_t ultimoId = 0, std::vector<Estrazione> *lette = nullptr) {
    try {
        const auto documento = DocumentoPaginaHtml(html);
        const std::vector<Estrazione> v =
            LeggiPaginaEstrazioni(*documento, ultimoId, [&](std::chrono::year_month_day d) {
                return salvate.contains(QString::fromStdString(DataIso(d)));
            });
        if (lette) *lette = v;
        return Descrivi(v);
    } catch (const ErroreAggiornamento &) {
        return {QStringLiteral("errore")};
    }
}
} // namespace

class TestPaginaEstrazioni : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void regoleData_data() {
        QTest::addColumn<QString>("strong");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("valida");
        // TestoDataEstrazione removes each "del", case-sensitively and in one pass, then trims the
        // outer whitespace, including the no-break space; inner spaces stay, as in "Estrazione
        // Lotto".
        QTest::newRow("del e data") << "del 03/01/2025"
                                    << "03/01/2025" << true;
        QTest::newRow("solo data") << "03/01/2025"
                                   << "03/01/2025" << true;
        QTest::newRow("spazi attorno") << "  del   03/01/2025  "
                                       << "03/01/2025" << true;
        QTest::newRow("a capo e tab") << "\n\tdel\n 03/01/2025\n"
                                      << "03/01/2025" << true;
        QTest::newRow("spazio unificatore") << "del\u00a003/01/2025"
                                            << "03/01/2025" << true;
        QTest::newRow("Del maiuscolo") << "Del 03/01/2025"
                                       << "Del 03/01/2025" << false;
        QTest::newRow("del in mezzo") << "03/01del/2025"
                                      << "03/01/2025" << true;
        QTest::newRow("del una sola passata") << "dedell 03/01/2025"
                                              << "del 03/01/2025" << false;
        QTest::newRow("titolo") << "Estrazione del Lotto"
                                << "Estrazione  Lotto" << false;
        // IsDataValida checks the shape only: "aa/bb/cccc" passes and the short "3/1/2025" fails.
        QTest::newRow("forma giusta, non una data") << "del aa/bb/cccc"
                                                    << "aa/bb/cccc" << true;
        QTest::newRow("data corta") << "del 3/1/2025"
                                    << "3/1/2025" << false;
    }
    void regoleData() {
        QFETCH(QString, strong);
        QFETCH(QString, data);
        QFETCH(bool, valida);
        const std::string t = TestoDataEstrazione(strong.toStdString());
        QCOMPARE(QString::fromStdString(t), data);
        QCOMPARE(IsDataValida(t), valida);
        if (valida) {
            const QStringList parti = data.split('/');
            // DataToISO turns dd/MM/yyyy into yyyy-MM-dd, e.g. 03/01/2025 gives 2025-01-03.
            QCOMPARE(QString::fromStdString(DataToISO(t)),
                     parti[2] + "-" + parti[1] + "-" + parti[0]);
        }
    }

    void numeriPalle_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("numero");
        // Leading whitespace, no-break space included, is skipped and the digits are read up to
        // the first other character. With no leading digit, even with a minus sign, the result is
        // 0, and a very long digit run gives 999.
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("07") << "07" << 7;
        QTest::newRow("spazio 7") << " 7" << 7;
        QTest::newRow("a capo 7 a capo") << "\n 7\n" << 7;
        QTest::newRow("nbsp 7") << "\u00a07" << 7;
        QTest::newRow("7 e testo") << "7*" << 7;
        QTest::newRow("vuoto") << "" << 0;
        QTest::newRow("testo") << "x7" << 0;
        QTest::newRow("negativo") << "-7" << 0;
        QTest::newRow("enorme") << "123456789012" << 999;
    }
    void numeriPalle() {
        QFETCH(QString, testo);
        QFETCH(int, numero);
        QCOMPARE(LeggiNumeroPalla(testo.toStdString()), numero);
    }

    // The page rules on small pages: which draws are read, with which ids.
    void lettura_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("salvate");
        QTest::addColumn<int>("ultimoId");
        QTest::addColumn<QStringList>("lette");
        const std::string a = Estr("del 07/01/2025"), b = Estr("del 04/01/2025"),
                          c = Estr("del 02/01/2025");
        auto q = [](const std::string &s) { return QString::fromStdString(s); };
        // Ids follow page order, starting from the last staged id + 1.
        QTest::newRow("minima") << q(a) << QStringList() << 0 << QStringList({"1:2025-01-07"});
        QTest::newRow("pagina vuota") << "" << QStringList() << 0 << QStringList();
        QTest::newRow("senza lottoDraws") << "<div class=\"draws\"><strong>del 07/01/2025</strong>"
                                          << QStringList() << 0 << QStringList();
        QTest::newRow("ordine di pagina")
            << q(a + b + c) << QStringList() << 0
            << QStringList({"1:2025-01-07", "2:2025-01-04", "3:2025-01-02"});
        QTest::newRow("dopo l'ultimo id di staging")
            << q(a + b) << QStringList() << 5 << QStringList({"6:2025-01-07", "7:2025-01-04"});
        // Reading stops at the first date already archived: the draw after it is not read either.
        QTest::newRow("la terza e' in archivio")
            << q(a + b + c + Estr("del 30/12/2024")) << QStringList({"2025-01-02"}) << 0
            << QStringList({"1:2025-01-07", "2:2025-01-04"});
        QTest::newRow("la prima e' in archivio")
            << q(a + b) << QStringList({"2025-01-07"}) << 0 << QStringList();
        // Only the first strong gives the date; a labelled item, a commented-out ball and extra
        // classes are ignored, and a ball's text is read through nested tags.
        QTest::newRow("markup in piu'")
            << q("<html><body><section><div class=\"x lottoDraws y\" id=\"e1\"><p><span>n. 3"
                 "</span><strong><em>del</em> 07/01/2025</strong><strong>del 01/01/2000</strong>"
                 "</p><div class=\"ruote\"><ul class=\"ballRow bari\"><li class=\"nome\">Bari</li>"
                 "<li class=\"ball uscito\"><span>1</span></li><li class=\"ball\">2</li>"
                 "<!-- <li class=\"ball\">99</li> --><li class=\"ball\"><b>3</b></li>"
                 "<li class=\"ball\">4</li><li class=\"ball\">5</li></ul>" +
                 Riga(5) + Riga(10) + Riga(15) + Riga(20) + Riga(25) + Riga(30) + Riga(35) +
                 Riga(40) + Riga(45) + Riga(50) + "</div></div></section></body></html>")
            << QStringList() << 0 << QStringList({"1:2025-01-07"});
        // What lies in a nested draw element is that draw's, never the outer one's too.
        QTest::newRow("annidata, l'esterna senza contenuto proprio")
            << q("<div class=\"lottoDraws\"><p>" + a + "</p></div>") << QStringList() << 0
            << QStringList({"1:2025-01-07"});
        QTest::newRow("annidata nello strong dell'esterna")
            << q("<div class=\"lottoDraws\"><strong>del 09/01/2025" + b +
                 "</strong><ul class=\"ballRow\">" + Palla("1") + Palla("2") + Palla("3") +
                 Palla("4") + Palla("5") + "</ul></div>")
            << QStringList() << 0 << QStringList({"1:2025-01-04"});
        // Skipped elements take no id and never stop reading, even when their date is archived.
        QTest::newRow("senza strong: saltata")
            << q("<div class=\"lottoDraws\">" + Riga(0) + "</div>" + a) << QStringList() << 0
            << QStringList({"1:2025-01-07"});
        QTest::newRow("primo strong titolo: saltata")
            << q(Estr("Estrazione", 11, "<strong>del 07/01/2025</strong>") + b) << QStringList()
            << 0 << QStringList({"1:2025-01-04"});
        QTest::newRow("Del maiuscolo: saltata")
            << q(Estr("Del 07/01/2025") + b) << QStringList() << 0 << QStringList({"1:2025-01-04"});
        QTest::newRow("saltata non ferma anche se in archivio")
            << q(Estr("Del 07/01/2025") + b) << QStringList({"2025-01-07"}) << 0
            << QStringList({"1:2025-01-04"});
        // Too few rows discard the element without taking an id; with too many, the first eleven
        // are used.
        QTest::newRow("10 righe: scartata, id non avanza")
            << q(Estr("del 07/01/2025", 10) + b) << QStringList() << 0
            << QStringList({"1:2025-01-04"});
        QTest::newRow("12 righe: le prime 11")
            << q(Estr("del 07/01/2025", 12)) << QStringList() << 0 << QStringList({"1:2025-01-07"});
        // A row with the wrong ball count discards the element, but its id is used up, so the next
        // draw gets 2.
        QTest::newRow("4 palle: scartata, id avanza")
            << q(EstrConRiga("del 07/01/2025", 3, Riga(15, 4)) + b) << QStringList() << 0
            << QStringList({"2:2025-01-04"});
        QTest::newRow("6 palle: scartata, id avanza")
            << q(EstrConRiga("del 07/01/2025", 10, Riga(50, 6)) + b) << QStringList() << 0
            << QStringList({"2:2025-01-04"});
        // Class names are matched whatever their case, and the row shown here still counts five
        // balls.
        QTest::newRow("BALLROW e Ball")
            << q(EstrConRiga("del 07/01/2025", 0,
                             "<ul class=\"BALLROW\">" + Palla("1", "Ball") + Palla("2", "BALL x") +
                                 Palla("3", "x-ball") + Palla("4") + Palla("5") + "</ul>"))
            << QStringList() << 0 << QStringList({"1:2025-01-07"});
        // The outer list's class does not matter: the ballRow inside it is the row.
        QTest::newRow("righe di altra classe ignorate")
            << q(EstrConRiga("del 07/01/2025", 0, "<ul class=\"fila\">" + Riga(0) + "</ul>"))
            << QStringList() << 0 << QStringList({"1:2025-01-07"});
        // An empty or out-of-range ball in a draw that is read fails the whole page.
        QTest::newRow("palla vuota: errore")
            << q(a + EstrConRiga("del 04/01/2025", 7,
                                 "<ul class=\"ballRow\">" + Palla("1") + Palla("") + Palla("3") +
                                     Palla("4") + Palla("5") + "</ul>"))
            << QStringList() << 0 << QStringList({"errore"});
        QTest::newRow("palla 91: errore")
            << q(EstrConRiga("del 07/01/2025", 2,
                             "<ul class=\"ballRow\">" + Palla("91") + Palla("2") + Palla("3") +
                                 Palla("4") + Palla("5") + "</ul>"))
            << QStringList() << 0 << QStringList({"errore"});
        // A bad ball in an element already discarded for its ball count raises no error.
        QTest::newRow("palla vuota in estrazione scartata: nessun errore")
            << q(EstrConRiga("del 07/01/2025", 2,
                             "<ul class=\"ballRow\">" + Palla("") + Palla("2") + Palla("3") +
                                 Palla("4") + "</ul>") +
                 b)
            << QStringList() << 0 << QStringList({"2:2025-01-04"});
        QTest::newRow("31 febbraio: errore")
            << q(a + Estr("del 31/02/2025")) << QStringList() << 0 << QStringList({"errore"});
        // A date that passes the shape check but is not a date is an error.
        QTest::newRow("data di lettere: errore")
            << q(Estr("del aa/bb/cccc")) << QStringList() << 0 << QStringList({"errore"});
    }
    void lettura() {
        QFETCH(QString, html);
        QFETCH(QStringList, salvate);
        QFETCH(int, ultimoId);
        QFETCH(QStringList, lette);
        QCOMPARE(Leggi(html.toStdString(), salvate, ultimoId), lette);
    }

    // Wheel by wheel, ball by ball, as written.
    void numeriNelleCaselle() {
        std::vector<Estrazione> v;
        QCOMPARE(Leggi(Estr("del 07/01/2025"), {}, 0, &v), QStringList({"1:2025-01-07"}));
        // Numero(w, p) equals Riga(5·(w−1))'s ball p, e.g. Numero(11, 5) = 55.
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                QCOMPARE(int(v[0].Numero(w, p)), (5 * (w - 1) + p - 1) % 90 + 1);
    }

    // Draw elements nested in one another: each is a draw made of what is its own, and a
    // large page of them (9 MB, 499 deep) reads every one.
    void elementiAnnidati_data() {
        QTest::addColumn<int>("livelli");
        QTest::addColumn<int>("riempimento"); // bytes of padding inside each level
        QTest::newRow("due") << 2 << 0;
        QTest::newRow("499 livelli, 9 MB") << 499 << 18000;
    }
    void elementiAnnidati() {
        QFETCH(int, livelli);
        QFETCH(int, riempimento);
        std::string html;
        // The padding makes each level more than 18000 bytes, so 499 levels pass 9 MB.
        const std::string pieno =
            "<p>" + std::string(static_cast<std::size_t>(riempimento), 'x') + "</p>";
        for (int l = 0; l < livelli; ++l) {
            html +=
                "<div class=\"lottoDraws\"><strong>del " +
                QDate(2025, 1, 1).addDays(l).toString(QStringLiteral("dd/MM/yyyy")).toStdString() +
                "</strong>";
            for (int w = 0; w < 11; ++w)
                html += Riga(5 * w);
            html += pieno;
        }
        // All the levels close together at the end, so each one's rows come before the next
        // opening.
        for (int l = 0; l < livelli; ++l)
            html += "</div>";
        html += Estr("del 30/12/2024");
        if (riempimento > 0) QVERIFY(html.size() > 9'000'000);
        QStringList attese;
        for (int l = 0; l < livelli; ++l)
            attese << QStringLiteral("%1:%2").arg(l + 1).arg(
                QDate(2025, 1, 1).addDays(l).toString(Qt::ISODate));
        // Ids follow the opening order, the plain draw after the nest last.
        attese << QStringLiteral("%1:2024-12-30").arg(livelli + 1);
        std::vector<Estrazione> v;
        QCOMPARE(Leggi(html, {}, 0, &v), attese);
        for (const Estrazione &e : v)
            QCOMPARE(int(e.Numero(11, 5)), 55);
    }

    // The number of draw elements a page may hold, at the limit and past it.
    void elementiPerPagina_data() {
        QTest::addColumn<int>("elementi");
        QTest::addColumn<int>("lette");
        QTest::newRow("al limite") << int(MassimoElementiPagina) << int(MassimoElementiPagina);
        QTest::newRow("oltre") << int(MassimoElementiPagina) + 1 << -1;
    }
    void elementiPerPagina() {
        QFETCH(int, elementi);
        QFETCH(int, lette);
        std::string html;
        const std::string uno = Estr("del 07/01/2025");
        // The same date on every element is fine: no date counts as archived.
        for (int i = 0; i < elementi; ++i)
            html += uno;
        const QStringList r = Leggi(html);
        // One element past the limit fails the whole page, giving −1 here.
        QCOMPARE(r == QStringList({"errore"}) ? -1 : int(r.size()), lette);
        // At the limit, the last draw's id equals the element count.
        if (lette > 0) QCOMPARE(r.back(), QStringLiteral("%1:2025-01-07").arg(lette));
    }

    // The id after the last staged one: the largest id a draw may have, then no more.
    void idAlLimite() {
        const std::string a = Estr("del 07/01/2025"), b = Estr("del 04/01/2025");
        // The largest id a draw may have is 2147483646, so one draw still fits.
        QCOMPARE(Leggi(a, {}, IdMassimoEstrazione - 1), QStringList({"2147483646:2025-01-07"}));
        // Two draws would need an id past that largest one: the page fails.
        QCOMPARE(Leggi(a + b, {}, IdMassimoEstrazione - 1), QStringList({"errore"}));
        QCOMPARE(Leggi(a, {}, IdMassimoEstrazione), QStringList({"errore"}));
        // At or past the largest id there is no wrap-around: the page fails.
        QCOMPARE(Leggi(a, {}, INT32_MAX), QStringList({"errore"}));
    }

    // The hand-made pages: chrome, scripts, labels among the balls, unclosed markup.
    void fixture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("salvate");
        QTest::addColumn<QStringList>("lette");
        QTest::newRow("2025") << "pagina-2025.html" << QStringList()
                              << QStringList({"1:2025-01-07", "2:2025-01-04", "3:2025-01-02"});
        QTest::newRow("2024 fino all'archivio")
            << "pagina-2024.html" << QStringList({"2024-12-24", "2024-12-21"})
            << QStringList({"1:2024-12-31", "2:2024-12-28", "3:2024-12-27"});
        QTest::newRow("vuota") << "pagina-vuota.html" << QStringList() << QStringList();
        QTest::newRow("malformata con palla vuota")
            << "pagina-malformata.html" << QStringList() << QStringList({"errore"});
        QTest::newRow("malformata fin prima della palla vuota")
            << "pagina-malformata.html" << QStringList({"2025-01-04"})
            << QStringList({"1:2025-01-07"});
    }
    void fixture() {
        QFETCH(QString, file);
        QFETCH(QStringList, salvate);
        QFETCH(QStringList, lette);
        const std::string html = Fixture(file);
        // Checks the file was found, since an empty text would read as a page with no draws.
        QVERIFY(!html.empty());
        std::vector<Estrazione> v;
        // With 2025-01-04 archived, reading stops before the draw holding the empty ball, so the
        // malformed page gives one draw.
        QCOMPARE(Leggi(html, salvate, 0, &v), lette);
        QVERIFY(NumeriDiProva(v));
    }
};

BRENNAR_TEST(TestPaginaEstrazioni);
#include "TestPaginaEstrazioni.moc"
