/*
 * Qt Test suite for the dream-book lookup window (Form15), driven by finding its widgets by object
 * name and reading back the number boxes, the recorded message boxes and the shared Area state
 * behind the main window's board. Before each test the program is reset and the installed folder
 * points at a temporary folder holding a test book built once in initTestCase. Modal windows are
 * driven through PassiModali callbacks, which run while the window is shown, in the order the
 * showings happen. Tests that need a missing or damaged book point the installed folder elsewhere,
 * and init restores it.
 */
#include "SupportoSmorfia.h"
#include "SupportoStatistiche.h"
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "checking/qt/Form8.h"
#include "development/qt/Form20.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "statistics/qt/Form14.h"
#include "statistics/qt/Form15.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Expected text when the subject is found but the typed object is not; the object list is shown
// alongside it.
const QString NonTrovato = QStringLiteral("Oggetto od azione non trovati! selezionare un "
                                          "oggetto/azione da quelli in elenco.");
// Expected text when the subject itself is not in the book, as for "drago" and "quadro" in esiti.
const QString NonPresente = QStringLiteral("Nome o Soggetto non presente nell'archivio, riprovare "
                                           "con altro nome/soggetto.");

// Reads the eight number labels lblnum_0 to lblnum_7 in order, so a comparison with Attese checks
// the empty boxes as well as the filled ones.
QStringList Caselle(const Form15 *f) {
    QStringList c;
    for (int i = 0; i < 8; ++i)
        c << Trova<QLabel>(f, QStringLiteral("lblnum_%1").arg(i))->text();
    return c;
}
// The eight boxes: these texts from the left, the rest empty.
QStringList Attese(std::initializer_list<const char *> numeri) {
    QStringList c = L(numeri);
    // Pads with empty strings up to eight, so Attese({"3", "47"}) is "3", "47" and six empty
    // texts; Attese({}) is eight empty texts.
    while (c.size() < 8)
        c << QString();
    return c;
}

// Returns the text of every recorded message box in order, adding a marker line after any box
// whose title is not "Esito", whose icon is not Avviso or whose buttons are not Ok, so a wrongly
// styled box fails the list comparison.
QStringList Messaggi() {
    QStringList m;
    for (const MsgBox::Mostrato &b : MsgBox::Mostrati()) {
        m << b.testo;
        if (b.titolo != QLatin1String("Esito") || b.icona != MsgBox::Icona::Avviso ||
            b.pulsanti != MsgBox::Pulsanti::Ok)
            m << QStringLiteral("(titolo, icona o pulsanti errati)");
    }
    // Clears the record so the next call sees only boxes shown since this one; tests call
    // Messaggi() on its own just to discard them.
    MsgBox::AzzeraTest();
    return m;
}

QComboBox *Combo1(const Form15 *f) {
    return Trova<QComboBox>(f, QStringLiteral("Combo1"));
}
QLineEdit *Text2(const Form15 *f) {
    return Trova<QLineEdit>(f, QStringLiteral("Text2"));
}

// Types the subject and the object and presses Enter in the object box.
void Cerca(Form15 *f, const QString &soggetto, const QString &oggetto) {
    Digita(f, QStringLiteral("Text1"), soggetto);
    Digita(f, QStringLiteral("Text2"), oggetto);
    QTest::keyClick(Text2(f), Qt::Key_Return);
}

// The forecast array is read from index 1 through nPronostico inclusive; index 0 is never read.
QList<int> Pronostico() {
    QList<int> p;
    for (int i = 1; i <= Area().nPronostico; ++i)
        p << Area().aPronostico[i];
    return p;
}
} // namespace

// Each slot is one test; init and cleanup run around every slot and reset the program, so no
// window or board state carries over.
class TestForm15 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Serves as the installed folder; its smorfia.db is the test book created once for the whole
    // run.
    QTemporaryDir installati_;
    // The main window, taken again in every init after the program reset.
    Form1 *f_ = nullptr;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid() && installati_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
        // Built once; tests needing another book switch the installed folder instead of changing
        // this file.
        QVERIFY(CreaLibroProva(installati_.filePath(QStringLiteral("smorfia.db"))));
    }
    void init() {
        AzzeraProgramma();
        // Restored before each test because several tests point the installed folder at other
        // temporary folders.
        CartellaProgramma::ImpostaInstallatiPerTest(installati_.path());
        f_ = Finestre::Prendi<Form1>();
    }
    void cleanup() {
        AzzeraProgramma();
        // An empty path clears the test override after each test.
        CartellaProgramma::ImpostaInstallatiPerTest(QString());
    }

    void aspetto() {
        Form15 *f = Finestre::Prendi<Form15>();
        QCOMPARE(f->windowTitle(), QStringLiteral("SMORFIA"));
        QCOMPARE(Trova<QPushButton>(f, "Command1")->text(),
                 QStringLiteral("AGGIUNGI AL PRONSTICO"));
        QCOMPARE(Trova<QLabel>(f, "Label4")->text(), QStringLiteral("AGGIUNGI AL PRONOSTICO"));
        QCOMPARE(Trova<QGroupBox>(f, "Frame1")->title(), QStringLiteral("NUMERI CORRISPONDENTI"));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(239, 177, 48));
        // Every button starts hidden and is never a default button, so Enter in a text box cannot
        // press one (checked again in elencoEScelta).
        for (const QPushButton *b : f->findChildren<QPushButton *>()) {
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        }
        const QLabel *n = Trova<QLabel>(f, "lblnum_7");
        QVERIFY(n->font().bold());
        QCOMPARE(n->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(n->palette().color(QPalette::Window), QColor(128, 128, 128));
        QVERIFY(n->alignment() & Qt::AlignRight);
        QVERIFY(Combo1(f)->isHidden());
        // The object list occupies exactly the object box's place, so showing it covers the box.
        QCOMPARE(Combo1(f)->geometry(), Text2(f)->geometry());
    }

    void pulsantiAComparsa() {
        Form15 *f = Finestre::Prendi<Form15>();
        // One character per button in the order Command3, Command1, Command2: 'x' shown, '-'
        // hidden.
        const auto mostrati = [f] {
            QString s;
            for (const char *b : {"Command3", "Command1", "Command2"})
                s += Trova<QPushButton>(f, b)->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
            return s;
        };
        Muovi(Trova(f, "Label3"));
        Muovi(Trova(f, "Label4"));
        Muovi(Trova(f, "Label5"));
        QCOMPARE(mostrati(), QStringLiteral("xxx"));
        // Hovering the frame leaves only Command3 shown.
        Muovi(Trova(f, "Frame1"));
        QCOMPARE(mostrati(), QStringLiteral("x--"));
        Muovi(Trova(f, "Label4"));
        // Hovering the form's own background afterwards leaves all three hidden.
        Muovi(f);
        QCOMPARE(mostrati(), QStringLiteral("---"));
    }

    // The whole path from the menu, on the shipped book.
    void daMenuAlTabellone() {
        // Uses the folder of the shipped book instead of the test book.
        CartellaProgramma::ImpostaInstallatiPerTest(
            QFileInfo(QStringLiteral(BRENNAR_SMORFIA_SPEDITA)).absolutePath());
        QVERIFY(Trova<QAction>(f_, "Smorfia")->isEnabled());
        QVERIFY(Trova<QAction>(f_, "Toolbar1_smorfia")->isEnabled());
        QTest::mouseClick(Trova<QPushButton>(f_, "Command1_46"), Qt::LeftButton); // 47
        // Saved flag, integral count and conditional panel are set to non-empty values so the test
        // can see that the add resets them.
        Area().bSistemaSalvato = true;                                            // as after a save
        Area().nIntegrali = 1;
        f_->ImpostaValorePannello(PannelloStato::Condizionate, QStringLiteral("84"));

        // The callback runs once the window opened by the menu action is shown; Completati reports
        // whether it ran.
        PassiModali<Form15> passi([](Form15 *f) {
            Cerca(f, QStringLiteral("Gatto"), QStringLiteral("nero"));
            // The lookup fills two boxes, 3 and 47; 47 is already chosen on the board.
            QCOMPARE(Caselle(f), Attese({"3", "47"}));
            QVERIFY(Messaggi().isEmpty());
            Clicca(f, QStringLiteral("Command1"));
        });
        Trova<QAction>(f_, "Smorfia")->trigger();
        QVERIFY(passi.Completati());

        // 3 is added to the board and 47 stays chosen.
        QVERIFY(f_->NumeroScelto(3) && f_->NumeroScelto(47));
        // Command1_2 is the button of number 3, since button names are zero-based.
        QCOMPARE(Trova<QPushButton>(f_, "Command1_2")->palette().color(QPalette::Button),
                 QColor(255, 128, 0));
        QCOMPARE(f_->Label2(), 2);
        QCOMPARE(Pronostico(), (QList<int>{3, 47}));
        QCOMPARE(Area().nPronostico, 2);
        // The add clears the conditional panel, the saved flag and the integral count, and the
        // title shows the unsaved state.
        QCOMPARE(f_->Pannello(PannelloStato::Condizionate), QStringLiteral("CONDIZIONATE: 0"));
        QVERIFY(!Area().bSistemaSalvato);
        QCOMPARE(Area().nIntegrali, 0.0);
        QCOMPARE(f_->windowTitle(), Form1::TitoloNonSalvato());
        // Unloaded: the next showing starts empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Finestre::Caricata<Form15>());
    }

    // From the suggestion window's "SMORFIA": AGGIUNGI closes both windows, and the numbers
    // join the board without the suggestion's reset.
    void dalSuggerimento() {
        // The board click selects 5 before the suggestion window opens.
        ApriStatistiche();
        QTest::mouseClick(Trova<QPushButton>(f_, "Command1_4"), Qt::LeftButton); // 5
        bool smorfiaEseguita = false;
        // Form15's steps are set up inside Form14's callback so they exist when Command3 opens the
        // dream book from there; its result is copied out because the inner object ends with the
        // callback.
        PassiModali<Form14> passi([&](Form14 *s) {
            PassiModali<Form15> smorfia([](Form15 *f) {
                Cerca(f, QStringLiteral("gatto"), QStringLiteral("nero"));
                Clicca(f, QStringLiteral("Command1"));
            });
            Clicca(s, QStringLiteral("Command3"));
            smorfiaEseguita = smorfia.Completati();
        });
        Trova<QAction>(f_, "PronosticoStatistico")->trigger();
        QVERIFY(passi.Completati());
        QVERIFY(smorfiaEseguita);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Finestre::Caricata<Form14>());
        QVERIFY(!Finestre::Caricata<Form15>());
        // The board's 5 plus the book's 3 and 47, with the forecast in ascending order.
        QCOMPARE(Pronostico(), (QList<int>{3, 5, 47}));
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    void elencoEScelta() {
        Form15 *f = Finestre::Prendi<Form15>();
        // "gatto" is found but "verde" is not, so only the subject's number fills a box and the
        // list appears with nothing selected.
        Cerca(f, QStringLiteral("gatto"), QStringLiteral("verde"));
        QCOMPARE(Caselle(f), Attese({"3"}));
        QCOMPARE(Messaggi(), QStringList{NonTrovato});
        QVERIFY(!Combo1(f)->isHidden());
        QCOMPARE(Combo1(f)->currentIndex(), -1);
        QStringList voci;
        for (int i = 0; i < Combo1(f)->count(); ++i)
            voci << Combo1(f)->itemText(i);
        // The objects the test book holds for "gatto", in the order the list shows them.
        QCOMPARE(voci, L({"bianco", "èbano", "nero", "Zampa"}));

        // The entry chosen from the list is the object; it moves into the object box.
        Combo1(f)->setCurrentIndex(1);
        Clicca(f, QStringLiteral("Command3"));
        QCOMPARE(Caselle(f), Attese({"3", "33"}));
        QVERIFY(Messaggi().isEmpty());
        QCOMPARE(Text2(f)->text(), QStringLiteral("èbano"));
        QVERIFY(Combo1(f)->isHidden());
        // After the lookup the list is both hidden and emptied.
        QCOMPARE(Combo1(f)->count(), 0);

        // Editing the subject hides a shown list and empties the object box; the object then
        // comes from the box again.
        Cerca(f, QStringLiteral("gatto"), QString());
        QVERIFY(!Combo1(f)->isHidden());
        Messaggi();
        // Editing the subject hides the list and clears the object box.
        Digita(f, QStringLiteral("Text1"), QStringLiteral("gatt"));
        QVERIFY(Combo1(f)->isHidden());
        QVERIFY(Text2(f)->text().isEmpty());
        Digita(f, QStringLiteral("Text1"), QStringLiteral("gatto"));
        Digita(f, QStringLiteral("Text2"), QStringLiteral("bianco"));
        // Enter in the subject box runs the lookup as well.
        QTest::keyClick(Trova<QLineEdit>(f, "Text1"), Qt::Key_Enter);
        QCOMPARE(Caselle(f), Attese({"3", "63"}));
        QVERIFY(Messaggi().isEmpty());
        QVERIFY(Finestre::Caricata<Form15>()); // Enter pressed no button

        // A book that cannot be opened ends the lookup in silence, the list gone.
        Cerca(f, QStringLiteral("gatto"), QStringLiteral("verde"));
        Messaggi();
        // A list entry is selected, then the installed folder is switched to an empty one so the
        // book cannot be opened.
        Combo1(f)->setCurrentIndex(0);
        QTemporaryDir vuota;
        CartellaProgramma::ImpostaInstallatiPerTest(vuota.path());
        Clicca(f, QStringLiteral("Command3"));
        // Even the subject's own number is gone: every box is empty.
        QCOMPARE(Caselle(f), Attese({}));
        QVERIFY(Messaggi().isEmpty());
        QVERIFY(Combo1(f)->isHidden());
        QCOMPARE(Combo1(f)->count(), 0);
        QVERIFY(Text2(f)->text().isEmpty());
    }

    void esiti_data() {
        QTest::addColumn<QString>("soggetto");
        // Any name other than smorfia.db only switches the installed folder to an empty one; the
        // name itself is not otherwise used.
        QTest::addColumn<QString>("libro"); // the book's file name in the installed folder
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QString>("oggettoDopo");
        QTest::addColumn<QStringList>("messaggi");
        // Each row types its subject with the object "xyz" and runs the lookup with Command3;
        // "oggettoDopo" is what the object box holds afterwards.
        QTest::newRow("puntatore 0: oggetto svuotato")
            << "gallo"
            << "smorfia.db" << Attese({"19"}) << "" << QStringList();
        QTest::newRow("solo personaggio: oggetto intatto")
            << "Pulcinella"
            << "smorfia.db" << Attese({"75"}) << "xyz" << QStringList();
        QTest::newRow("da nessuna parte")
            << "drago"
            << "smorfia.db" << Attese({}) << "xyz" << QStringList{NonPresente};
        QTest::newRow("iniziale senza tabella")
            << "quadro"
            << "smorfia.db" << Attese({}) << "xyz" << QStringList{NonPresente};
        QTest::newRow("libro assente: in silenzio")
            << "gatto"
            << "assente.db" << Attese({}) << "" << QStringList();
    }
    void esiti() {
        QFETCH(QString, soggetto);
        QFETCH(QString, libro);
        QFETCH(QStringList, caselle);
        QFETCH(QString, oggettoDopo);
        QFETCH(QStringList, messaggi);
        // Created per row so the empty folder disappears when the row ends.
        QTemporaryDir altrove;
        if (libro != QLatin1String("smorfia.db"))
            CartellaProgramma::ImpostaInstallatiPerTest(altrove.path());
        Form15 *f = Finestre::Prendi<Form15>();
        Digita(f, QStringLiteral("Text1"), soggetto);
        Digita(f, QStringLiteral("Text2"), QStringLiteral("xyz"));
        Clicca(f, QStringLiteral("Command3"));
        QCOMPARE(Caselle(f), caselle);
        QCOMPARE(Text2(f)->text(), oggettoDopo);
        QCOMPARE(Messaggi(), messaggi);
        QVERIFY(Combo1(f)->isHidden());
    }

    // A damaged book (a pointer no 16-bit field holds) or a pipe in place of smorfia.ini:
    // the error message instead of a result, the numbers found before it, no list, no hang.
    void libroOImpostazioniGuasti_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QString>("errore");
        QTest::newRow("puntatore a 64 bit pieni")
            << false << Attese({"3"}) << "è un libro dei sogni danneggiato: ";
        QTest::newRow("smorfia.ini come pipe") << true << Attese({}) << "non è un file regolare";
    }
    void libroOImpostazioniGuasti() {
        QFETCH(bool, pipe);
        QFETCH(QStringList, caselle);
        QFETCH(QString, errore);
        QTemporaryDir altrove;
        // Sets the table's first-entry pointer to 9223372036854775807, the largest signed 64-bit
        // value, in a separate copy of the test book.
        QVERIFY(CreaLibroProva(altrove.filePath(QStringLiteral("smorfia.db")),
                               {QStringLiteral(R"(UPDATE "soggetti g" SET "puntatore prima voce" =
                                                   9223372036854775807)")}));
        // The pipe row keeps the good book and breaks only the settings file; the other row uses
        // the damaged copy.
        CartellaProgramma::ImpostaInstallatiPerTest(pipe ? installati_.path() : altrove.path());
        const QString ini = CartellaProgramma::File(QStringLiteral("smorfia.ini"));
        // A named pipe in place of smorfia.ini; it is removed right after the lookup so later
        // tests never meet it.
        if (pipe) QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        Form15 *f = Finestre::Prendi<Form15>();
        Cerca(f, QStringLiteral("gatto"), QStringLiteral("nero"));
        if (pipe) QFile::remove(ini);
        QCOMPARE(Caselle(f), caselle);
        // Exactly one message box, even though the damaged row still fills the subject's box 3.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QVERIFY2(m.testo.startsWith(QStringLiteral("Si è verificato l'errore seguente: Il file ")),
                 qPrintable(m.testo));
        QVERIFY2(m.testo.contains(errore), qPrintable(m.testo));
        // For the damaged book the message quotes the out-of-range pointer value.
        if (!pipe) QVERIFY(m.testo.contains(QStringLiteral("\"9223372036854775807\"")));
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
        QVERIFY(Combo1(f)->isHidden());
        QVERIFY(Text2(f)->text().isEmpty());
    }

    void okNascondeEChiusuraScarica() {
        // Three callbacks for three showings, in order: the first two share one window instance,
        // the third gets a new one.
        PassiModali<Form15> passi({[](Form15 *f) {
                                       Cerca(f, QStringLiteral("gatto"), QStringLiteral("verde"));
                                       Messaggi();
                                       // Index 2 selects "nero"; Command2 then hides the window
                                       // without unloading it.
                                       Combo1(f)->setCurrentIndex(2);
                                       Clicca(f, QStringLiteral("Command2"));
                                   },
                                   [](Form15 *f) {
                                       // Shown again as it was left.
                                       QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(),
                                                QStringLiteral("gatto"));
                                       QCOMPARE(Text2(f)->text(), QStringLiteral("verde"));
                                       QCOMPARE(Caselle(f), Attese({"3"}));
                                       QVERIFY(!Combo1(f)->isHidden());
                                       QCOMPARE(Combo1(f)->currentText(), QStringLiteral("nero"));
                                       // Esc does not close it; the close box unloads it.
                                       QTest::keyClick(f, Qt::Key_Escape);
                                       QVERIFY(f->isVisible());
                                       f->close();
                                   },
                                   [](Form15 *f) {
                                       QVERIFY(Trova<QLineEdit>(f, "Text1")->text().isEmpty());
                                       QCOMPARE(Caselle(f), Attese({}));
                                       QVERIFY(Combo1(f)->isHidden());
                                       Clicca(f, QStringLiteral("Command2"));
                                   }});
        MostraSmorfia(nullptr);
        MostraSmorfia(nullptr);
        // Processes the deferred deletion so the third showing creates a fresh, empty window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MostraSmorfia(nullptr);
        QVERIFY(passi.Completati());
    }

    void aggiungi_data() {
        QTest::addColumn<QString>("soggetto");
        QTest::addColumn<QString>("oggetto");
        // Board numbers clicked before the lookup; the button for number n is Command1_(n-1).
        QTest::addColumn<QList<int>>("giaScelti");
        QTest::addColumn<QList<int>>("pronostico");
        QTest::addColumn<bool>("cambiato");
        // Boxes 91, 90, 90: 91 is no board number, 90 is added once, empty boxes skipped.
        QTest::newRow("ripetuto e fuori intervallo")
            << "gufo"
            << "nero" << QList<int>{5} << QList<int>{5, 90} << true;
        // Every box number is already chosen, so nothing changes and the saved state survives.
        QTest::newRow("gia' sul tabellone") << "gufo"
                                            << "nero" << QList<int>{90} << QList<int>{90} << false;
        // An unknown subject with no object leaves all boxes empty, so nothing is added.
        QTest::newRow("caselle vuote") << "drago"
                                       << "" << QList<int>{5, 7} << QList<int>{5, 7} << false;
        // With 21 already chosen the forecast ends as 18, 21, 63 and 81.
        QTest::newRow("quattro numeri")
            << "Rosa"
            << "bianca" << QList<int>{21} << QList<int>{18, 21, 63, 81} << true;
    }
    void aggiungi() {
        QFETCH(QString, soggetto);
        QFETCH(QString, oggetto);
        QFETCH(QList<int>, giaScelti);
        QFETCH(QList<int>, pronostico);
        QFETCH(bool, cambiato);
        for (const int n : giaScelti)
            QTest::mouseClick(Trova<QPushButton>(f_, QStringLiteral("Command1_%1").arg(n - 1)),
                              Qt::LeftButton);
        // Non-empty starting values so the comparisons can tell a reset from an untouched value.
        Area().bSistemaSalvato = true;
        Area().nIntegrali = 10;
        f_->ImpostaValorePannello(PannelloStato::Condizionate, QStringLiteral("10"));
        PassiModali<Form15> passi([&](Form15 *f) {
            Cerca(f, soggetto, oggetto);
            Messaggi();
            Clicca(f, QStringLiteral("Command1"));
        });
        MostraSmorfia(nullptr);
        QVERIFY(passi.Completati());
        QCOMPARE(Pronostico(), pronostico);
        QCOMPARE(f_->Label2(), int(pronostico.size()));
        // The conditional panel reads 0 after Command1 even in rows where the forecast did not
        // change.
        QCOMPARE(f_->Pannello(PannelloStato::Condizionate), QStringLiteral("CONDIZIONATE: 0"));
        // The saved flag is cleared and the integrals zeroed only when the forecast actually
        // changed; otherwise they keep true and 10.
        QCOMPARE(Area().bSistemaSalvato, !cambiato);
        QCOMPARE(Area().nIntegrali, cambiato ? 0.0 : 10.0);
        QVERIFY(!Finestre::Caricata<Form15>());
    }

    // The win percentages of 1..10 in CINQUINE (252 columns) are computed; then 90 joins the
    // forecast, by a click on the board or from the dream book. The percentages window
    // computes them again for the eleven numbers: 252 of the C(11,5) = 462 fives are played,
    // 54.5 %.
    void percentualiDopoLAggiunta_data() {
        QTest::addColumn<bool>("libro");
        QTest::newRow("clic sul tabellone") << false;
        QTest::newRow("libro dei sogni") << true;
    }
    void percentualiDopoLAggiunta() {
        QFETCH(bool, libro);
        // Chooses numbers 1 to 10 through the zero-based button index.
        for (int n = 1; n <= 10; ++n)
            f_->Command1_Click(n - 1);
        // The development window is set to CINQUINE and confirmed, which the main window's
        // Command3 opens.
        PassiModali<Form20> sviluppo([](Form20 *s) {
            Trova<QComboBox>(s, "Combo1")->setCurrentText(QStringLiteral("CINQUINE"));
            Clicca(s, "Command1");
        });
        Clicca(f_, "Command3");
        QVERIFY(sviluppo.Completati());
        Clicca(f_, "Command7");
        // C(10,5) = 252 fives for ten numbers.
        QCOMPARE(f_->RigheGriglia(), qint64(252));
        // Opens the percentages window through its action, waits up to 20 seconds for its title to
        // show the computation finished, then reads the five-of-five percentage and the best
        // guarantee; "not shown" makes a missing window fail with a readable comparison.
        const auto percentuali = [this] {
            QStringList letti;
            PassiModali<Form8> passi([&](Form8 *p) {
                QVERIFY(QTest::qWaitFor(
                    [p] { return p->windowTitle() == QLatin1String("RESA DEL SISTEMA"); }, 20000));
                letti << Trova<QLabel>(p, "Perc5_5")->text()
                      << Trova<QLabel>(p, "GaranziaMax")->text();
                p->hide();
            });
            Trova<QAction>(f_, "VisualizzaPercentuali")->trigger();
            if (!passi.Completati()) letti << QStringLiteral("not shown");
            return letti;
        };
        // With ten numbers all 252 fives are played, so 100 and a five with five numbers.
        QCOMPARE(percentuali(), (QStringList{"100", "1 CINQUINA CON 5 NUMERI"}));

        if (libro) {
            PassiModali<Form15> passi([](Form15 *f) {
                Cerca(f, QStringLiteral("gufo"), QStringLiteral("nero")); // 91, 90, 90
                Messaggi();
                Clicca(f, QStringLiteral("Command1"));
            });
            MostraSmorfia(nullptr);
            QVERIFY(passi.Completati());
        } else {
            // Index 89 is number 90, the same number the book lookup below adds.
            f_->Command1_Click(89);
        }
        QCOMPARE(f_->Label2(), 11);
        // Adding a number marks the percentages as not computed, so the next opening recomputes
        // them.
        QVERIFY(!Area().bPercentualiCalcolate);
        // 252 of 462 is 0.5454…, shown as " 54.5" with its leading space.
        QCOMPARE(percentuali(), (QStringList{" 54.5", "PIU' QUATERNE CON 5 NUMERI"}));
    }
};
BRENNAR_TEST(TestForm15);
#include "TestForm15.moc"
