// The print dialog, the listing options, the listing and the slips as printed to PDF, the
// slip settings window's rules and its preview.
#include "SupportoStampa.h"
#include "app/qt/Form1.h"
#include "checking/qt/FinestreSpoglio.h"
#include "platform/MsgBox.h"
#include "platform/Stampante.h"
#include "printing/GeometriaSchedina.h"
#include "printing/qt/Form10.h"
#include "printing/qt/Form11.h"
#include "printing/qt/Form24.h"
#include "printing/qt/ImmagineSchedina.h"
#include "reduction/qt/Form5.h"
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SupportoStampa::PreparaSistema;

namespace {
// Prefix of the failure message: nessunaStampante expects exactly this text followed by
// Stampante::TestoNessunaStampante().
const QString Annullata = QStringLiteral("La stampa è stata annullata per il seguente motivo: ");

// Returns the path only when exactly one document was recorded. With none or several it returns an
// empty string, so the checks that follow never silently pick one of several documents.
QString Unico(const QStringList &documenti) {
    return documenti.size() == 1 ? documenti.first() : QString();
}
} // namespace

// Each test starts from a reset print capture (init) and ends with the program reset and the PDF
// override cleared (cleanup), so documents and message boxes never carry over between tests.
class TestStampa : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Path returned by AzzeraStampa for the current test; nessunaStampante treats it as a
    // directory that must stay empty.
    QString pdf_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        // The program's files go under a "programma" subfolder of the temporary directory, which
        // lives for the whole test case.
        PreparaAmbienteFinestre(cartella_.filePath(QStringLiteral("programma")));
    }
    void init() { pdf_ = SupportoStampa::AzzeraStampa(cartella_); }
    void cleanup() {
        AzzeraProgramma();
        // An empty path clears the PDF destination set for tests, so the next test starts from
        // what init sets up.
        Stampante::ImpostaPdfPerTest(QString());
    }

    // The menu item and the toolbar button open the dialog; ANNULLA unloads it.
    void dialogoDalMenu() {
        PreparaSistema(3);
        Form1 *f = Finestre::Prendi<Form1>();
        QAction *stampa = Trova<QAction>(f, QStringLiteral("stampa"));
        QVERIFY(stampa->isEnabled());
        QVERIFY(Trova<QAction>(f, QStringLiteral("Toolbar1_stampa"))->isEnabled());
        // PassiModali runs these steps once Form10 shows modally; Completati() then tells whether
        // they reached their end.
        PassiModali<Form10> passi([](Form10 *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("AVVIO DELLA STAMPA"));
            QVERIFY(!Trova<QAbstractButton>(d, QStringLiteral("Option1"))->isChecked());
            QVERIFY(!Trova<QAbstractButton>(d, QStringLiteral("Option2"))->isChecked());
            // AVVIA starts hidden in the shown dialog, and Command2 is the ANNULLA that closes it.
            QVERIFY(!Trova<QWidget>(d, QStringLiteral("Command1"))->isVisible());
            Clicca(d, QStringLiteral("Command2"));
        });
        // trigger() blocks inside the modal showing until the steps above close the dialog.
        stampa->trigger();
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form10>());
    }

    // The stake guard of the slip branch, which AVVIA takes when no option is chosen.
    void guardiaPuntata_data() {
        QTest::addColumn<QString>("opzione");
        QTest::addColumn<QString>("pannello");
        QTest::addColumn<bool>("rifiuta");
        // Both zero spellings are refused, including the one with a double blank (" 0"), while 0.5
        // passes. The guard therefore reads the panel's number rather than comparing its text.
        QTest::newRow("nessuna opzione, costo 0") << ""
                                                  << "COSTO SISTEMA €: 0" << true;
        QTest::newRow("schedine, costo 0") << "Option2"
                                           << "COSTO SISTEMA €: 0" << true;
        QTest::newRow("ridotte, costo 0") << "Option2"
                                          << "COSTO SISTEMA €:  0" << true;
        QTest::newRow("nessuna opzione, costo 12") << ""
                                                   << "COSTO SISTEMA €: 12" << false;
        QTest::newRow("costo 0,5") << "Option2"
                                   << "COSTO SISTEMA €: 0.5" << false;
    }
    void guardiaPuntata() {
        QFETCH(QString, opzione);
        QFETCH(QString, pannello);
        QFETCH(bool, rifiuta);
        PreparaSistema(3);
        // The guard reads the cost from the status panel text, so the test sets only the panel and
        // no other cost.
        Principale()->ImpostaPannello(PannelloStato::CostoSistema, pannello);
        // The dialog is taken without being shown: clicks act on it directly and no modal loop
        // runs.
        Form10 *f = Finestre::Prendi<Form10>();
        if (!opzione.isEmpty()) Clicca(f, opzione);
        // Refused: one critical message box and the slip settings window (Form11) is never loaded.
        if (rifiuta) {
            Clicca(f, QStringLiteral("Command1"));
            QCOMPARE(MsgBox::Mostrati().size(), 1);
            const MsgBox::Mostrato m = MsgBox::Mostrati().first();
            QCOMPARE(m.testo,
                     QStringLiteral("Bisogna impostare una puntata prima di stampare il sistema!"));
            QCOMPARE(m.titolo, QStringLiteral("Attenzione"));
            QCOMPARE(m.icona, MsgBox::Icona::Critico);
            QVERIFY(!Finestre::Caricata<Form11>());
        } else {
            // Accepted: the slip settings window opens modally and its ANNULLA (Command2) closes
            // and unloads it.
            PassiModali<Form11> passi([](Form11 *s) {
                QCOMPARE(s->windowTitle(), QStringLiteral("IMPOSTAZIONI DI STAMPA"));
                Clicca(s, QStringLiteral("Command2"));
            });
            Clicca(f, QStringLiteral("Command1"));
            QVERIFY(passi.Completati());
            QVERIFY(MsgBox::Mostrati().isEmpty());
            QVERIFY(!Finestre::Caricata<Form11>()); // ANNULLA unloads it
        }
        // Neither branch prints anything, and the print dialog stays loaded either way.
        QVERIFY(Stampante::DocumentiPerTest().isEmpty());
        QVERIFY(Finestre::Caricata<Form10>());
    }

    // The whole listing as printed: its text and its pages. A zero cost does not stop it.
    void listatoPdf() {
        PreparaSistema(7);
        Form1 *f = Finestre::Prendi<Form1>();
        f->ImpostaNumeroScelto(7, true);
        f->ImpostaNumeroScelto(12, true);
        f->ImpostaLabel2(2);
        f->ImpostaPannello(PannelloStato::Condizionate, QStringLiteral("CONDIZIONATE: 7"));
        f->ImpostaPannello(PannelloStato::CostoSistema, QStringLiteral("COSTO SISTEMA €: 0"));
        f->ImpostaRiepilogoGiocata(QStringLiteral("Bari, , Ambo €  1, , , "));
        // Distance, one fixed number (45) and the percentage tables are set directly in the
        // workspace, so the listing's later sections have content to print.
        Area().nDistanzaMinUnita = 2;
        Area().aFisse.Dimensiona(1);
        Area().aFisse[1] = 45;
        Area().nFisse = 1;
        Area().bPercentualiCalcolate = true;
        Percentuali().Perc2[2] = " 100";
        Percentuali().GaranziaMin = "1 AMBO CON 2 NUMERI";
        QVERIFY(SupportoStampa::StampaListato());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        const QString pdf = Unico(Stampante::DocumentiPerTest());
        // Two pages: the heading and summary on the first, the columns on the second.
        QCOMPARE(SupportoStampa::Pagine(pdf), 2);
        const QString testo = SupportoStampa::Testo(pdf);
        const QStringList righe = SupportoStampa::Righe(testo);
        const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The summary set with a double blank and a trailing blank shows up as "Ambo € 1, , ,":
        // the extracted lines carry single blanks and no trailing blank.
        const QStringList attese = {
            "BRENNAR 2.0",
            "Elaboratore di sistemi avanzati per Lotto",
            "NOME DEL SISTEMA: nessuno",
            "DATA DI STAMPA: " + oggi,
            "************************* PRONOSTICO *************************",
            "Numeri in elenco: 2",
            "* -- * -- * -- * -- * -- * -- * 7 * -- * -- * --",
            "* -- * 12 * -- * -- * -- * -- * -- * -- * -- * --",
            "TIPO DI SISTEMA: Condizionato senza riduzione.",
            "GIOCATE CONDIZIONATE: 7",
            "GIOCATE RIDOTTE: 0",
            "COSTO SISTEMA €: 0",
            "TIPO DI GIOCATA: Bari, , Ambo € 1, , ,",
            "Distanza tra coppie numeriche: 2",
            "Fisse impostate: 1",
            "45",
            "PERCENTUALI DI VINCITA",
            "¦ PUNTEGGIO ¦ Con 5 numeri ¦ Con 4 numeri ¦ Con 3 numeri ¦ Con 2 numeri ¦",
            "¦ Cinquina ¦ - ¦ - ¦ - ¦ - ¦",
            "¦ Ambo ¦ - ¦ - ¦ - ¦ 100 ¦",
            "Valori espressi in %.",
            "GARANZIA MINIMA: 1 AMBO CON 2 NUMERI",
            "GARANZIA MASSIMA: nessuna",
            "Giocate",
            "1 8 2 9 3 10",
            "4 11 5 12 6 13",
            "7 14"};
        // Each expected line is searched from just after the previous match. Other lines may lie
        // in between, but the order is enforced; a miss prints the whole extracted text.
        int da = 0;
        for (const QString &a : attese) {
            const int i = righe.indexOf(a, da);
            if (i < 0) QFAIL(qPrintable("missing in order: " + a + "\n" + righe.join('\n')));
            da = i + 1;
        }
        // The columns begin on a page of their own.
        const QStringList pagine = testo.split(QLatin1Char('\f'));
        QVERIFY(!pagine[0].contains(QStringLiteral("Giocate")));
        QVERIFY(pagine[1].contains(QStringLiteral("Giocate")));
        // Printing the listing leaves the print dialog loaded.
        QVERIFY(Finestre::Caricata<Form10>());
    }

    void pagineListato_data() {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("pagine");
        // The counts fit a heading page plus 120 columns per further page: 120 gives 1+1=2 pages,
        // 121 gives 1+2=3, and 1000 gives 1+9=10.
        QTest::newRow("120") << 120 << 2;
        QTest::newRow("121") << 121 << 3;
        QTest::newRow("1000") << 1000 << 10;
    }
    void pagineListato() {
        QFETCH(int, colonne);
        QFETCH(int, pagine);
        PreparaSistema(colonne, 3);
        QVERIFY(SupportoStampa::StampaListato(true, false, true));
        const QString pdf = Unico(Stampante::DocumentiPerTest());
        QCOMPARE(SupportoStampa::Pagine(pdf), pagine);
        // Every column is printed exactly once: the last one ends the document.
        const QStringList righe = SupportoStampa::Righe(SupportoStampa::Testo(pdf));
        // Testo() is indexed from 0 here, so colonne-1 is the last column. Its blanks are
        // collapsed to match the extracted line.
        const QString ultima = QString::fromStdString(Principale()->Griglia().Testo(colonne - 1));
        QVERIFY2(righe.last().endsWith(ultima.simplified()), qPrintable(righe.last()));
        // Every page after the first carries one "Giocate" heading, so the heading count is the
        // page count minus one.
        QCOMPARE(righe.count(QStringLiteral("Giocate")), pagine - 1);
    }

    // The system-type line for each guarantee state, as the reduction window holds it.
    void tipoSistemaListato_data() {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<bool>("cento");
        QTest::addColumn<QString>("riga");
        QTest::newRow("non ridotto") << 0 << 0 << false << "Condizionato senza riduzione.";
        // Garanzia 0 prints "senza riduzione" even with the 100% flag set. In the last row,
        // garanzia 5 prints a reduction although no option was selected, so the line follows
        // nGaranzia and bGaranzia100.
        QTest::newRow("non ridotto dopo un 100%")
            << 2 << 0 << true << "Condizionato senza riduzione.";
        QTest::newRow("terno 100%") << 3 << 3 << true << "Ridotto a garanzia terno.";
        QTest::newRow("ambo non al 100%")
            << 4 << 2 << false << "Ridotto a garanzia ambo non al 100%.";
        QTest::newRow("cinquina non al 100%")
            << 0 << 5 << false << "Ridotto a garanzia cinquina non al 100%.";
    }
    void tipoSistemaListato() {
        QFETCH(int, opzione);
        QFETCH(int, garanzia);
        QFETCH(bool, cento);
        QFETCH(QString, riga);
        PreparaSistema(3);
        if (opzione != 0) {
            // nNumeriColonna is set before the option is selected on the reduction window.
            Area().nNumeriColonna = 6;
            Finestre::Prendi<Form5>()->SelezionaOpzione(opzione);
        }
        // Set after the selection, so these are the values in place when the listing prints.
        Area().nGaranzia = garanzia;
        Area().bGaranzia100 = cento;
        QVERIFY(SupportoStampa::StampaListato(true, false, false));
        const QStringList righe =
            SupportoStampa::Righe(SupportoStampa::Testo(Unico(Stampante::DocumentiPerTest())));
        // Exactly one system-type line is printed.
        QCOMPARE(righe.filter(QStringLiteral("TIPO DI SISTEMA")),
                 QStringList{"TIPO DI SISTEMA: " + riga});
    }

    // ANNULLA on the options prints nothing and keeps the choices; all sections off still
    // prints the heading.
    void opzioniListato() {
        PreparaSistema(3);
        Form10 *f = Finestre::Prendi<Form10>();
        // Option1 leads AVVIA to the listing options window (Form24) instead of the slips.
        Clicca(f, QStringLiteral("Option1"));
        {
            PassiModali<Form24> passi([](Form24 *o) {
                QCOMPARE(o->windowTitle(), QStringLiteral("OPZIONI DI STAMPA"));
                // The window has no close box, so only its two buttons end it.
                QVERIFY(!(o->windowFlags() & Qt::WindowCloseButtonHint));
                QVERIFY(!Trova<QWidget>(o, QStringLiteral("Check4"))->isVisible());
                // The three sections start ticked, and each is unticked here before cancelling.
                for (const char *n : {"Check1", "Check2", "Check3"}) {
                    QVERIFY(Trova<QAbstractButton>(o, QString::fromLatin1(n))->isChecked());
                    Clicca(o, QString::fromLatin1(n));
                }
                // Esc does not close it.
                QTest::keyClick(o, Qt::Key_Escape);
                QVERIFY(o->isVisible());
                // Command2 is ANNULLA: no document is written, yet the unticked boxes are still
                // unticked at the next opening.
                Clicca(o, QStringLiteral("Command2"));
            });
            Clicca(f, QStringLiteral("Command1"));
            QVERIFY(passi.Completati());
        }
        QVERIFY(Stampante::DocumentiPerTest().isEmpty());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        {
            PassiModali<Form24> passi([](Form24 *o) {
                for (const char *n : {"Check1", "Check2", "Check3"})
                    QVERIFY(!Trova<QAbstractButton>(o, QString::fromLatin1(n))->isChecked());
                // Command1 prints with all three sections off.
                Clicca(o, QStringLiteral("Command1"));
            });
            Clicca(f, QStringLiteral("Command1"));
            QVERIFY(passi.Completati());
        }
        const QString pdf = Unico(Stampante::DocumentiPerTest());
        QCOMPARE(SupportoStampa::Pagine(pdf), 1);
        const QStringList righe = SupportoStampa::Righe(SupportoStampa::Testo(pdf));
        // Seven lines of heading only. The last is a row of 62 asterisks, as wide as the
        // PRONOSTICO banner (25 + 1 + 10 + 1 + 25 characters).
        QCOMPARE(righe.size(), 7);
        QCOMPARE(righe.first(), QStringLiteral("BRENNAR 2.0"));
        QCOMPARE(righe.last(), QString(62, QLatin1Char('*')));
    }

    // No printer: the listing's failure message; the dialog stays open and nothing is written.
    void nessunaStampante() {
        PreparaSistema(3);
        // Simulates a machine without a printer for this test; cleanup clears the PDF override.
        Stampante::ImpostaNessunaStampantePerTest(true);
        // StampaListato still returns true: the failure shows as the message box, not as its
        // result.
        QVERIFY(SupportoStampa::StampaListato());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QCOMPARE(m.testo, Annullata + Stampante::TestoNessunaStampante());
        QCOMPARE(m.titolo, QStringLiteral("ERRORE DURANTE LA STAMPA"));
        QCOMPARE(m.icona, MsgBox::Icona::Critico);
        QVERIFY(Finestre::Caricata<Form10>());
        // Nothing was written to the test's output directory.
        QVERIFY(QDir(pdf_).isEmpty());
    }
};

BRENNAR_TEST(TestStampa);
#include "TestStampa.moc"
