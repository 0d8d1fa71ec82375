// The number board, the grid listing and editing the grid by hand, through the main
// window's controls.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "app/qt/Form17.h"
#include "app/qt/VistaColonne.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "development/qt/Form12.h"
#include "development/qt/Form4.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the table with the given capacity and k positions, then adds righe rows. The number at
// position p of row r is (base + r + p) % 90 + 1, so with k = 3 the first row is 2, 3, 4 for base
// 1 and 21, 22, 23 for base 20.
void RiempiTabella(TabellaColonne &t, int righe, int k, int base = 1) {
    t.Crea(TabellaColonne::CapacitaSviluppo, k);
    std::vector<std::uint8_t> riga(static_cast<std::size_t>(k));
    for (int r = 0; r < righe; ++r) {
        for (int p = 0; p < k; ++p)
            riga[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((base + r + p) % 90 + 1);
        t.Aggiungi(riga.data());
    }
}

// The grid's text of a column: per number a blank, its digits, blanks up to three characters.
QString TestoAtteso(const std::vector<int> &numeri) {
    // For example {5, 12} gives " 5  12": every number takes three characters.
    QString s;
    for (int n : numeri)
        s += n < 10 ? QString(" %1 ").arg(n) : QString(" %1").arg(n);
    return s;
}

// Row r (from 1) of a table whose cells hold 0 and repeats, as a saved system may: every
// third row repeats one number throughout.
std::vector<int> RigaMista(std::int64_t r, int k) {
    // When r is a multiple of 3 the position term vanishes, so the whole row is (7r + r/91) % 91;
    // for r = 39 that is 273 % 91 = 0, a row of zeros. Other rows vary by position: r = 1 with k =
    // 2 gives 14 and 21. Values stay within 0..90.
    std::vector<int> v;
    for (int p = 1; p <= k; ++p)
        v.push_back(static_cast<int>(((r + p * (r % 3)) * 7 + r / 91) % 91));
    return v;
}

// Every column of k numbers out of 1..90 in lexicographic order, as a development without
// conditions stores them.
std::vector<std::vector<int>> TutteLeColonne(int k) {
    // Starts from 1..k. Each step raises the rightmost position still below its ceiling and resets
    // the positions after it to consecutive values: for k = 3, 1 2 90 is followed by 1 3 4. The
    // loop ends after the last column, 88 89 90 for k = 3, having produced C(90,3) = 117480
    // columns.
    std::vector<std::vector<int>> colonne;
    std::vector<int> c(static_cast<std::size_t>(k));
    for (int p = 0; p < k; ++p)
        c[static_cast<std::size_t>(p)] = p + 1;
    for (;;) {
        colonne.push_back(c);
        int p = k - 1;
        // The ceiling of position p is 90 - (k - 1 - p): 88, 89 and 90 for k = 3.
        while (p >= 0 && c[static_cast<std::size_t>(p)] == 90 - (k - 1 - p))
            --p;
        if (p < 0) return colonne;
        ++c[static_cast<std::size_t>(p)];
        for (int q = p + 1; q < k; ++q)
            c[static_cast<std::size_t>(q)] = c[static_cast<std::size_t>(q - 1)] + 1;
    }
}

// Creates the table with the given capacity, then adds each row as bytes; the values used here,
// 0..90, fit in a byte.
void RiempiDa(TabellaColonne &t, std::int64_t capacita, int k,
              const std::vector<std::vector<int>> &righe) {
    t.Crea(capacita, k);
    for (const std::vector<int> &r : righe) {
        const std::vector<std::uint8_t> b(r.begin(), r.end());
        t.Aggiungi(b.data());
    }
}
} // namespace

// Drives the main window as a user would, by clicks on its buttons and grid. It then checks the
// workspace through Area and the window's readable state. Each test starts from a reset program
// with the window shown.
class TestTabelloneGriglia : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    Form1 *f_ = nullptr;

    // Button i, counted from 0, is number i + 1: the checks pair Numero(i) with NumeroScelto(i +
    // 1).
    QPushButton *Numero(int i) { return Trova<QPushButton>(f_, QString("Command1_%1").arg(i)); }
    VistaColonne *Vista() { return Trova<VistaColonne>(f_, "MSFlexGrid1"); }
    QString Etichetta(const char *nome) { return Trova<QLabel>(f_, nome)->text(); }
    // Each row is scrolled into view before its click, since visualRect of an off-screen row gives
    // a point the click would miss. The shift-click makes the second row the current one, which is
    // the selection's moving end.
    void Seleziona(int da, int a) {
        // As the user does it: a click on the first row, a shift-click on the other.
        VistaColonne *v = Vista();
        v->scrollTo(v->model()->index(da, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                          v->visualRect(v->model()->index(da, 0)).center());
        v->scrollTo(v->model()->index(a, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          v->visualRect(v->model()->index(a, 0)).center());
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        f_ = Finestre::Prendi<Form1>();
        // The window is shown so that mouse clicks reach its widgets.
        f_->show();
    }
    void cleanup() { AzzeraProgramma(); }

    // clic lists button indexes from 0 in click order, and pronostico the numbers from 1 expected
    // in the list afterwards, in ascending order. pannello1 is the text of panel 1 at the end.
    void clicSulTabellone_data() {
        QTest::addColumn<QList<int>>("clic");
        QTest::addColumn<QList<int>>("pronostico");
        QTest::addColumn<QString>("pannello1");
        QTest::newRow("ordine qualsiasi, lista crescente")
            << QList<int>{49, 2, 89, 16} << QList<int>{3, 17, 50, 90} << "CONDIZIONATE: 123";
        // Button 1 is clicked three times in all, so number 2 ends up chosen.
        QTest::newRow("due clic ripristinano")
            << QList<int>{0, 1, 2, 1, 1} << QList<int>{1, 2, 3} << "CONDIZIONATE: 0";
        // As the rows show, a removal that leaves five numbers or fewer sets panel 1 to
        // "CONDIZIONATE: 0", while one that leaves six keeps it. Later additions do not restore
        // it, and nCondizionate stays 123 in every row.
        QTest::newRow("togliendo fino a 5")
            << QList<int>{0, 1, 2, 3, 4, 5, 3} << QList<int>{1, 2, 3, 5, 6} << "CONDIZIONATE: 0";
        QTest::newRow("togliendo fino a 6") << QList<int>{0, 1, 2, 3, 4, 5, 6, 3}
                                            << QList<int>{1, 2, 3, 5, 6, 7} << "CONDIZIONATE: 123";
    }
    void clicSulTabellone() {
        QFETCH(QList<int>, clic);
        QFETCH(QList<int>, pronostico);
        QFETCH(QString, pannello1);
        AreaDiLavoro &a = Area();
        a.nCondizionate = 123;
        f_->ImpostaPannello(1, "CONDIZIONATE: 123");
        for (int i : clic) {
            // Re-armed before every click, so each click on its own is seen to clear the saved
            // flag and nIntegrali and to unload Form12.
            a.bSistemaSalvato = true;
            a.nIntegrali = 55;
            Finestre::Prendi<Form12>();
            QTest::mouseClick(Numero(i), Qt::LeftButton);
            QVERIFY(!a.bSistemaSalvato);
            QCOMPARE(a.nIntegrali, 0.0);
            // The count changed: the fixed-numbers window is gone.
            QVERIFY(!Finestre::Caricata<Form12>());
        }
        QCOMPARE(a.nPronostico, int(pronostico.size()));
        for (int e = 1; e <= a.nPronostico; ++e)
            QCOMPARE(int(a.aPronostico[e]), pronostico[e - 1]);
        QCOMPARE(Etichetta("Label2"), QString::number(pronostico.size()));
        QCOMPARE(f_->Label2(), int(pronostico.size()));
        QCOMPARE(f_->Pannello(1), pannello1);
        QCOMPARE(a.nCondizionate, std::int64_t(123));
        for (int i = 0; i < 90; ++i) {
            const bool scelto = pronostico.contains(i + 1);
            QCOMPARE(f_->NumeroScelto(i + 1), scelto);
            // The button colour checked here marks the chosen numbers and only them.
            QCOMPARE(Numero(i)->palette().color(QPalette::Button) == QColor(0xFF, 0x80, 0x00),
                     scelto);
        }
    }

    void ultimoNumeroTolto() {
        AreaDiLavoro &a = Area();
        // Button 9 is number 10: it is chosen, then unchosen.
        QTest::mouseClick(Numero(9), Qt::LeftButton);
        QTest::mouseClick(Numero(9), Qt::LeftButton);
        QCOMPARE(a.nPronostico, 0);
        // The list keeps its old element; readers go by the count.
        QCOMPARE(a.aPronostico.LimiteSuperiore(), 1);
        QCOMPARE(int(a.aPronostico[1]), 10);
        QCOMPARE(Etichetta("Label2"), QString("0"));
    }

    void scritturaSenzaReazione() {
        // Other windows mark numbers and the count without the click's reaction.
        Area().bSistemaSalvato = true;
        f_->ImpostaNumeroScelto(7, true);
        // 91 lies outside the 90-number board; only number 7 is checked afterwards.
        f_->ImpostaNumeroScelto(91, true);
        QVERIFY(f_->NumeroScelto(7));
        QVERIFY(Area().bSistemaSalvato);
        QCOMPARE(Numero(6)->palette().color(QPalette::Button), QColor(0xFF, 0x80, 0x00));
        Finestre::Prendi<Form12>();
        // The count is already 0, so setting 0 is no change and Form12 stays loaded; setting 1 is
        // a change and unloads it.
        f_->ImpostaLabel2(0);
        QVERIFY(Finestre::Caricata<Form12>()); // no change of the count, no reaction
        f_->ImpostaLabel2(1);
        QVERIFY(!Finestre::Caricata<Form12>());
        f_->SvuotaTabellone();
        QCOMPARE(f_->TabelloneNumeri().Conteggio(), 0);
    }

    void listaColSempreApplicata() {
        // The cost is the grid's row count times the cost per column: 2 × 1.5 = 3, then 2 × 2 = 4,
        // although the count passed is 0 both times.
        Area().curCostoColonna = Valuta::DaDouble(1.5);
        QVERIFY(f_->AggiungiRigaGriglia(" 1  2  3 "));
        QVERIFY(f_->AggiungiRigaGriglia(" 4  5  6 "));
        // The count given is shown; the cost comes from the grid's rows, also when the
        // count does not change.
        f_->ImpostaListaCol(0);
        QCOMPARE(f_->ListaCol(), QString("0"));
        QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 3"));
        Area().curCostoColonna = Valuta::DaDouble(2);
        f_->ImpostaListaCol(0);
        QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 4"));
    }

    void visualizza_data() {
        QTest::addColumn<int>("condizionate");
        QTest::addColumn<int>("ridotte");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("riga1");
        QTest::addColumn<QString>("pannello2");
        QTest::addColumn<QString>("pannello3");
        QTest::addColumn<int>("garanzia");
        // 700 rows of 10 numbers from base 1, so row 1 reads 2..11. The cost is 700 × 0.5 = 350,
        // and nGaranzia, preset to 3, drops to 0.
        QTest::newRow("sviluppate") << 700 << 0 << 10 << " 2  3  4  5  6  7  8  9  10 11"
                                    << "RIDOTTE: 0"
                                    << "COSTO SISTEMA €: 350" << 0;
        // Reduced rows take precedence: 40 rows from base 20, so row 1 reads 21 22 23, the cost is
        // 40 × 0.5 = 20, and nGaranzia keeps its 3.
        QTest::newRow("ridotte prima delle sviluppate") << 700 << 40 << 3 << " 21 22 23"
                                                        << "RIDOTTE:  40"
                                                        << "COSTO SISTEMA €: 20" << 3;
        // k = 0, but the tables are built with two positions and rows are listed with two; the
        // cost is 5 × 0.5 = 2.5.
        QTest::newRow("k sotto 2: due posizioni") << 5 << 0 << 0 << " 2  3 "
                                                  << "RIDOTTE: 0"
                                                  << "COSTO SISTEMA €: 2.5" << 0;
    }
    void visualizza() {
        QFETCH(int, condizionate);
        QFETCH(int, ridotte);
        QFETCH(int, k);
        QFETCH(QString, riga1);
        QFETCH(QString, pannello2);
        QFETCH(QString, pannello3);
        QFETCH(int, garanzia);
        AreaDiLavoro &a = Area();
        // Both tables get at least two positions.
        RiempiTabella(a.aCondizionate, condizionate, std::max(k, 2), 1);
        RiempiTabella(a.aRidotte, ridotte, std::max(k, 2), 20);
        a.nCondizionate = condizionate;
        a.nRidotte = ridotte;
        a.nNumeriColonna = k;
        a.nGaranzia = 3;
        a.curCostoColonna = Valuta::DaDouble(0.5);
        a.bPercentualiCalcolate = true;
        // A stale panel 2 text and a hand-added row are put in first; the listing must replace
        // both.
        f_->ImpostaPannello(2, "RIDOTTE: 9");
        QVERIFY(f_->AggiungiRigaGriglia(" 1  2 a mano"));
        // A running engine's progress window is hidden, which stops it.
        Form4 *progresso = Finestre::Prendi<Form4>();
        progresso->show();
        // The listing shows the reduced rows when there are any, and otherwise the developed ones.
        const int m = ridotte > 0 ? ridotte : condizionate;
        // Listed twice, to show that a second listing replaces the first instead of adding to it.
        for (int volta = 0; volta < 2; ++volta) {
            CliccaConMouse(f_, "Command7");
            QVERIFY(MsgBox::Mostrati().isEmpty());
            QCOMPARE(f_->RigheGriglia(), qint64(m));
            QCOMPARE(f_->TestoRiga(1), riga1);
            // Three characters per position, as TestoAtteso builds them.
            QCOMPARE(f_->TestoRiga(m).size(), 3 * std::max(k, 2));
            QCOMPARE(f_->ListaCol(), QString::number(m));
            QCOMPARE(f_->Pannello(2), pannello2);
            QCOMPARE(f_->Pannello(3), pannello3);
            QCOMPARE(a.nGaranzia, garanzia);
            QVERIFY(!a.bPercentualiCalcolate);
            QVERIFY(!progresso->isVisible());
            QCOMPARE(Trova<QProgressBar>(f_, "ProgressBar1")->value(), 0);
        }
    }

    // Tables larger than one storage block: every listed row is the table's row, on both
    // sides of each block boundary, whether or not the count is a multiple of the 300-row
    // steps of the progress bar.
    void visualizzaOltreIBlocchi_data() {
        QTest::addColumn<bool>("ridotte");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("righe"); // 0: every column of k out of 90
        QTest::newRow("terzine di 90") << false << 3 << 0;
        // 131100 is 437 × 300, while 131073 leaves a remainder of 273.
        QTest::newRow("131100 righe, multiplo di 300") << false << 2 << 131'100;
        QTest::newRow("131073 righe, non multiplo di 300") << false << 2 << 131'073;
        QTest::newRow("ridotte, 196709 righe") << true << 4 << 196'709;
    }
    void visualizzaOltreIBlocchi() {
        QFETCH(bool, ridotte);
        QFETCH(int, k);
        QFETCH(int, righe);
        std::vector<std::vector<int>> attese;
        if (righe == 0) {
            attese = TutteLeColonne(k);
        } else {
            for (std::int64_t r = 1; r <= righe; ++r)
                attese.push_back(RigaMista(r, k));
            // Row 39 is all zeros, as RigaMista gives for r = 39.
            QCOMPARE(attese[38], std::vector<int>(std::size_t(k), 0)); // row 39: all 0
        }
        const auto m = static_cast<std::int64_t>(attese.size());
        AreaDiLavoro &a = Area();
        a.nNumeriColonna = k;
        a.curCostoColonna = Valuta::DaDouble(1);
        // The reduced table is created with exactly m rows of capacity.
        if (ridotte) {
            RiempiDa(a.aRidotte, m, k, attese);
            a.nRidotte = m;
        } else {
            RiempiDa(a.aCondizionate, TabellaColonne::CapacitaSviluppo, k, attese);
            a.nCondizionate = m;
        }
        QTest::mouseClick(f_->findChild<QPushButton *>("Command7"), Qt::LeftButton);
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(f_->RigheGriglia(), m);
        QCOMPARE(f_->ListaCol(), QString::number(m));
        if (righe == 0) {
            // C(90,3) = 117480 triples; two neighbouring rows are also pinned to their exact text.
            QCOMPARE(m, qint64(117'480));
            QCOMPARE(f_->TestoRiga(65'536), QString(" 22 30 32"));
            QCOMPARE(f_->TestoRiga(65'537), QString(" 22 30 33"));
        }
        // Every row is compared, and the first mismatch fails the test with its number and both
        // texts.
        for (std::int64_t r = 1; r <= m; ++r)
            if (f_->TestoRiga(r) != TestoAtteso(attese[static_cast<std::size_t>(r - 1)]))
                QFAIL(qPrintable(QString("riga %1: \"%2\" invece di \"%3\"")
                                     .arg(r)
                                     .arg(f_->TestoRiga(r),
                                          TestoAtteso(attese[static_cast<std::size_t>(r - 1)]))));
    }

    void visualizzaSenzaColonne() {
        // Only a hand-added row and no developed or reduced columns: the listing shows an
        // information box and leaves the grid and its count as they were.
        QVERIFY(f_->AggiungiRigaGriglia(" 1  2 "));
        f_->ImpostaListaCol(1);
        f_->VisualizzaGiocate();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Nessuna giocata presente in memoria!"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("FINESTRA INFORMATIVA"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Informazione);
        QCOMPARE(f_->RigheGriglia(), qint64(1));
        QCOMPARE(f_->ListaCol(), QString("1"));
    }

    void visualizzaFallita() {
        // A count beyond the table's rows: the listing stops with the error, and the count
        // and the cost follow the rows the grid received.
        AreaDiLavoro &a = Area();
        // Three rows in the table but a count of five.
        RiempiTabella(a.aCondizionate, 3, 2);
        a.nCondizionate = 5;
        a.nNumeriColonna = 2;
        a.curCostoColonna = Valuta::DaDouble(1);
        QVERIFY(f_->AggiungiRigaGriglia(" 1  2 "));
        f_->ImpostaListaCol(1);
        f_->VisualizzaGiocate();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("Errore: Indice non compreso nell'intervallo"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
        // The grid was emptied before the count was found wrong: no rows, no cost.
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        QCOMPARE(f_->ListaCol(), QString("0"));
        QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 0"));
    }

    void righeDaUnFile() {
        // Opening a system puts its rows back as they were saved, hand rows included.
        const QStringList testi{" 1  2  3 ", " 05 12   ", " 7  8  9 ", " 1  2 "};
        // The rows include one with a leading zero and trailing blanks and one shorter than the
        // rest; each must come back exactly as given.
        GrigliaColonne lette;
        for (const QString &t : testi)
            QVERIFY(lette.AggiungiTesto(t.toStdString()));
        f_->SostituisciGriglia(std::move(lette));
        QCOMPARE(f_->RigheGriglia(), qint64(testi.size()));
        for (int r = 0; r < testi.size(); ++r)
            QCOMPARE(f_->TestoRiga(r + 1), testi[r]);
        // The view's model sees the same number of rows as the grid.
        QCOMPARE(Vista()->model()->rowCount(), int(testi.size()));
    }

    void eliminaSelezione_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<QList<int>>("restano");
        // Rows count from 0; rows 1 to 3 go, whichever way the selection runs.
        QTest::newRow("dall'alto in basso") << 1 << 3 << QList<int>{0, 4, 5};
        QTest::newRow("dal basso in alto") << 3 << 1 << QList<int>{0, 4, 5};
        QTest::newRow("una riga") << 5 << 5 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("tutte") << 0 << 5 << QList<int>{};
    }
    void eliminaSelezione() {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QList<int>, restano);
        QStringList righe;
        for (int r = 0; r < 6; ++r) {
            // Row r reads " r+1  r+2 ", for example " 1  2 " for r = 0.
            righe << QString(" %1  %2 ").arg(r + 1).arg(r + 2);
            QVERIFY(f_->AggiungiRigaGriglia(righe.last()));
        }
        // Both flags are set so that their clearing by the deletion can be seen.
        Area().bSistemaSalvato = true;
        Area().bPercentualiCalcolate = true;
        Seleziona(da, a);
        CliccaConMouse(f_, "Command5");
        QCOMPARE(f_->RigheGriglia(), qint64(restano.size()));
        for (int r = 0; r < restano.size(); ++r)
            QCOMPARE(f_->TestoRiga(r + 1), righe[restano[r]]);
        QCOMPARE(f_->ListaCol(), QString::number(restano.size()));
        // The cost is checked, at 0, only when the grid is emptied.
        if (restano.isEmpty()) QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(!Area().bPercentualiCalcolate);
    }

    void eliminaDalMenu() {
        QAction *elimina = Trova<QAction>(f_, "Elimina");
        QVERIFY(elimina);
        elimina->trigger(); // empty grid: nothing happens
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        QVERIFY(f_->AggiungiRigaGriglia(" 1  2 "));
        QVERIFY(f_->AggiungiRigaGriglia(" 3  4 "));
        QVERIFY(f_->AggiungiRigaGriglia(" 5  6 "));
        Seleziona(0, 1);
        // The right button opens the "Colonna" menu and leaves the selection alone.
        auto *menu = Trova<QMenu>(f_, "mnufile");
        QCOMPARE(menu->title(), QString("Colonna"));
        // The press at (5, 5) falls on row 0, yet the current row stays 1.
        QTest::mousePress(Vista()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        menu->hide();
        QCOMPARE(Vista()->currentIndex().row(), 1);
        // The row at the selection's moving end.
        elimina->trigger();
        // Only row 1, " 3  4 ", goes, although rows 0 and 1 were selected.
        QCOMPARE(f_->RigheGriglia(), qint64(2));
        QCOMPARE(f_->TestoRiga(1), QString(" 1  2 "));
        QCOMPARE(f_->TestoRiga(2), QString(" 5  6 "));
        // Row 1 now reads " 5  6 ".
        Seleziona(1, 1);
        elimina->trigger();
        QCOMPARE(f_->RigheGriglia(), qint64(1));
        // A one-row grid is emptied.
        elimina->trigger();
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        QCOMPARE(f_->ListaCol(), QString("0"));
    }

    void aggiungiAMano_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("rifiutata");
        // One digit gives " 5 ", padded with blanks to the mask's 30 characters.
        QTest::newRow("una cifra") << "5"
                                   << " 5 " + QString(27, ' ') << false;
        // Twenty digits are read as ten two-digit numbers, which fill all 30 characters.
        QTest::newRow("dieci numeri") << "01020304050607088990"
                                      << " 01 02 03 04 05 06 07 08 89 90" << false;
        // 91 is beyond the board, so the row is refused.
        QTest::newRow("fuori tabellone") << "0591" << QString() << true;
        // 07 comes twice.
        QTest::newRow("ripetuto") << "0705070" << QString() << true;
        QTest::newRow("zero") << "00" << QString() << true;
        // With no digits nothing is added, yet no warning is shown either.
        QTest::newRow("nessuna cifra") << "" << QString() << false;
    }
    void aggiungiAMano() {
        QFETCH(QString, tasti);
        QFETCH(QString, riga);
        QFETCH(bool, rifiutata);
        Area().bSistemaSalvato = true;
        // The steps run on the Form17 dialog that Command9 opens; Completati confirms that they
        // ran.
        PassiModali<Form17> passi([&](Form17 *f17) {
            QCOMPARE(f17->windowTitle(), QString("COLONNA DA AGGIUNGERE"));
            auto *box = Trova<QLineEdit>(f17, "MaskEdBox1");
            box->setFocus();
            box->home(false);
            QTest::keyClicks(box, tasti);
            // The mask's text is always 30 characters, whatever was typed.
            QCOMPARE(f17->Testo().size(), 30);
            auto *ok = Trova<QPushButton>(f17, "Command1");
            // The OK button is hidden, but click() still fires it.
            QVERIFY(!ok->isVisible());
            ok->click();
            // A refused row keeps the dialog open with a single warning, and reject then closes it
            // without adding anything.
            if (rifiutata) {
                QVERIFY(f17->isVisible());
                QCOMPARE(MsgBox::Mostrati().size(), 1);
                QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("ATTENZIONE"));
                f17->reject();
            }
        });
        CliccaConMouse(f_, "Command9");
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form17>());
        // An empty expected row means nothing was added and the saved flag stays set.
        if (riga.isEmpty()) {
            QCOMPARE(f_->RigheGriglia(), qint64(0));
            QVERIFY(Area().bSistemaSalvato);
        } else {
            QCOMPARE(f_->RigheGriglia(), qint64(1));
            QCOMPARE(f_->TestoRiga(1), riga);
            QCOMPARE(f_->ListaCol(), QString("1"));
            QVERIFY(!Area().bSistemaSalvato);
        }
    }

    void guardiaDisabilitaIComandi() {
        // ImpostaInputAbilitato(false) turns off the board, the listing button and the grid; true
        // turns them back on at the end.
        QVERIFY(Numero(0)->isEnabled());
        f_->ImpostaInputAbilitato(false);
        QVERIFY(!Numero(0)->isEnabled());
        QVERIFY(!Trova<QPushButton>(f_, "Command7")->isEnabled());
        QVERIFY(!Vista()->isEnabled());
        f_->ImpostaInputAbilitato(true);
    }
};

BRENNAR_TEST(TestTabelloneGriglia);
#include "TestTabelloneGriglia.moc"
