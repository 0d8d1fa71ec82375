/*
 * Checks the dream book rules as plain functions, with no windows. The rules covered are the
 * folding of text into a lookup key, the initial that names a subject table and an object table,
 * and the LIKE pattern for an object's prefix up to its apostrophe. They also cover where a
 * subject's block of objects lies in a table, which box texts become numbers to add, and how a
 * source text is parsed into sections and split into per-initial tables with 16-bit pointers.
 * Parse failures must return false with a message that starts with the offending line.
 */
#include "support/RegistroTest.h"

#include "statistics/RegoleSmorfia.h"
#include "statistics/SorgenteSmorfia.h"

#include <QTest>

#include <limits>
#include <vector>

namespace {
// QString::toStdString yields UTF-8, so every std::string passed to the rules here is UTF-8.
std::string Std(const QString &s) {
    return s.toStdString();
}

// Rows written "puntatore:flag ...", e.g. "2:0 3:1".
std::vector<RigaOggetto> Righe(const QString &testo) {
    std::vector<RigaOggetto> r;
    for (const QString &v : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList c = v.split(QLatin1Char(':'));
        // Each token is split at ':' into a pointer read with toLongLong and a flag that is true
        // only for "1".
        r.push_back({c[0].toLongLong(), c[1] == QLatin1String("1")});
    }
    return r;
}

QString Significati() {
    QString s = QStringLiteral("[Significati]\n");
    for (int n = 1; n <= 90; ++n)
        s += QStringLiteral("%1\tsignificato %1\n").arg(n);
    return s;
}
// `quanti` subjects of the initial a, each with two objects.
QString Soggetti(int quanti) {
    QString s;
    for (int i = 0; i < quanti; ++i)
        s += QStringLiteral("a%1\t1\n\tx\t2\n\ty\t3\n").arg(i);
    return s;
}
} // namespace

class TestRegoleSmorfia : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The key lowercases text, strips Italian and other Latin accents, expands ligatures (Œ to oe,
    // ß to ss), turns the typographic apostrophe and the backtick into ASCII ', and leaves spaces,
    // SQL wildcards, quotes, backslashes and non-Latin letters as they are.
    void chiave_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("maiuscole") << "GaTTo"
                                   << "gatto";
        QTest::newRow("accento iniziale") << "È"
                                          << "e";
        QTest::newRow("accento finale") << "perché"
                                        << "perche";
        QTest::newRow("maiuscola accentata") << "PERCHÉ CITTÀ"
                                             << "perche citta";
        QTest::newRow("vocali accentate italiane") << "à è é ì ò ó ù À È É Ì Ò Ó Ù"
                                                   << "a e e i o o u a e e i o o u";
        QTest::newRow("apostrofo tipografico") << "l’acqua"
                                               << "l'acqua";
        QTest::newRow("accento come apostrofo") << "po`"
                                                << "po'";
        QTest::newRow("legature") << "Œuvre Straße Æ"
                                  << "oeuvre strasse ae";
        QTest::newRow("latino esteso") << "Łódź Šťastný"
                                       << "lodz stastny";
        QTest::newRow("spazi invariati") << " a  b "
                                         << " a  b ";
        QTest::newRow("caratteri SQL invariati") << "a%_\"'\\"
                                                 << "a%_\"'\\";
        QTest::newRow("altro alfabeto invariato") << "Ωμέγα"
                                                  << "Ωμέγα";
        QTest::newRow("vuoto") << ""
                               << "";
    }
    void chiave() {
        QFETCH(QString, testo);
        QFETCH(QString, chiave);
        // Both sides go through UTF-8, so a multi-byte character such as "È" must come back as the
        // single byte "e".
        QCOMPARE(QString::fromStdString(ChiaveSmorfia(Std(testo))), chiave);
    }

    // A stray 0xff and a lead byte 0xc3 cut off at the end sit next to ASCII letters that are
    // still lowercased.
    void chiaveUtf8NonValido() {
        // Bytes that are no UTF-8 are kept, never dropped or read past the end.
        QCOMPARE(ChiaveSmorfia("A\xff"
                               "B\xc3"),
                 std::string("a\xff"
                             "b\xc3"));
    }

    // The initial is the first character folded as in the key (È becomes e). Anything that is not
    // a letter is kept as is, even a space or a quote. The subject table is "soggetti " plus the
    // initial, and the object table is "oggetti" plus the initial with no space, so " gatto" gives
    // "soggetti  " and "oggetti ".
    void tabelle_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("soggetti");
        QTest::addColumn<QString>("oggetti");
        QTest::newRow("minuscola") << "gatto nero"
                                   << "soggetti g"
                                   << "oggettig";
        QTest::newRow("maiuscola") << "Gatto"
                                   << "soggetti g"
                                   << "oggettig";
        QTest::newRow("accentata") << "Èlite"
                                   << "soggetti e"
                                   << "oggettie";
        QTest::newRow("apostrofo dopo l'iniziale") << "l'acqua"
                                                   << "soggetti l"
                                                   << "oggettil";
        QTest::newRow("spazio iniziale") << " gatto"
                                         << "soggetti  "
                                         << "oggetti ";
        QTest::newRow("cifra") << "1gatto"
                               << "soggetti 1"
                               << "oggetti1";
        QTest::newRow("virgolette") << "\"gatto"
                                    << "soggetti \""
                                    << "oggetti\"";
        QTest::newRow("non latina invariata") << "Ωmega"
                                              << "soggetti Ω"
                                              << "oggettiΩ";
    }
    void tabelle() {
        QFETCH(QString, testo);
        QFETCH(QString, soggetti);
        QFETCH(QString, oggetti);
        const std::string iniziale = InizialeSmorfia(Std(testo));
        QCOMPARE(QString::fromStdString(TabellaSoggetti(iniziale)), soggetti);
        QCOMPARE(QString::fromStdString(TabellaOggetti(iniziale)), oggetti);
    }

    // Empty text has no first character, so its initial is empty rather than some default.
    void inizialeVuota() { QVERIFY(InizialeSmorfia("").empty()); }

    void prefissoEModello_data() {
        QTest::addColumn<QString>("oggetto");
        QTest::addColumn<bool>("conApostrofo");
        QTest::addColumn<QString>("modello");
        QTest::newRow("senza apostrofo") << "calmo" << false << "";
        QTest::newRow("apostrofo") << "L'acqua" << true << "l%";
        QTest::newRow("apostrofo tipografico") << "dell’uovo" << true << "dell%";
        QTest::newRow("solo il primo apostrofo") << "a'b'c" << true << "a%";
        QTest::newRow("apostrofo iniziale") << "'nduja" << true << "%";
        QTest::newRow("percento") << "50%'x" << true << "50\\%%";
        QTest::newRow("trattino basso") << "c_'x" << true << "c\\_%";
        QTest::newRow("barra rovescia") << "a\\b'" << true << "a\\\\b%";
    }
    void prefissoEModello() {
        QFETCH(QString, oggetto);
        QFETCH(bool, conApostrofo);
        QFETCH(QString, modello);
        const auto p = PrefissoApostrofo(Std(oggetto));
        QCOMPARE(p.has_value(), conApostrofo);
        if (p) QCOMPARE(QString::fromStdString(ModelloIniziaCon(*p)), modello);
    }

    // `p` is a subject's pointer to its first entry, and the block is expected as row indices
    // [inizio, fine). It starts at the row whose pointer is p + 1 and ends after the first flagged
    // row from there, with the start row's own flag ignored; without a flag it runs to the end of
    // the table. For example, in "2:0 3:1 4:0 5:0 6:1", p = 3 starts at pointer 4 (row 2) and ends
    // at the flag on 6 (row 4), giving 2..5. A p of 0, a p with no such row, or a p outside
    // 0..32766 gives an empty block.
    void blocco_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<qint64>("p");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("fine");
        QTest::newRow("nessun oggetto") << "2:0 3:1" << qint64(0) << 0 << 0;
        QTest::newRow("due righe") << "2:0 3:1 4:0 5:1" << qint64(1) << 0 << 2;
        QTest::newRow("secondo blocco") << "2:0 3:1 4:0 5:0 6:1 7:0 8:1" << qint64(3) << 2 << 5;
        QTest::newRow("flag della prima riga ignorato") << "2:1 3:0 4:1 5:1" << qint64(1) << 0 << 3;
        QTest::newRow("fino alla fine della tabella") << "2:0 3:0 4:0" << qint64(1) << 0 << 3;
        QTest::newRow("ultima riga sola") << "2:0 3:1 4:1" << qint64(3) << 2 << 3;
        QTest::newRow("puntatore oltre la tabella") << "2:0 3:1" << qint64(9) << 0 << 0;
        QTest::newRow("righe dopo p lette da p+1") << "5:0 6:1 7:0 8:1" << qint64(6) << 2 << 4;
        // The range's ends: a block may start at the last pointer, none after it; pointers
        // no 16-bit field holds never make a block (nor an overflow).
        QTest::newRow("ultimo puntatore") << "32766:0 32767:1" << qint64(32766) << 1 << 2;
        QTest::newRow("dopo l'ultimo puntatore") << "32766:0 32767:1" << qint64(32767) << 0 << 0;
        QTest::newRow("oltre 16 bit") << "32769:0 32770:1" << qint64(32768) << 0 << 0;
        QTest::newRow("negativo") << "0:0 1:1" << qint64(-1) << 0 << 0;
        QTest::newRow("64 bit pieni") << "2:0 3:1" << std::numeric_limits<qint64>::max() << 0 << 0;
        QTest::newRow("64 bit minimi") << "2:0 3:1" << std::numeric_limits<qint64>::min() << 0 << 0;
    }
    void blocco() {
        QFETCH(QString, righe);
        QFETCH(qint64, p);
        QFETCH(int, inizio);
        QFETCH(int, fine);
        const std::vector<RigaOggetto> r = Righe(righe);
        const Blocco b = BloccoOggetti(r, p);
        // Equal ends mark an expected empty block; for it only Vuoto() is checked, whatever bounds
        // it holds.
        if (inizio == fine) {
            QVERIFY(b.Vuoto());
            return;
        }
        QCOMPARE(static_cast<int>(b.inizio), inizio);
        QCOMPARE(static_cast<int>(b.fine), fine);
    }

    // Each of the eight box texts counts only as a whole decimal number from 1 to 90, with
    // surrounding spaces allowed (" 7 " gives 7, while "5.5", "-3", "1e1", 0 and 91 are rejected).
    // A repeated number is added once, a number already on the board is skipped, and box order is
    // kept.
    void numeriDaAggiungere_data() {
        QTest::addColumn<QString>("caselle"); // the eight boxes, separated by '|'
        QTest::addColumn<QString>("scelti");  // numbers already on the board
        QTest::addColumn<QString>("aggiunti");
        QTest::newRow("vuote") << "|||||||"
                               << ""
                               << "";
        QTest::newRow("da sinistra") << "81|21|18|63||||"
                                     << ""
                                     << "81 21 18 63";
        QTest::newRow("ripetuto una volta") << "90|90||||||"
                                            << ""
                                            << "90";
        QTest::newRow("gia' scelto") << "3|47||||||"
                                     << "47"
                                     << "3";
        QTest::newRow("limiti") << "1|90|0|91||||"
                                << ""
                                << "1 90";
        QTest::newRow("non numeri") << "abc|5.5|-3|1e1| 7 |||"
                                    << ""
                                    << "7";
    }
    void numeriDaAggiungere() {
        QFETCH(QString, caselle);
        QFETCH(QString, scelti);
        QFETCH(QString, aggiunti);
        std::vector<std::string> testi;
        for (const QString &c : caselle.split(QLatin1Char('|')))
            testi.push_back(Std(c));
        QList<int> board;
        for (const QString &n : scelti.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            board << n.toInt();
        QStringList risultato;
        // The predicate answers whether a number is already on the board; here that is only the
        // numbers listed in `scelti`.
        for (const int n : NumeriDaAggiungere(testi, [&](int n) { return board.contains(n); }))
            risultato << QString::number(n);
        QCOMPARE(risultato.join(QLatin1Char(' ')), aggiunti);
    }

    // The source skips '#' lines, accepts a CRLF section, and fills meanings, proper names and
    // characters in file order. It builds one table per initial, sorted by initial (a, e, g). Each
    // table numbers its objects from pointer 2, and a subject's puntatorePrimaVoce is its first
    // object's pointer minus 1, or 0 when it has none, as for albero and gallo.
    void sorgenteInTabelle() {
        const QString testo = QStringLiteral("# prova\n") + Significati() +
                              QStringLiteral("\n[Nomi Propri]\nAnna\t26\n"
                                             "[Personaggi]\r\nPulcinella\t75\r\n"
                                             "[Soggetti]\n"
                                             "gatto\t3\n\tnero\t47\n\tbianco\t63\n"
                                             "gallo\t19\n"
                                             "Èlite\t70\n\tprima\t1\n\tseconda\t2\n\tterza\t3\n"
                                             "gufo\t90\n\tdi notte\t72\n\tin volo\t35\n"
                                             "albero\t51\n");
        SorgenteSmorfia s;
        std::string errore;
        QVERIFY2(LeggiSorgenteSmorfia(Std(testo), s, errore), errore.c_str());
        QCOMPARE(s.significati.size(), std::size_t(90));
        QCOMPARE(s.significati[89].testo, std::string("significato 90"));
        QCOMPARE(s.nomiPropri.size(), std::size_t(1));
        QCOMPARE(s.personaggi[0].testo, std::string("Pulcinella"));

        const std::vector<TabelleIniziale> t = TabelleSmorfia(s);
        QCOMPARE(t.size(), std::size_t(3));
        QCOMPARE(t[0].iniziale, std::string("a"));
        QCOMPARE(t[0].soggetti[0].puntatorePrimaVoce, std::int64_t(0));
        QVERIFY(t[0].oggetti.empty());
        QCOMPARE(t[1].iniziale, std::string("e"));
        QCOMPARE(t[1].soggetti[0].soggetto, std::string("Èlite"));
        QCOMPARE(t[1].soggetti[0].puntatorePrimaVoce, std::int64_t(1));
        QCOMPARE(t[1].oggetti.size(), std::size_t(3));
        // Èlite's three objects take pointers 2..4 in the table of e, starting again at 2 rather
        // than continuing from another initial.
        QCOMPARE(t[1].oggetti[0].puntatore, std::int64_t(2));

        // Initial g: gatto's block 2..3, gallo none, gufo's block 4..5, consecutive pointers
        // and each block's last row flagged.
        const TabelleIniziale &g = t[2];
        QCOMPARE(g.soggetti.size(), std::size_t(3));
        QCOMPARE(g.soggetti[0].puntatorePrimaVoce, std::int64_t(1));
        QCOMPARE(g.soggetti[1].puntatorePrimaVoce, std::int64_t(0));
        QCOMPARE(g.soggetti[2].puntatorePrimaVoce, std::int64_t(3));
        const std::int64_t puntatori[] = {2, 3, 4, 5};
        const bool fine[] = {false, true, false, true};
        QCOMPARE(g.oggetti.size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(g.oggetti[i].puntatore, puntatori[i]);
            QCOMPARE(g.oggetti[i].fineBlocco, fine[i]);
        }
        QCOMPARE(g.oggetti[2].oggetto, std::string("di notte"));
        QCOMPARE(g.oggetti[2].numero, 72);
    }

    // Messages are matched only by their start and count file lines from 1. Duplicates are
    // compared by key (Perché and perche, nero and NERO, Anna and ANNA) and reported at the second
    // occurrence. A subject with exactly one object is reported at the subject's line, even when
    // that line is the file's last subject. A number must follow a tab and be 1..90, and meanings
    // must run 1..90 in order and all be present.
    void sorgenteErrata_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("errore");
        // Subjects follow the 90 meanings: line 93 is the first line after [Soggetti].
        const QString soggetti = Significati() + QStringLiteral("[Soggetti]\n");
        QTest::newRow("un solo oggetto") << soggetti + "gatto\t3\n\tnero\t47\ngallo\t19\n"
                                         << "riga 93: \"gatto\" ha un solo oggetto";
        QTest::newRow("un solo oggetto in fondo") << soggetti + "gallo\t19\ngatto\t3\n\tnero\t47\n"
                                                  << "riga 94: \"gatto\" ha un solo oggetto";
        QTest::newRow("numero 0") << soggetti + "gatto\t0\n"
                                  << "riga 93: atteso";
        QTest::newRow("numero 91") << soggetti + "gatto\t91\n"
                                   << "riga 93: atteso";
        QTest::newRow("numero non numerico") << soggetti + "gatto\ttre\n"
                                             << "riga 93: atteso";
        QTest::newRow("senza tab") << soggetti + "gatto 3\n"
                                   << "riga 93: atteso";
        QTest::newRow("oggetto senza soggetto") << soggetti + "\tnero\t47\n"
                                                << "riga 93: oggetto senza";
        QTest::newRow("soggetto ripetuto") << soggetti + "Perché\t3\nperche\t4\n"
                                           << "riga 94: \"perche\" ripetuto";
        QTest::newRow("oggetto ripetuto") << soggetti + "gatto\t3\n\tnero\t47\n\tNERO\t1\n"
                                          << "riga 95: \"NERO\" ripetuto";
        QTest::newRow("non comincia con una lettera") << soggetti + "1gatto\t3\n"
                                                      << "riga 93: \"1gatto\" non comincia";
        QTest::newRow("sezione sconosciuta") << soggetti + "[Altro]\n"
                                             << "riga 93: sezione sconosciuta";
        QTest::newRow("voce fuori sezione") << "gatto\t3\n"
                                            << "riga 1: voce fuori";
        QTest::newRow("significato fuori ordine") << "[Significati]\n2\tdue\n"
                                                  << "riga 2: significato del 2";
        QTest::newRow("significati mancanti") << "[Significati]\n1\tuno\n"
                                              << "servono i significati";
        QTest::newRow("nome ripetuto") << "[Nomi Propri]\nAnna\t1\nANNA\t2\n"
                                       << "riga 3: \"ANNA\" ripetuto";
        // An initial's objects take the pointers 2..32767 at most: 16,384 subjects of two
        // objects are one too many, 16,383 fit (below).
        QTest::newRow("troppi oggetti")
            << soggetti + Soggetti(16384) << "troppi oggetti con l'iniziale a (al massimo 32766)";
    }
    // 16,383 subjects give 32,766 objects, which take pointers 2..32767, so the last object's
    // pointer is exactly PuntatoreMassimo.
    void oggettiAlLimite() {
        SorgenteSmorfia s;
        std::string e;
        QVERIFY2(LeggiSorgenteSmorfia(Std(Significati() + "[Soggetti]\n" + Soggetti(16383)), s, e),
                 e.c_str());
        const std::vector<TabelleIniziale> t = TabelleSmorfia(s);
        QCOMPARE(t.size(), std::size_t(1));
        QCOMPARE(t[0].oggetti.back().puntatore, PuntatoreMassimo);
    }

    // A rejected source must make the parser return false and fill `e`; the message is printed if
    // its start does not match.
    void sorgenteErrata() {
        QFETCH(QString, testo);
        QFETCH(QString, errore);
        SorgenteSmorfia s;
        std::string e;
        QVERIFY(!LeggiSorgenteSmorfia(Std(testo), s, e));
        QVERIFY2(QString::fromStdString(e).startsWith(errore), e.c_str());
    }
};
BRENNAR_TEST(TestRegoleSmorfia);
#include "TestRegoleSmorfia.moc"
