/*
 * Tests DocumentoHtml: text is parsed into elements found by class or by tag, each with its tag,
 * attributes and text. The cases cover input that is empty, not UTF-8 or a bare fragment, and the
 * nesting limit, checked through StimaProfondita on raw text and through documents past or exactly
 * at ProfonditaMassima.
 */
#include "support/RegistroTest.h"

#include "platform/DocumentoHtml.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
// Collects each element's text in order, so a whole result compares at once.
QStringList Testi(const std::vector<DocumentoHtml::Elemento> &elementi) {
    QStringList l;
    for (const auto &e : elementi)
        l << QString::fromStdString(e.Testo());
    return l;
}
} // namespace

class TestDocumentoHtml : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void perClasse() {
        // Classes match by whole space-separated token, case-sensitive: a tab and extra spaces
        // still match, while "lottoDrawsX", "lottodraws" and "lotto Draws" do not.
        DocumentoHtml d(R"(<div class="lottoDraws">1</div>
            <section class=" x  lottoDraws	y ">2<p class="lottoDraws">3</p></section>
            <div class="lottoDrawsX">no</div><div class="lottodraws">no</div>
            <div class="lotto Draws">no</div><div>no</div>)");
        QVERIFY(d.Valido());
        // Text includes descendants, so the section gives "23", and the nested p is found besides
        // its ancestor.
        QCOMPARE(Testi(d.PerClasse("lottoDraws")), QStringList({"1", "23", "3"}));
        QVERIFY(d.PerClasse("assente").empty());
    }

    void perTagETesto() {
        DocumentoHtml d(R"(<html><body><div id="a"><strong>del <b>03</b>/01/2026</strong>
            <!-- <strong>commento</strong> --><UL class="ballRow"><li>1<li> 2 <LI>&nbsp;3</UL>
            <x-palla>9</x-palla><script>var s = "<li>no</li>";</script></div></body></html>)");
        QVERIFY(d.Valido());
        // Tag lookup ignores case: "DIV" finds the div, and Tag() gives "ul" for UL.
        const auto div = d.PerTag("DIV");
        QCOMPARE(div.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(div[0].Attributo("id")), QStringLiteral("a"));
        QCOMPARE(QString::fromStdString(div[0].Attributo("manca")), QString());
        // Only one strong is found, since the one inside the comment is no element; the nested b's
        // text joins with no gap.
        QCOMPARE(Testi(div[0].PerTag("strong")), QStringList({"del 03/01/2026"}));
        const auto ul = div[0].PerTag("ul");
        QCOMPARE(ul.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ul[0].Tag()), QStringLiteral("ul"));
        QCOMPARE(QString::fromStdString(ul[0].Attributo("class")), QStringLiteral("ballRow"));
        // Unclosed li close themselves; &nbsp; is U+00A0.
        QCOMPARE(Testi(ul[0].PerTag("li")), QStringList({"1", " 2 ", "\u00a03"}));
        QCOMPARE(Testi(d.PerTag("x-palla")), QStringList({"9"}));
        QCOMPARE(QString::fromStdString(d.PerTag("x-palla")[0].Tag()), QStringLiteral("x-palla"));
        // Descendants only, never the element itself.
        QVERIFY(ul[0].PerTag("ul").empty());
        QCOMPARE(ul[0].PerClasse("ballRow").size(), std::size_t(0));
        QCOMPARE(div[0].PerClasse("ballRow").size(), std::size_t(1));
    }

    void testiNonValidi() {
        // Empty text, bytes that are not UTF-8, a lone fragment: all parse.
        QVERIFY(DocumentoHtml("").Valido());
        QVERIFY(DocumentoHtml("").PerTag("div").empty());
        // A lone \xe0 byte is not valid UTF-8; the element is still found and the text after the
        // byte is kept.
        DocumentoHtml latin1("<p class=\"k\">citt\xe0 7</p>");
        QVERIFY(latin1.Valido());
        QCOMPARE(latin1.PerClasse("k").size(), std::size_t(1));
        QVERIFY(QString::fromStdString(latin1.PerClasse("k")[0].Testo()).endsWith(" 7"));
        QCOMPARE(DocumentoHtml("<li class=ball>5").PerTag("li").size(), std::size_t(1));
    }

    void stimaProfondita_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("profondita");
        QTest::newRow("vuoto") << "" << 0;
        QTest::newRow("annidati") << "<div><div><span></span></div></div>" << 3;
        QTest::newRow("fratelli") << "<div></div><div></div><div></div>" << 1;
        // The </div> closes span and b with it, so the second div sits at depth 1 and the peak
        // stays 3.
        QTest::newRow("chiusura salta un livello") << "<div><span><b></div><div>" << 3;
        QTest::newRow("fine senza apertura") << "</span><div>" << 1;
        // Only the ul counts here: li and p, whose end tags may be left out, add no depth.
        QTest::newRow("li e p si chiudono") << "<ul><li><p>a<li><p>b</ul>" << 1;
        QTest::newRow("vuoti") << "<div><br><img src=x><hr/></div>" << 1;
        QTest::newRow("script") << "<script>x='<div><div>'</script><div>" << 1;
        QTest::newRow("SCRIPT maiuscolo") << "<SCRIPT><div></Script ><div>" << 1;
        QTest::newRow("> tra virgolette") << "<div a='>'><div title=\"<b>\">" << 2;
        // The quote sits inside an unquoted value and opens no string, so all three divs count.
        QTest::newRow("virgolette in valore libero") << "<div a=b\"c><div>\"<div>" << 3;
        QTest::newRow("/> in html non chiude") << "<div/><div/>" << 2;
        QTest::newRow("/> in svg chiude") << "<svg><path/><path d=\"1\"/></svg><div>" << 1;
        // The slash belongs to the unquoted value b/, so the first g stays open; svg and g give 2.
        QTest::newRow("valore che finisce con /") << "<svg><g a=b/><g/></svg>" << 2;
        QTest::newRow("commento") << "<!-- <div> --><div>" << 1;
        // The <!--> form ends the comment at once, so both divs count.
        QTest::newRow("commento vuoto") << "<!--><div><div>-->" << 2;
        // After plaintext the rest is text, and the later divs add nothing.
        QTest::newRow("plaintext") << "<div><plaintext><div><div>" << 1;
    }
    void stimaProfondita() {
        QFETCH(QString, html);
        QFETCH(int, profondita);
        QCOMPARE(DocumentoHtml::StimaProfondita(html.toStdString()), profondita);
    }

    // Deep nesting is refused at once instead of costing seconds and gigabytes.
    void annidamentoEccessivo() {
        // 20000 nested b exceed the limit: the document is invalid and finds nothing.
        std::string profondo;
        for (int i = 0; i < 20000; ++i)
            profondo += "<b>";
        DocumentoHtml d(profondo);
        QVERIFY(!d.Valido());
        QVERIFY(d.PerTag("b").empty());
        // Exactly ProfonditaMassima nested divs are still accepted and all found, the innermost
        // with no div below it.
        std::string limite;
        for (int i = 0; i < DocumentoHtml::ProfonditaMassima; ++i)
            limite += "<div>";
        DocumentoHtml l(limite);
        QVERIFY(l.Valido());
        QCOMPARE(l.PerTag("div").size(), std::size_t(DocumentoHtml::ProfonditaMassima));
        QCOMPARE(l.PerTag("div").back().PerTag("div").size(), std::size_t(0));
    }
};

BRENNAR_TEST(TestDocumentoHtml);
#include "TestDocumentoHtml.moc"
