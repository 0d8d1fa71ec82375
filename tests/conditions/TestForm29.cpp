// The archive analysis window: what it shows after its analysis, its messages, the position
// viewer, its two ways out, and the way from "Suggerisci" to developed columns.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "CinquineLetterali.h"

#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "conditions/ParametriAnalisi.h"
#include "conditions/RitardiFrequenze.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Form29.h"
#include "conditions/qt/Preimpostazioni.h"
#include "development/qt/Form20.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Wheel numbers as ScegliRuota and the analysis take them. ScegliRuota turns wheel n into option n
// - 1, so Bari is option 0, and it reserves 0 for no wheel at all.
constexpr int Bari = 1, Roma = 8, Nazionale = 11;

// Second line of every failure box that errori checks, joined to the error description by a
// newline.
const QString ControlloArchivio = QStringLiteral(
    "Controllare che l'archivio sia presente nella cartella di installazione del programma e che "
    "contenga almeno 1 sestina vincente.");

// Draw `i`: five different numbers on every wheel, spread over 1..90; Nazionale only when
// asked.
Estrazione Estratta(int i, bool nazionale = true) {
    Estrazione e;
    // Each draw gets its own day, i days after a fixed start, so the archive's dates rise with i.
    e.data = std::chrono::sys_days(std::chrono::year(2001) / 1 / 1) + std::chrono::days(i);
    // Wheels 1 to 10 always get numbers; wheel 11 gets them only when nazionale is true and is
    // left without values otherwise.
    for (int w = 1; w <= (nazionale ? 11 : 10); ++w) {
        // For p = 1..5 the offsets p * 17 are 17, 34, 51, 68 and 85, which all differ modulo 90,
        // so the five numbers are distinct whatever base is. For i = 1 on Roma (w = 8), base = 37
        // + 88 + 9 = 134, which gives 62, 79, 6, 23 and 40: the first column picked in
        // suggerisciSenzaRitFrq.
        const int base = i * 37 + w * 11 + (i * i + w) % 13;
        for (int p = 1; p <= 5; ++p)
            e.ImpostaNumero(w, p, static_cast<std::uint8_t>((base + p * 17) % 90 + 1));
    }
    return e;
}

// A new archive in the program folder with R draws, the first `senzaNazionale` of them
// without Nazionale.
void CreaArchivio(int R, int senzaNazionale = 0) {
    QString errore;
    // The archive file is opened or created in the program folder; on failure the message carries
    // the text Apri left in errore.
    QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
    QSqlDatabase db = ArchivioDb::Database();
    // All draws go in under one transaction, which is committed at the end, so the archive is
    // written in one step.
    QVERIFY(db.transaction());
    // Draw i has Nazionale only when i > senzaNazionale. CreaArchivio(30, 10) leaves draws 1 to 10
    // without it, and the "Nazionale senza valore" row relies on that.
    for (int i = 1; i <= R; ++i)
        ArchivioDb::AggiungiEstrazione(Estratta(i, i > senzaNazionale));
    QVERIFY(db.commit());
}

void ScegliRuota(int ruota) {
    // 0 clears the wheel option so that no wheel is selected; any other value sets option ruota -
    // 1.
    if (ruota == 0)
        Gioco().ImpostaOpzione(Gioco().OpzioneRuota(), false);
    else
        Gioco().ImpostaOpzione(ruota - 1, true);
}

// Range and wheel go into the shared work area before the window is taken, because the tests read
// the window's analysis results as soon as Prendi returns, with no step in between.
Form29 *Analisi(int da, int a, int ruota) {
    Area().nEstrazioneDa = da;
    Area().nEstrazioneA = a;
    ScegliRuota(ruota);
    return Finestre::Prendi<Form29>();
}

QString Testo(const QWidget *f, const QString &nome) {
    return Trova<QLineEdit>(f, nome)->text();
}
QString Voce(const QWidget *f, const QString &nome) {
    return Trova<QComboBox>(f, nome)->currentText();
}
bool Spuntato(const QWidget *f, const QString &nome) {
    return Trova<QPushButton>(f, nome)->isChecked();
}
QStringList Righe(const QWidget *f, const QString &nome) {
    // Item texts are collected in list order, so comparisons also check the order of the lines.
    QStringList righe;
    auto *l = Trova<QListWidget>(f, nome);
    for (int i = 0; i < l->count(); ++i)
        righe << l->item(i)->text();
    return righe;
}
// Turns the oracle's std::string lines into a QStringList so they can be compared with a list
// widget's lines.
QStringList Righe(const std::vector<std::string> &v) {
    QStringList righe;
    for (const std::string &r : v)
        righe << QString::fromStdString(r);
    return righe;
}

// The window shows what the plain analysis gives.
void ConfrontaConOracolo(const QWidget *f, const RisultatoAnalisi &o) {
    // Combos are compared by index, not by text, against the indexes the literal analysis
    // computes.
    QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentIndex(), o.combo1);
    QCOMPARE(Trova<QComboBox>(f, "Combo2")->currentIndex(), o.combo2);
    QCOMPARE(Trova<QComboBox>(f, "Combo5")->currentIndex(), o.combo5);
    QCOMPARE(Trova<QComboBox>(f, "Combo7")->currentIndex(), o.combo7);
    QCOMPARE(Trova<QComboBox>(f, "Combo10")->currentIndex(), o.combo10);
    // Button groups are named prefix_index. The counts here (6, 6, 7, 4 and 90) include buttons
    // that aspetto finds hidden, such as chkGruppiDispari_6 and chkInterruzioniPD_5, so their
    // states are compared too.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(Spuntato(f, QStringLiteral("Check1_%1").arg(i)), o.check1[std::size_t(i)]);
        QCOMPARE(Spuntato(f, QStringLiteral("chkInterruzioniPD_%1").arg(i)),
                 o.chkInterruzioniPD[std::size_t(i)]);
    }
    for (int i = 0; i < 7; ++i)
        QCOMPARE(Spuntato(f, QStringLiteral("chkGruppiDispari_%1").arg(i)),
                 o.chkGruppiDispari[std::size_t(i)]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Spuntato(f, QStringLiteral("chkGruppiPari_%1").arg(i)),
                 o.chkGruppiPari[std::size_t(i)]);
    // Check18_i stands for number i + 1, the same mapping the position viewer test uses.
    for (int i = 0; i < 90; ++i)
        QCOMPARE(Spuntato(f, QStringLiteral("Check18_%1").arg(i)), o.check18[std::size_t(i)]);
    QCOMPARE(Righe(f, "List3"), Righe(o.list3));
    // Numeric fields are compared as the decimal text QString::number gives, so any other
    // formatting in the window would fail.
    QCOMPARE(Testo(f, "txtSomma_0"), QString::number(o.txtSomma[0]));
    QCOMPARE(Testo(f, "txtSomma_1"), QString::number(o.txtSomma[1]));
    QCOMPARE(Testo(f, "txtPariMin"), QString::number(o.txtPariMin));
    QCOMPARE(Testo(f, "txtPariMax"), QString::number(o.txtPariMax));
    QCOMPARE(Testo(f, "txtPariCons"), QString::number(o.txtPariCons));
    QCOMPARE(Testo(f, "txtDispariMin"), QString::number(o.txtDispariMin));
    QCOMPARE(Testo(f, "txtDispariMax"), QString::number(o.txtDispariMax));
    QCOMPARE(Testo(f, "txtDispariCons"), QString::number(o.txtDispariCons));
    QCOMPARE(Testo(f, "txtDistanzaMin"), QString::number(o.txtDistanzaMin));
    // Text2 is compared with a literal 5 rather than with an oracle field; it also shows 5 on
    // load, as aspetto checks.
    QCOMPARE(Testo(f, "Text2"), QStringLiteral("5"));
}

// SVILUPPA in CINQUINE over the fifteen forecast numbers: the columns must be those the
// literal filter passes with the accepted sheets; `colonne` receives their count.
void SviluppaCinquine(QWidget *f1, std::size_t &colonne) {
    // The handler is registered before the click that opens Form20 modally and runs on that
    // window: it picks CINQUINE and presses Command1 to develop.
    PassiModali<Form20> sviluppo([](Form20 *f20) {
        Trova<QComboBox>(f20, "Combo1")->setCurrentText("CINQUINE");
        Clicca(f20, "Command1");
    });
    // Command3 on the main window opens the development window; control returns here only after
    // the modal step ends.
    Clicca(f1, "Command3");
    // Fails if the Form20 handler never ran, for example when the window did not open.
    QVERIFY(sviluppo.Completati());
    const AreaDiLavoro &a = Area();
    // Oracle: the columns the literal filter lets through for the current work area, in the order
    // the development must produce them.
    const std::vector<std::array<std::uint8_t, 5>> oracolo = CinquineLetterali(a);
    QCOMPARE(a.nCondizionate, static_cast<std::int64_t>(oracolo.size()));
    // aCondizionate is indexed from 1 for both rows and positions while the oracle is 0-based, so
    // oracle row r is compared with row r + 1.
    for (std::size_t r = 0; r < oracolo.size(); ++r)
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(a.aCondizionate(static_cast<std::int64_t>(r) + 1, p),
                     oracolo[r][static_cast<std::size_t>(p - 1)]);
    // Reached only when every comparison passed, because a failed QCOMPARE returns from this
    // helper early; callers check currentTestFailed before using the count.
    colonne = oracolo.size();
}
} // namespace

// Each test gets a clean program: init resets state and deletes the archive, and cleanup resets
// again and drops any initial draws file a test set.
class TestForm29 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() {
        // The temporary folder is the program environment for the whole run; QTemporaryDir removes
        // it when the test object is destroyed.
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        // The archive file is removed together with its SQLite -wal and -shm companions, so no
        // test sees draws left by another.
        for (const char *estensione : {"", "-wal", "-shm"})
            QFile::remove(ArchivioDb::NomeFile() + QLatin1String(estensione));
    }
    void cleanup() {
        AzzeraProgramma();
        // An empty path undoes the ImpostaEstrazioniInizialiPerTest call in
        // suggerisciImpostaSviluppa, so later tests start without the real draws.
        ImpostaEstrazioniInizialiPerTest(QString());
    }

    // No wheel chosen: no analysis and no message; the load values, on "Distanza".
    void aspetto() {
        // No archive exists after init, and wheel 0 selects none, so the window opens with only
        // its load values.
        Form29 *f = Analisi(1, 10, 0);
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Parametri delle colonne in archivio"));
        // Neither a minimize nor a maximize button may be present.
        QVERIFY(
            !(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        auto *schede = Trova<QTabWidget>(f, "SSTab1");
        QStringList titoli;
        for (int i = 0; i < schede->count(); ++i)
            titoli << schede->tabText(i);
        QCOMPARE(titoli, (QStringList{"Consecutività", "Interruzioni", "Sezioni", "Somma",
                                      "Pari e Dispari", "Distanza", "Gruppi", "InterruzioniPD",
                                      " Posizioni Numeri", " Punti su colonne"}));
        // Index 5 is "Distanza" in the tab list above.
        QCOMPARE(schede->currentIndex(), 5);
        QCOMPARE(Trova<QLabel>(f, "Label1_1")->text(),
                 QStringLiteral(
                     "Questa scheda serve per impostare la consecutività minima e massima per i "
                     "numeri presenti nelle colonne del sistema. E' possibile scegliere se la "
                     "condizione deve essere applicata a gruppi di numeri o all'intera colonna. "
                     "Per attivare questa scheda utilizzare la casella 'attiva'."));
        QCOMPARE(Trova<QLabel>(f, "Label1_10")->text(),
                 QStringLiteral("Questa scheda serve per impostare l'intervallo numerico per ogni "
                                "posizione in colonna.  Per attivare questa scheda utilizzare la "
                                "casella 'attiva'."));
        // Labels are checked by the page they sit on: Label1_12 on "Gruppi" (index 6) and Label1_8
        // on " Punti su colonne" (index 9).
        QCOMPARE(Trova<QLabel>(f, "Label1_12")->parentWidget(), schede->widget(6));
        QCOMPARE(Trova<QLabel>(f, "Label1_8")->parentWidget(), schede->widget(9));
        QVERIFY(Trova<QLabel>(f, "Label1_6")
                    ->text()
                    .contains(QStringLiteral("dispari.  Per attivare")));
        QCOMPARE(Trova<QPushButton>(f, "axButton1")->text(),
                 QStringLiteral("Imposta questi parametri"));
        QCOMPARE(Trova<QPushButton>(f, "axButton2")->text(), QStringLiteral("Chiudi finestra"));

        // Display only.
        QVERIFY(Trova<QComboBox>(f, "Combo1")->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Combos ignore mouse and focus, line edits are read-only, and tick buttons are disabled
        // but still checkable. Results can therefore be shown by checking the buttons while the
        // user cannot change them.
        QCOMPARE(Trova<QComboBox>(f, "Combo10")->focusPolicy(), Qt::NoFocus);
        QVERIFY(Trova<QLineEdit>(f, "txtSomma_0")->isReadOnly());
        QVERIFY(Trova<QLineEdit>(f, "Text2")->isReadOnly());
        QVERIFY(!Trova<QPushButton>(f, "Check1_0")->isEnabled());
        QVERIFY(!Trova<QPushButton>(f, "Check18_0")->isEnabled());
        QVERIFY(Trova<QPushButton>(f, "Check18_0")->isCheckable());
        // txtPosizioni alone stays editable, because typing in it drives the position viewer.
        QVERIFY(!Trova<QLineEdit>(f, "txtPosizioni")->isReadOnly());
        // The last button of each of these two groups is hidden, yet ConfrontaConOracolo still
        // compares its state.
        QVERIFY(Trova<QPushButton>(f, "chkGruppiDispari_6")->isHidden());
        QVERIFY(Trova<QPushButton>(f, "chkInterruzioniPD_5")->isHidden());

        // On load Combo1 shows "6", and Combo7 has no current item, so its text is empty.
        QCOMPARE(Voce(f, "Combo1"), QStringLiteral("6"));
        QCOMPARE(Voce(f, "Combo2"), QStringLiteral("1"));
        QCOMPARE(Voce(f, "Combo5"), QStringLiteral("1"));
        QCOMPARE(Voce(f, "Combo7"), QString());
        QCOMPARE(Voce(f, "Combo10"), QStringLiteral("0"));
        // 440 equals 86 + 87 + 88 + 89 + 90, and 15 equals 1 + 2 + 3 + 4 + 5: the sums of the top
        // five and the bottom five numbers.
        QCOMPARE(Testo(f, "txtSomma_0"), QStringLiteral("440"));
        QCOMPARE(Testo(f, "txtSomma_1"), QStringLiteral("15"));
        QCOMPARE(Testo(f, "txtPariMin"), QStringLiteral("5"));
        QCOMPARE(Testo(f, "txtDispariCons"), QStringLiteral("0"));
        QCOMPARE(Testo(f, "txtDistanzaMin"), QStringLiteral("0"));
        QCOMPARE(Testo(f, "txtPosizioni"), QStringLiteral("1"));
        QCOMPARE(Testo(f, "Text2"), QStringLiteral("5"));
        QVERIFY(Righe(f, "List3").isEmpty());
        // No busy cursor may be left on the application once the window has opened.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The results as the plain analysis gives them; the draws whose delay window does not
    // exist yet are told once, and when no draw has it the message says that "Rit/Frq" gets
    // nothing. The per-number lists hold the last column's computation.
    void risultati_data() {
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<int>("da");
        QTest::addColumn<QString>("messaggio");
        // Forty draws analysed from draw 3: no column has the 501 earlier draws that delays need,
        // so the message says "Rit/Frq" gets nothing.
        QTest::newRow("nessuna con 501 precedenti")
            << 40 << 3 << QString::fromUtf8(TestoNessunaColonnaRitFrq);
        // 502 draws analysed from draw 495: only draw 502 has 501 draws before it. The other seven
        // columns raise the error, and the box is shown only once.
        QTest::newRow("solo l'ultima con 501 precedenti")
            << 502 << 495 << QString::fromUtf8(TestoErroreRitardiFrequenze);
    }
    void risultati() {
        QFETCH(int, estrazioni);
        QFETCH(int, da);
        QFETCH(QString, messaggio);
        CreaArchivio(estrazioni);
        const ArchivioInMemoria archivio = ArchivioDb::EstrazioniInMemoria();
        Form29 *f = Analisi(da, estrazioni, Bari);
        QVERIFY(!QApplication::overrideCursor());
        // Both rows produce exactly one box, however many columns lack the delay window.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato box = MsgBox::Mostrati().first();
        QCOMPARE(box.testo, messaggio);
        QCOMPARE(box.titolo, QStringLiteral("ERRORE"));
        QCOMPARE(box.icona, MsgBox::Icona::Critico);

        // The oracle reads the in-memory copy taken before the window opened, over the same range
        // and wheel.
        const RisultatoAnalisi o = AnalizzaArchivioLetterale(archivio, da, estrazioni, Bari);
        ConfrontaConOracolo(f, o);
        QCOMPARE(Righe(f, "List3").size(), 3);
        // The counter ends one past the number of analysed columns. Draws 3 to 40 are 38 columns,
        // so the counter is 39; draws 495 to 502 are 8 columns, so it is 9.
        QCOMPARE(Area().nContatore, estrazioni - da + 2);
        std::array<int, 91> ritardi{};
        // The last column's delays are computed as of the draw before it, with a window of 500.
        // That succeeds only with more than 501 draws (false for 40, true for 502), and the work
        // area must hold the same array either way.
        QCOMPARE(ElaboraRitardi(archivio, estrazioni - 1, 500, Bari, ritardi), estrazioni > 501);
        QCOMPARE(Area().aRitardi, ritardi);
    }

    // A failure stops the analysis: one box with its description; the sections list, the
    // positions and the mean distance keep their load state.
    void errori_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QString>("descrizione");
        // Draws 31 to 40 lie past the last of 30 draws, so there is no current record.
        QTest::newRow("intervallo vuoto") << 31 << 40 << Roma << true << "Nessun record corrente.";
        QTest::newRow("primo oltre l'ultimo")
            << 20 << 19 << Roma << true << "Nessun record corrente.";
        // Draws 5 to 10 were created without Nazionale, so reading that wheel meets a missing
        // value.
        QTest::newRow("Nazionale senza valore")
            << 5 << 30 << Nazionale << true << "Utilizzo non valido di Null";
        // The archive is created and then closed before the window opens.
        QTest::newRow("archivio chiuso")
            << 1 << 30 << Roma << false << "L'archivio delle estrazioni non è aperto.";
    }
    void errori() {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(int, ruota);
        QFETCH(bool, aperto);
        QFETCH(QString, descrizione);
        CreaArchivio(30, 10);
        if (!aperto) ArchivioDb::Chiudi();
        Form29 *f = Analisi(da, a, ruota);
        // Earlier boxes may exist, so only the last one is checked.
        QVERIFY(!MsgBox::Mostrati().isEmpty());
        const MsgBox::Mostrato box = MsgBox::Mostrati().last();
        // The box reads the fixed lead-in, the description, a newline, then ControlloArchivio.
        QCOMPARE(box.testo, QStringLiteral("Si è verificato l'errore seguente: ") + descrizione +
                                QLatin1Char('\n') + ControlloArchivio);
        QCOMPARE(box.titolo, QStringLiteral("Attenzione"));
        QCOMPARE(box.icona, MsgBox::Icona::Critico);
        // After a failure the fields keep their load state: Combo1 "6", an empty sections list,
        // distance 0 and no number ticked.
        QCOMPARE(Voce(f, "Combo1"), QStringLiteral("6"));
        QVERIFY(Righe(f, "List3").isEmpty());
        QCOMPARE(Testo(f, "txtDistanzaMin"), QStringLiteral("0"));
        for (int i = 0; i < 90; ++i)
            QVERIFY(!Spuntato(f, QStringLiteral("Check18_%1").arg(i)));
        QVERIFY(!QApplication::overrideCursor());
    }

    // The position viewer shows positions 1..5 and nothing for any other value.
    void visorePosizioni() {
        // Thirty complete draws analysed on Roma, so every position has numbers to show.
        CreaArchivio(30);
        // The oracle is computed first, over the same archive and range the window uses.
        const RisultatoAnalisi o =
            AnalizzaArchivioLetterale(ArchivioDb::EstrazioniInMemoria(), 1, 30, Roma);
        Form29 *f = Analisi(1, 30, Roma);
        const auto mostrati = [&] {
            std::array<bool, 90> v{};
            for (int i = 0; i < 90; ++i)
                v[std::size_t(i)] = Spuntato(f, QStringLiteral("Check18_%1").arg(i));
            return v;
        };
        // Expected ticks for position p: number n is ticked when PosizioniN[p][n] is non-zero and
        // appears at index n - 1.
        const auto posizione = [&](int p) {
            std::array<bool, 90> v{};
            for (int n = 1; n <= 90; ++n)
                v[std::size_t(n - 1)] = o.PosizioniN[std::size_t(p)][std::size_t(n)] != 0;
            return v;
        };
        QObject *freccia = Trova(f, "UpDown10");
        // Going down from 1 stays at 1.
        CliccaConMouse(freccia, "Giu");
        QCOMPARE(Testo(f, "txtPosizioni"), QStringLiteral("1"));
        QCOMPARE(mostrati(), posizione(1));
        for (int p = 2; p <= 5; ++p) {
            CliccaConMouse(freccia, "Su");
            QCOMPARE(Testo(f, "txtPosizioni"), QString::number(p));
            QCOMPARE(mostrati(), posizione(p));
        }
        // Going up from 5 stays at 5.
        CliccaConMouse(freccia, "Su");
        QCOMPARE(Testo(f, "txtPosizioni"), QStringLiteral("5"));
        // Zero, a value past the five positions and non-numeric text each clear every tick.
        for (const char *nessuna : {"0", "7", "x"}) {
            Digita(f, "txtPosizioni", QString::fromLatin1(nessuna));
            QCOMPARE(mostrati(), (std::array<bool, 90>{}));
        }
        Digita(f, "txtPosizioni", "3");
        QCOMPARE(mostrati(), posizione(3));
        // Positions 1 and 3 differ in this archive, so showing the wrong position would be caught
        // by the comparison above.
        QVERIFY(mostrati() != posizione(1));
    }

    // "Suggerisci" over the real archive on Roma, "Imposta questi parametri", "Accetta", then
    // the conditioned development: the sheets hold what the plain analysis gives, and the
    // columns are those the literal filter passes.
    void suggerisciImpostaSviluppa() {
        // The real draws file comes from the project data folder, and the test fails at once when
        // it is absent.
        QFile csv(QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv"));
        QVERIFY2(csv.exists(), "data/estrazioni.csv is missing");
        // The main window fills the archive from this file when it is taken; cleanup clears the
        // setting afterwards.
        ImpostaEstrazioniInizialiPerTest(csv.fileName());
        Form1 *f1 = Finestre::Prendi<Form1>(); // the archive, filled with the real draws
        f1->Timer6()->stop();
        f1->show();
        QVERIFY(ArchivioDb::Aperto());
        const ArchivioInMemoria archivio = ArchivioDb::EstrazioniInMemoria();
        const int R = static_cast<int>(archivio.Numero());
        // With over 7000 draws, each of the last 200 columns has the 501 earlier draws that delays
        // need.
        QVERIFY(R > 7000);
        ScegliRuota(Roma);
        const int k = 5;
        // Five numbers per column; the test checks this is unchanged after developing.
        Area().nNumeriColonna = k;
        // Fifteen forecast numbers, each entered by clicking button Command1_(n - 1) on the main
        // window.
        const std::vector<int> numeri = {3, 9, 16, 22, 27, 35, 41, 48, 53, 59, 66, 72, 78, 84, 90};
        for (int n : numeri)
            CliccaConMouse(f1, QStringLiteral("Command1_%1").arg(n - 1));
        // Oracle over the last 200 draws, R - 199 to R: the range the "200" answer below must
        // produce.
        const RisultatoAnalisi o = AnalizzaArchivioLetterale(archivio, R - 199, R, Roma);
        QVERIFY(o.errore.empty());

        // The steps run in order on the modal windows as they open: the conditions window, then
        // the analysis window opened from it, then the conditions window again.
        PassiModali<QWidget> passi({
            [&](QWidget *w) {
                auto *f = qobject_cast<Form28 *>(w);
                QVERIFY(f);
                QVERIFY(Trova<QPushButton>(f, "axButton3")->isEnabled());
                // The answer is queued before the click, because "Suggerisci" asks for the number
                // of draws through an input box.
                InputBox::AccodaRisposta(QStringLiteral("200"));
                CliccaConMouse(f, "axButton3");
            },
            [&](QWidget *w) {
                QCOMPARE(w->objectName(), QStringLiteral("Form29"));
                QCOMPARE(Area().nEstrazioneDa, R - 199);
                QCOMPARE(Area().nEstrazioneA, R);
                QCOMPARE(Trova<QTabWidget>(w, "SSTab1")->currentIndex(), 5);
                ConfrontaConOracolo(w, o);
                QVERIFY(MsgBox::Mostrati().isEmpty());
                // Neither Escape nor Return may close the analysis window; only its buttons close
                // it.
                for (Qt::Key tasto : {Qt::Key_Escape, Qt::Key_Return})
                    QTest::keyClick(w, tasto);
                QVERIFY(w->isVisible());
                // "Imposta questi parametri" writes the results into the conditions window and
                // closes this one.
                CliccaConMouse(w, "axButton1");
            },
            [&](QWidget *w) {
                auto *f = qobject_cast<Form28 *>(w);
                QVERIFY(f);
                // When the conditions window comes back, the analysis window has been unloaded,
                // not just hidden.
                QVERIFY(!Finestre::Caricata<Form29>());
                QCOMPARE(MsgBox::Mostrati().size(), 1);
                QCOMPARE(MsgBox::Mostrati()[0].testo,
                         QStringLiteral("Condizioni impostate correttamente."));
                QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("Condizioni"));
                QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Informazione);
                // Exactly the sheets listed in SchedeImpostateDallAnalisi are ticked, and all
                // others stay off.
                for (int j = 0; j < 15; ++j)
                    QCOMPARE(Spuntato(f, QStringLiteral("chkAttivo_%1").arg(j)),
                             std::find(SchedeImpostateDallAnalisi.begin(),
                                       SchedeImpostateDallAnalisi.end(),
                                       j) != SchedeImpostateDallAnalisi.end());
                QCOMPARE(Righe(f, "List3"), Righe(o.list3));
                // These values are fixed by the transfer, not taken from the analysis: maximum
                // distance 50, 90 draws and 5 numbers per column.
                QCOMPARE(Testo(f, "txtDistanzaMax"), QStringLiteral("50"));
                QCOMPARE(Testo(f, "txtUltimeEstrazioni"), QStringLiteral("90"));
                QCOMPARE(Testo(f, "txtNcolonne"), QStringLiteral("5"));
                // The delay minimum and the frequency maximum come from the analysis's mean
                // bounds.
                QCOMPARE(Testo(f, "txtRitardoMin"), QString::number(o.nRitMedioMin));
                QCOMPARE(Testo(f, "txtFrequenzaMax"), QString::number(o.nFreqMedioMax));
                // One line per forecast number.
                QCOMPARE(Trova<QListWidget>(f, "List1")->count(), 15);
                // The position viewer starts on position 1, and each ticked number is painted
                // yellow.
                for (int n = 1; n <= 90; ++n) {
                    auto *b = Trova<QPushButton>(f, QStringLiteral("Check18_%1").arg(n - 1));
                    QCOMPARE(b->isChecked(), o.PosizioniN[1][std::size_t(n)] != 0);
                    if (b->isChecked())
                        QCOMPARE(b->palette().color(QPalette::Button), QColor(Qt::yellow));
                }
                // The analysis left the lists of its last column: as of the draw before the
                // last.
                std::array<int, 91> ritardi{};
                // With R this large the computation must succeed, unlike with the thirty-draw
                // archives.
                QVERIFY(ElaboraRitardi(archivio, R - 1, 500, Roma, ritardi));
                QCOMPARE(Area().aRitardi, ritardi);
                CliccaConMouse(f, "axButton1"); // Accetta
            },
        });
        // Opens the conditions window; the three steps above run inside it, and control returns
        // only after they finish.
        Form28::Mostra();
        QVERIFY(passi.Completati());
        // The only box is still the one from the transfer.
        QCOMPARE(MsgBox::Mostrati().size(), 1);

        AreaDiLavoro &a = Area();
        const CondizioniAccettate &c = a.Condizioni;
        // Accepted sheets are stored one slot up: sheet j sits at slot j + 1, and slot 0 stays
        // false.
        std::array<bool, 16> attese{};
        for (int j : SchedeImpostateDallAnalisi)
            attese[static_cast<std::size_t>(j + 1)] = true;
        QCOMPARE(c.aSchedeAttive, attese);
        // Three sections, each with six values compared against the oracle's aSection.
        QCOMPARE(c.aSezioni.LimiteSuperiore(), 3);
        for (int s = 1; s <= 3; ++s)
            for (int i = 1; i <= 6; ++i)
                QCOMPARE(int(c.aSezioni(i, s)), o.aSection[std::size_t(i)][std::size_t(s)]);
        // Column 91 marks whether a position has a rule: set for positions 1 to 5 and clear for 6
        // to 10.
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(int(c.aPosizioneNumeri(p, 91)), p <= 5 ? 1 : 0);
        // Entry (1, 1) holds the minimum mean delay and entry (2, 2) the maximum mean frequency,
        // both stored as float.
        QCOMPARE(c.aRitFrq(1, 1), float(o.nRitMedioMin));
        QCOMPARE(c.aRitFrq(2, 2), float(o.nFreqMedioMax));

        std::size_t colonne = 0;
        SviluppaCinquine(f1, colonne);
        // A failed comparison inside the helper leaves only the helper, so the test stops here.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        // Developing must not change the column size.
        QCOMPARE(a.nNumeriColonna, k);
        // Fifteen numbers taken five at a time make C(15, 5) = 3003 columns, so the sheets must
        // drop some columns and keep others.
        QVERIFY2(colonne > 0 && colonne < 3003, "the sheets must keep some columns");
    }

    // Thirty draws: no column has the 501 draws before it that delays need. "Suggerisci" then
    // proposes every sheet but "Rit/Frq", which stays off with the fresh window's values, and
    // the development keeps the columns the other sheets allow.
    void suggerisciSenzaRitFrq() {
        // With only 30 draws, no column has 501 draws before it.
        CreaArchivio(30);
        const ArchivioInMemoria archivio = ArchivioDb::EstrazioniInMemoria();
        Form1 *f1 = Finestre::Prendi<Form1>();
        f1->Timer6()->stop();
        f1->show();
        QVERIFY(ArchivioDb::Aperto());
        ScegliRuota(Roma);
        // The Roma columns of draws 1, 2 and 7: fifteen different numbers.
        for (int n : {6, 23, 40, 62, 79, 12, 29, 46, 63, 80, 10, 27, 44, 61, 78})
            CliccaConMouse(f1, QStringLiteral("Command1_%1").arg(n - 1));
        // Fifteen clicks gave fifteen forecast numbers, which confirms that the three columns
        // share no number.
        QCOMPARE(Area().nPronostico, 15);
        // A freshly loaded conditions window, which gives the values "Rit/Frq" must keep.
        StatoSchede fresco;
        CondizioniAccettate vuote;
        CaricaSchede(fresco, vuote);
        // Box names and Casella values are paired by position in the two lists.
        const QStringList caselle = {"txtRitardoMin", "txtRitardoMax", "txtUltimeEstrazioni",
                                     "txtFrequenzaMin", "txtFrequenzaMax"};
        const std::array<Casella, 5> attese = {Casella::RitardoMin, Casella::RitardoMax,
                                               Casella::UltimeEstrazioni, Casella::FrequenzaMin,
                                               Casella::FrequenzaMax};

        PassiModali<QWidget> passi({
            [&](QWidget *w) {
                // An answer of 30 draws makes the analysis run from draw 1 to draw 30.
                InputBox::AccodaRisposta(QStringLiteral("30"));
                CliccaConMouse(w, "axButton3");
            },
            [&](QWidget *w) {
                QCOMPARE(w->objectName(), QStringLiteral("Form29"));
                QCOMPARE(Area().nEstrazioneDa, 1);
                // The box about "Rit/Frq" appears while the analysis window is open.
                QCOMPARE(MsgBox::Mostrati().size(), 1);
                QCOMPARE(MsgBox::Mostrati()[0].testo, QString::fromUtf8(TestoNessunaColonnaRitFrq));
                CliccaConMouse(w, "axButton1");
            },
            [&](QWidget *w) {
                auto *f = qobject_cast<Form28 *>(w);
                QVERIFY(f);
                // The second box confirms the transfer.
                QCOMPARE(MsgBox::Mostrati().size(), 2);
                QCOMPARE(MsgBox::Mostrati()[1].testo,
                         QStringLiteral("Condizioni impostate correttamente."));
                // Every proposed sheet is ticked except sheet 14, "Rit/Frq".
                for (int j : SchedeImpostateDallAnalisi)
                    QCOMPARE(Spuntato(f, QStringLiteral("chkAttivo_%1").arg(j)), j != 14);
                for (std::size_t i = 0; i < attese.size(); ++i)
                    QCOMPARE(Testo(f, caselle[qsizetype(i)]),
                             QString::fromStdString(fresco.Testo(attese[i])));
                CliccaConMouse(f, "axButton1"); // Accetta
            },
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
        const AreaDiLavoro &a = Area();
        // Slot 15 is sheet 14, "Rit/Frq", because slots sit one above sheet indexes.
        QVERIFY(!a.Condizioni.aSchedeAttive[15]);
        QVERIFY(a.Condizioni.aSchedeAttive[13]); // "Punti su colonne", and the others

        std::size_t colonne = 0;
        SviluppaCinquine(f1, colonne);
        if (QTest::currentTestFailed()) return;
        // The development adds no box of its own.
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QVERIFY2(colonne > 0, "the other sheets must keep some columns");
    }
};

BRENNAR_TEST(TestForm29);
#include "TestForm29.moc"
