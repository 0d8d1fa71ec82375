/*
 * Qt tests for the draw-archive window Form3. Each test starts from a new temporary program folder
 * whose archive holds three generated draws, dated 1 to 3 January 2026. The tests drive the window
 * through its named child widgets, with clicks, box text and mouse moves, then check the boxes,
 * the position label, the dialogs shown and the archive rows. Dialog answers are queued with
 * MsgBox or InputBox before the click that asks, and the dialogs shown are read back afterwards.
 * Esempio and Atteso share one number formula, so a box can be checked against the draw that
 * filled it.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "archive/qt/Form3.h"
#include "platform/CartellaProgramma.h"
#include "platform/CasellaData.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/NavigatoreRecord.h"
#include "platform/PannelloEstrazione.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace std::chrono;

namespace {
// Draw k (from 1): numbers (k + i) % 90 + 1 by box, Nazionale only when asked.
Estrazione Esempio(int k, bool nazionale = true) {
    Estrazione e;
    // The day is k itself, so k must be a valid January day; with k = 2, box 0 gets (2 + 0) % 90 +
    // 1 = 3 and box 54 gets 57.
    e.data = year_month_day(2026y / 1 / k);
    for (int i = 0; i < NumeriEstrazione; ++i)
        if (nazionale || i < 50)
            e.numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((k + i) % 90 + 1);
    return e;
}

// Box text for draw k, e.g. Atteso(3, 54) = "58", matching what Esempio stored.
QString Atteso(int k, int casella) {
    return QString::number((k + casella) % 90 + 1);
}
} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

    // Fetched on each call and never kept: after ESCI unloads the window, the next call yields a
    // newly loaded one, as the esci test relies on.
    Form3 *Finestra() { return Finestre::Prendi<Form3>(); }
    // Label19 holds the position as "N°  2 su  3", with two spaces before each number.
    QString Posizione() { return Trova<QLabel>(Finestra(), "Label19")->text(); }
    QString Casella(int i) {
        // The 55 boxes are named Text1_0 to Text1_54, in wheel order, five per wheel.
        return Trova<QLineEdit>(Finestra(), QStringLiteral("Text1_%1").arg(i))->text();
    }
    // Every box shows draw k (Nazionale empty when the draw has none).
    bool MostraEstrazione(int k, bool nazionale = true) {
        for (int i = 0; i < NumeriEstrazione; ++i)
            if (Casella(i) != (nazionale || i < 50 ? Atteso(k, i) : QString())) return false;
        // Testo() gives the four-digit year, while text() shows the short form "03/01/26".
        return Finestra()->CasellaDataEstrazione()->Testo() ==
               QDate(2026, 1, k).toString(QStringLiteral("dd/MM/yyyy"));
    }
    void Scrivi(int casella, const QString &testo) {
        // setText fills the box directly, without key events.
        Trova<QLineEdit>(Finestra(), QStringLiteral("Text1_%1").arg(casella))->setText(testo);
    }
    // Reads the date box by its widget name, Label23, in its four-digit-year form.
    QString DataScritta() { return Trova<CasellaData>(Finestra(), "Label23")->Testo(); }
    // A new draw typed while draw 2 is shown: 1..55 box by box and 15/01/2026 after NUOVA
    // ("nuova"), or 03/01/2026, a stored date, and MEMORIZZA refused for it ("data presente")
    // or for box 7 left empty ("casella vuota").
    void DigitaEstrazione(const QString &prima) {
        Finestra()->show();
        // Steps back from the newest draw so that draw 2, neither first nor last, is the current
        // one.
        Clicca(Finestra(), "Precedente");
        QVERIFY(MostraEstrazione(2));
        Clicca(Finestra(), "Command3"); // NUOVA
        for (int i = 0; i < 55; ++i)
            Scrivi(i, QString::number(i + 1));
        // The "nuova" case stops before MEMORIZZA, so the entry stays new and never refused.
        if (prima == QLatin1String("nuova")) {
            Finestra()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("15/01/2026"));
            return;
        }
        if (prima == QLatin1String("casella vuota")) Scrivi(7, QString());
        // 03/01/2026 is draw 3's date, so even a full entry is refused as a duplicate.
        Finestra()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("03/01/2026"));
        Clicca(Finestra(), "Command4"); // MEMORIZZA, refused
        // One dialog only, and no row added: after a refusal the window stays in insert mode.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        QVERIFY(Finestra()->InsertNew());
    }

  private Q_SLOTS:
    // The new temporary folder gives every test its own archive file, and the three draws get ids
    // 1 to 3.
    void init() {
        AzzeraProgramma();
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        for (int k = 1; k <= 3; ++k)
            ArchivioDb::AggiungiEstrazione(Esempio(k));
    }
    void cleanup() {
        AzzeraProgramma();
        // The empty path drops the test folder, so the next init sets a new one.
        CartellaProgramma::ImpostaPerTest(QString());
    }

    void nomiDeiControlli() {
        QCOMPARE(Finestra()->objectName(), QStringLiteral("Form3"));
        QCOMPARE(Finestra()->windowTitle(), QStringLiteral("ARCHIVIO ESTRAZIONI"));
        // The names the rest of the program and these tests look widgets up by must all exist.
        for (const char *nome :
             {"Frame1",   "Label1",  "Label3",   "Label9",  "Label10", "Label11",  "Label15",
              "Label16",  "Label17", "Label20",  "Label21", "Label22", "Data1",    "Label2",
              "Label23",  "Label19", "Command8", "Label14", "Label5",  "Command3", "Label13",
              "Command4", "Label7",  "Command5", "Label18", "Label4",  "Command1", "Label8",
              "Command6", "Label12", "Command7", "Label6",  "Command2"})
            QVERIFY2(Finestra()->findChild<QWidget *>(QString::fromLatin1(nome)), nome);
        // Two characters are enough for numbers 1 to 90.
        for (int i = 0; i < 55; ++i)
            QCOMPARE(Trova<QLineEdit>(Finestra(), QStringLiteral("Text1_%1").arg(i))->maxLength(),
                     2);
        QCOMPARE(Trova<QLabel>(Finestra(), "Label22")->text(), QStringLiteral("NAZIONALE"));
        QCOMPARE(Trova<QLabel>(Finestra(), "Label4")->text(), QStringLiteral(" Fr./Rit. Num."));
        QCOMPARE(Finestra()->Data1()->Didascalia(), QStringLiteral("Estrazioni"));
        for (const char *statistica : {"Command1", "Command6", "Command7"})
            QVERIFY2(Trova<QPushButton>(Finestra(), statistica)->isEnabled(), statistica);
        // NUOVA starts hidden and appears only on hovering its label (see pulsantiAComparsa).
        QVERIFY(Trova<QPushButton>(Finestra(), "Command3")->isHidden());
    }

    // Loaded hidden it stands on the oldest draw; shown, it moves to the newest.
    void caricaEAttiva() {
        // Not yet shown, the window is loaded on the first draw.
        QVERIFY(MostraEstrazione(1));
        QCOMPARE(Posizione(), QStringLiteral("N°  1 su  3"));
        Finestra()->show();
        QVERIFY(MostraEstrazione(3));
        QCOMPARE(Posizione(), QStringLiteral("N°  3 su  3"));
        QCOMPARE(Finestra()->CasellaDataEstrazione()->text(), QStringLiteral("03/01/26"));
        // The draw count as other windows take it.
        Finestra()->Data1()->Recordset().SpostaUltimo();
        QCOMPARE(Finestra()->Data1()->Recordset().NumeroRecord(), 3);
    }

    void vaiAlNumero_data() {
        QTest::addColumn<QString>("risposta"); // "<annulla>" for Cancel
        QTest::addColumn<int>("estrazione");
        // Answers outside 1 to 3, or not a number, or Cancel, leave draw 2 shown.
        QTest::newRow("zero") << "0" << 2;
        QTest::newRow("oltre il conteggio") << "4" << 2;
        QTest::newRow("negativo") << "-1" << 2;
        QTest::newRow("lettere") << "abc" << 2;
        QTest::newRow("vuota") << "" << 2;
        QTest::newRow("annulla") << "<annulla>" << 2;
        QTest::newRow("uno") << "1" << 1;
        QTest::newRow("il conteggio") << "3" << 3;
        QTest::newRow("con blank") << " 3 " << 3;
        // Comma decimals: "1,5" shows draw 1 and "2,5" draw 3.
        QTest::newRow("mezzo pari in giù") << "1,5" << 1;
        QTest::newRow("mezzo pari in su") << "2,5" << 3;
    }
    void vaiAlNumero() {
        QFETCH(QString, risposta);
        QFETCH(int, estrazione);
        Finestra()->show();
        Clicca(Finestra(), "Precedente");
        QVERIFY(MostraEstrazione(2));
        // The answer has to be queued before the click, because the dialog takes it from the
        // queue.
        if (risposta == QLatin1String("<annulla>"))
            InputBox::AccodaAnnulla();
        else
            InputBox::AccodaRisposta(risposta);
        Clicca(Finestra(), "Command8");
        QCOMPARE(InputBox::Mostrati().size(), 1);
        QCOMPARE(InputBox::Mostrati()[0].testo,
                 QStringLiteral("Inserire l'estrazione che si vuole visualizzare (da 1 a  3)"));
        QCOMPARE(InputBox::Mostrati()[0].titolo, QStringLiteral("Brennar"));
        QVERIFY(MostraEstrazione(estrazione));
        QCOMPARE(Posizione(), QStringLiteral("N°  %1 su  3").arg(estrazione));
    }

    void memorizza() {
        Finestra()->show();
        Clicca(Finestra(), "Command3"); // NUOVA
        // NUOVA empties every box and puts today's date in the date box.
        for (int i = 0; i < 55; ++i)
            QCOMPARE(Casella(i), QString());
        QCOMPARE(Finestra()->CasellaDataEstrazione()->Testo(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        for (int i = 0; i < 55; ++i)
            Scrivi(i, QString::number(90 - i));
        // A two-digit year is accepted and stored as 2026.
        Finestra()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("21/08/26"));
        Clicca(Finestra(), "Command4"); // MEMORIZZA
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("L'estrazione è stata memorizzata con successo."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("FINESTRA INFORMATIVA"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Avviso);
        QVERIFY(!Finestra()->InsertNew());
        // The window ends on the new draw, the last one.
        QCOMPARE(Posizione(), QStringLiteral("N°  4 su  4"));
        QCOMPARE(Casella(54), QStringLiteral("36"));
        QCOMPARE(Finestra()->CasellaDataEstrazione()->Testo(), QStringLiteral("21/08/2026"));
        const auto ultima = ArchivioDb::UltimaEstrazione();
        QCOMPARE(ultima->id, 4);
        QCOMPARE(ultima->data, 2026y / 8 / 21);
        // Numero(wheel, ball), counted from 1, reads box 5·(wheel−1)+ball−1: (1,1) is box 0 = 90,
        // (11,5) is box 54 = 36.
        QCOMPARE(int(ultima->Numero(1, 1)), 90);
        QCOMPARE(int(ultima->Numero(11, 5)), 36);
        // MEMORIZZA on a shown draw would store it again, with the date of a stored draw.
        MsgBox::AzzeraTest();
        Clicca(Finestra(), "Command4");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("Nell'archivio è già presente un'estrazione del 21/08/2026: "
                                "l'estrazione non è stata memorizzata."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 4);
        QCOMPARE(Posizione(), QStringLiteral("N°  4 su  4"));
    }

    void memorizzaRifiutata_data() {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("errore");
        // The casella column is the box to change (−1 for none) and testo its text; the error
        // names the box as wheel plus ball from 1, e.g. 16 = 5·3+1 gives Genova2.
        QTest::newRow("casella vuota") << 16 << ""
                                       << "21/08/2026"
                                       << "Il campo Genova2 è vuoto.";
        QTest::newRow("Nazionale vuota") << 50 << ""
                                         << "21/08/2026"
                                         << "Il campo Nazionale1 è vuoto.";
        QTest::newRow("lettere") << 3 << "x"
                                 << "21/08/2026"
                                 << "Il valore \"x\" del campo Bari4 non è un numero.";
        QTest::newRow("fuori intervallo")
            << 9 << "95"
            << "21/08/2026"
            << "Il valore 95 del campo Cagliari5 non è ammesso: il numero deve essere da 1 a 90.";
        // Only the date is wrong in the last two rows: every box holds "7".
        QTest::newRow("data impossibile")
            << -1 << ""
            << "31/02/2026"
            << "Il valore \"31/02/2026\" del campo data non è una data.";
        QTest::newRow("data vuota") << -1 << ""
                                    << ""
                                    << "Il campo data è vuoto.";
    }
    void memorizzaRifiutata() {
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(QString, data);
        QFETCH(QString, errore);
        Finestra()->show();
        Clicca(Finestra(), "Command3");
        for (int i = 0; i < 55; ++i)
            Scrivi(i, i == casella ? testo : QStringLiteral("7"));
        Finestra()->CasellaDataEstrazione()->ImpostaTesto(data);
        Clicca(Finestra(), "Command4");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("Si è verificato l'errore seguente: ") + errore);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("Brennar"));
        // The error dialog has no icon, unlike the success message, which has the warning one.
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Nessuna);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        QVERIFY(Finestra()->InsertNew());
        // The typed entry stays; moves no longer refill the boxes until the next activation.
        Clicca(Finestra(), "Primo");
        QCOMPARE(Casella(0), QStringLiteral("7"));
        QCOMPARE(Finestra()->Data1()->Recordset().NumeroRecord(), 3);
        // Activation leaves insert mode and shows the newest draw again.
        Q_EMIT Finestra()->Attivata();
        QVERIFY(!Finestra()->InsertNew());
        QVERIFY(MostraEstrazione(3));
    }

    // With no refused store, a move after NUOVA refills the boxes from the draw moved to.
    void nuovaPoiSpostamento() {
        Finestra()->show();
        Clicca(Finestra(), "Command3");
        Scrivi(0, QStringLiteral("5"));
        Clicca(Finestra(), "Primo");
        QVERIFY(MostraEstrazione(1));
    }

    void cancella() {
        Finestra()->show();
        // No: nothing deleted.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Clicca(Finestra(), "Command5");
        QCOMPARE(MsgBox::Mostrati()[0].testo, QStringLiteral("Eliminare l'estrazione corrente?"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Domanda);
        QCOMPARE(MsgBox::Mostrati()[0].pulsanti, MsgBox::Pulsanti::SiNo);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        // The newest: the previous draw is shown.
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        // The newest draw is deleted and the one before it becomes current, at the new last
        // position.
        Clicca(Finestra(), "Command5");
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
        QVERIFY(MostraEstrazione(2));
        QCOMPARE(Posizione(), QStringLiteral("N°  2 su  2"));
    }

    // Whatever the boxes hold, CANCELLA first shows the draw that Yes deletes: the
    // navigator's, with its date and position; the typed entry is given up.
    void cancellaMostraLEstrazione_data() {
        QTest::addColumn<QString>("prima");
        QTest::newRow("dopo NUOVA") << "nuova";
        QTest::newRow("dopo MEMORIZZA con una casella vuota") << "casella vuota";
        QTest::newRow("dopo MEMORIZZA di una data già presente") << "data presente";
    }
    void cancellaMostraLEstrazione() {
        QFETCH(QString, prima);
        DigitaEstrazione(prima);
        // DigitaEstrazione's checks only end the helper, so a failure there must stop the test
        // here too.
        if (QTest::currentTestFailed()) return;
        bool mostrata = false;
        // The answer runs while the question is up, so it records what the window shows at that
        // moment.
        MsgBox::AccodaRisposta([&] {
            mostrata = MostraEstrazione(2) && Posizione() == QStringLiteral("N°  2 su  3");
            return MsgBox::Risposta::Si;
        });
        Clicca(Finestra(), "Command5"); // CANCELLA
        QVERIFY(mostrata);
        QCOMPARE(MsgBox::Mostrati().last().testo,
                 QStringLiteral("Eliminare l'estrazione corrente?"));
        // The draw shown is the one deleted; the window moves to the one before.
        const std::vector<Estrazione> restanti = ArchivioDb::Estrazioni();
        // Draws 1 and 3 remain: the navigator's draw 2 is the one deleted, whatever date had been
        // typed.
        QCOMPARE(restanti.size(), std::size_t(2));
        QCOMPARE(restanti[0].data, 2026y / 1 / 1);
        QCOMPARE(restanti[1].data, 2026y / 1 / 3);
        QVERIFY(MostraEstrazione(1));
        QCOMPARE(Posizione(), QStringLiteral("N°  1 su  2"));
    }

    // No gives the typed entry back as it was, the boxes, the date, the position and the
    // refused store's state, so that MEMORIZZA, once the refusal is mended, stores it.
    void cancellaNoRimetteLEstrazioneDigitata_data() { cancellaMostraLEstrazione_data(); }
    void cancellaNoRimetteLEstrazioneDigitata() {
        QFETCH(QString, prima);
        DigitaEstrazione(prima);
        if (QTest::currentTestFailed()) return;
        // Both refused cases typed 03/01/2026; only "nuova" typed 15/01/2026.
        const bool rifiutata = prima != QLatin1String("nuova");
        const QString data =
            rifiutata ? QStringLiteral("03/01/2026") : QStringLiteral("15/01/2026");
        bool chiesta = false;
        MsgBox::AccodaRisposta([&] {
            chiesta = MostraEstrazione(2);
            return MsgBox::Risposta::No;
        });
        Clicca(Finestra(), "Command5"); // CANCELLA
        QVERIFY(chiesta);
        QCOMPARE(MsgBox::Mostrati().last().testo,
                 QStringLiteral("Eliminare l'estrazione corrente?"));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        // Every box is back as typed, box 7 still empty in the "casella vuota" case.
        for (int i = 0; i < 55; ++i)
            QCOMPARE(Casella(i), prima == QLatin1String("casella vuota") && i == 7
                                     ? QString()
                                     : QString::number(i + 1));
        QCOMPARE(DataScritta(), data);
        QCOMPARE(Posizione(), QStringLiteral("N°  2 su  3"));
        QCOMPARE(Finestra()->InsertNew(), rifiutata);
        // A move still leaves a refused entry alone, as before CANCELLA.
        if (rifiutata) {
            // The refused entry survives a move: box 0 keeps the typed "1".
            Clicca(Finestra(), "Primo");
            QCOMPARE(Casella(0), QStringLiteral("1"));
            // Filling box 7 and choosing a date not yet stored mends both refusals.
            Scrivi(7, QStringLiteral("8"));
            Finestra()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("15/01/2026"));
        }
        MsgBox::AzzeraTest();
        Clicca(Finestra(), "Command4"); // MEMORIZZA
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("L'estrazione è stata memorizzata con successo."));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 4);
        const auto ultima = ArchivioDb::UltimaEstrazione();
        QCOMPARE(ultima->data, 2026y / 1 / 15);
        // The stored draw holds 1 to 55, just as typed.
        for (int i = 0; i < 55; ++i)
            QCOMPARE(int(ultima->numeri[static_cast<std::size_t>(i)]), i + 1);
    }

    // Deleting the first draw leaves no draw current; the boxes keep what they showed, but
    // for the Nazionale boxes, which are emptied before being read.
    void cancellaIlPrimo() {
        // Deleting the first draw is followed by position 0 of 2, with the record position at −1.
        Finestra()->show();
        Clicca(Finestra(), "Primo");
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        Clicca(Finestra(), "Command5");
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
        QVERIFY(MostraEstrazione(1, false));
        QCOMPARE(Posizione(), QStringLiteral("N°  0 su  2"));
        QCOMPARE(Finestra()->Data1()->Recordset().Posizione(), -1);
        // Successivo from there goes to the first remaining draw, draw 2, at position 1.
        Clicca(Finestra(), "Successivo");
        QVERIFY(MostraEstrazione(2));
        QCOMPARE(Posizione(), QStringLiteral("N°  1 su  2"));
        // The ids stay: the next stored draw follows the largest.
        QCOMPARE(ArchivioDb::Estrazioni().front().id, 2);
    }

    void senzaNazionale() {
        // Draw 4 has no Nazionale numbers, and it is the newest, so it is the one shown.
        ArchivioDb::AggiungiEstrazione(Esempio(4, false));
        Finestra()->show();
        QVERIFY(MostraEstrazione(4, false));
        Clicca(Finestra(), "Precedente");
        // Moving back fills the Nazionale boxes from draw 3, and moving forward empties them again
        // for draw 4.
        QVERIFY(MostraEstrazione(3));
        Clicca(Finestra(), "Successivo");
        QVERIFY(MostraEstrazione(4, false));
    }

    void archivioVuoto() {
        ArchivioDb::Chiudi();
        // The file is deleted and opened again, leaving an archive with no draws.
        QVERIFY(QFile::remove(ArchivioDb::NomeFile()));
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        Finestra()->show();
        QCOMPARE(Posizione(), QStringLiteral("N°  0 su  0"));
        InputBox::AccodaRisposta(QStringLiteral("1"));
        Clicca(Finestra(), "Command8");
        // With no draws the prompt reads "da 1 a  0".
        QCOMPARE(InputBox::Mostrati()[0].testo,
                 QStringLiteral("Inserire l'estrazione che si vuole visualizzare (da 1 a  0)"));
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        Clicca(Finestra(), "Command5");
        // CANCELLA on an empty archive brings up a single dialog.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        // The first draw stored by hand gets id 1.
        Clicca(Finestra(), "Command3");
        for (int i = 0; i < 55; ++i)
            Scrivi(i, QString::number(i + 1));
        // NUOVA put today's date, so the entry is stored and takes id 1.
        Clicca(Finestra(), "Command4");
        QCOMPARE(ArchivioDb::UltimaEstrazione()->id, 1);
        QCOMPARE(Posizione(), QStringLiteral("N°  1 su  1"));
    }

    // Without the archive the window opens empty and MEMORIZZA says why it cannot store.
    void senzaArchivio() {
        ArchivioDb::Chiudi();
        Finestra()->show();
        QCOMPARE(Posizione(), QStringLiteral("N°  0 su  0"));
        Clicca(Finestra(), "Command3");
        for (int i = 0; i < 55; ++i)
            Scrivi(i, QStringLiteral("7"));
        // With no archive open, MEMORIZZA shows the error that says so and stores nothing.
        Clicca(Finestra(), "Command4");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(
            MsgBox::Mostrati()[0].testo,
            QStringLiteral(
                "Si è verificato l'errore seguente: L'archivio delle estrazioni non è aperto."));
        // CANCELLA and Ultimo here carry no checks: they only have to run to the end with no
        // archive.
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        Clicca(Finestra(), "Command5");
        Clicca(Finestra(), "Ultimo");
    }

    void pulsantiAComparsa() {
        Finestra()->show();
        auto *nuova = Trova<QPushButton>(Finestra(), "Command3");
        auto *esci = Trova<QPushButton>(Finestra(), "Command2");
        // Hovering a button's label shows that button.
        Muovi(Trova<QLabel>(Finestra(), "Label5"));
        QVERIFY(nuova->isVisible());
        Muovi(Trova<QLabel>(Finestra(), "Label6"));
        QVERIFY(esci->isVisible());
        // Label6 belongs to ESCI, and showing ESCI hides NUOVA.
        QVERIFY(!nuova->isVisible()); // ESCI's label hides NUOVA
        Muovi(Trova<QLabel>(Finestra(), "Label5"));
        Muovi(esci); // over a shown button the others hide
        QVERIFY(!nuova->isVisible());
        // Moving onto the panel hides the buttons.
        Muovi(Finestra()->Pannello());
        QVERIFY(!esci->isVisible());
    }

    void esci() {
        Finestra()->show();
        Clicca(Finestra(), "Command2");
        // ESCI unloads the window, so Finestre no longer reports it as loaded.
        QVERIFY(!Finestre::Caricata<Form3>());
        // The next touch loads it again from the first draw.
        QVERIFY(MostraEstrazione(1));
    }
};
BRENNAR_TEST(TestForm3);
#include "TestForm3.moc"
