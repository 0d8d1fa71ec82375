// The printing engines: the listing's lines and pages, the slip geometry and what a column
// puts on its slip, the layout file and the preview marks.
#include "printing/AnteprimaSchedina.h"
#include "printing/GeometriaSchedina.h"
#include "printing/ImpostazioniSchedina.h"
#include "printing/ListatoSistema.h"
#include "support/RegistroTest.h"

#include <QTest>

#include <optional>

namespace {
// Records the listing as lines, with a page break as its own marker line.
struct Registratore : UscitaListato {
    // Collects each Riga text in call order, with NuovaPagina adding the "<PAGINA>" marker, so a
    // test can compare the whole listing at once and split it into pages by finding the markers.
    QStringList righe;
    // Each font request is kept as "name points", with " bold" added when asked; a whole-number
    // size prints without decimals, so 18.0 shows as "Arial 18".
    QStringList caratteri;
    void Carattere(const std::string &nome, double punti, bool grassetto) override {
        caratteri << QStringLiteral("%1 %2%3")
                         .arg(QString::fromStdString(nome))
                         .arg(punti)
                         .arg(grassetto ? " bold" : "");
    }
    void Riga(const std::string &testo) override { righe << QString::fromStdString(testo); }
    void NuovaPagina() override { righe << QStringLiteral("<PAGINA>"); }
};

// Builds a row of three numbers, each right-aligned in two characters with one space between them;
// for example Riga3(1, 2, 0) gives " 1  2  0".
QString Riga3(int a, int b, int c) {
    return QStringLiteral("%1 %2 %3").arg(a, 2).arg(b, 2).arg(c, 2);
}

// Base data that every listing test starts from. Numbers 7 and 12 are chosen, and the three panel
// texts and the play type are copied into the listing as written.
DatiListato DatiProva() {
    DatiListato d;
    d.data = "14/12/2026";
    d.numeriInElenco = 2;
    d.scelti[7] = d.scelti[12] = true;
    d.pannelli = {"CONDIZIONATE: 120", "RIDOTTE: 0", "COSTO SISTEMA €: 12"};
    d.tipoGiocata = "Bari, , Ambo €  0,10, , , ";
    return d;
}

// Builds the strings that hold € or ¦ from UTF-8 literals, so they compare equal to what the
// printer produces from std::string.
QString Testo(const char *s) {
    return QString::fromUtf8(s);
}
} // namespace

// Each slot builds its own data and output recorder, so the tests share no state and can run in
// any order.
class TestMotoriStampa : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The whole document of a small system with every section.
    void listatoCompleto() {
        // Starts from the base data and adds a file name, a pair distance, two fixed numbers and a
        // few percentage cells, so that every optional section of the listing is printed.
        DatiListato d = DatiProva();
        d.nomeFile = "/home/utente/sistemi/prova.brn";
        d.nDistanzaMinUnita = 3;
        d.fisse = {7, 12};
        d.bPercentualiCalcolate = true;
        // In the expected table, PercN gives the row for score N and the index gives the column
        // for that many numbers. Perc5[5] lands under Cinquina and "Con 5 numeri", Perc4[5] under
        // Quaterna in the same column, and Perc2[2] under Ambo and "Con 2 numeri". Every cell left
        // unset prints "-".
        d.percentuali.Perc5[5] = "100";
        d.percentuali.Perc4[5] = " 100";
        d.percentuali.Perc2[2] = " 12.5";
        d.percentuali.GaranziaMin = "1 AMBO CON 2 NUMERI";
        // Five rows of two numbers. The last expected lines show them three to a line with five
        // spaces between them, so the final line holds only two.
        const QStringList righe = {" 7  12 ", " 7  45 ", "12  45 ", " 1   2 ", " 3   4 "};
        d.righe = righe.size();
        // The row callback captures righe by reference; this is enough because StampaTabulato
        // calls it only inside this test.
        d.testoRiga = [&](std::int64_t r, std::string &t) {
            t = righe[static_cast<int>(r)].toStdString();
        };
        Registratore u;
        StampaTabulato(d, u);
        // A table line is recognised by five spaces followed by this bar; the loop at the end uses
        // that to pick the header, the separators and the score rows.
        const QString bar = QStringLiteral("\u00A6");
        // Grid of the prediction: the numbers 1 to 90 sit in nine rows of ten cells. A chosen
        // number is printed right-aligned in two characters and any other cell prints "--". So 7
        // is the seventh cell of row 1 and 12 the second cell of row 2.
        QStringList atteso = {"",
                              "",
                              "    BRENNAR 2.0",
                              "",
                              "   Elaboratore di sistemi avanzati per Lotto",
                              "   Realizzato dagli sviluppatori di Brennar",
                              "",
                              "   ***************************************************************",
                              "    NOME DEL SISTEMA: /home/utente/sistemi/prova.brn",
                              "",
                              "    DATA DI STAMPA: 14/12/2026",
                              "",
                              "    ************************* PRONOSTICO *************************",
                              "    Numeri in elenco:  2",
                              "",
                              "   " + QStringLiteral(" * --").repeated(6) + " *  7" +
                                  QStringLiteral(" * --").repeated(3),
                              "    * -- * 12" + QStringLiteral(" * --").repeated(8)};
        // Rows 3 to 9 of the grid hold no chosen number, so they are all dashes.
        for (int r = 3; r <= 9; ++r)
            atteso << "   " + QStringLiteral(" * --").repeated(10);
        // Only the first two panel texts gain the "GIOCATE " prefix, while the cost line is
        // printed as given and followed by two empty lines. No maximum guarantee is set, so it
        // reads "nessuna", and the page break comes right after it.
        atteso << "   "
               << "    **************************************************************"
               << "     TIPO DI SISTEMA: Condizionato senza riduzione."
               << ""
               << "     GIOCATE CONDIZIONATE: 120"
               << ""
               << "     GIOCATE RIDOTTE: 0"
               << "" << Testo("     COSTO SISTEMA €: 12") << ""
               << ""
               << "     TIPO DI GIOCATA: Bari, , Ambo €  0,10, , , "
               << "    **************************************************************"
               << ""
               << ""
               << "     Distanza tra coppie numeriche:  3"
               << ""
               << ""
               << "     Fisse impostate:  2"
               << "      7"
               << "      12"
               << ""
               << "     PERCENTUALI DI VINCITA"
               << "      " + QString(71, '-')
               << Testo("     ¦ PUNTEGGIO ¦ Con 5 numeri ¦ Con 4 numeri ¦ Con 3 numeri ¦ Con 2 "
                        "numeri ¦");
        // The same separator string goes between every score row, and the width check at the end
        // measures lines against it.
        const QString separatore =
            Testo("     ¦-----------¦--------------¦--------------¦--------------¦-------------"
                  "-¦");
        atteso << separatore
               << Testo("     ¦ Cinquina  ¦ 100          ¦ -            ¦ -            ¦ -    "
                        "        ¦ ")
               << separatore
               << Testo("     ¦ Quaterna  ¦  100         ¦ -            ¦ -            ¦ -    "
                        "        ¦ ")
               << separatore
               << Testo("     ¦ Terno     ¦ -            ¦ -            ¦ -            ¦ -    "
                        "        ¦ ")
               << separatore
               << Testo("     ¦ Ambo      ¦ -            ¦ -            ¦ -            ¦  12.5 "
                        "       ¦ ")
               << "      " + QString(71, '-') << "     Valori espressi in %."
               << ""
               << "     GARANZIA MINIMA: 1 AMBO CON 2 NUMERI"
               << ""
               << "     GARANZIA MASSIMA: nessuna"
               << "<PAGINA>"
               << ""
               << ""
               << ""
               << ""
               << "     Giocate "
               << ""
               << "     7  12       7  45      12  45 "
               << "     1   2       3   4 ";
        // The whole listing is compared line by line, so any extra, missing or reordered line
        // fails here before the column check runs.
        QCOMPARE(u.righe, atteso);
        // Exactly two font changes are expected, neither of them bold: one for the heading and one
        // for the rest.
        QCOMPARE(u.caratteri, QStringList({"Arial 18", "Courier new 11"}));
        // The table's bars line up: every table line is as wide as the header.
        for (const QString &r : u.righe)
            if (r.startsWith(QStringLiteral("     ") + bar))
                QCOMPARE(r.trimmed().size(), atteso[atteso.indexOf(separatore)].trimmed().size());
    }

    // The name is cut after 50 characters. The accented case is 58 characters but more than 100
    // UTF-8 bytes, so the expected text shows that the cut counts characters, not bytes.
    void nomeSistema_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("riga");
        QTest::newRow("nessuno") << ""
                                 << "    NOME DEL SISTEMA: nessuno";
        const QString sessanta = "/home/" + QString(50, 'a') + "/x.brn";
        // This guards the case itself: the name must be longer than 50 characters, or the cut
        // would never be tested.
        QCOMPARE(sessanta.size(), 62);
        QTest::newRow("tagliato a 50") << sessanta << "    NOME DEL SISTEMA: " + sessanta.left(50);
        const QString accentato = "/home/" + QString(44, QChar(0xE8)) + "/xyz.brn";
        QTest::newRow("caratteri non ASCII")
            << accentato << "    NOME DEL SISTEMA: " + accentato.left(50);
    }
    // With every section off, the name line is at index 8, as it is in the full listing. The
    // output then ends after 13 lines, and no page marker is printed.
    void nomeSistema() {
        QFETCH(QString, nome);
        QFETCH(QString, riga);
        DatiListato d = DatiProva();
        d.pronostico = d.condizioni = d.giocate = false;
        d.nomeFile = nome.toStdString();
        Registratore u;
        StampaTabulato(d, u);
        QCOMPARE(u.righe.at(8), riga);
        // All sections off: the heading and one line of asterisks.
        QCOMPARE(u.righe.size(), 13);
        QCOMPARE(u.righe.last(), "    " + QString(62, '*'));
    }

    // When garanzia is 0, the line reads "senza riduzione" whatever the other two values are, as
    // the second row shows with cento set. Otherwise garanzia 5, 4, 3 or 2 names cinquina,
    // quaterna, terno or ambo, and a false cento adds "non al 100%".
    void tipoSistema_data() {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<bool>("cento");
        QTest::addColumn<QString>("riga");
        const QString p = QStringLiteral("     TIPO DI SISTEMA: ");
        QTest::newRow("mai ridotto") << 1 << 0 << false << p + "Condizionato senza riduzione.";
        QTest::newRow("non ridotto dopo una riduzione al 100%")
            << 3 << 0 << true << p + "Condizionato senza riduzione.";
        QTest::newRow("cinquina 100") << 1 << 5 << true << p + "Ridotto a garanzia cinquina.";
        QTest::newRow("quaterna 100") << 2 << 4 << true << p + "Ridotto a garanzia quaterna.";
        QTest::newRow("terno 100") << 3 << 3 << true << p + "Ridotto a garanzia terno.";
        QTest::newRow("ambo 100") << 4 << 2 << true << p + "Ridotto a garanzia ambo.";
        QTest::newRow("cinquina non 100")
            << 1 << 5 << false << p + "Ridotto a garanzia cinquina non al 100%.";
        QTest::newRow("quaterna non 100")
            << 2 << 4 << false << p + "Ridotto a garanzia quaterna non al 100%.";
        QTest::newRow("terno non 100")
            << 3 << 3 << false << p + "Ridotto a garanzia terno non al 100%.";
        QTest::newRow("ambo non 100")
            << 4 << 2 << false << p + "Ridotto a garanzia ambo non al 100%.";
    }
    void tipoSistema() {
        QFETCH(int, opzione);
        QFETCH(int, garanzia);
        QFETCH(bool, cento);
        QFETCH(QString, riga);
        QCOMPARE(QString::fromStdString(RigaTipoSistema(opzione, garanzia, cento)), riga);
    }

    // Paging: 120 rows to a page, three to a line; every row exactly once.
    void pagine_data() {
        QTest::addColumn<int>("righe");
        QTest::addColumn<QList<int>>("righePerPagina"); // lines of rows on each page
        QTest::addColumn<int>("ultimaRigaConta");       // rows on the last line
        QTest::newRow("7") << 7 << QList<int>{3} << 1;
        QTest::newRow("120") << 120 << QList<int>{40} << 3;
        QTest::newRow("121") << 121 << QList<int>{40, 1} << 1;
        QTest::newRow("1000") << 1000 << QList<int>{40, 40, 40, 40, 40, 40, 40, 40, 14} << 1;
    }
    // The prediction and conditions are off but the plays stay on, so the only page breaks are the
    // ones before and between pages of rows.
    void pagine() {
        QFETCH(int, righe);
        QFETCH(QList<int>, righePerPagina);
        QFETCH(int, ultimaRigaConta);
        DatiListato d = DatiProva();
        d.pronostico = d.condizioni = false;
        d.righe = righe;
        // Gives every row index its own text, so a dropped, repeated or misplaced row shows up as
        // a mismatch. For example, r = 95 becomes Riga3(2, 6, 0) = " 2  6  0", and this stays
        // unique up to 8100 rows.
        d.testoRiga = [](std::int64_t r, std::string &t) {
            t = Riga3(int(r / 90 % 90) + 1, int(r % 90) + 1, 0).toStdString();
        };
        Registratore u;
        StampaTabulato(d, u);
        // Split after the heading at the page markers.
        QList<QStringList> pagine;
        // Lines before the first marker belong to the heading and are skipped.
        for (const QString &r : u.righe) {
            if (r == "<PAGINA>")
                pagine.append(QStringList());
            else if (!pagine.isEmpty())
                pagine.last() << r;
        }
        QCOMPARE(pagine.size(), righePerPagina.size());
        int visti = 0;
        for (int p = 0; p < pagine.size(); ++p) {
            QStringList pg = pagine[p];
            // The first page starts with one more empty line than later pages; after it, every
            // page opens with three empty lines, "Giocate " and one more empty line.
            if (p == 0) QCOMPARE(pg.takeFirst(), QString()); // the empty line after the break
            QCOMPARE(pg.mid(0, 5), QStringList({"", "", "", "     Giocate ", ""}));
            const QStringList linee = pg.mid(5);
            QCOMPARE(linee.size(), righePerPagina[p]);
            for (const QString &l : linee) {
                QVERIFY(l.startsWith("    "));
                // The text of a row never holds five spaces in a row, so splitting on five spaces
                // gives back exactly the rows placed on that line.
                const QStringList campi = l.mid(4).split(QStringLiteral("     "));
                for (const QString &c : campi) {
                    // The running count visti must match the row index, which checks order across
                    // line and page boundaries as well as within a line.
                    const int r = visti++;
                    QCOMPARE(c, Riga3(r / 90 % 90 + 1, r % 90 + 1, 0));
                }
                // The address comparison picks the last line of the last page; only that line may
                // hold fewer than three rows.
                if (&l == &linee.last() && p == pagine.size() - 1)
                    QCOMPARE(campi.size(), ultimaRigaConta);
            }
        }
        QCOMPARE(visti, righe);
    }

    // The default layout's places (millimetres) against the slip's arithmetic.
    void geometria_data() {
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("j");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("intestazione") << "intestazione" << 0 << 0 << 10.0 << 15.0;
        QTest::newRow("1") << "numero" << 1 << 0 << 7.0 << 25.0;
        QTest::newRow("10") << "numero" << 10 << 0 << 70.0 << 25.0;
        QTest::newRow("11") << "numero" << 11 << 0 << 7.0 << 32.0;
        QTest::newRow("45") << "numero" << 45 << 0 << 35.0 << 53.0;
        QTest::newRow("90") << "numero" << 90 << 0 << 70.0 << 81.0;
        QTest::newRow("0") << "numero" << 0 << 0 << 0.0 << 25.0;
        QTest::newRow("Bari") << "ruota" << 0 << 0 << 89.88 << 25.0;
        QTest::newRow("Venezia") << "ruota" << 9 << 0 << 89.88 << 70.9;
        QTest::newRow("Tutte") << "ruota" << 11 << 0 << 89.88 << 76.0;
        QTest::newRow("Nazionale") << "ruota" << 10 << 0 << 89.88 << 81.1;
        QTest::newRow("Estratto 200") << "puntata" << 0 << 0 << 21.0 << 103.5;
        QTest::newRow("Ambo 200") << "puntata" << 1 << 0 << 21.0 << 110.2;
        QTest::newRow("Cinquina 0.05") << "puntata" << 4 << 12 << 89.4 << 130.3;
        QTest::newRow("abbonamento 2") << "abbonamento" << 1 << 0 << 49.2 << 161.7;
        QTest::newRow("abbonamento 10") << "abbonamento" << 7 << 0 << 90.0 << 161.7;
    }
    void geometria() {
        QFETCH(QString, elemento);
        QFETCH(int, indice);
        QFETCH(int, j);
        QFETCH(double, x);
        QFETCH(double, y);
        // A default-built layout, so these rows pin the default placement.
        const ImpaginazioneSchedina g;
        PuntoSchedina p;
        if (elemento == "intestazione")
            p = GeometriaSchedina::Intestazione(g);
        else if (elemento == "numero")
            p = GeometriaSchedina::Numero(g, indice);
        else if (elemento == "ruota")
            p = GeometriaSchedina::Ruota(g, GeometriaSchedina::RigaRuota(indice));
        else if (elemento == "puntata")
            p = GeometriaSchedina::Puntata(g, indice, j);
        else
            p = GeometriaSchedina::Abbonamento(g, indice);
        // The expected value is cast to float, so both sides of the comparison are single
        // precision.
        QCOMPARE(p.x, static_cast<float>(x));
        QCOMPARE(p.y, static_cast<float>(y));
    }

    // Fields beyond k are ignored, and a short row repeats its last value up to k numbers. Text
    // that is not a number reads as 0. An empty expected list means that no value is returned at
    // all.
    void numeriRiga_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("numeri");
        QTest::newRow("esatta") << " 7  12 45 " << 3 << QList<int>{7, 12, 45};
        QTest::newRow("piu' lunga di k") << " 1  2  3  4 " << 2 << QList<int>{1, 2};
        QTest::newRow("piu' corta di k") << " 1  2 " << 4 << QList<int>{1, 2, 2, 2};
        QTest::newRow("zero") << " 0  5 " << 2 << QList<int>{0, 5};
        QTest::newRow("scritta a mano") << "x" << 2 << QList<int>{0, 0};
        // Into 16-bit integers, halves to even; a field that does not fit one spoils the row
        // (nothing read).
        QTest::newRow("decimali") << "1.52.5-.5" << 3 << QList<int>{2, 2, 0};
        QTest::newRow("3e4") << "3e4 17" << 2 << QList<int>{30000, 17};
        // One field too large for 16 bits makes the whole row fail, even when the other fields are
        // fine and, as in the next row, it is the last field.
        QTest::newRow("9e9") << "9e9 17 25" << 3 << QList<int>{};
        QTest::newRow("4e4 in fondo") << " 1  2 4e4" << 3 << QList<int>{};
    }
    void numeriRiga() {
        QFETCH(QString, riga);
        QFETCH(int, k);
        QFETCH(QList<int>, numeri);
        const std::optional<std::vector<int>> v = NumeriRiga(riga.toStdString(), k);
        // The presence of a result is checked first, so a failing row can never reach the element
        // comparison.
        QCOMPARE(v.has_value(), !numeri.isEmpty());
        if (v) QCOMPARE(QList<int>(v->begin(), v->end()), numeri);
    }

    // The heading shows the slip number and the total of the ticked boxes of the checked classes.
    // The total is printed without a leading zero or trailing zeros, for example ".5", "1.5" and
    // "10".
    void intestazioneSchedina_data() {
        QTest::addColumn<QList<int>>("tagli"); // ticked denomination boxes
        QTest::addColumn<QList<int>>("classi");
        QTest::addColumn<QString>("intestazione");
        // Estratto 0.50 (box 55) and Ambo 1.00 (box 4).
        QTest::newRow("1.5") << QList<int>{55, 4} << QList<int>{0, 1}
                             << Testo("Scheda n.12 €. 1.5");
        QTest::newRow(".5") << QList<int>{55} << QList<int>{0} << Testo("Scheda n.12 €. .5");
        QTest::newRow("10") << QList<int>{8} << QList<int>{1} << Testo("Scheda n.12 €. 10");
        // A class without boxes adds nothing; a box of an unchecked class is ignored.
        QTest::newRow("classe senza tagli")
            << QList<int>{4, 13} << QList<int>{1, 3} << Testo("Scheda n.12 €. 1");
    }
    void intestazioneSchedina() {
        QFETCH(QList<int>, tagli);
        QFETCH(QList<int>, classi);
        QFETCH(QString, intestazione);
        ImpostazioniGioco gioco;
        gioco.Attiva(5);
        for (int c : classi)
            gioco.ImpostaClasse(c, true);
        for (int t : tagli)
            gioco.ImpostaTaglio(t, true);
        Schedina s;
        // The 12 passed here is the slip number that appears in the heading.
        QVERIFY(PreparaSchedina(ImpaginazioneSchedina{}, 12, {1, 2}, gioco, 0, s));
        QCOMPARE(QString::fromStdString(s.intestazione), intestazione);
    }

    // The marks of one slip: wheel, stakes of the checked classes, numbers, subscription.
    void marcheSchedina() {
        // The class 3 (Quaterna) box 26 is ticked but its class is not checked, so it produces no
        // mark. That is why there are six marks, not seven.
        ImpostazioniGioco gioco;
        gioco.Attiva(5);
        gioco.ImpostaOpzione(10, true); // Nazionale: slip row 11
        gioco.ImpostaClasse(0, true);   // Estratto
        gioco.ImpostaTaglio(64, true);  // Estratto 200: column 0
        gioco.ImpostaClasse(4, true);   // Cinquina
        gioco.ImpostaTaglio(39, true);  // Cinquina 0.05: column 12
        gioco.ImpostaTaglio(26, true);  // Quaterna 0.05, class not checked
        // The expected points are written out from this layout's values. Putting 5, 5, 7, 7 in
        // place of 6, 4, 7.5, 6.5 in the number and subscription formulas gives back the default
        // places tested in geometria. Number 5 is in row 0, column 5, and number 90 is in row 8,
        // column 10.
        const ImpaginazioneSchedina g{6, 4, 7.5f, 6.5f};
        Schedina s;
        QVERIFY(PreparaSchedina(g, 3, {5, 90}, gioco, 7, s));
        // The order of the marks matters. First comes the wheel, then Estratto at column 0 and
        // Cinquina at column 12 (four stake rows down), then the numbers in the given order, and
        // last the subscription box for the 7 passed in.
        const std::vector<PuntoSchedina> attese = {
            {static_cast<float>(4 - 5 + 12.84 * 6.5), static_cast<float>(6 + 20 + 11 * 5.6)},
            {static_cast<float>(4 + 16.0), static_cast<float>(6 + 98.5)},
            {static_cast<float>(4 + 16 + 12 * 5.2), static_cast<float>(6 + 98.5 + 4 * 7.2)},
            {static_cast<float>(4 - 5 + 5 * 6.5), 26.0f},
            {static_cast<float>(4 - 5 + 10 * 6.5), static_cast<float>(6 + 20 + 8 * 7.5)},
            {static_cast<float>(4 + 37.4 + 7 * 6.3), static_cast<float>(6 + 156.7)}};
        QCOMPARE(s.marche.size(), attese.size());
        for (std::size_t i = 0; i < attese.size(); ++i) {
            QCOMPARE(s.marche[i].x, attese[i].x);
            QCOMPARE(s.marche[i].y, attese[i].y);
        }
        // A place beyond single precision fails.
        const ImpaginazioneSchedina enorme{5, 5, 3e38f, 7}; // row 8 of number 90
        QVERIFY(!PreparaSchedina(enorme, 1, {1, 90}, gioco, 0, s));
    }

    // Leggi returns at most four values, and only as many as there are lines. Each value is read
    // from the start of its line, so "5,5" gives "5", while letters and an empty line give "0".
    // The result is printed in its shortest form, as "0.5" and "5.3". LF line endings are accepted
    // as well as CRLF.
    void leggiImpostazioni_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("caselle");
        QTest::newRow("vuoto") << QByteArray() << QStringList();
        QTest::newRow("quattro righe")
            << QByteArray("6\r\n4.5\r\n7\r\n7.2\r\n") << QStringList{"6", "4.5", "7", "7.2"};
        QTest::newRow("due righe") << QByteArray("6\r\n4\r\n") << QStringList{"6", "4"};
        QTest::newRow("sei righe")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("virgola, lettere, vuota, .5")
            << QByteArray("5,5\r\nabc\r\n\r\n.5\r\n") << QStringList{"5", "0", "0", "0.5"};
        QTest::newRow("zeri finali, LF")
            << QByteArray("5.30\n-0.1\n") << QStringList{"5.3", "-0.1"};
    }
    void leggiImpostazioni() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, caselle);
        QStringList lette;
        for (const std::string &s : ImpostazioniSchedina::Leggi(file.toStdString()))
            lette << QString::fromStdString(s);
        QCOMPARE(lette, caselle);
    }

    // Each value is written in its shortest form and followed by CRLF, which is the same form
    // Leggi reads back.
    void scriviImpostazioni() {
        QCOMPARE(QByteArray::fromStdString(ImpostazioniSchedina::Scrivi({5.1, 5, 6.9, 7})),
                 QByteArray("5.1\r\n5\r\n6.9\r\n7\r\n"));
        QCOMPARE(QByteArray::fromStdString(ImpostazioniSchedina::Scrivi({-0.5, 0, 0.25, 123.25})),
                 QByteArray("-0.5\r\n0\r\n0.25\r\n123.25\r\n"));
    }

    // Preview: the moves per group for a layout change, and back.
    void anteprima_data() {
        QTest::addColumn<QList<double>>("valori"); // top, left, vertical, horizontal
        QTest::addColumn<int>("gruppo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<double>("diSinistra");
        QTest::addColumn<double>("diAlto");
        const QList<double> su{6, 5, 7, 7}, destra{5, 5, 7, 8}, passo{5, 5, 8, 7};
        QTest::newRow("margine: numero") << su << 0 << 37 << 0.0 << 50.0;
        QTest::newRow("margine: abbonamento") << su << 7 << 6 << 0.0 << 50.0;
        QTest::newRow("sinistro: ruota") << QList<double>{5, 6, 7, 7} << 1 << 3 << 50.0 << 0.0;
        QTest::newRow("orizzontale: numero colonna 1") << destra << 0 << 0 << 10.0 << 0.0;
        QTest::newRow("orizzontale: numero colonna 10") << destra << 0 << 89 << 100.0 << 0.0;
        QTest::newRow("orizzontale: ruota") << destra << 1 << 11 << 50.0 << 0.0;
        QTest::newRow("orizzontale: puntata 5") << destra << 4 << 5 << 250.0 << 0.0;
        QTest::newRow("orizzontale: abbonamento 6") << destra << 7 << 6 << 300.0 << 0.0;
        QTest::newRow("verticale: ruota 0") << passo << 1 << 0 << 0.0 << 0.0;
        QTest::newRow("verticale: ruota 11") << passo << 1 << 11 << 0.0 << 550.0;
        QTest::newRow("verticale: cinquina") << passo << 6 << 12 << 0.0 << 50.0;
        // A change of 0.1 must give exactly 5, so the move is checked without tolerance.
        QTest::newRow("decimo di margine") << QList<double>{5.1, 5, 7, 7} << 0 << 0 << 0.0 << 5.0;
    }
    void anteprima() {
        QFETCH(QList<double>, valori);
        QFETCH(int, gruppo);
        QFETCH(int, indice);
        QFETCH(double, diSinistra);
        QFETCH(double, diAlto);
        AnteprimaSchedina a;
        a.Aggiorna(valori[0], valori[1], valori[2], valori[3]);
        const auto g = AnteprimaSchedina::Gruppo(gruppo);
        const auto progetto = AnteprimaSchedina::Progetto(g, indice);
        // The mark is found by group and index, and m stays null if none matches, which the check
        // that follows reports as a failure.
        const AnteprimaSchedina::Marca *m = nullptr;
        for (const auto &x : a.Marche())
            if (x.gruppo == g && x.indice == indice) m = &x;
        QVERIFY(m);
        QCOMPARE(double(m->sinistra - progetto.sinistra), diSinistra);
        QCOMPARE(double(m->alto - progetto.alto), diAlto);
        // Back to the design layout: every mark at its design place exactly.
        for (int i = 0; i < 37; ++i)
            a.Aggiorna(5 + 0.1 * i, 5, 7 - 0.1 * i, 7 + 0.3 * i);
        a.Aggiorna(5, 5, 7, 7);
        for (const auto &x : a.Marche()) {
            const auto p = AnteprimaSchedina::Progetto(x.gruppo, x.indice);
            QCOMPARE(x.sinistra, p.sinistra);
            QCOMPARE(x.alto, p.alto);
        }
        // The number of marks stays fixed across every update, at 174.
        QCOMPARE(a.Marche().size(), std::size_t{174});
    }
};

BRENNAR_TEST(TestMotoriStampa);
#include "TestMotoriStampa.moc"
