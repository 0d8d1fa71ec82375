/*
 * Tests of the play-settings window Form2, driven from the main window Form1: defaults and which
 * class boxes are enabled, cost labels, OK accepted or refused, the possible-wins window Form23,
 * buttons that appear under the mouse, and saving and reopening a system. Giocata takes a snapshot
 * of the controls, the main window's summary and panel 3, and the cost of a column, so whole
 * states can be compared with QCOMPARE. Salva builds a run and saves it. Every test starts and
 * ends with AzzeraProgramma, so window state never carries over between tests.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "development/qt/Form2.h"
#include "development/qt/Form20.h"
#include "development/qt/Form23.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The play settings as the window's controls and the main window show them.
struct Giocata {
    // Radio buttons and boxes go in only when checked, but every class label's text goes in. Two
    // snapshots are therefore equal only if the ticks and the amounts shown both agree.
    QStringList finestra; // the options and boxes ticked, the labels
    QString riepilogo, pannello3;
    Valuta costo;
    // The defaulted equality lets QCOMPARE compare whole snapshots field by field.
    bool operator==(const Giocata &) const = default;

    // Controls are found by their object names. Option1_i and Check c are recorded only when
    // checked, and the denominations likewise, in a fixed order, so equal states give equal lists.
    static Giocata Di(Form1 *principale) {
        Giocata g;
        Form2 *f = Finestre::Prendi<Form2>();
        for (int i = 0; i < ImpostazioniGioco::NumeroOpzioniRuota; ++i)
            if (Trova<QRadioButton>(f, QStringLiteral("Option1_%1").arg(i))->isChecked())
                g.finestra << QStringLiteral("Option1_%1").arg(i);
        for (int c = 0; c < ImpostazioniGioco::NumeroClassi; ++c) {
            if (Trova<QCheckBox>(f, QStringLiteral("Check%1").arg(c))->isChecked())
                g.finestra << QStringLiteral("Check%1").arg(c);
            g.finestra << QStringLiteral("text%1 ").arg(c) +
                              Trova<QLabel>(f, QStringLiteral("text%1").arg(c))->text();
        }
        for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t)
            if (Trova<QCheckBox>(f, QStringLiteral("chkAmbo_%1").arg(t))->isChecked())
                g.finestra << QStringLiteral("chkAmbo_%1").arg(t);
        g.finestra << QStringLiteral("lblCosto ") + Trova<QLabel>(f, "lblCosto")->text();
        // The main window's summary, its panel 3 and the cost of one column in the work area
        // complete the snapshot.
        g.riepilogo = principale->RiepilogoGiocata();
        g.pannello3 = principale->Pannello(3);
        g.costo = Area().curCostoColonna;
        return g;
    }
};
// This print form, with toString below, lets QTest show both snapshots when a comparison fails.
QDebug operator<<(QDebug d, const Giocata &g) {
    return d << g.finestra << g.riepilogo << g.pannello3 << g.costo.decimillesimi;
}
char *toString(const Giocata &g) {
    QString testo;
    QDebug(&testo) << g;
    // qstrdup allocates with new[], as QTest expects, since it frees the string it gets from
    // toString.
    return qstrdup(testo.toUtf8().constData());
}

class TestFinestreGioco : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

    // The summary the last OK of Salva wrote.
    QString riepilogoOk_;

    // A new run: with columns, 1..7 developed in CINQUINE and listed; then the clicks on the
    // play settings, OK, the summary the forecast windows leave (the wheel alone) when one is
    // given, and "Salva con nome". The play as it was saved.
    Giocata Salva(bool colonne, const QStringList &clic, const QString &percorso,
                  const QString &riepilogo = QString()) {
        Form1 *principale = Finestre::Prendi<Form1>();
        if (colonne) {
            // Buttons Command1_0..Command1_6 choose the numbers 1..7.
            for (int n = 1; n <= 7; ++n)
                Clicca(principale, QStringLiteral("Command1_%1").arg(n - 1));
            PassiModali<Form20> sviluppo([](Form20 *f) {
                Trova<QComboBox>(f, "Combo1")->setCurrentText(QStringLiteral("CINQUINE"));
                Clicca(f, "Command1");
            });
            Clicca(principale, "Command3");
            // QVERIFY cannot be used in a function that returns a value, so failures are recorded
            // with qFail and execution goes on; the caller checks currentTestFailed.
            if (!sviluppo.Completati()) QTest::qFail("not developed", __FILE__, __LINE__);
            Clicca(principale, "Command7");
            // Seven numbers in columns of five give C(7,5) = 21 rows once listed.
            if (principale->RigheGriglia() != 21) QTest::qFail("not listed", __FILE__, __LINE__);
        }
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        for (const QString &c : clic)
            Clicca(f, c);
        Clicca(f, "Command1");
        // OK is accepted only if it hides the window without any message.
        if (f->isVisible() || !MsgBox::Mostrati().isEmpty())
            QTest::qFail("OK refused", __FILE__, __LINE__);
        // The summary that OK wrote is kept before it may be overwritten below, because a later
        // unchanged OK must write it again.
        riepilogoOk_ = principale->RiepilogoGiocata();
        if (!riepilogo.isEmpty()) principale->ImpostaRiepilogoGiocata(riepilogo);
        // The snapshot is taken after any override of the summary and before the save, so it is
        // the state the file holds.
        const Giocata g = Giocata::Di(principale);
        // The path is queued for the file dialog that "SalvaConNome" opens.
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        if (!Area().bSistemaSalvato) QTest::qFail("not saved", __FILE__, __LINE__);
        return g;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    // The saved system carries the play: after a save, an OK that changes it leaves the system
    // unsaved (the caption stays) and exit asks; an OK that changes nothing asks nothing.
    void okDopoIlSalvataggio_data() {
        QTest::addColumn<QStringList>("clic");
        QTest::addColumn<bool>("cambiata");
        // Each row gives the clicks made after the save and whether they change the play; the
        // expected caption and exit prompt both follow from that flag.
        QTest::newRow("ruota") << QStringList{"Option1_7"} << true;
        QTest::newRow("puntata") << QStringList{"chkAmbo_55"} << true;
        QTest::newRow("classe tolta") << QStringList{"Check0"} << true;
        QTest::newRow("nessun cambio") << QStringList{} << false;
        // Changing the wheel and then restoring it leaves the play as it was saved, so the system
        // stays saved.
        QTest::newRow("ruota cambiata e rimessa") << QStringList{"Option1_7", "Option1_0"} << false;
        // A denomination of a class not chosen counts for nothing.
        QTest::newRow("taglio di una classe non scelta") << QStringList{"chkAmbo_0"} << false;
    }
    void okDopoIlSalvataggio() {
        QFETCH(QStringList, clic);
        QFETCH(bool, cambiata);
        Form1 *principale = Finestre::Prendi<Form1>();
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        // Every row starts from the same saved play.
        for (const char *c : {"Option1_0", "Check0", "chkAmbo_56"}) // Bari, Estratto 1,00
            Clicca(f, QString::fromLatin1(c));
        Clicca(f, "Command1");
        CommonDialog::AccodaPercorso(cartella_.filePath(QStringLiteral("gioco.brn")));
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QVERIFY(Area().bSistemaSalvato);
        const QString titolo = principale->windowTitle();

        f->show();
        for (const QString &c : clic)
            Clicca(f, c);
        Clicca(f, "Command1");
        QVERIFY(!f->isVisible());
        // The system stays saved exactly when the clicks did not change the play.
        QCOMPARE(Area().bSistemaSalvato, !cambiata);
        // The caption must not change even when the system becomes unsaved.
        QCOMPARE(principale->windowTitle(), titolo);

        // If the exit prompt appears, the queued No makes it exit without saving.
        if (cambiata) MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        principale->Esci();
        // A changed play gives exactly one prompt on exit; an unchanged one gives none.
        QCOMPARE(MsgBox::Mostrati().size(), cambiata ? 1 : 0);
        if (cambiata)
            QCOMPARE(MsgBox::Mostrati()[0].testo, QStringLiteral("Vuoi salvare il sistema ?"));
        // Exit happens once in both cases, whether or not it asked.
        QCOMPARE(Terminazioni(), 1);
    }

    // A saved system reopens with its play settings in a fresh run: the wheel, the classes,
    // the stakes with the boxes that make them, Estratto and the cost label are as they were
    // saved, and OK unchanged is accepted and changes nothing but a summary of the wheel alone,
    // which it writes in full. With columns, 1..7 developed in CINQUINE (21 columns) and
    // listed. "prima": the play of a system opened before. "riepilogo": the summary a forecast
    // window left on the main window, which names no Estratto bet.
    void riaperturaDelGioco_data() {
        QTest::addColumn<bool>("colonne");
        QTest::addColumn<QStringList>("clic");
        QTest::addColumn<QStringList>("prima");
        QTest::addColumn<QString>("riepilogo");
        // Check0 plus chkAmbo_52..chkAmbo_64: all thirteen denominations of class 0.
        QStringList tuttiGliEstratto{"Check0"};
        for (int t = 52; t <= 64; ++t)
            tuttiGliEstratto << QStringLiteral("chkAmbo_%1").arg(t);
        QTest::newRow("una classe") << true << QStringList{"Option1_0", "Check1", "chkAmbo_4"}
                                    << QStringList{} << QString();
        // Estratto 0,20 and Terno 3,00 on Genova.
        QTest::newRow("estratto con terno")
            << true << QStringList{"Option1_3", "Check0", "chkAmbo_54", "Check2", "chkAmbo_19"}
            << QStringList{} << QString();
        // Ambo 1,5 (1,00 + 0,50) and Cinquina 8,35 (5,00 + 3,00 + 0,20 + 0,10 + 0,05).
        QTest::newRow("più tagli") << true << QStringList{"Check1",     "chkAmbo_4",  "chkAmbo_3",
                                                          "Check4",     "chkAmbo_46", "chkAmbo_45",
                                                          "chkAmbo_41", "chkAmbo_40", "chkAmbo_39"}
                                   << QStringList{} << QString();
        // 391,85 a column is past OK's 200 with columns: none developed, so Estratto alone
        // can be ticked.
        QTest::newRow("tutti i tagli di una classe")
            << false << QStringList{"Option1_10"} + tuttiGliEstratto << QStringList{} << QString();
        QTest::newRow("cinque classi")
            << true
            << QStringList{"Option1_9",  "Check0", "chkAmbo_52", "Check1", "chkAmbo_1", "Check2",
                           "chkAmbo_15", "Check3", "chkAmbo_29", "Check4", "chkAmbo_43"}
            << QStringList{} << QString();
        // No play at all and no columns must still save and reopen the same.
        QTest::newRow("nessuna giocata senza colonne")
            << false << QStringList{} << QStringList{} << QString();
        // The earlier system has an Estratto bet and the new one has none, so reopening must clear
        // what the first file set.
        QTest::newRow("senza estratto dopo uno con estratto")
            << true << QStringList{"Option1_0", "Check1", "chkAmbo_4"}
            << QStringList{"Option1_7", "Check0", "chkAmbo_57", "Check1", "chkAmbo_5"} << QString();
        // Bari, Estratto 0,6 (0,10 + 0,50), Ambo 1,2 (0,20 + 1,00), Terno 0,05, Quaterna 0,10.
        const QStringList dalCosto{"Option1_0",  "Check0",    "chkAmbo_53", "chkAmbo_55",
                                   "Check1",     "chkAmbo_2", "chkAmbo_4",  "Check2",
                                   "chkAmbo_13", "Check3",    "chkAmbo_27"};
        // This earlier play with Estratto feeds the rows that open another system first.
        const QStringList conEstratto{"Option1_7", "Check0", "chkAmbo_54", "Check1", "chkAmbo_5"};
        // "Bari" stands for the summary a forecast window would leave, naming the wheel alone.
        QTest::newRow("estratto nel costo, sola ruota")
            << true << dalCosto << QStringList{} << "Bari";
        QTest::newRow("estratto nel costo dopo un altro estratto, sola ruota")
            << true << dalCosto << conEstratto << "Bari";
        QTest::newRow("senza estratto, sola ruota")
            << true << QStringList{"Option1_0", "Check1", "chkAmbo_4"} << QStringList{} << "Bari";
        QTest::newRow("senza estratto dopo uno con estratto, sola ruota")
            << true << QStringList{"Option1_0", "Check1", "chkAmbo_4"} << conEstratto << "Bari";
    }

    void riaperturaDelGioco() {
        QFETCH(bool, colonne);
        QFETCH(QStringList, clic);
        QFETCH(QStringList, prima);
        QFETCH(QString, riepilogo);
        const QString percorso = cartella_.filePath(QStringLiteral("gioco.brn"));
        const QString percorsoPrima = cartella_.filePath(QStringLiteral("prima.brn"));
        // The earlier system is saved first and the program reset, so the main save starts from a
        // fresh state.
        if (!prima.isEmpty()) {
            Salva(colonne, prima, percorsoPrima);
            AzzeraProgramma();
        }
        const Giocata salvata = Salva(colonne, clic, percorso, riepilogo);
        // Salva reports failures through qFail without returning early, so the test stops here
        // before comparing.
        QVERIFY(!QTest::currentTestFailed());
        // After reopening, an unchanged OK should differ from the saved snapshot only in the
        // summary, which goes back to what OK wrote at save time.
        Giocata dopoOk = salvata;
        dopoOk.riepilogo = riepilogoOk_;

        // The reset stands in for a new run of the program: nothing of the save survives in
        // memory.
        AzzeraProgramma(); // a new run
        Form1 *principale = Finestre::Prendi<Form1>();
        if (!prima.isEmpty()) {
            CommonDialog::AccodaPercorso(percorsoPrima);
            Trova<QAction>(principale, "Apri")->trigger();
            // Both earlier plays tick Check0, so this verifies that their state is loaded before
            // the main file is opened over it.
            QVERIFY(Trova<QCheckBox>(Finestre::Prendi<Form2>(), "Check0")->isChecked());
        }
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(principale, "Apri")->trigger();
        // If a message box appears, its text becomes the failure message.
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(Giocata::Di(principale), salvata);

        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        Clicca(f, "Command1");
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QVERIFY(!f->isVisible());
        QCOMPARE(Giocata::Di(principale), dopoOk);
        // An unchanged OK on the reopened system must leave it saved.
        QVERIFY(Area().bSistemaSalvato);
    }

    // OK writes the summary on the main window, the cost of one column and panel 3 as the
    // cost of the listed rows.
    void okAccettato_data() {
        QTest::addColumn<int>("righe");
        QTest::addColumn<QStringList>("clic");
        QTest::addColumn<QString>("riepilogo");
        // Costs are in ten-thousandths of a euro: 10000 is 1,00 and 2000000 is 200.
        QTest::addColumn<qint64>("costo");
        QTest::addColumn<QString>("pannello3");
        QTest::newRow("niente, senza colonne") << 0 << QStringList{} << "Tutte le ruote, , , , , "
                                               << qint64(0) << "COSTO SISTEMA €: 0";
        // With no rows listed, panel 3 stays at 0 even though the column costs 1.
        QTest::newRow("bari estratto 1")
            << 0 << QStringList{"Option1_0", "Check0", "chkAmbo_56"}
            << "Bari, Estratto €  1, , , , " << qint64(10000) << "COSTO SISTEMA €: 0";
        // Three rows at 1,5 each give 4.5 in panel 3.
        QTest::newRow("tre righe a 1,5")
            << 3 << QStringList{"Check0", "chkAmbo_56", "chkAmbo_55"}
            << "Tutte le ruote, Estratto €  1.5, , , , " << qint64(15000) << "COSTO SISTEMA €: 4.5";
        QTest::newRow("200 al limite")
            << 1 << QStringList{"Check0", "chkAmbo_64"} << "Tutte le ruote, Estratto €  200, , , , "
            << qint64(2000000) << "COSTO SISTEMA €: 200";
    }
    void okAccettato() {
        QFETCH(int, righe);
        QFETCH(QStringList, clic);
        QFETCH(QString, riepilogo);
        QFETCH(qint64, costo);
        QFETCH(QString, pannello3);
        Form1 *principale = Finestre::Prendi<Form1>();
        // The grid gets righe copies of the column 1,2,3, and nCondizionate is set to match, so
        // panel 3 uses that number of rows.
        principale->SvuotaGriglia();
        const std::uint8_t colonna[3] = {1, 2, 3};
        for (int r = 0; r < righe; ++r)
            principale->AggiungiRigaGriglia(colonna, 3);
        Area().nCondizionate = righe;
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        for (const QString &c : clic)
            Clicca(f, c);
        Clicca(f, "Command1");
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(principale->RiepilogoGiocata(), riepilogo);
        QCOMPARE(qint64(Area().curCostoColonna.decimillesimi), costo);
        QCOMPARE(principale->Pannello(3), pannello3);
        QVERIFY(!f->isVisible());
        // OK hides the window without unloading it, so its settings stay in place.
        QVERIFY(Finestre::Caricata<Form2>()); // hidden with its settings
        // The grid is emptied so its rows do not reach later tests.
        principale->SvuotaGriglia();
    }

    void predefiniteEAttivazione() {
        Form2 *f = Finestre::Prendi<Form2>();
        QVERIFY(!f->isVisible());
        // By default wheel 12 is selected, which is Option1_11 since the option buttons count from
        // 0.
        QCOMPARE(RuotaSelezionata(), 12);
        QVERIFY(Trova<QRadioButton>(f, "Option1_11")->isChecked());
        QCOMPARE(Trova<QLabel>(f, "lblCosto")->text(), QString("0,00"));
        QCOMPARE(Trova<QLabel>(f, "text3")->text(), QString("0,00"));
        QCOMPARE(Trova<QCheckBox>(f, "chkAmbo_64")->text(), QString("200"));
        f->show();
        QVERIFY(Trova<QCheckBox>(f, "Check0")->isEnabled());
        // With the default work area only class 0 can be ticked.
        for (int c = 1; c < 5; ++c)
            QVERIFY(!Trova<QCheckBox>(f, QString("Check%1").arg(c))->isEnabled());
        f->hide();
        // With three numbers a column, classes 0 to 2 become enabled and class 3 does not; the
        // check is made on show, so the window is hidden and shown again.
        Area().nNumeriColonna = 3;
        f->show();
        QVERIFY(Trova<QCheckBox>(f, "Check0")->isEnabled());
        QVERIFY(Trova<QCheckBox>(f, "Check2")->isEnabled());
        QVERIFY(!Trova<QCheckBox>(f, "Check3")->isEnabled());
        QVERIFY(!Trova<QLabel>(f, "text3")->isEnabled());
        QVERIFY(Trova<QCheckBox>(f, "chkAmbo_30")->isEnabled()); // never disabled
    }

    void clickSuiControlli() {
        Area().nNumeriColonna = 5;
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        Clicca(f, "Option1_0");
        // Denominations ticked before their class add nothing to the cost.
        Clicca(f, "chkAmbo_4");
        Clicca(f, "chkAmbo_3");
        QCOMPARE(Trova<QLabel>(f, "lblCosto")->text(), QString("0,00"));
        Clicca(f, "Check1");
        // Ticking class 1 sums its two ticked denominations into 1,5 for the class label and into
        // 1,50 for the cost.
        QCOMPARE(Trova<QLabel>(f, "text1")->text(), QString("1,5"));
        QCOMPARE(Trova<QLabel>(f, "lblCosto")->text(), QString("1,50"));
        QCOMPARE(RuotaSelezionata(), 1);
        // Unticking the class zeroes its label but keeps its denominations ticked.
        Clicca(f, "Check1");
        QCOMPARE(Trova<QLabel>(f, "text1")->text(), QString("0,00"));
        QVERIFY(Trova<QCheckBox>(f, "chkAmbo_4")->isChecked());
    }

    // With columns, a total outside 1..200 is refused: the window goes back to the settings
    // last accepted, which the main window shows, dropping only what was changed since it was
    // shown.
    void okRifiutato() {
        Form1 *principale = Finestre::Prendi<Form1>();
        Area().nNumeriColonna = 5;
        // Four rows give OK a total to check.
        Area().nCondizionate = 4;
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        for (const char *c : {"Option1_0", "Check0", "chkAmbo_56"}) // Bari, Estratto 1,00
            Clicca(f, QString::fromLatin1(c));
        Clicca(f, "Command1");
        QVERIFY(MsgBox::Mostrati().isEmpty());
        const Giocata accettata = Giocata::Di(principale);
        QCOMPARE(accettata.riepilogo, QStringLiteral("Bari, Estratto €  1, , , , "));

        f->show();
        for (const char *c :
             {"Option1_2", "Check0", "Check1", "chkAmbo_3", "chkAmbo_2", "chkAmbo_1", "chkAmbo_0"})
            Clicca(f, QString::fromLatin1(c));
        // The changes move to wheel 3, drop class 0 and tick four denominations of class 1, which
        // costs 0,85 a column.
        QCOMPARE(Trova<QLabel>(f, "lblCosto")->text(), QString("0,85"));
        Clicca(f, "Command1");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("L'importo totale di giocata non può essere inferiore di 1"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("Puntata non valida"));
        QCOMPARE(int(MsgBox::Mostrati()[0].icona), int(MsgBox::Icona::Critico));
        QVERIFY(!f->isVisible());
        // After the refusal the main window and the snapshot match the play last accepted, and the
        // window hides.
        QCOMPARE(Giocata::Di(principale), accettata);
        QCOMPARE(RuotaSelezionata(), 1);
        QVERIFY(Gioco().Classe(0));
        QVERIFY(!Gioco().Classe(1));
    }

    void vincitePossibiliRifiutate() {
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        // With nothing ticked, Command2 shows a message and leaves the window open; Form23 is
        // never loaded.
        Clicca(f, "Command2");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("La giocata non è valida deve essere di almeno 1 euro a scheda"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, MsgBox::TitoloProgramma());
        QVERIFY(f->isVisible());
        QVERIFY(!Finestre::Caricata<Form23>());
    }

    void vincitePossibili() {
        Area().nNumeriColonna = 5;
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        Clicca(f, "Option1_0");
        Clicca(f, "Check4");
        Clicca(f, "chkAmbo_43"); // Cinquina 1,00
        QStringList valori;
        PassiModali<Form23> vincite([&](Form23 *v) {
            for (const char *n : {"Label5", "Label7", "Label8", "Label9", "Label12"})
                valori << Trova<QLabel>(v, n)->text();
            Clicca(v, "Command1");
        });
        Clicca(f, "Command2");
        QVERIFY(vincite.Completati());
        // Only the Cinquina label has a value, since it is the only class with a stake.
        QCOMPARE(valori, (QStringList{"5.520.000,00", "-", "-", "-", "-"}));
        QVERIFY(!Finestre::Caricata<Form23>());
        // The same play on Option1_11 shows a tenth of the Bari amount.
        Clicca(f, "Option1_11");
        PassiModali<Form23> chiusa([&](Form23 *v) {
            valori = QStringList{Trova<QLabel>(v, "Label5")->text()};
            // Closing the window with its close box must unload it just as its Command1 does.
            v->close(); // the close box discards it as OK does
        });
        Clicca(f, "Command2");
        QVERIFY(chiusa.Completati());
        QCOMPARE(valori, QStringList{"552.000,00"});
        QVERIFY(!Finestre::Caricata<Form23>());
    }

    void pulsantiAComparsa() {
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        auto *ok = Trova<QPushButton>(f, "Command1");
        auto *vincite = Trova<QPushButton>(f, "Command2");
        // The buttons start hidden and appear only when Muovi is used over the areas below.
        QVERIFY(!ok->isVisible());
        Muovi(Trova<QLabel>(f, "Label1"));
        QVERIFY(ok->isVisible());
        Muovi(ok);
        QVERIFY(ok->isVisible());
        Muovi(Trova<QLabel>(f, "Label2"));
        QVERIFY(vincite->isVisible());
        // Frame2 hides OK but keeps the possible-wins button; moving over the bare window hides
        // that one too.
        Muovi(Trova<QWidget>(f, "Frame2"));
        QVERIFY(!ok->isVisible());
        QVERIFY(vincite->isVisible());
        Muovi(f);
        QVERIFY(!vincite->isVisible());
    }

    void escNonChiude() {
        Form2 *f = Finestre::Prendi<Form2>();
        f->show();
        QTest::keyClick(f, Qt::Key_Escape);
        // Neither Escape nor close() may hide the window.
        f->close();
        QVERIFY(f->isVisible());
    }
};

BRENNAR_TEST(TestFinestreGioco);
#include "TestFinestreGioco.moc"
