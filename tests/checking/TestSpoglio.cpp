/*
 * Tests the lottery check over a grid of columns. Each case builds rows with RigheProva and turns
 * a draw, a wheel, the chosen classes and k into input through Dati. It then runs the sliced
 * SpoglioColonne check through Controlla and the step-by-step SpoglioSemplice, and both must give
 * equal counts and identical winning lines. Table-driven cases pin single rules: classes, wheels,
 * k, hand-typed rows and unreadable boxes. Randomized and large-grid cases show that splitting the
 * work over any number of Avanza calls, or across a storage block, changes nothing. The line
 * formatter, the list's order and the counter text are checked on their own.
 */
#include "support/RegistroTest.h"

#include "RigheProva.h"
#include "checking/SpoglioColonne.h"
#include "checking/SpoglioSemplice.h"
#include "workspace/GrigliaColonne.h"

#include <QTest>

#include <random>

namespace {
// "1:3,17,45,60,88;11:,,,," -> the 55 boxes (wheels not named stay empty).
std::array<std::string, CaselleEstrazione> Caselle(const QString &testo) {
    // Each wheel owns five consecutive boxes: wheel w's j-th number goes to index 5*(w-1)+j, so
    // "2:3,17,1,2,4" fills indexes 5 to 9 and "11:,,,," clears 50 to 54.
    std::array<std::string, CaselleEstrazione> c;
    for (const QString &ruota : testo.split(u';', Qt::SkipEmptyParts)) {
        // The text before the colon is the wheel number; everything after it is the comma list of
        // that wheel's boxes.
        const int w = ruota.section(u':', 0, 0).toInt();
        const QStringList numeri = ruota.section(u':', 1).split(u',');
        for (int j = 0; j < numeri.size(); ++j)
            c[static_cast<std::size_t>(5 * (w - 1) + j)] = numeri[j].toStdString();
    }
    return c;
}
// "EATQC": the chosen classes by their initials.
std::array<bool, 5> Classi(const QString &iniziali) {
    // Value-initialized, so any class whose initial is absent stays false.
    std::array<bool, 5> c{};
    for (int i = 0; i < 5; ++i)
        c[static_cast<std::size_t>(i)] = iniziali.contains(QStringLiteral("EATQC")[i]);
    return c;
}
QString Testo(const PuntiSpoglio &p) {
    // Joins the five counts with commas so they compare directly with the "punti" strings of the
    // data rows.
    QStringList s;
    for (auto n : p)
        s << QString::number(n);
    return s.join(u',');
}
// Converts the list to QStringList so a failing QCOMPARE prints the differing lines.
QStringList Linee(const ColonneVincenti &lista) {
    QStringList l;
    for (std::int64_t i = 0; i < lista.Linee(); ++i)
        l << QString::fromStdString(lista.Linea(i));
    return l;
}
// The same conversion for the simple check's vector, so both results compare as one type.
QStringList Linee(const std::vector<std::string> &linee) {
    QStringList l;
    for (const auto &s : linee)
        l << QString::fromStdString(s);
    return l;
}

// Counts and winning list of one sliced run, returned together.
struct Esito {
    PuntiSpoglio punti{};
    ColonneVincenti lista;
};
// The sliced check, `fetta` rows at a time (a random size from 1 up when `casuale`).
Esito Controlla(const RigheGriglia &righe, const DatiSpoglio &dati, std::int64_t fetta,
                std::mt19937 *casuale = nullptr) {
    // The check fills e.lista as it advances, so e is built before s.
    Esito e;
    SpoglioColonne s(righe, dati, e.lista);
    // Avanza returns true once every row is checked, and an empty grid returns true at once, so
    // the empty body just repeats the call. With a generator, each call draws a fresh slice size
    // in 1..fetta.
    while (!s.Avanza(casuale ? std::uniform_int_distribution<std::int64_t>(1, fetta)(*casuale)
                             : fetta)) {
    }
    // Counts are read only after the loop, when the whole grid has been checked.
    e.punti = s.Punti();
    return e;
}

// Builds the check input from the compact test strings; ruota and k pass through unchanged.
DatiSpoglio Dati(const QString &caselle, int ruota, const QString &classi, int k) {
    DatiSpoglio d;
    d.caselle = Caselle(caselle);
    d.ruota = ruota;
    d.classi = Classi(classi);
    d.k = k;
    return d;
}
} // namespace

class TestSpoglio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Base case: the column 3 17 45 60 88 90 against Bari's 3,17,45,60,88 shares five numbers. It
    // therefore wins 5 estratti, C(5,2)=10 ambi, 10 terni, 5 quaterne and 1 cinquina.
    void controllo_data() {
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("caselle");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QString>("classi");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("punti"); // estratti, ambi, terni, quaterne, cinquine
        const QString cinquinaBari = QStringLiteral("1:3,17,45,60,88");
        const QStringList sei{QStringLiteral("3 17 45 60 88 90")};
        QTest::newRow("cinquina, tutte le classi")
            << sei << cinquinaBari << 1 << "EATQC" << 6 << "5,10,10,5,1";
        QTest::newRow("solo estratto") << sei << cinquinaBari << 1 << "E" << 6 << "5,0,0,0,0";
        QTest::newRow("solo ambo") << sei << cinquinaBari << 1 << "A" << 6 << "0,10,0,0,0";
        QTest::newRow("solo terno") << sei << cinquinaBari << 1 << "T" << 6 << "0,0,10,0,0";
        QTest::newRow("solo quaterna") << sei << cinquinaBari << 1 << "Q" << 6 << "0,0,0,5,0";
        QTest::newRow("solo cinquina") << sei << cinquinaBari << 1 << "C" << 6 << "0,0,0,0,1";
        QTest::newRow("nessuna classe") << sei << cinquinaBari << 1 << "" << 6 << "0,0,0,0,0";
        // Wheel 0 reads no boxes, so nothing wins.
        QTest::newRow("nessuna ruota") << sei << cinquinaBari << 0 << "EATQC" << 6 << "0,0,0,0,0";
        // Four shared numbers give C(4,1..4): 4, 6, 4, 1 and no cinquina.
        QTest::newRow("quattro punti")
            << sei << "1:3,17,45,60,1" << 1 << "EATQC" << 6 << "4,6,4,1,0";
        // Wheel 2's boxes share only 3 and 17 with the column, giving 2 estratti and 1 ambo;
        // Bari's cinquina is not read.
        QTest::newRow("una ruota legge solo le sue caselle")
            << sei << cinquinaBari + ";2:3,17,1,2,4" << 2 << "EATQC" << 6 << "2,1,0,0,0";
        // Wheel 12 sums Bari (5,10,10,5,1) and wheel 10 (2,1,0,0,0) into 7,11,10,5,1; wheel 11's
        // cinquina is left out.
        QTest::newRow("tutte le ruote: Bari..Venezia, non Nazionale")
            << sei << cinquinaBari + ";10:3,17,1,2,4;11:3,17,45,60,88" << 12 << "EATQC" << 6
            << "7,11,10,5,1";
        QTest::newRow("Nazionale scelta da sola")
            << sei << "11:3,17,45,60,88" << 11 << "EATQC" << 6 << "5,10,10,5,1";
        QTest::newRow("Nazionale vuota, riga a mano con campi vuoti")
            << QStringList{QStringLiteral("=  5 17                        ")} << "11:,,,," << 11
            << "EATQC" << 6 << "0,0,0,0,0";
        // " 05" matches box 5 and 45 matches as well: 2 estratti and their ambo.
        QTest::newRow("riga a mano con zeri davanti")
            << QStringList{QStringLiteral("= 05 17 45                     ")} << "1:5,45,1,2,4" << 1
            << "EA" << 10 << "2,1,0,0,0";
        // With k 3 the two-field row reads 5, 17, 17; 17 counts once, so there is one estratto and
        // no ambo.
        QTest::newRow("riga corta: l'ultimo campo si ripete, conta una volta")
            << QStringList{QStringLiteral("= 5 17")} << "1:17,1,2,3,4" << 1 << "EA" << 3
            << "1,0,0,0,0";
        // The column 5 5 17 counts 5 once: 2 estratti, 1 ambo, no terno.
        QTest::newRow("numero ripetuto nella colonna conta una volta")
            << QStringList{QStringLiteral("= 5  5 17")} << "1:5,17,1,2,3" << 1 << "EAT" << 3
            << "2,1,0,0,0";
        // Both boxes holding 5 match the column's single 5, giving 2 estratti and 1 ambo.
        QTest::newRow("numero ripetuto nelle caselle conta due volte")
            << QStringList{QStringLiteral("5 17 45")} << "1:5,5,1,2,3" << 1 << "EAT" << 3
            << "2,1,0,0,0";
        // k 0 still reads two fields, 3 and 17, so box 45 misses and only 3 counts.
        QTest::newRow("k sotto 2: due campi") << QStringList{QStringLiteral("3 17 45")}
                                              << "1:45,3,1,2,4" << 1 << "EA" << 0 << "1,0,0,0,0";
        // k 4 reads 3 17 45 60, so boxes 88 and 90 miss and only 3 counts.
        QTest::newRow("k limita i campi")
            << sei << "1:88,90,3,1,2" << 1 << "EA" << 4 << "1,0,0,0,0";
        // The row 3 17 read with k 4 repeats 17; 3 and 17 count once each, giving 2 estratti and 1
        // ambo.
        QTest::newRow("righe più corte di k ripetono l'ultimo numero")
            << QStringList{QStringLiteral("3 17")} << "1:17,3,1,2,4" << 1 << "EAT" << 4
            << "2,1,0,0,0";
        // Of "x", "0", "91", "3." and "17", only "3." and "17" meet the column's numbers.
        QTest::newRow("caselle da leggere: parola, zero, fuori campo, punto")
            << QStringList{QStringLiteral("3 17 45")} << "1:x,0,91,3.,17" << 1 << "EA" << 3
            << "2,1,0,0,0";
        // The empty boxes do not match the column's 0; only box 5 counts.
        QTest::newRow("zero in colonna contro casella vuota")
            << QStringList{QStringLiteral("0 5 9")} << "1:,,,,5" << 1 << "EA" << 3 << "1,0,0,0,0";
    }
    void controllo() {
        QFETCH(QStringList, righe);
        QFETCH(QString, caselle);
        QFETCH(int, ruota);
        QFETCH(QString, classi);
        QFETCH(int, k);
        QFETCH(QString, punti);
        const RigheProva g(righe);
        const DatiSpoglio d = Dati(caselle, ruota, classi, k);
        // A slice of 1 makes Controlla call Avanza once per row.
        const Esito e = Controlla(g, d, 1);
        QCOMPARE(Testo(e.punti), punti);
        std::int64_t linee = 0;
        // Each winning combination adds one to the counts and one line to the list, so the two
        // totals must agree.
        for (auto n : e.punti)
            linee += n;
        QCOMPARE(e.lista.Linee(), linee); // one line per winning combination
        // The simple check is the reference: its counts and its lines, in the same order, must
        // match the sliced run.
        const EsitoSpoglioSemplice s = SpoglioSemplice(g, d);
        QCOMPARE(Testo(s.punti), punti);
        QCOMPARE(Linee(e.lista), Linee(s.linee));
    }

    void rigaVincente_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<qint64>("riga");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("linea");
        // The data maps classes 2, 5, 1, 3 to AMBO, CINQUINA, ESTRATTO, TERNO and wheels 1, 11,
        // 10, 6 to Bari, Nazionale, Venezia, Napoli. The zero-based row index prints one higher,
        // so 0 becomes "1." and 9 becomes "10.".
        QTest::newRow("riga 1") << 2 << 1 << qint64(0) << " 3 17 45"
                                << "AMBO   su Bari  SCHEDINA: 1.         3 17 45";
        QTest::newRow("riga 10") << 5 << 11 << qint64(9) << " 3 17 45 60 88"
                                 << "CINQUINA   su Nazionale  SCHEDINA: 10.        3 17 45 60 88";
        // A nine-digit row number leaves no padding, so the text follows the period directly.
        QTest::newRow("nove cifre") << 1 << 10 << qint64(123456788) << "x"
                                    << "ESTRATTO   su Venezia  SCHEDINA: 123456789.x";
        // Hand-typed text, with blanks and a leading zero, is copied unchanged after the number.
        QTest::newRow("testo a mano") << 3 << 6 << qint64(1) << " 05  7   "
                                      << "TERNO   su Napoli  SCHEDINA: 2.         05  7   ";
    }
    void rigaVincente() {
        QFETCH(int, classe);
        QFETCH(int, ruota);
        QFETCH(qint64, riga);
        QFETCH(QString, testo);
        QFETCH(QString, linea);
        QCOMPARE(QString::fromStdString(RigaVincente(classe, ruota, riga, testo.toStdString())),
                 linea);
    }

    // The list's order: class words, then the row number compared as text.
    void ordineDelleLinee() {
        QStringList righe;
        for (int r = 1; r <= 12; ++r)
            righe << (r == 2 || r == 10 ? QStringLiteral("3 17 45 60 88")
                                        : QStringLiteral("1 2 4 5 6"));
        // One slice of 1000 covers all twelve rows. Each winning row gives 10 ambi, 10 terni and 1
        // cinquina, so 2 x 21 = 42 lines.
        const Esito e = Controlla(RigheProva(righe), Dati("1:3,17,45,60,88", 1, "CTA", 5), 1000);
        const QStringList l = Linee(e.lista);
        QCOMPARE(l.size(), 42);
        QVERIFY(l[0].startsWith(QStringLiteral("AMBO   su Bari  SCHEDINA: 10.       ")));
        QVERIFY(l[10].startsWith(QStringLiteral("AMBO   su Bari  SCHEDINA: 2.        ")));
        QVERIFY(l[20].startsWith(QStringLiteral("CINQUINA   su Bari  SCHEDINA: 10.")));
        QVERIFY(l[21].startsWith(QStringLiteral("CINQUINA   su Bari  SCHEDINA: 2.")));
        QVERIFY(l[22].startsWith(QStringLiteral("TERNO   su Bari  SCHEDINA: 10.")));
        QVERIFY(l[41].startsWith(QStringLiteral("TERNO   su Bari  SCHEDINA: 2.")));
    }

    void contatori() {
        // Counters are padded to two characters with a leading blank.
        QCOMPARE(QString::fromStdString(TestoContatore(0)), QStringLiteral(" 0"));
        QCOMPARE(QString::fromStdString(TestoContatore(31)), QStringLiteral("31"));
    }

    void grigliaVuota() {
        ColonneVincenti lista;
        // The list is filled beforehand, so the final check shows that earlier content does not
        // survive the check.
        lista.AggiungiColonna(0, "x");
        lista.Aggiungi(0, 1, 1, 1);
        const RigheProva vuota;
        SpoglioColonne s(vuota, Dati("1:1,2,3,4,5", 12, "EATQC", 5), lista);
        // With no rows the check is already finished, and Avanza still reports completion.
        QVERIFY(s.Finito());
        QVERIFY(s.Avanza(10));
        QCOMPARE(lista.Linee(), 0); // the check starts from an empty list
    }

    // Random grids of every row a saved system can carry, any draw, any slicing: the sliced
    // check matches the step-by-step one exactly.
    void comeIlControlloSemplice_data() {
        QTest::addColumn<int>("seme");
        QTest::addColumn<int>("righe");
        for (int seme = 1; seme <= 12; ++seme)
            QTest::newRow(qPrintable(QStringLiteral("seme %1").arg(seme))) << seme << 2500;
    }
    void comeIlControlloSemplice() {
        QFETCH(int, seme);
        QFETCH(int, righe);
        std::mt19937 caso(static_cast<unsigned>(seme));
        auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
        // One column width per seed, 1 to 10 fields, shared by every numeric row.
        const int passo = tra(1, 10);
        RigheProva g;
        for (int r = 0; r < righe; ++r) {
            // About one row in ten is text.
            if (tra(0, 9) == 0) {
                // Typed by hand or read from a file: mask text, short text, repeats, junk.
                std::string t;
                const int campi = tra(0, 11);
                for (int p = 0; p < campi; ++p) {
                    const int forma = tra(0, 5);
                    if (forma == 0)
                        t += "   ";
                    else if (forma == 1)
                        t += " 0" + std::to_string(tra(1, 9));
                    else if (forma == 2)
                        t += "x" + std::to_string(tra(1, 30));
                    else
                        t += CampoNumero(tra(0, 30));
                }
                // A quarter of the non-empty texts lose their last character, leaving a field cut
                // short.
                if (tra(0, 3) == 0 && !t.empty()) t.pop_back();
                g.AggiungiTesto(t);
            } else {
                std::vector<std::uint8_t> n;
                for (int p = 0; p < passo; ++p)
                    n.push_back(
                        static_cast<std::uint8_t>(tra(0, 6) == 0 ? tra(0, 99) : tra(1, 30)));
                g.AggiungiNumeri(n);
            }
        }
        DatiSpoglio d;
        for (std::string &c : d.caselle) {
            // Boxes are empty, "x" or "0" in 3 cases out of 13, and otherwise a number in 1..30.
            const int forma = tra(0, 12);
            c = forma == 0 ? "" : forma == 1 ? "x" : forma == 2 ? "0" : std::to_string(tra(1, 30));
        }
        // 0..12 covers no wheel, each single wheel and 12.
        d.ruota = tra(0, 12);
        for (bool &c : d.classi)
            c = tra(0, 3) != 0;
        // k 0..10 includes the values below 2.
        d.k = tra(0, 10);

        const EsitoSpoglioSemplice s = SpoglioSemplice(g, d);
        // A slice equal to the row count makes a single Avanza call cover the whole grid.
        const Esito unaPassata = Controlla(g, d, righe);
        QCOMPARE(Testo(unaPassata.punti), Testo(s.punti));
        QCOMPARE(Linee(unaPassata.lista), Linee(s.linee));
        // Random slices of 1..97 rows, drawn from the same generator, must give the same lines as
        // the single pass.
        const Esito aFette = Controlla(g, d, 97, &caso);
        QCOMPARE(Testo(aFette.punti), Testo(s.punti));
        QCOMPARE(Linee(aFette.lista), Linee(unaPassata.lista));
    }

    // More rows than one storage block of a table, and buckets of records over many blocks,
    // in the grid's own row store.
    void oltreUnBlocco() {
        GrigliaColonne g;
        std::mt19937 caso(7);
        std::uniform_int_distribution<int> numero(1, 60);
        for (int r = 0; r < 70'000; ++r) {
            // Zero-based rows 65,535 and 65,536 lie either side of row 65,536, and 69,999 is the
            // last row; these three are the only text rows.
            if (r == 65'535 || r == 65'536 || r == 69'999) {
                g.AggiungiTesto(" 1  2  09");
                continue;
            }
            std::uint8_t c[6];
            for (std::uint8_t &n : c)
                n = static_cast<std::uint8_t>(numero(caso));
            g.AggiungiNumeri(c, 6);
        }
        // Numeri gives null for a text row and a pointer for the numeric row just after the two
        // text rows.
        QVERIFY(g.Numeri(65'536) == nullptr && g.Numeri(65'537) != nullptr);
        const RigheDi<GrigliaColonne> righe(g);
        const DatiSpoglio d = Dati("1:1,2,3,4,5", 1, "EA", 6);
        const EsitoSpoglioSemplice s = SpoglioSemplice(righe, d);
        // Slices of 10,000 rows make the check run across the block boundary.
        const Esito e = Controlla(righe, d, 10'000);
        QCOMPARE(Testo(e.punti), Testo(s.punti));
        // Six random numbers in 1..60 per column against boxes 1..5 yield over 20,000 winning
        // lines, so the records spread over many blocks.
        QVERIFY(e.lista.Linee() > 20'000);
        QCOMPARE(Linee(e.lista), Linee(s.linee));
    }
};
BRENNAR_TEST(TestSpoglio);
#include "TestSpoglio.moc"
