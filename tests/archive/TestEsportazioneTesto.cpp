/*
 * Checks how the yearly text export is read, one stage at a time and then as a whole. The stages
 * are: splitting the bytes into lines, counting the lines that matter, reducing runs of blanks,
 * splitting into tokens and reading dates. Reading the whole text takes the lines, the banner, the
 * year and the last id already stored. It either yields draws numbered on from that id or throws
 * ErroreAggiornamento. The local Leggi turns each draw into an "id:date" string through Descrivi
 * and turns any failure into the single string "errore", so each table row compares one list.
 */
#include "support/RegistroTest.h"

#include "EstrazioniWebProva.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/EsportazioneTesto.h"

#include <QTest>

using namespace EstrazioniWebProva;

namespace {
// Passed to every read as the banner. Lines equal to it are skipped wherever they stand, but the
// match is case-sensitive, as the "banner in maiuscolo" row shows.
const std::string Banner = "www.esempio-lotto.it - archivio";

// A draw line of the date with n numbers (1..90, wheel by wheel), blanks between.
std::string Riga(const std::string &data, int n, const std::string &separatore = " ") {
    // For example, Riga("07/01/2025", 3) gives "07/01/2025 1 2 3". With 55 numbers the values run
    // 1..55, so no wheel repeats a number. Riga("", 54) starts with a separator, which lets a test
    // glue its own first number after a date.
    std::string r = data;
    for (int i = 0; i < n; ++i)
        r += separatore + std::to_string(i % 90 + 1);
    return r;
}

// Reads the text as the update does; "errore" when it fails.
QStringList Leggi(const std::string &testo, int anno, std::int32_t ultimoId = 0,
                  std::string *messaggio = nullptr) {
    try {
        // With the default ultimoId of 0, the first draw read gets id 1.
        return Descrivi(LeggiEsportazione(RigheEsportazione(testo), Banner, anno, ultimoId));
    } catch (const ErroreAggiornamento &e) {
        // The message is kept only when the caller asks for it; rigaCorta compares it word for
        // word.
        if (messaggio) *messaggio = e.what();
        return {QStringLiteral("errore")};
    }
}
} // namespace

class TestEsportazioneTesto : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void righe_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QStringList>("righe");
        // A CR, an LF or a CRLF each end one line, and a final terminator adds no empty line after
        // it. An LF followed by a CR is two ends, so "a\n\rb" has an empty line between a and b.
        QTest::newRow("vuoto") << QByteArray() << QStringList();
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList({"a", "b"});
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList({"a", "b"});
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList({"a", "b"});
        QTest::newRow("misto") << QByteArray("a\r\n\nb\rc") << QStringList({"a", "", "b", "c"});
        QTest::newRow("LF CR: due fini") << QByteArray("a\n\rb") << QStringList({"a", "", "b"});
        QTest::newRow("righe vuote") << QByteArray("\r\r\n\r") << QStringList({"", "", ""});
        // CRLF is taken as one end first, so the CR after it starts a second, empty line.
        QTest::newRow("CR LF CR") << QByteArray("a\r\n\rb") << QStringList({"a", "", "b"});
    }
    void righe() {
        QFETCH(QByteArray, testo);
        QFETCH(QStringList, righe);
        QStringList lette;
        for (const std::string &r : RigheEsportazione(testo.toStdString()))
            lette << QString::fromStdString(r);
        QCOMPARE(lette, righe);
    }

    // The counting pass stops at a blank line only after more than 10 lines.
    void conteggio_data() {
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<int>("contate");
        QStringList dieci, undici;
        for (int i = 0; i < 10; ++i)
            dieci << "x";
        for (int i = 0; i < 11; ++i)
            undici << "x";
        // A blank line is counted while 10 or fewer lines come before it; only the blank with more
        // than 10 lines before it stops the count, and that blank is not counted.
        QTest::newRow("nessuna") << QStringList() << 0;
        QTest::newRow("una vuota") << QStringList({""}) << 1;
        QTest::newRow("vuota presto non ferma") << QStringList({"x", "", "x"}) << 3;
        // With exactly 10 lines before it, the blank does not stop the count, so all 12 lines
        // count.
        QTest::newRow("vuota dopo 10") << (dieci + QStringList({"", "x"})) << 12;
        QTest::newRow("vuota dopo 11") << (undici + QStringList({"", "x"})) << 11;
        // A line of spaces alone counts as blank, while a tab makes a line non-blank, so all 13
        // lines count.
        QTest::newRow("solo spazi dopo 11") << (undici + QStringList({"   ", "x"})) << 11;
        QTest::newRow("tab non e' vuota") << (undici + QStringList({"\t", "x"})) << 13;
    }
    void conteggio() {
        QFETCH(QStringList, righe);
        QFETCH(int, contate);
        std::vector<std::string> v;
        for (const QString &r : righe)
            v.push_back(r.toStdString());
        QCOMPARE(ContaRigheEsportazione(v), contate);
    }

    // Runs of spaces of any length become one space. Each tab becomes a space of its own without
    // joining a neighbouring run, so "a \tb" keeps two spaces. Leading and trailing runs are
    // shortened, not trimmed.
    void riduzioneSpazi_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("ridotta");
        QTest::newRow("uno") << "a b"
                             << "a b";
        QTest::newRow("due") << "a  b"
                             << "a b";
        QTest::newRow("sei") << "a      b"
                             << "a b";
        QTest::newRow("sette") << "a       b"
                               << "a b";
        QTest::newRow("undici") << "a           b"
                                << "a b";
        QTest::newRow("tab") << "a\tb"
                             << "a b";
        QTest::newRow("spazio e tab") << "a \tb"
                                      << "a  b";
        QTest::newRow("due tab") << "a\t\tb"
                                 << "a  b";
        QTest::newRow("bordi") << "  a  "
                               << " a ";
    }
    void riduzioneSpazi() {
        QFETCH(QString, riga);
        QFETCH(QString, ridotta);
        QCOMPARE(QString::fromStdString(RiduciSpazi(riga.toStdString())), ridotta);
    }

    // Tokens are split at every single space, so two spaces in a row give an empty token and a
    // leading space gives an empty first token.
    void token() {
        auto t = [](const char *s) {
            QStringList l;
            for (const std::string &x : DividiInToken(s))
                l << QString::fromStdString(x);
            return l;
        };
        QCOMPARE(t("a b"), QStringList({"a", "b"}));
        QCOMPARE(t("a  b"), QStringList({"a", "", "b"}));
        QCOMPARE(t(" a"), QStringList({"", "a"}));
        QCOMPARE(t("a"), QStringList({"a"}));
    }

    // Day, month and four-digit year, with one or two digits for day and month, using one
    // separator kind among /, - and . throughout; ISO order is also accepted. Dates that do not
    // exist, two-digit years, mixed separators and letters are refused. An empty "iso" marks a row
    // that must fail.
    void date_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("iso");
        QTest::newRow("gg/mm/aaaa") << "03/01/2026"
                                    << "2026-01-03";
        QTest::newRow("g/m/aaaa") << "3/1/2026"
                                  << "2026-01-03";
        QTest::newRow("trattini") << "03-01-2026"
                                  << "2026-01-03";
        QTest::newRow("punti") << "03.01.2026"
                               << "2026-01-03";
        QTest::newRow("iso") << "2026-01-03"
                             << "2026-01-03";
        QTest::newRow("29 febbraio") << "29/02/2024"
                                     << "2024-02-29";
        QTest::newRow("30 febbraio") << "30/02/2024"
                                     << "";
        QTest::newRow("mese 13") << "03/13/2026"
                                 << "";
        QTest::newRow("anno corto") << "03/01/26"
                                    << "";
        QTest::newRow("separatori misti") << "03/01-2026"
                                          << "";
        QTest::newRow("lettere") << "aa/01/2026"
                                 << "";
        QTest::newRow("vuoto") << ""
                               << "";
    }
    void date() {
        QFETCH(QString, token);
        QFETCH(QString, iso);
        std::chrono::year_month_day d{};
        const bool ok = LeggiDataEsportazione(token.toStdString(), d);
        QCOMPARE(ok, !iso.isEmpty());
        // The date is compared only on success, since a failed read leaves it with no meaning.
        if (ok) QCOMPARE(QString::fromStdString(DataIso(d)), iso);
    }

    void lettura_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QStringList>("lette");
        // Two full lines, date plus 55 numbers each, with the later date first.
        const std::string a = Riga("07/01/2025", 55), b = Riga("04/01/2025", 55);
        auto righe = [](std::initializer_list<std::string> l, const std::string &fine) {
            std::string s;
            for (const auto &r : l)
                s += r + fine;
            return QByteArray::fromStdString(s);
        };
        // Ids follow line order, not date order: the first line, with the later date, gets id 1.
        const QStringList due({"1:2025-01-07", "2:2025-01-04"});
        // "T" and "I" stand for the two heading lines that precede the draws.
        QTest::newRow("CRLF") << righe({"T", "I", a, b}, "\r\n") << 2025 << due;
        QTest::newRow("CR") << righe({"T", "I", a, b}, "\r") << 2025 << due;
        QTest::newRow("LF") << righe({"T", "I", a, b}, "\n") << 2025 << due;
        QTest::newRow("LF e CRLF mescolati")
            << QByteArray::fromStdString("T\nI\r\n" + a + "\n" + b + "\r\n") << 2025 << due;
        // Lines that should be draws but gave none are an error, not a year with nothing new.
        QTest::newRow("riga vuota dopo le intestazioni")
            << righe({"T", "I", "", a, b}, "\r\n") << 2025 << QStringList({"errore"});
        // Headings followed only by blank lines read as nothing new rather than as an error.
        QTest::newRow("intestazioni e righe vuote")
            << righe({"T", "I", "", " "}, "\r\n") << 2025 << QStringList();
        QTest::newRow("solo banner") << righe({"T", "I", Banner}, "\r\n") << 2025 << QStringList();
        QTest::newRow("2004 riga vuota dopo le intestazioni")
            << righe({"T", "I", "", a}, "\r\n") << 2004 << QStringList();
        // Banner lines are skipped wherever they occur, before, between or after draws.
        QTest::newRow("banner ovunque")
            << righe({"T", "I", Banner, a, Banner, b}, "\r\n") << 2025 << due;
        QTest::newRow("banner in maiuscolo e' una riga")
            << righe({"T", "I", a, "WWW.ESEMPIO-LOTTO.IT - ARCHIVIO"}, "\r\n") << 2025
            << QStringList({"errore"});
        // A single tab as separator reads like a space.
        QTest::newRow("tab") << righe({"T", "I", Riga("07/01/2025", 55, "\t"), b}, "\r\n") << 2025
                             << due;
        QTest::newRow("spazi allineati")
            << righe({"T", "I", Riga("07/01/2025", 55, "      "), Riga("04/01/2025", 55, "  ")},
                     "\r\n")
            << 2025 << due;
        // Space then tab reduces to two spaces, which the token split turns into an empty field,
        // and the line is refused.
        QTest::newRow("tab dopo spazio: campo vuoto")
            << righe({"T", "I", Riga("07/01/2025", 55, " \t")}, "\r\n") << 2025
            << QStringList({"errore"});
        // A blank line after a draw ends the reading, so the broken line and the draw after it are
        // never looked at.
        QTest::newRow("riga vuota ferma") << righe({"T", "I", a, "", "rotta", b}, "\r\n") << 2025
                                          << QStringList({"1:2025-01-07"});
        QTest::newRow("solo spazi e tab ferma") << righe({"T", "I", a, " \t ", "rotta"}, "\r\n")
                                                << 2025 << QStringList({"1:2025-01-07"});
        // The first two lines are skipped even when empty, so blank headings do not count as the
        // stop.
        QTest::newRow("intestazioni vuote non fermano")
            << righe({"", "", a}, "\r\n") << 2025 << QStringList({"1:2025-01-07"});
        // Fields past the 55th number are not read.
        QTest::newRow("campi in piu' ignorati") << righe({"T", "I", Riga("07/01/2025", 60)}, "\r\n")
                                                << 2025 << QStringList({"1:2025-01-07"});
        // For a year after 2004, a line missing Nazionale is refused.
        QTest::newRow("50 numeri") << righe({"T", "I", a, Riga("04/01/2025", 50)}, "\r\n") << 2025
                                   << QStringList({"errore"});
        QTest::newRow("55 campi senza data")
            << righe({"T", "I", Riga("07/01/2025", 54)}, "\r\n") << 2025 << QStringList({"errore"});
        // Riga("", 54) adds numbers 1..54, so the line has 55 numbers, the first one 0; numbers
        // outside 1..90 are refused.
        QTest::newRow("numero 0") << righe({"T", "I", "07/01/2025 0" + Riga("", 54)}, "\r\n")
                                  << 2025 << QStringList({"errore"});
        QTest::newRow("numero 91") << righe({"T", "I", Riga("07/01/2025", 54) + " 91"}, "\r\n")
                                   << 2025 << QStringList({"errore"});
        QTest::newRow("non numero") << righe({"T", "I", "07/01/2025 x" + Riga("", 54)}, "\r\n")
                                    << 2025 << QStringList({"errore"});
        QTest::newRow("data impossibile")
            << righe({"T", "I", Riga("31/02/2025", 55)}, "\r\n") << 2025 << QStringList({"errore"});
        QTest::newRow("solo intestazioni") << righe({"T", "I"}, "\r\n") << 2025 << QStringList();
        // Up to 2004 the first line stops at Nazionale: nothing, with or without it.
        QTest::newRow("2004 con Nazionale")
            << righe({"T", "I", a, b}, "\r\n") << 2004 << QStringList();
        QTest::newRow("2004 senza Nazionale")
            << righe({"T", "I", Riga("30/12/2004", 50), Riga("28/12/2004", 50)}, "\r\n") << 2004
            << QStringList();
        // For 2004 a 0 among the first 50 numbers is not refused, while text there, or a line with
        // only 40 numbers, still is.
        QTest::newRow("2004 con 0 prima di Nazionale")
            << righe({"T", "I", "30/12/2004 0" + Riga("", 49)}, "\r\n") << 2004 << QStringList();
        QTest::newRow("2004 con testo prima di Nazionale")
            << righe({"T", "I", "30/12/2004 x" + Riga("", 49)}, "\r\n") << 2004
            << QStringList({"errore"});
        QTest::newRow("2004 con 40 numeri")
            << righe({"T", "I", Riga("30/12/2004", 40)}, "\r\n") << 2004 << QStringList({"errore"});
        QTest::newRow("2005") << righe({"T", "I", Riga("04/01/2005", 55)}, "\r\n") << 2005
                              << QStringList({"1:2005-01-04"});
    }
    // Every row reads with ultimoId 0, so the ids in "lette" start at 1.
    void lettura() {
        QFETCH(QByteArray, testo);
        QFETCH(int, anno);
        QFETCH(QStringList, lette);
        QCOMPARE(Leggi(testo.toStdString(), anno), lette);
    }

    // A line short of fields is refused with a message saying so, whether one field or
    // many are missing, before any field past the line is looked at.
    void rigaCorta_data() {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("54 numeri")
            << 54 << "riga 3 dell'archivio di testo: mancano dei numeri (55 campi su 56).";
        QTest::newRow("1 numero")
            << 1 << "riga 3 dell'archivio di testo: mancano dei numeri (2 campi su 56).";
        QTest::newRow("solo data")
            << 0 << "riga 3 dell'archivio di testo: mancano dei numeri (1 campi su 56).";
    }
    void rigaCorta() {
        QFETCH(int, numeri);
        QFETCH(QString, messaggio);
        std::string letto;
        // The whole read fails, and the message tells how many fields the line had.
        QCOMPARE(Leggi("T\r\nI\r\n" + Riga("07/01/2025", numeri) + "\r\n", 2025, 0, &letto),
                 QStringList({"errore"}));
        QCOMPARE(QString::fromStdString(letto), messaggio);
    }

    // The last id is the largest a draw may have: the next one is refused, not wrapped.
    void idAlLimite_data() {
        QTest::addColumn<int>("ultimoId");
        QTest::addColumn<QStringList>("lette");
        // ultimoId one below IdMassimoEstrazione gives the first draw IdMassimoEstrazione itself,
        // shown as 2147483646. A second draw would need one more, so the two-line read must fail.
        QTest::newRow("uno sotto il massimo")
            << IdMassimoEstrazione - 1 << QStringList({"2147483646:2025-01-07", "errore"});
        QTest::newRow("al massimo") << IdMassimoEstrazione << QStringList({"errore"});
        // INT32_MAX is above IdMassimoEstrazione and is refused outright, with no wrap to a
        // negative id.
        QTest::newRow("massimo a 32 bit") << INT32_MAX << QStringList({"errore"});
    }
    void idAlLimite() {
        QFETCH(int, ultimoId);
        QFETCH(QStringList, lette);
        const std::string a = Riga("07/01/2025", 55), b = Riga("04/01/2025", 55);
        // One draw reads; with a second one the same id would run past the maximum.
        QCOMPARE(Leggi("T\r\nI\r\n" + a + "\r\n", 2025, ultimoId), lette.mid(0, 1));
        // The two-line read expects only "errore", not the first draw and then an error: a read
        // that fails gives no draws at all.
        if (lette.size() > 1)
            QCOMPARE(Leggi("T\r\nI\r\n" + a + "\r\n" + b + "\r\n", 2025, ultimoId), lette.mid(1));
    }

    // The hand-made exports: numbers wheel by wheel, ids after the last one given.
    void fixture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QStringList>("lette");
        // The exports start after id 7, so the first draw in each file is id 8.
        QTest::newRow("2024 CRLF") << "esportazione-2024-crlf.txt" << 2024
                                   << QStringList({"8:2024-12-31", "9:2024-12-28", "10:2024-12-27",
                                                   "11:2024-12-24", "12:2024-12-21"});
        QTest::newRow("2025 CR") << "esportazione-2025-cr.txt" << 2025
                                 << QStringList({"8:2025-01-07", "9:2025-01-04", "10:2025-01-02"});
        QTest::newRow("2025 LF") << "esportazione-2025-lf.txt" << 2025
                                 << QStringList({"8:2025-01-07", "9:2025-01-04", "10:2025-01-02"});
        // The short file is refused as a whole.
        QTest::newRow("2025 corta")
            << "esportazione-2025-corta.txt" << 2025 << QStringList({"errore"});
        QTest::newRow("2004") << "esportazione-2004.txt" << 2004 << QStringList();
    }
    void fixture() {
        QFETCH(QString, file);
        QFETCH(int, anno);
        QFETCH(QStringList, lette);
        // An empty string means the export file could not be loaded, which would make every row
        // meaningless.
        const std::string testo = Fixture(file);
        QVERIFY(!testo.empty());
        QCOMPARE(Leggi(testo, anno, 7), lette);
        // Descrivi shows only ids and dates, so the numbers of each successful read are checked
        // separately by NumeriDiProva on a second parse of the same text.
        if (!lette.isEmpty() && lette.front() != "errore")
            QVERIFY(NumeriDiProva(LeggiEsportazione(RigheEsportazione(testo), Banner, anno, 7)));
    }
};

BRENNAR_TEST(TestEsportazioneTesto);
#include "TestEsportazioneTesto.moc"
