// The main window's menus, toolbar and big buttons: captions, keys, availability, the
// guarded launchers and the help command.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"
#include "support/ServerHttpProva.h"

#include "app/GuardieComandi.h"
#include "app/qt/Form1.h"
#include "app/qt/MenuPrincipale.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/Form3.h"
#include "archive/qt/ImpostazioniAggiornamento.h"
#include "development/qt/Form2.h"
#include "platform/ApriDocumento.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "reduction/qt/Form5.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {
// Counts the paint events of a window while `quando` holds.
class ContaDipinture : public QObject {
  public:
    // The predicate is stored and checked on every paint event, so counting follows a condition
    // that can change while the window runs.
    explicit ContaDipinture(std::function<bool()> quando) : quando_(std::move(quando)) {}
    int quante = 0;

  protected:
    // Returns false, so the paint event still reaches the window and counting does not change what
    // is drawn.
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint && quando_()) ++quante;
        return false;
    }

  private:
    std::function<bool()> quando_;
};

// Runs a command that may show a modal window; the first modal window that appears is closed
// at once and its name returned (empty when none appeared).
QString FinestraAperta(const std::function<void()> &comando) {
    QString nome;
    // The probe records the dialog's objectName into nome, which it captures by reference. It is
    // destroyed when this function returns, so it watches only the dialogs that comando opens.
    PassiModali<QDialog> sonda([&nome](QDialog *d) { nome = d->objectName(); });
    comando();
    return nome;
}
} // namespace

class TestMenuComandi : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // The main window is fetched anew in init after the program state is reset, so each test works
    // on the window of its own run.
    Form1 *f_ = nullptr;

    // Looks up the menu handler among the main window's children. The click methods called by the
    // tests run through it.
    MenuPrincipale *Menu() { return f_->findChild<MenuPrincipale *>(); }

  private Q_SLOTS:
    // The window environment is prepared once, in a temporary folder that lives as long as the
    // test object.
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    // Each test is bracketed by AzzeraProgramma calls, here and in cleanup, so workspace flags,
    // counts and recorded messages set by one test do not reach the next.
    void init() {
        AzzeraProgramma();
        f_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    // Walks each menu in order against the table. A null name and caption stand for a separator.
    // Captions are compared after UTF-8 decoding.
    void alberoDeiMenu() {
        struct Voce {
            const char *menu, *nome, *testo;
        };
        const QList<Voce> attese{
            {"File", "Apri", "&Apri"},
            {"File", "Salva", "&Salva"},
            {"File", "SalvaConNome", "Salva con &nome"},
            {"File", nullptr, nullptr},
            {"File", "Uscita", "&Uscita"},
            {"Sistema", "Nuovo", "&Nuovo"},
            {"Sistema", "VediColonne", "Visuali&zza le giocate in memoria"},
            {"Sistema", "stampa", "&Stampa"},
            {"Sistema", nullptr, nullptr},
            {"Sistema", "Suggerisci", "Suggerisci &pronostico"},
            {"Sistema", nullptr, nullptr},
            {"Sistema", "VisualizzaPercentuali", "&Visualizza percentuali di vincita"},
            {"Sistema", "Informazioni", "&Informazioni"},
            {"Suggerisci", "PronosticoStatistico", "&Statistico/Casuale"},
            {"Suggerisci", "Smorfia", "Smor&fia"},
            {"Riduzione", "Garanzia5", "Garanzia &cinquina"},
            {"Riduzione", "Garanzia4", "Garanzia &quaterna"},
            {"Riduzione", "Garanzia3", "Garanzia &terno"},
            {"Riduzione", "Garanzia2", "Garanzia &ambo"},
            {"Riduzione", nullptr, nullptr},
            {"Riduzione", "SviluppoRidotto", "&Sviluppo ridotto"},
            {"Statistiche", "ColonneVincenti", "&Archivio estrazioni precedenti"},
            {"Statistiche", "AggiornaEstrazioni", "Aggiorna &Estrazioni"},
            {"Statistiche", nullptr, nullptr},
            {"Statistiche", "Vincite", "Statistiche sulle &vincite"},
            {"Aiuto", "sommario", "&Sommario"},
            {"Aiuto", nullptr, nullptr},
            {"Aiuto", "AiutoInformazioni", "&Informazioni sul programma"},
        };
        QStringList barra;
        for (QAction *a : f_->menuBar()->actions())
            barra << a->text();
        QCOMPARE(barra, (QStringList{"&File", "&Sistema", "&Riduzione", "&Statistiche", "&Aiuto"}));
        // posto counts how many actions of each menu the walk has reached, so i is the next
        // position expected in that menu.
        QHash<QString, int> posto;
        for (const Voce &v : attese) {
            auto *menu = f_->findChild<QMenu *>(v.menu);
            QVERIFY2(menu, v.menu);
            const int i = posto[v.menu]++;
            QVERIFY2(i < menu->actions().size(), v.menu);
            QAction *a = menu->actions().at(i);
            if (!v.nome) {
                QVERIFY2(a->isSeparator(), v.menu);
                continue;
            }
            QCOMPARE(a->objectName(), QString(v.nome));
            QCOMPARE(a->text(), QString::fromUtf8(v.testo));
        }
        // After the walk, each menu must hold exactly as many actions as the table lists for it,
        // so an extra item fails here.
        for (auto it = posto.cbegin(); it != posto.cend(); ++it)
            QCOMPARE(f_->findChild<QMenu *>(it.key())->actions().size(), it.value());
        QCOMPARE(Trova<QAction>(f_, "sommario")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The toolbar must hold ten actions. Each action's objectName is "Toolbar1_" plus its key, and
    // its data is the bare key. Each also has a tooltip and an icon.
    void barraDegliStrumenti() {
        auto *barra = Trova<QToolBar>(f_, "Toolbar1");
        const QList<QAction *> azioni = barra->actions();
        QCOMPARE(azioni.size(), 10);
        const QStringList chiavi{"apri",       "salva",   "stampa",   "spoglio", "sviluppo",
                                 "suggerisci", "smorfia", "archivio", "aiuto",   "uscita"};
        const QStringList suggerimenti{"apre un file precedentemente salvato",
                                       "salva l'attuale sistema sul disco fisso",
                                       "manda in stampa il sistema",
                                       "effettua lo spoglio delle giocate vincenti",
                                       "avvia lo sviluppo del sistema",
                                       "suggerisce il pronostico",
                                       "apre la finestra di gestione delle smorfia",
                                       "visualizza l'archivio delle estrazioni precedenti",
                                       "visualizza l'help",
                                       "esce dal programma"};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(azioni[i]->objectName(), "Toolbar1_" + chiavi[i]);
            QCOMPARE(azioni[i]->data().toString(), chiavi[i]);
            QCOMPARE(azioni[i]->toolTip(), suggerimenti[i]);
            QVERIFY(!azioni[i]->icon().isNull());
        }
    }

    void disponibilita() {
        // Present in every build: the file commands, the new system, the listing, printing,
        // the archive and its update, help and About; "Salva" waits for a file of the system's own.
        for (const char *nome :
             {"Apri", "SalvaConNome", "Uscita", "Nuovo", "VediColonne", "ColonneVincenti",
              "AggiornaEstrazioni", "sommario", "AiutoInformazioni", "VisualizzaPercentuali",
              "Informazioni", "Toolbar1_apri", "Toolbar1_salva", "Toolbar1_archivio",
              "Toolbar1_aiuto", "Toolbar1_uscita", "stampa", "Toolbar1_stampa"})
            QVERIFY2(Trova<QAction>(f_, nome)->isEnabled(), nome);
        // At start-up only "Salva" is off, since there is no file of the system's own yet. Both
        // big buttons are on.
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
        QVERIFY(Trova<QPushButton>(f_, "Command2")->isEnabled());
        QVERIFY(Trova<QPushButton>(f_, "Command7")->isEnabled());
    }

    // One table over the guards: the command, the workspace it finds, and the refusal it
    // shows (none: the command goes on to its window).
    void guardie_data() {
        // Besides the columns in the comment above: condizionate and ridotte are written into the
        // workspace, righeGriglia rows are added to the grid, and numeri goes to ImpostaLabel2.
        // icona holds MsgBox::Icona as an int.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<qint64>("condizionate");
        QTest::addColumn<qint64>("ridotte");
        QTest::addColumn<int>("righeGriglia");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("icona");
        QTest::addColumn<QString>("finestra");
        const QString nessuna = QString::fromUtf8(GuardieComandi::NessunaCondizionata.data());
        const QString una = QStringLiteral("Non è possibile ridurre una sola colonna!");
        const QString riduzione = QStringLiteral("ERRORE SULLA RIDUZIONE");
        const int avviso = int(MsgBox::Icona::Avviso), critico = int(MsgBox::Icona::Critico);
        // The reduce command needs at least two conditioned columns. Zero and one are refused with
        // different texts, and two opens Form5.
        QTest::newRow("RIDUCI, N 0")
            << "Command8" << 0ll << 0ll << 0 << 0 << nessuna << riduzione << avviso << "";
        QTest::newRow("RIDUCI, N 1")
            << "Command8" << 1ll << 0ll << 0 << 0 << una << riduzione << avviso << "";
        QTest::newRow("RIDUCI, N 2") << "Command8" << 2ll << 0ll << 0 << 0 << ""
                                     << "" << 0 << "Form5";
        QTest::newRow("Garanzia terno, N 1")
            << "Garanzia3" << 1ll << 0ll << 0 << 0 << una << riduzione << avviso << "";
        QTest::newRow("Garanzia ambo, N 0")
            << "Garanzia2" << 0ll << 0ll << 0 << 0 << nessuna << riduzione << avviso << "";
        // Reduced columns alone do not satisfy the About-system command, which asks for
        // conditioned ones.
        QTest::newRow("Informazioni, solo ridotte")
            << "Informazioni" << 0ll << 5ll << 0 << 0
            << "Nessuna giocata condizionata in memoria, bisogna prima elaborare un sistema!"
            << riduzione << avviso << "";
        QTest::newRow("Informazioni, N 1") << "Informazioni" << 1ll << 0ll << 0 << 0 << ""
                                           << "" << 0 << "Form9";
        const QString lista = QStringLiteral(
            "Nessuna giocata ridotta o condizinata è presente in lista. E' necessario "
            "visualizzare le giocate prima di stamparle.");
        // Printing looks at the rows listed in the grid, not at the counts. Ten conditioned
        // columns with an empty grid are refused with a critical message, while one grid row and
        // zero counts open Form10.
        QTest::newRow("Stampa prima di VISUALIZZA") << "stampa" << 10ll << 0ll << 0 << 0 << lista
                                                    << "ERRORE NESSUNA COLONNA" << critico << "";
        QTest::newRow("toolbar stampa prima di VISUALIZZA")
            << "Toolbar1_stampa" << 10ll << 0ll << 0 << 0 << lista << "ERRORE NESSUNA COLONNA"
            << critico << "";
        QTest::newRow("Stampa con una riga") << "stampa" << 0ll << 0ll << 1 << 0 << ""
                                             << "" << 0 << "Form10";
        // With 2 numbers the reduced development is refused, and with 3 it opens Form19.
        QTest::newRow("Sviluppo ridotto, 2 numeri")
            << "SviluppoRidotto" << 0ll << 0ll << 0 << 2
            << "E' necessario impostare un pronostico prima!"
            << "Attenzione" << critico << "";
        QTest::newRow("Sviluppo ridotto, 3 numeri")
            << "SviluppoRidotto" << 0ll << 0ll << 0 << 3 << ""
            << "" << 0 << "Form19";
    }
    void guardie() {
        QFETCH(QString, comando);
        QFETCH(qint64, condizionate);
        QFETCH(qint64, ridotte);
        QFETCH(int, righeGriglia);
        QFETCH(int, numeri);
        QFETCH(QString, testo);
        QFETCH(QString, titolo);
        QFETCH(int, icona);
        QFETCH(QString, finestra);
        AreaDiLavoro &a = Area();
        a.nCondizionate = condizionate;
        a.nRidotte = ridotte;
        // Three numbers per column, matching the " 1  2  3" rows the grid receives below.
        a.nNumeriColonna = 3;
        for (int r = 0; r < righeGriglia; ++r)
            QVERIFY(f_->AggiungiRigaGriglia(QStringLiteral(" 1  2  3")));
        f_->ImpostaLabel2(numeri);

        MenuPrincipale *m = Menu();
        // Maps each table name to the handler call that the menu item or toolbar key makes. The
        // toolbar print goes through the key "stampa".
        const QMap<QString, std::function<void()>> comandi{
            {"Command8", [m] { m->Command8_Click(); }},
            {"Garanzia3", [m] { m->Garanzia_Click(3); }},
            {"Garanzia2", [m] { m->Garanzia_Click(2); }},
            {"Informazioni", [m] { m->Informazioni_Click(); }},
            {"stampa", [m] { m->stampa_Click(); }},
            {"Toolbar1_stampa", [m] { m->Toolbar1_ButtonClick("stampa"); }},
            {"SviluppoRidotto", [m] { m->SviluppoRidotto_Click(); }},
        };
        // Guards against a table row naming a command the map lacks, which would otherwise call an
        // empty function.
        QVERIFY(comandi.contains(comando));
        // When a guard refuses, no window opens and the name is empty.
        QCOMPARE(FinestraAperta(comandi[comando]), finestra);
        if (testo.isEmpty()) {
            QVERIFY(MsgBox::Mostrati().isEmpty());
            return;
        }
        // A refusal shows exactly one message, with the Ok button only.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato mostrato = MsgBox::Mostrati().first();
        QCOMPARE(mostrato.testo, testo);
        QCOMPARE(mostrato.titolo, titolo);
        QCOMPARE(int(mostrato.icona), icona);
        QCOMPARE(mostrato.pulsanti, MsgBox::Pulsanti::Ok);
    }

    // classe is the guarantee level chosen from the menu, k is the numbers per column, and opzione
    // is the choice Form5 is expected to preselect. For example, a cinquina guarantee with k 4
    // preselects option 3, and with k 6 preselects option 1.
    void garanziaPreselezionata_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("opzione");
        QTest::newRow("cinquina, k 4: terno") << 5 << 4 << 3;
        QTest::newRow("cinquina, k 6") << 5 << 6 << 1;
        QTest::newRow("quaterna, k 5") << 4 << 5 << 2;
        QTest::newRow("terno, k 3: ambo") << 3 << 3 << 4;
    }
    void garanziaPreselezionata() {
        QFETCH(int, classe);
        QFETCH(int, k);
        QFETCH(int, opzione);
        // Two conditioned columns pass the reduce guard, so the menu item goes on to Form5.
        Area().nCondizionate = 2;
        Area().nNumeriColonna = k;
        int vista = 0;
        // While Form5 is modal, its preselected option is read and ANNULLA is clicked to close it.
        PassiModali<Form5> passi([&vista](Form5 *r) {
            vista = r->OpzioneSelezionata();
            Clicca(r, "Command2"); // ANNULLA
        });
        Menu()->Garanzia_Click(classe);
        // Completati confirms the callback ran, so vista holds a value actually read from the
        // window.
        QVERIFY(passi.Completati());
        QCOMPARE(vista, opzione);
        // ANNULLA hides the window with its choice kept.
        QVERIFY(Finestre::Caricata<Form5>());
        QCOMPARE(Finestre::Prendi<Form5>()->OpzioneSelezionata(), opzione);
    }

    void salvaAllAvvioNonScriveNulla() {
        // The toolbar runs the save command although the menu item is disabled; without a
        // file name the command does nothing.
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
        // With the flag false, a save would be expected to set it and change the title. Both stay
        // unchanged, and no dialog, message or .brn file appears.
        Area().bSistemaSalvato = false;
        Trova<QAction>(f_, "Toolbar1_salva")->trigger();
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(QDir(cartella_.path()).entryList({"*.brn"}, QDir::Files).isEmpty());
        QVERIFY(!Area().bSistemaSalvato);
        QCOMPARE(f_->windowTitle(), Form1::TitoloNonSalvato());
    }

    // Toolbar keys match exactly: a capital letter, a trailing space, an empty key or an unknown
    // word each match none.
    void chiaveSconosciuta_data() {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("maiuscola") << "Salva";
        QTest::newRow("con spazio") << "uscita ";
        QTest::newRow("vuota") << "";
        QTest::newRow("altra") << "riduci";
    }
    void chiaveSconosciuta() {
        QFETCH(QString, chiave);
        QVERIFY(!ChiaviToolbar::Cerca(chiave.toStdString()));
        Area().bSistemaSalvato = false;
        // An unmatched key does nothing: no window, message or file dialog opens, and the program
        // is not ended.
        const QString finestra = FinestraAperta([&] { Menu()->Toolbar1_ButtonClick(chiave); });
        QVERIFY(finestra.isEmpty());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QCOMPARE(Terminazioni(), 0);
    }

    // The document opener is replaced by a recorder. The menu item and the toolbar key must each
    // open the installed guida.pdf once, without a message.
    void guidaConF1() {
        QStringList aperti;
        ApriDocumento::ImpostaPerTest([&aperti](const QString &p) { aperti << p; });
        Trova<QAction>(f_, "sommario")->trigger();
        Menu()->Toolbar1_ButtonClick("aiuto");
        const QString guida = CartellaProgramma::FileInstallato("guida.pdf");
        QCOMPARE(aperti, (QStringList{guida, guida}));
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // F1, "Sommario" and the toolbar's "aiuto" with the desktop's own opener: when the guide
    // cannot be opened, a message names its file.
    void guidaNonApribile_data() {
        QTest::addColumn<bool>("guida");       // guida.pdf is there
        QTest::addColumn<QString>("apritore"); // the xdg-open found, as a script; none if empty
        QTest::addColumn<QString>("messaggio");
        const QString manca =
            QStringLiteral("Impossibile aprire la guida: il file\n%1\nnon esiste.");
        const QString nessuno =
            QStringLiteral("Impossibile aprire la guida: nessun programma per i file PDF ha potuto "
                           "aprirla.\nPer leggerla, aprire a mano il file\n%1");
        // With no xdg-open on PATH, the message is the one for no PDF program, naming the file to
        // open by hand.
        QTest::newRow("senza xdg-open") << true << QString() << nessuno;
        // What xdg-open answers when no application opens PDF files.
        QTest::newRow("nessun visualizzatore") << true << QStringLiteral("exit 3") << nessuno;
        // The opener would succeed, but the guide is missing, so the message names the missing
        // file.
        QTest::newRow("guida mancante") << false << QStringLiteral("exit 0") << manca;
        QTest::newRow("aperta") << true << QStringLiteral("exit 0") << QString();
    }
    // Runs F1, "Sommario" and the toolbar's "aiuto" against a fake install folder and a fake
    // xdg-open, then checks the three launches and the messages.
    void guidaNonApribile() {
        QFETCH(bool, guida);
        QFETCH(QString, apritore);
        QFETCH(QString, messaggio);
        QTemporaryDir installati, percorso;
        QVERIFY(installati.isValid() && percorso.isValid());
        const QString pdf = installati.filePath(QStringLiteral("guida.pdf"));
        if (guida) {
            // Opening for writing creates guida.pdf empty, which is enough for it to exist.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The opener records what it was asked to open.
        const QString aperti = percorso.filePath(QStringLiteral("aperti"));
        if (!apritore.isEmpty()) {
            // The fake xdg-open is a shell script. It appends its first argument and a newline to
            // the file aperti, then runs the row's command, whose exit code is what the program
            // sees.
            QFile script(percorso.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n%2\n")
                             .arg(aperti, apritore)
                             .toUtf8());
            script.close();
            // The owner-execute bit lets the script be found and run through PATH.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        const QByteArray vecchioPath = qgetenv("PATH");
        // The guard restores PATH and the install folder when the function returns, including an
        // early return from a failed check.
        const auto ripristina = qScopeGuard([&vecchioPath] {
            qputenv("PATH", vecchioPath);
            CartellaProgramma::ImpostaInstallatiPerTest(QString());
        });
        // PATH holds only the temporary folder, so the fake script is the only xdg-open that can
        // be found.
        qputenv("PATH", percorso.path().toLocal8Bit());
        CartellaProgramma::ImpostaInstallatiPerTest(installati.path());
        // An empty hook leaves no recorder in place, so the commands go through the desktop
        // opener, which here is the script.
        ApriDocumento::ImpostaPerTest({});

        // The window must be shown and active for the F1 key press to reach its shortcut.
        f_->show();
        f_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QTest::keyClick(f_, Qt::Key_F1);
        Trova<QAction>(f_, "sommario")->trigger();
        Menu()->Toolbar1_ButtonClick("aiuto");
        // Each of the three launches shows its own message when one is expected, so a message row
        // expects three.
        const int attesi = messaggio.isEmpty() ? 0 : 3;
        const bool avviati = !apritore.isEmpty() && guida;
        // Each launch writes the PDF path plus a newline. For example, a 30-byte path gives 3 × 31
        // = 93 bytes. QTRY retries while events run, since the script runs on its own.
        if (avviati) QTRY_COMPARE(QFile(aperti).size(), qint64(3 * (pdf.toLocal8Bit().size() + 1)));
        QTRY_COMPARE(MsgBox::Mostrati().size(), attesi);
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati()) {
            QCOMPARE(m.testo, messaggio.arg(pdf));
            QCOMPARE(m.titolo, QStringLiteral("ATTENZIONE"));
            QCOMPARE(m.icona, MsgBox::Icona::Avviso);
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
        }
        // Without an opener, or without the guide, the script never runs, so aperti is never
        // created.
        if (!avviati) QVERIFY(!QFile::exists(aperti));
    }

    // comando names either a button or an action, and finestra is the modal window it is expected
    // to open.
    void finestreAperte_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("finestra");
        QTest::newRow("archivio dal menu") << "ColonneVincenti"
                                           << "Form3";
        QTest::newRow("archivio dalla toolbar") << "Toolbar1_archivio"
                                                << "Form3";
        QTest::newRow("impostazioni di gioco") << "Command2"
                                               << "Form2";
        QTest::newRow("informazioni sul programma") << "AiutoInformazioni"
                                                    << "frmAbout";
    }
    void finestreAperte() {
        QFETCH(QString, comando);
        QFETCH(QString, finestra);
        // A push button of that name is clicked. Otherwise the action of that name is triggered.
        const QString aperta = FinestraAperta([&] {
            if (auto *b = f_->findChild<QPushButton *>(comando))
                b->click();
            else
                Trova<QAction>(f_, comando)->trigger();
        });
        QCOMPARE(aperta, finestra);
    }

    // "Aggiorna Estrazioni" from its menu item: with the shipped settings it says that no
    // source is set and where; against a source that accepts and never answers, the window's
    // event loop runs through the wait (timers tick, the main window is painted, its input
    // stays off) and the failure says why.
    void aggiornaEstrazioni_data() {
        QTest::addColumn<bool>("fonte");
        QTest::addColumn<QString>("motivo"); // %1: the data folder, or the source's address
        // With no source set, the message names the data folder, filled in from
        // CartellaProgramma::Percorso.
        QTest::newRow("nessuna fonte")
            << false
            << "Non è impostata alcuna fonte delle estrazioni: la indicano le chiavi HostPagine e "
               "HostTesto del file aggiornaestrazioni.ini nella cartella dei dati (%1).";
        // %1 becomes the test server's base address. The 0,8 seconds follow from the 800 ms total
        // timeout written below.
        QTest::newRow("fonte che non risponde")
            << true
            << "La pagina dell'anno 2005 (%1/risultati/archivio-lotto-2005) non è stata "
               "scaricata: tempo scaduto: il server 127.0.0.1 non ha risposto per intero entro "
               "0,8 secondi.";
    }
    void aggiornaEstrazioni() {
        QFETCH(bool, fonte);
        QFETCH(QString, motivo);
        f_->Timer6()->stop();
        f_->show();
        ServerHttpProva s;
        // The only page the update asks for first, set up on the test server so that no full
        // answer arrives within the timeout.
        s.Imposta("/risultati/archivio-lotto-2005", {200, "mai", {}, 60000, false});
        QString argomento = CartellaProgramma::Percorso();
        if (fonte) {
            ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(true);
            ImpostazioniAggiornamento::Leggi(); // the shipped file, then a source set in it
            // HostPagine is pointed at the test server and the total timeout is set to 800 ms. The
            // expected message then shows the server's base address instead of the data folder.
            QSettings i(ImpostazioniAggiornamento::NomeFile(), QSettings::IniFormat);
            i.setValue(QStringLiteral("AggiornaEstrazioni/HostPagine"),
                       QString::fromStdString(s.Host()));
            i.setValue(QStringLiteral("AggiornaEstrazioni/TimeoutTotaleMs"), 800);
            argomento = QString::fromStdString(s.Base());
        }
        // Exactly one request at the server means the update is waiting on the page. Ticks and
        // paints count only then.
        const auto inVolo = [&s] { return s.Richieste().size() == 1; };
        int scatti = 0;
        bool inputSpento = true;
        // Every 20 ms while the request is in flight, the timer counts a tick, checks that the
        // menu bar is disabled, and asks the window to repaint. trigger() only returns after the
        // update ends, so these ticks show the event loop ran during the wait.
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&] {
            if (!inVolo()) return;
            ++scatti;
            inputSpento = inputSpento && !f_->menuBar()->isEnabled();
            f_->update();
        });
        ContaDipinture dipinture(inVolo);
        f_->installEventFilter(&dipinture);
        timer.start();
        Trova<QAction>(f_, "AggiornaEstrazioni")->trigger();
        timer.stop();
        f_->removeEventFilter(&dipinture);

        // The failure is a single critical message whose text starts with "Aggiornamento NON
        // effettuato!" and two CRLF pairs.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QCOMPARE(m.testo,
                 QStringLiteral("Aggiornamento NON effettuato!\r\n\r\n") + motivo.arg(argomento));
        QCOMPARE(m.titolo, QStringLiteral("Attenzione"));
        QCOMPARE(m.icona, MsgBox::Icona::Critico);
        // The archive stays empty, and the menu bar is enabled again after the failure.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(0));
        QVERIFY(f_->menuBar()->isEnabled());
        if (!fonte) {
            // Without a source, the server is never contacted.
            QVERIFY(s.Richieste().empty());
            return;
        }
        // 800 ms at 20 ms per tick allows about 40 ticks. At least 5 are required, which leaves
        // room for a slow machine.
        QVERIFY2(scatti >= 5, qPrintable(QString::number(scatti)));
        QVERIFY(dipinture.quante > 0);
        QVERIFY(inputSpento);
    }

    // With the system marked as saved, the toolbar's "uscita" key ends the program exactly once,
    // as Terminazioni counts.
    void uscitaDallaToolbar() {
        Area().bSistemaSalvato = true;
        Menu()->Toolbar1_ButtonClick("uscita");
        QCOMPARE(Terminazioni(), 1);
    }
};

BRENNAR_TEST(TestMenuComandi);
#include "TestMenuComandi.moc"
