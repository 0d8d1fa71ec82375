// The winning-lines window and the win tally window on their own.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "checking/TotaleVincite.h"
#include "checking/qt/FinestreSpoglio.h"
#include "checking/qt/Form16.h"
#include "checking/qt/Form7.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Reads the text of each row in column 0 of the view's model, in model order; an empty model gives
// an empty list.
QStringList Righe(QListView *v) {
    QStringList r;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        r << v->model()->index(i, 0).data().toString();
    return r;
}
} // namespace

// Each test starts from a reset program and an archive file deleted and opened again, so it works
// on a new, empty archive; cleanup resets the program once more.
class TestFinestreVincite : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

    // The tally window as the menu opens it; the steps end with its OK.
    bool ApriTotale(const std::function<void(Form16 *)> &passi) {
        // The caller's steps run inside the tally window's modal loop. Command1 shows only while
        // the mouse is over Label10 (see focusAdOk), so the move comes before the click.
        PassiModali<Form16> p([&](Form16 *f) {
            passi(f);
            Muovi(Trova<QLabel>(f, "Label10"));
            Clicca(f, "Command1");
        });
        // Opens the window as the menu does; the result is true only when the steps ran to their
        // end.
        MostraVincite(nullptr);
        return p.Completati();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        // Runs once for all tests, inside the temporary folder checked just above.
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        // Removing the file first makes Apri create a new archive; if Apri fails, its error text
        // becomes the failure message.
        QFile::remove(ArchivioDb::NomeFile());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
    }
    void cleanup() { AzzeraProgramma(); }

    void totale_data() {
        QTest::addColumn<qint64>("vinta");
        QTest::addColumn<qint64>("spesa");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<bool>("rosso");
        // Amounts are in ten-thousandths of a euro, as the other test states. For the loss row,
        // 12,5 won less 17 spent gives -4,5, shown in red. For the even row, 3 less 3 gives 0, not
        // red.
        QTest::newRow("perdita") << qint64(125'000) << qint64(170'000) << "-4,5" << true;
        QTest::newRow("pari") << qint64(30'000) << qint64(30'000) << "0" << false;
    }
    void totale() {
        QFETCH(qint64, vinta);
        QFETCH(qint64, spesa);
        QFETCH(QString, saldo);
        QFETCH(bool, rosso);
        // The five counts are 1 to 5, so the loop below expects box i to show i + 1.
        const Vincite v{
            1, 2, 3, 4, 5, Valuta::DaDecimillesimi(vinta), Valuta::DaDecimillesimi(spesa)};
        ArchivioDb::AggiungiVincite(v);
        QVERIFY(ApriTotale([&](Form16 *f) {
            QCOMPARE(f->windowTitle(), QStringLiteral("STATISTICHE SULLE VINCITE EFFETTUATE"));
            const QStringList conteggi{"Text1", "Text2", "Text3", "text4", "Text5"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(Trova<QLineEdit>(f, conteggi[i])->text(), QString::number(i + 1));
            QLineEdit *vinte = Trova<QLineEdit>(f, "MaskEdBox1");
            QCOMPARE(vinte->text(), QString::fromStdString(TestoImportoTotale(v.sommavinta)));
            QLineEdit *bilancio = Trova<QLineEdit>(f, "MaskEdBox3");
            QCOMPARE(bilancio->text(), saldo);
            // The balance box's text is red exactly when the row expects a loss.
            QCOMPARE(bilancio->palette().color(QPalette::Text) == QColor(255, 0, 0), rosso);
            // Typing into an amount box changes nothing.
            const QString prima = vinte->text();
            // Typing "99" must leave the text unchanged, so the amount box takes no typing.
            QTest::keyClicks(vinte, "99");
            QCOMPARE(vinte->text(), prima);
        }));
        QVERIFY(!Finestre::Caricata<Form16>()); // OK unloads it
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // Values no tally can hold, written by another program: the window says the archive
    // is damaged and shows no figure computed from them.
    void totaleFuoriIntervallo() {
        QSqlQuery q(ArchivioDb::Database());
        // Writes straight to the table with SQL: sommavinta at the 64-bit maximum, and negative
        // values for the spending and for ambi.
        QVERIFY(q.exec(QStringLiteral("UPDATE Vincite SET cinquine = 2, sommavinta = "
                                      "9223372036854775807, sommaspesa = -10000, ambi = -5")));
        QVERIFY(ApriTotale([](Form16 *f) {
            for (const char *n : {"Text1", "Text2", "Text3", "text4", "Text5"})
                QCOMPARE(Trova<QLineEdit>(f, n)->text(), QStringLiteral("0"));
            for (const char *n : {"MaskEdBox1", "MaskEdBox2", "MaskEdBox3"})
                QCOMPARE(Trova<QLineEdit>(f, n)->text(), QString());
        }));
        // One message only, and it names just the ambi field, although other fields also hold
        // values out of range.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo,
                 QStringLiteral("Si è verificato l'errore seguente: Il file %1 è un archivio "
                                "danneggiato: nella tabella Vincite il campo ambi ha il valore "
                                "\"-5\", fuori dall'intervallo da 0 a 999999999999999.\r\n"
                                "Provare a reinstallare il software.")
                     .arg(ArchivioDb::NomeFile()));
    }

    void focusAdOk() {
        QVERIFY(ApriTotale([](Form16 *f) {
            auto *ok = Trova<QPushButton>(f, "Command1");
            // OK stays hidden until the mouse passes over its label.
            QVERIFY(!ok->isVisible());
            Muovi(Trova<QLabel>(f, "Label10"));
            QVERIFY(ok->isVisible());
            Trova<QLineEdit>(f, "text4")->setFocus(); // the ambi box has no rule
            // Focusing text4 first makes this a real focus change onto Text1, which then hands the
            // focus on to OK.
            Trova<QLineEdit>(f, "Text1")->setFocus();
            QCOMPARE(QApplication::focusWidget(), ok);
        }));
    }

    void erroreDiLettura() {
        // With the archive closed, the read fails. The window still opens with counts at 0 and
        // empty amounts, and one OK-only message carries the generic prefix and the reinstall
        // advice.
        ArchivioDb::Chiudi();
        QVERIFY(ApriTotale([](Form16 *f) {
            QCOMPARE(Trova<QLineEdit>(f, "Text1")->text(), QStringLiteral("0"));
            QCOMPARE(Trova<QLineEdit>(f, "MaskEdBox1")->text(), QString());
        }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QVERIFY(m.testo.startsWith(QStringLiteral("Si è verificato l'errore seguente: ")));
        QVERIFY(m.testo.endsWith(QStringLiteral("\r\nProvare a reinstallare il software.")));
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
    }

    // OK hides the list and keeps its lines; the close box unloads it and drops them.
    void listaVincente() {
        ColonneVincenti l;
        // Builds one column of three numbers, added so that the list holds three identical lines,
        // AMBO on Bari, SCHEDINA 2, as checked below.
        l.Inizia(3);
        const std::uint8_t n[3] = {3, 17, 45};
        l.Aggiungi(l.AggiungiColonna(1, n), 2, 1, 3);
        // Emptied before Prendi so the window starts with no rows, as checked at 216.
        SvuotaColonneVincenti();
        Form7 *f = Finestre::Prendi<Form7>();
        QVERIFY(!f->isVisible());
        QCOMPARE(f->List1()->model()->rowCount(), 0);
        // The list is moved into the window, and l is not used after this.
        f->ImpostaLista(std::move(l));
        {
            PassiModali<Form7> p([](Form7 *f) {
                QCOMPARE(Righe(f->List1()),
                         QStringList(
                             3, QStringLiteral("AMBO   su Bari  SCHEDINA: 2.         3  17 45")));
                QTest::keyClick(f, Qt::Key_Escape); // Esc does nothing
                QVERIFY(f->isVisible());
                Muovi(Trova<QLabel>(f, "Label2"));
                Clicca(f, "Command1");
                QVERIFY(!f->isVisible());
            });
            // exec runs the modal loop in which the steps above run.
            f->exec();
            QVERIFY(p.Completati());
        }
        // After OK the window is hidden but still loaded, and its three rows remain.
        QVERIFY(Finestre::Caricata<Form7>());
        QCOMPARE(f->List1()->model()->rowCount(), 3);
        {
            // The close box, unlike OK, unloads the window, so a fresh Prendi returns a window
            // with an empty list.
            PassiModali<Form7> p([](Form7 *f) { f->close(); });
            f->exec();
            QVERIFY(p.Completati());
        }
        QVERIFY(!Finestre::Caricata<Form7>());
        QCOMPARE(Finestre::Prendi<Form7>()->List1()->model()->rowCount(), 0);
    }
};
BRENNAR_TEST(TestFinestreVincite);
#include "TestFinestreVincite.moc"
