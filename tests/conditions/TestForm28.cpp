/*
 * Drives the conditions window Form28 through Qt Test, with each private slot checking one
 * behaviour against the shared workspace returned by Area(). The helper ClicSulTabellone stands in
 * for a board click: it rewrites the forecast in the workspace and calls PreimpostaCondizioni,
 * which loads the window hidden when it is not loaded and refreshes its presets. Interactive
 * checks are callbacks handed to PassiModali before Form28::Mostra, and they run while a window is
 * up as a modal. The assertions after Mostra check what survives once the window is hidden again.
 * init and cleanup reset the whole program, so no window or workspace state carries over between
 * slots.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Form29.h"
#include "conditions/qt/Preimpostazioni.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// What a click on the number board leaves behind: the forecast rebuilt, then the presets.
void ClicSulTabellone(const std::vector<int> &numeri) {
    AreaDiLavoro &a = Area();
    // Resized only when there are numbers, so an empty list leaves the array's bounds as they were
    // while nPronostico becomes 0.
    if (!numeri.empty()) a.aPronostico.Dimensiona(static_cast<int>(numeri.size()));
    // The array is 1-based: element i of the vector goes to slot i+1, so {3, 10, 11} fills slots 1
    // to 3.
    for (std::size_t i = 0; i < numeri.size(); ++i)
        a.aPronostico[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(numeri[i]);
    a.nPronostico = static_cast<int>(numeri.size());
    // Runs last, so the presets are worked out from the forecast just written.
    PreimpostaCondizioni();
}

Form28 *Finestra() {
    // Prendi is asked only once Caricata reports the window loaded; otherwise the result is null.
    return Finestre::Caricata<Form28>() ? Finestre::Prendi<Form28>() : nullptr;
}
void Spin(const Form28 *f, const QString &spin, bool su) {
    // Clicks the up or down half of the spin control found by that object name.
    CliccaConMouse(Trova(f, spin), su ? QStringLiteral("Su") : QStringLiteral("Giu"));
}
} // namespace

class TestForm28 : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Reset before and after each slot, so every slot starts with no Form28 loaded, which
    // caricataDalTabellone checks first.
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    // The first board click loads the window hidden, with the presets in it.
    void caricataDalTabellone() {
        QVERIFY(!Finestre::Caricata<Form28>());
        // With three numbers per column, the sum presets are the smallest and largest three-number
        // sums of the forecast: 3+10+11 = 24 and 20+40+55 = 115.
        Area().nNumeriColonna = 3;
        // Set beforehand so the test can see the presets clear it.
        Area().Condizioni.aSchedeAttive[SchedaSomma] = true;
        ClicSulTabellone({3, 10, 11, 20, 40, 55});
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        QVERIFY(!Area().Condizioni.aSchedeAttive[SchedaSomma]);
        QCOMPARE(Trova<QLineEdit>(Finestra(), "txtSomma_0")->text(), QStringLiteral("24"));
        QCOMPARE(Trova<QLineEdit>(Finestra(), "txtSomma_1")->text(), QStringLiteral("115"));
        auto *lista = Trova<QListWidget>(Finestra(), "List1");
        QCOMPARE(lista->count(), 6);
        QCOMPARE(lista->item(5)->text(), QStringLiteral("55"));
        QVERIFY(lista->selectedItems().isEmpty());
        // A second click keeps the window and its settings, and presets again.
        Form28 *prima = Finestra();
        // A setting changed by hand must survive the second click, because the same window object
        // is reused.
        Finestra()->Stato().chkAttivo[3] = true;
        ClicSulTabellone({3, 10, 11, 20, 40});
        QCOMPARE(Finestra(), prima);
        QVERIFY(Finestra()->Stato().chkAttivo[3]);
        QCOMPARE(Trova<QLineEdit>(Finestra(), "txtSomma_0")->text(), QStringLiteral("24"));
        // Without 55 the top three become 11+20+40 = 71, while the lowest three still add up to
        // 24.
        QCOMPARE(Trova<QLineEdit>(Finestra(), "txtSomma_1")->text(), QStringLiteral("71"));
        // The presets write beyond the typing length without cutting.
        std::vector<int> tutti;
        for (int i = 1; i <= 90; ++i)
            tutti.push_back(i);
        // With ten per column over 1..90, the top ten add up to 81+...+90 = 855.
        Area().nNumeriColonna = 10;
        ClicSulTabellone(tutti);
        QCOMPARE(Trova<QLineEdit>(Finestra(), "txtSomma_1")->text(), QStringLiteral("855"));
    }

    void aspettoIniziale() {
        ClicSulTabellone({5, 12, 40});
        Form28 *f = Finestra();
        QCOMPARE(f->windowTitle(), QStringLiteral("Impostazione delle condizioni"));
        // The title bar has no close button.
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(239, 177, 48));
        // Sheet 5, the sum sheet described by Label1_5, is the one shown at opening, and its tab
        // button is checked to match.
        QCOMPARE(Trova<QStackedWidget>(f, "SSTab1_Pagine")->currentIndex(), 5);
        QVERIFY(Trova<QPushButton>(f, "SSTab1_Tab5")->isChecked());
        QCOMPARE(Trova<QPushButton>(f, "SSTab1_Tab13")->text(), QStringLiteral("Rit/Frq"));
        QCOMPARE(Trova<QPushButton>(f, "SSTab1_Tab14")->text(), QStringLiteral("RECUPERO"));
        // The crossed help labels and "attiva" boxes.
        QCOMPARE(Trova<QLabel>(f, "Label1_12")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_8"));
        QCOMPARE(Trova<QLabel>(f, "Label1_8")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_12"));
        QCOMPARE(Trova<QPushButton>(f, "chkAttivo_14")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_13"));
        QCOMPARE(Trova<QLabel>(f, "Label1_5")->text(),
                 QStringLiteral("Questa scheda serve per impostare l'intervallo in cui dovrà "
                                "variare la somma globale dei numeri presenti in ogni colonna.  "
                                "Per attivare questa scheda utilizzare la casella 'attiva'."));
        // The attiva boxes with indexes 0 to 14 all start unticked.
        for (int j = 0; j < 15; ++j) {
            QCOMPARE(Trova<QPushButton>(f, QStringLiteral("chkAttivo_%1").arg(j))->text(),
                     QStringLiteral("attiva"));
            QVERIFY(!Trova<QPushButton>(f, QStringLiteral("chkAttivo_%1").arg(j))->isChecked());
        }
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentText(), QStringLiteral("1"));
        QCOMPARE(Trova<QComboBox>(f, "Combo2")->currentText(), QStringLiteral("5"));
        QCOMPARE(Trova<QComboBox>(f, "Combo6")->currentText(), QStringLiteral("Unità"));
        QCOMPARE(Trova<QComboBox>(f, "Combo7")->count(), 5);
        QCOMPARE(Trova<QComboBox>(f, "Combo10")->currentText(), QStringLiteral("6"));
        QVERIFY(Trova<QPushButton>(f, "Check1_5")->isChecked());
        QVERIFY(Trova<QPushButton>(f, "chkGruppiDispari_6")->isChecked());
        QVERIFY(!Trova<QPushButton>(f, "Check2_0")->isChecked());
        QCOMPARE(Trova<QPushButton>(f, "Command4")->text(), QStringLiteral("resetta <-*"));
        QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("10"));
        QVERIFY(Trova<QPushButton>(f, "axButton3")->isEnabled());
        // The Accetta button's text is drawn blue.
        QCOMPARE(Trova<QPushButton>(f, "axButton1")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 255));
    }

    // Showing the window: the forecast's number boxes enabled and blue, the rest disabled; a
    // ticked number box yellow; Esc and Enter do not close it; "Accetta" hides it and keeps it.
    void mostrataModale() {
        ClicSulTabellone({5, 12, 40});
        // This callback runs while Form28::Mostra holds the window modal; the assertions after
        // Mostra see the state left once it is hidden.
        PassiModali<Form28> prima([&](Form28 *f) {
            QVERIFY(f->isVisible() && f->isModal());
            // Number boxes are indexed n-1, so number 5 is chkNumeriCF_4; only the forecast's
            // numbers 5, 12 and 40 are enabled, on both number sheets.
            for (int n = 1; n <= 90; ++n) {
                const bool nel = n == 5 || n == 12 || n == 40;
                QCOMPARE(
                    Trova<QPushButton>(f, QStringLiteral("chkNumeriCF_%1").arg(n - 1))->isEnabled(),
                    nel);
                QCOMPARE(
                    Trova<QPushButton>(f, QStringLiteral("Check18_%1").arg(n - 1))->isEnabled(),
                    nel);
            }
            QCOMPARE(Trova<QPushButton>(f, "chkNumeriCF_4")
                         ->palette()
                         .color(QPalette::Active, QPalette::ButtonText),
                     QColor(0, 0, 255));
            // chkNumeriCF_0 is number 1, outside the forecast: it is disabled and drawn black.
            QCOMPARE(Trova<QPushButton>(f, "chkNumeriCF_0")
                         ->palette()
                         .color(QPalette::Disabled, QPalette::ButtonText),
                     QColor(Qt::black));
            CliccaConMouse(f, "SSTab1_Tab3");
            QCOMPARE(f->Stato().schedaMostrata, 3);
            QVERIFY(!Trova<QPushButton>(f, "SSTab1_Tab5")->isChecked());
            // chkNumeriCF_11 is number 12. Ticking it turns it yellow and hands the focus back to
            // Text1; a second click removes the colour.
            CliccaConMouse(f, "chkNumeriCF_11");
            QVERIFY(f->Stato().chkNumeriCF[11]);
            QCOMPARE(Trova<QPushButton>(f, "chkNumeriCF_11")->palette().color(QPalette::Button),
                     QColor(255, 255, 0));
            QVERIFY(Trova<QLineEdit>(f, "Text1")->hasFocus());
            CliccaConMouse(f, "chkNumeriCF_11");
            QVERIFY(Trova<QPushButton>(f, "chkNumeriCF_11")->palette().color(QPalette::Button) !=
                    QColor(255, 255, 0));
            CliccaConMouse(f, "chkAttivo_3");
            QVERIFY(f->Stato().chkAttivo[3]);
            QVERIFY(Trova<QLineEdit>(f, "Text1")->hasFocus());
            // Esc on the window, Enter in Text1 and close() all leave it visible; only axButton1,
            // Accetta, hides it.
            QTest::keyClick(f, Qt::Key_Escape);
            QTest::keyClick(Trova<QLineEdit>(f, "Text1"), Qt::Key_Return);
            QVERIFY(f->isVisible());
            f->close();
            QVERIFY(f->isVisible());
            CliccaConMouse(f, "axButton1");
        });
        // Mostra returns once the window is hidden; the window stays loaded with the tick and the
        // sheet chosen inside it.
        Form28::Mostra();
        QVERIFY(prima.Completati());
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        QVERIFY(Finestra()->Stato().chkAttivo[3]);
        QCOMPARE(Finestra()->Stato().schedaMostrata, 3);
        // Shown again: the list holds the forecast once, the sheet left is shown.
        PassiModali<Form28> seconda([&](Form28 *f) {
            // Showing the window again does not append the forecast a second time: 3 items, not 6.
            QCOMPARE(Trova<QListWidget>(f, "List1")->count(), 3);
            QVERIFY(Trova<QPushButton>(f, "SSTab1_Tab3")->isChecked());
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(seconda.Completati());
    }

    // Typing and leaving the boxes, spinning them.
    void caselleDigitateEScorse() {
        ClicSulTabellone({5, 12, 40});
        PassiModali<Form28> passi([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab6");
            // Non-digits are dropped while typing, so "a-7x" leaves "7".
            Digita(f, "txtPariMin", "a-7x");
            QCOMPARE(Trova<QLineEdit>(f, "txtPariMin")->text(), QStringLiteral("7"));
            // Typing "12" after "7" keeps only the "1", so the box takes two characters; the
            // model's text follows the box at once.
            QTest::keyClicks(Trova<QLineEdit>(f, "txtPariMin"), "12");
            QCOMPARE(Trova<QLineEdit>(f, "txtPariMin")->text(), QStringLiteral("71"));
            QCOMPARE(f->Stato().Testo(Casella::PariMin), std::string("71"));
            // Leaving the box replaces the out-of-range 71, here with 5.
            CliccaConMouse(f, "chkAttivo_6"); // the click takes the focus: the box is left
            QCOMPARE(Trova<QLineEdit>(f, "txtPariMin")->text(), QStringLiteral("5"));
            Digita(f, "txtDispariCons", "9");
            // Moving the focus with Tab also counts as leaving txtDispariCons, which brings 9 down
            // to 6. Each up spin then adds one, 6 to 8, without taking the focus.
            Trova<QLineEdit>(f, "txtDispariMin")->setFocus(Qt::TabFocusReason);
            QCOMPARE(Trova<QLineEdit>(f, "txtDispariCons")->text(), QStringLiteral("6"));
            Spin(f, "UpDownDispariCons", true);
            Spin(f, "UpDownDispariCons", true);
            QCOMPARE(Trova<QLineEdit>(f, "txtDispariCons")->text(), QStringLiteral("8"));
            QVERIFY(Trova<QLineEdit>(f, "txtDispariMin")->hasFocus());

            CliccaConMouse(f, "SSTab1_Tab5");
            Digita(f, "txtSomma_1", "260");
            // From 260 one up step gives 265 and a second one stays there, so 265 is the ceiling
            // of the maximum sum.
            Spin(f, "UpDown7_1", true);
            QCOMPARE(Trova<QLineEdit>(f, "txtSomma_1")->text(), QStringLiteral("265"));
            Spin(f, "UpDown7_1", true);
            QCOMPARE(Trova<QLineEdit>(f, "txtSomma_1")->text(), QStringLiteral("265"));
            // A minimum of 300, above the maximum, is brought down to 265 on leaving the box. One
            // down step then gives 255, which is still there after Accetta.
            Digita(f, "txtSomma_0", "300");
            Trova<QLineEdit>(f, "txtSomma_1")->setFocus(Qt::TabFocusReason);
            QCOMPARE(Trova<QLineEdit>(f, "txtSomma_0")->text(), QStringLiteral("265"));
            Spin(f, "UpDown7_0", false);
            QCOMPARE(Trova<QLineEdit>(f, "txtSomma_0")->text(), QStringLiteral("255"));

            CliccaConMouse(f, "SSTab1_Tab13");
            // A decimal point is shown as a comma; the down spin takes one off, 2,5 to 1,5.
            Digita(f, "txtRitardoMin", "2.5");
            QCOMPARE(Trova<QLineEdit>(f, "txtRitardoMin")->text(), QStringLiteral("2,5"));
            Spin(f, "UpDown12", false);
            QCOMPARE(Trova<QLineEdit>(f, "txtRitardoMin")->text(), QStringLiteral("1,5"));
            // After one up step on UpDown16, txtUltimeEstrazioni reads 91 and txtFrequenzaMax
            // reads 90.
            Spin(f, "UpDown16", true);
            QCOMPARE(Trova<QLineEdit>(f, "txtUltimeEstrazioni")->text(), QStringLiteral("91"));
            QCOMPARE(Trova<QLineEdit>(f, "txtFrequenzaMax")->text(), QStringLiteral("90"));

            CliccaConMouse(f, "SSTab1_Tab12");
            // A down step from the initial 10 gives 1.
            Spin(f, "UpDown11", false);
            QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("1"));
            // Invalid text stays as typed until the box is left, then becomes 100.
            Digita(f, "txtNcolonne", "250x");
            QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("250x"));
            CliccaConMouse(f, "chkAttivo_12");
            QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("100"));

            // The box's length limits typing only; a longer text from the program stays whole.
            f->Stato().Testo(Casella::Ncolonne) = "10500";
            f->AggiornaVista();
            QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("10500"));
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
        QVERIFY(Finestra()->Stato().chkAttivo[6]);
        QCOMPARE(Finestra()->Stato().Testo(Casella::Somma0), std::string("255"));
    }

    // The position sheet: the spin saves the ticks of the position left and shows the next.
    void posizioni() {
        ClicSulTabellone({5, 7, 12});
        PassiModali<Form28> passi([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab10");
            // Position 3 is edited: Check18_4 and Check18_6 are numbers 5 and 7, and Check20 is a
            // separate box.
            Digita(f, "txtPosizioni", "3");
            CliccaConMouse(f, "Check18_4");
            CliccaConMouse(f, "Check18_6");
            CliccaConMouse(f, "Check20");
            // Spinning to position 4 stores position 3's ticks in row 3 of aPosizioneNumeri
            // (column 5 for number 5, column 91 for Check20) and clears the boxes for position 4.
            Spin(f, "UpDown10", true);
            QCOMPARE(Trova<QLineEdit>(f, "txtPosizioni")->text(), QStringLiteral("4"));
            QVERIFY(!Trova<QPushButton>(f, "Check18_4")->isChecked());
            QVERIFY(!Trova<QPushButton>(f, "Check20")->isChecked());
            QCOMPARE(Area().Condizioni.aPosizioneNumeri(3, 5), std::int16_t(1));
            QCOMPARE(Area().Condizioni.aPosizioneNumeri(3, 91), std::int16_t(1));
            // Back on position 3, the saved ticks are shown again, with ticked boxes in yellow.
            Spin(f, "UpDown10", false);
            QVERIFY(Trova<QPushButton>(f, "Check18_4")->isChecked());
            QVERIFY(Trova<QPushButton>(f, "Check18_6")->isChecked());
            QCOMPARE(Trova<QPushButton>(f, "Check18_6")->palette().color(QPalette::Button),
                     QColor(255, 255, 0));
            // A position out of the table keeps the ticks shown.
            Digita(f, "txtPosizioni", "0");
            QVERIFY(Trova<QPushButton>(f, "Check18_4")->isChecked());
            // The typed "0" does not change the position shown, which stays 3.
            QCOMPARE(f->Stato().posizioneMostrata, 3);
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
    }

    // The fixed numbers: at most five ticks; the sixth in list order is removed.
    void numeriFissi() {
        ClicSulTabellone({1, 3, 7, 9, 12, 20});
        PassiModali<Form28> passi([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab0");
            auto *lista = Trova<QListWidget>(f, "List1");
            // The rows are ticked in the order 1 to 5, then 0. With six ticks, the last row in
            // list order (number 20) is unticked, even though row 0 was clicked last.
            for (int r : {1, 2, 3, 4, 5, 0})
                lista->item(r)->setCheckState(Qt::Checked);
            QCOMPARE(lista->item(0)->checkState(), Qt::Checked);
            QCOMPARE(lista->item(5)->checkState(), Qt::Unchecked);
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
        // Accetta copies the ticked numbers into aFisse, 1-based, with five entries.
        const ListaNumeri &fisse = Area().aFisse;
        QCOMPARE(fisse.LimiteSuperiore(), 5);
        QCOMPARE((std::vector<int>{fisse[1], fisse[2], fisse[3], fisse[4], fisse[5]}),
                 (std::vector<int>{1, 3, 7, 9, 12}));
        // A board click throws the fixed numbers away.
        ClicSulTabellone({1, 3, 7, 9, 12});
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 0);
        QCOMPARE(Trova<QListWidget>(Finestra(), "List1")->item(0)->checkState(), Qt::Unchecked);
    }

    void consecutivita() {
        ClicSulTabellone({5, 12, 40});
        PassiModali<Form28> passi([&](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab1");
            // Combo1 is the minimum and Combo2 the maximum; each one refuses a value that would
            // cross the other.
            auto *minimo = Trova<QComboBox>(f, "Combo1");
            auto *massimo = Trova<QComboBox>(f, "Combo2");
            minimo->setFocus();
            QTest::keyClick(minimo, Qt::Key_End); // "6" against "5"
            QCOMPARE(minimo->currentText(), QStringLiteral("5"));
            massimo->setFocus();
            QTest::keyClick(massimo, Qt::Key_Home); // "1" against "5"
            QCOMPARE(massimo->currentText(), QStringLiteral("5"));
            // Up moves to the previous item, so two steps take 5 to 3; Home on the maximum then
            // stops at the new minimum, 3.
            QTest::keyClick(minimo, Qt::Key_Up);
            QTest::keyClick(minimo, Qt::Key_Up);
            QCOMPARE(minimo->currentText(), QStringLiteral("3"));
            QTest::keyClick(massimo, Qt::Key_Home);
            QCOMPARE(massimo->currentText(), QStringLiteral("3"));
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
        // combo1 and combo2 hold item indexes: "3" is index 2 in a list starting at "1".
        QCOMPARE(Finestra()->Stato().combo1, 2);
        QCOMPARE(Finestra()->Stato().combo2, 2);
    }

    // "Resetta": No keeps everything; Yes reloads the window at its opening state with the
    // presets, and shows it again.
    void resetta() {
        // Two per column gives sum presets of 3+10 = 13 and 40+55 = 95, which are checked after
        // the reset.
        Area().nNumeriColonna = 2;
        ClicSulTabellone({3, 10, 11, 20, 40, 55});
        // The window reloaded is another object; its address may be the old one's.
        const QPointer<Form28> primo(Finestra());
        // Two callbacks: the first for the original window, the second for the reloaded one that
        // the same Mostra shows again.
        PassiModali<Form28> passi({
            [&](Form28 *f) {
                CliccaConMouse(f, "chkAttivo_5");
                Digita(f, "txtDistanzaMax", "12");
                // The sections are given a size so the reset can be seen to empty them.
                Area().Condizioni.aSezioni.Dimensiona(2);
                // The queued answer is taken by the next message box in place of a user's click.
                MsgBox::AccodaRisposta(MsgBox::Risposta::No);
                CliccaConMouse(f, "axButton2");
                QVERIFY(f->isVisible());
                QVERIFY(f->Stato().chkAttivo[5]);
                const auto mostrato = MsgBox::Mostrati().last();
                QCOMPARE(mostrato.testo,
                         QStringLiteral("Si è sicuri di voler resettare tutte le condizioni?"));
                QCOMPARE(mostrato.titolo, QStringLiteral("Attenzione"));
                QCOMPARE(mostrato.icona, MsgBox::Icona::Domanda);
                QCOMPARE(mostrato.pulsanti, MsgBox::Pulsanti::SiNoPredefinitoNo);
                // Answering Yes reloads the window, which ends the first callback's window.
                MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
                CliccaConMouse(f, "axButton2");
            },
            [&](Form28 *f) {
                QVERIFY(f->isVisible());
                QVERIFY(!f->Stato().chkAttivo[5]);
                QCOMPARE(Trova<QLineEdit>(f, "txtDistanzaMax")->text(), QStringLiteral("50"));
                QCOMPARE(Trova<QLineEdit>(f, "txtSomma_0")->text(), QStringLiteral("13"));
                QCOMPARE(Trova<QLineEdit>(f, "txtSomma_1")->text(), QStringLiteral("95"));
                QCOMPARE(Trova<QListWidget>(f, "List1")->count(), 6);
                QCOMPARE(f->Stato().schedaMostrata, 5);
                QCOMPARE(Area().Condizioni.aSezioni.LimiteSuperiore(), 0);
                CliccaConMouse(f, "axButton1");
            },
        });
        Form28::Mostra();
        // Two callbacks ran, and the QPointer turning null shows the first window object was
        // destroyed.
        QCOMPARE(passi.Eseguiti(), 2);
        QVERIFY(primo.isNull());
        QVERIFY(Finestre::Caricata<Form28>());
    }

    // "Suggerisci" sets the range of the archive analysis, then the window is reloaded hidden
    // at its opening state with the presets. Cancel leaves it open as it was.
    void suggerisci() {
        // A fresh archive is created in a temporary folder.
        QTemporaryDir cartella;
        QString errore;
        QVERIFY2(ArchivioDb::Apri(cartella.filePath(QStringLiteral("archivio.db")), &errore),
                 qPrintable(errore));
        {
            QSqlDatabase db = ArchivioDb::Database();
            QVERIFY(db.transaction());
            Estrazione e;
            e.data = std::chrono::year(2020) / 1 / 1;
            // Each draw holds wheels 1 to 10 with five numbers each, 1 to 50 in order; the same
            // draw is stored 900 times under ids 1 to 900.
            for (int w = 1; w <= 10; ++w)
                for (int p = 1; p <= 5; ++p)
                    e.ImpostaNumero(w, p, static_cast<std::uint8_t>(5 * (w - 1) + p));
            for (int i = 1; i <= 900; ++i) {
                e.id = i;
                ArchivioDb::AggiungiEstrazione(e);
            }
            QVERIFY(db.commit());
        }

        ClicSulTabellone({5, 12, 40});
        // -1 stands for no range yet, so the test can see that Cancel leaves it alone.
        Area().nEstrazioneDa = Area().nEstrazioneA = -1;
        CondizioniAccettate prima;
        std::array<bool, NumeroSchede> statoPrima{};
        QString modaleAlPrimoEvento;
        QObject contesto; // ends a timer still pending when the test does
        PassiModali<QWidget> passi({
            [&](QWidget *w) {
                auto *f = qobject_cast<Form28 *>(w);
                QVERIFY(f);
                CliccaConMouse(f, "chkAttivo_4");
                // Cancel in the input box leaves the window open and the range at -1.
                InputBox::AccodaAnnulla();
                f->CliccaSuggerisci();
                QVERIFY(f->isVisible());
                QCOMPARE(Area().nEstrazioneDa, -1);
                const InputBox::Mostrato chiesto = InputBox::Mostrati().last();
                QCOMPARE(chiesto.testo,
                         QStringLiteral("Numero ultime colonne da esaminare? (1-900)"));
                QCOMPARE(chiesto.titolo, QStringLiteral("Numero colonne"));
                QVERIFY(chiesto.predefinito.isEmpty());
                // With 900 draws, an answer of 100 sets the range to the last hundred: 900-100+1 =
                // 801 to 900.
                InputBox::AccodaRisposta(QStringLiteral("100"));
                f->CliccaSuggerisci();
                // Nothing runs between this window and the analysis (the version check's
                // question would close the archive there): what is pending waits for the
                // analysis window.
                QTimer::singleShot(0, &contesto, [&] {
                    // Records the modal window active on the first pass of the event loop; the
                    // next callback expects Form29 there.
                    QWidget *m = QApplication::activeModalWidget();
                    modaleAlPrimoEvento = m ? m->objectName() : QStringLiteral("nessuna");
                });
            },
            // The analysis window; "Chiudi finestra" unloads it and nothing else.
            [&](QWidget *w) {
                QCOMPARE(modaleAlPrimoEvento, QStringLiteral("Form29"));
                QCOMPARE(w->objectName(), QStringLiteral("Form29"));
                QCOMPARE(Area().nEstrazioneDa, 801);
                QVERIFY(!Finestra()->isVisible());
                // Captured while Form29 is open, after Form28 has been reloaded hidden, so the
                // checks after Mostra show that closing Form29 changes neither.
                prima = Area().Condizioni;
                statoPrima = Finestra()->Stato().chkAttivo;
                CliccaConMouse(w, "axButton2");
            },
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form29>());
        // No message box appeared at any point in the run.
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(Area().nEstrazioneDa, 801);
        QCOMPARE(Area().nEstrazioneA, 900);
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        // The reload dropped the attiva tick set at the start of the first callback.
        QVERIFY(!Finestra()->Stato().chkAttivo[4]);
        QCOMPARE(Trova<QListWidget>(Finestra(), "List1")->count(), 3);
        QVERIFY(Area().Condizioni == prima);
        QCOMPARE(Finestra()->Stato().chkAttivo, statoPrima);

        // The close box does the same.
        PassiModali<QWidget> chiusa({
            [&](QWidget *w) {
                // An answer of 10 gives 900-10+1 = 891.
                InputBox::AccodaRisposta(QStringLiteral("10"));
                qobject_cast<Form28 *>(w)->CliccaSuggerisci();
            },
            [&](QWidget *w) {
                QCOMPARE(w->objectName(), QStringLiteral("Form29"));
                w->close();
            },
        });
        Form28::Mostra();
        QVERIFY(chiusa.Completati());
        QVERIFY(!Finestre::Caricata<Form29>());
        QVERIFY(!Finestra()->isVisible());
        QCOMPARE(Area().nEstrazioneDa, 891);
        ArchivioDb::Chiudi();
    }

    // Views of three sheets, for comparing the layout by eye (BRENNAR_CATTURE names a folder).
    void catture() {
        const QString cartella = qEnvironmentVariable("BRENNAR_CATTURE");
        // Skipped unless the variable names a folder.
        if (cartella.isEmpty()) QSKIP("BRENNAR_CATTURE not set");
        ClicSulTabellone({5, 12, 40, 41, 60, 77, 88});
        Form28 *f = Finestra();
        f->show();
        // Before each grab, the sheet is set in the state and AggiornaVista redraws the window. On
        // sheet 3, number 12 is ticked so its yellow shows; each image is saved as
        // form28_<sheet>.png.
        for (int s : {5, 3, 13, 0, 4, 6, 10, 11}) {
            f->Stato().schedaMostrata = s;
            if (s == 3) f->Stato().chkNumeriCF[11] = true;
            f->AggiornaVista();
            QVERIFY(
                f->grab().save(QDir(cartella).filePath(QStringLiteral("form28_%1.png").arg(s))));
        }
        f->hide();
    }
};

BRENNAR_TEST(TestForm28);
#include "TestForm28.moc"
