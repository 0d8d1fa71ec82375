/*
 * Tests the InputBox and CommonDialog wrappers two ways. In test mode, answers are queued
 * beforehand and every showing is recorded. As real Qt dialogs, each is driven by a PassiModali
 * step that acts on the open dialog, and Completati() confirms the step ran. Test mode, its queue
 * and its record are set through static calls, so each test-mode case clears them first, then
 * clears them again and turns the mode off at its end.
 */
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "platform/CommonDialog.h"
#include "platform/InputBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestDialoghi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void inputBoxInModoTest() {
        InputBox::ImpostaModoTest(true);
        // The queue gives "12" to the first question and a cancel to the second; the third
        // question finds the queue empty.
        InputBox::AzzeraTest();
        InputBox::AccodaRisposta(QStringLiteral("12"));
        InputBox::AccodaAnnulla();
        bool annullato = true;
        // The cancel flag starts true so that this call is seen to clear it.
        QCOMPARE(
            InputBox::Chiedi(QStringLiteral("Quante?"), QString(), QString(), nullptr, &annullato),
            QStringLiteral("12"));
        QVERIFY(!annullato);
        // A queued cancel returns an empty string, not the default "5".
        QCOMPARE(InputBox::Chiedi(QStringLiteral("Ancora?"), QStringLiteral("Titolo"),
                                  QStringLiteral("5"), nullptr, &annullato),
                 QString());
        QVERIFY(annullato);
        // No queued answer: OK on the default text.
        QCOMPARE(InputBox::Chiedi(QStringLiteral("Terza"), QString(), QStringLiteral("7"), nullptr,
                                  &annullato),
                 QStringLiteral("7"));
        QVERIFY(!annullato);
        // All three calls are recorded; with an empty title the record holds "Brennar", while a
        // given title and default text are kept as passed.
        QCOMPARE(InputBox::Mostrati().size(), 3);
        QCOMPARE(InputBox::Mostrati()[0].titolo, QStringLiteral("Brennar"));
        QCOMPARE(InputBox::Mostrati()[1].titolo, QStringLiteral("Titolo"));
        QCOMPARE(InputBox::Mostrati()[1].predefinito, QStringLiteral("5"));
        QCOMPARE(InputBox::Mostrati()[2].testo, QStringLiteral("Terza"));
        InputBox::AzzeraTest();
        InputBox::ImpostaModoTest(false);
    }

    // The real box shows the exact prompt as plain text, the title and the default text.
    void inputBoxVero() {
        QString prompt, titolo, predefinito;
        Qt::TextFormat formato = Qt::AutoText;
        // The step keeps the text and format of the last nonempty label, then types an answer and
        // presses OK.
        PassiModali<QInputDialog> risposta([&](QInputDialog *box) {
            titolo = box->windowTitle();
            predefinito = box->textValue();
            for (QLabel *l : box->findChildren<QLabel *>())
                if (!l->text().isEmpty()) {
                    prompt = l->text();
                    formato = l->textFormat();
                }
            // Markup as the answer shows that the text comes back exactly as typed.
            box->setTextValue(QStringLiteral("<b>3</b>"));
            box->accept();
        });
        bool annullato = true;
        // The double space and the parentheses must reach the label unchanged.
        const QString r = InputBox::Chiedi(QStringLiteral("Scegli (da 1 a  9)"), QString(),
                                           QStringLiteral("4"), nullptr, &annullato);
        QVERIFY(risposta.Completati());
        QCOMPARE(r, QStringLiteral("<b>3</b>"));
        QVERIFY(!annullato);
        QCOMPARE(prompt, QStringLiteral("Scegli (da 1 a  9)"));
        // PlainText means the label never reads the prompt as markup.
        QCOMPARE(formato, Qt::PlainText);
        QCOMPARE(titolo, QStringLiteral("Brennar"));
        QCOMPARE(predefinito, QStringLiteral("4"));

        // Closing the box instead of accepting it counts as a cancel.
        PassiModali<QInputDialog> chiusa([](QInputDialog *box) { box->close(); });
        QCOMPARE(InputBox::Chiedi(QStringLiteral("x"), QString(), QStringLiteral("4"), nullptr,
                                  &annullato),
                 QString());
        QVERIFY(chiusa.Completati());
        QVERIFY(annullato);
    }

    void filtroQt_data() {
        QTest::addColumn<QString>("vb");
        QTest::addColumn<QString>("qt");
        // The pipe form alternates description and patterns; Qt's form puts the patterns in
        // parentheses, turns ';' between patterns into a space and joins filters with ";;".
        QTest::newRow("uno") << "BRENNAR files|*.brn"
                             << "BRENNAR files (*.brn)";
        QTest::newRow("due") << "Testo|*.txt;*.csv|Tutti|*.*"
                             << "Testo (*.txt *.csv);;Tutti (*.*)";
        QTest::newRow("vuoto") << ""
                               << "";
    }
    void filtroQt() {
        QFETCH(QString, vb);
        QFETCH(QString, qt);
        QCOMPARE(CommonDialog::FiltroQt(vb), qt);
    }

    void commonDialogInModoTest() {
        CommonDialog::ImpostaModoTest(true);
        CommonDialog::AzzeraTest();
        CommonDialog d;
        d.filtro = QStringLiteral("BRENNAR files|*.brn");
        // One queued path serves the save, then a cancel serves the first open.
        CommonDialog::AccodaPercorso(QStringLiteral("/tmp/a.brn"));
        CommonDialog::AccodaAnnulla();
        QVERIFY(d.MostraSalva());
        QCOMPARE(d.nomeFile, QStringLiteral("/tmp/a.brn"));
        // A cancel keeps the file name; so does a showing with nothing queued.
        QVERIFY(!d.MostraApri());
        QVERIFY(!d.MostraApri());
        QCOMPARE(d.nomeFile, QStringLiteral("/tmp/a.brn"));
        // Three showings are recorded: the save with its filter, and the opens, the first of which
        // records the file name it started from.
        QCOMPARE(CommonDialog::Mostrati().size(), 3);
        QCOMPARE(CommonDialog::Mostrati()[0].tipo, CommonDialog::Tipo::Salva);
        QCOMPARE(CommonDialog::Mostrati()[0].filtro, QStringLiteral("BRENNAR files|*.brn"));
        QCOMPARE(CommonDialog::Mostrati()[1].tipo, CommonDialog::Tipo::Apri);
        QCOMPARE(CommonDialog::Mostrati()[1].nomeFile, QStringLiteral("/tmp/a.brn"));
        CommonDialog::AzzeraTest();
        CommonDialog::ImpostaModoTest(false);
    }

    // The real dialog: filter, no default suffix, a typed name that does not exist accepted.
    void commonDialogVero() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("nuovo"));
        QString filtri;
        // The step notes the filters Qt shows, moves to the temporary folder and types a full path
        // to a name that was never created.
        PassiModali<QFileDialog> scelta([&](QFileDialog *d) {
            filtri = d->nameFilters().join(QStringLiteral(";;"));
            d->setDirectory(cartella.path());
            // The name box has the focus of the active dialog: the name is typed there.
            Digita(d, "fileNameEdit", percorso);
            static_cast<QDialog *>(d)->accept();
        });
        CommonDialog cd;
        cd.filtro = QStringLiteral("BRENNAR files|*.brn");
        QVERIFY(cd.MostraApri());
        QVERIFY(scelta.Completati());
        // The pipe filter reaches the dialog in Qt's form, and the name returns exactly as typed,
        // with no suffix added.
        QCOMPARE(filtri, QStringLiteral("BRENNAR files (*.brn)"));
        QCOMPARE(cd.nomeFile, percorso);
    }
};
BRENNAR_TEST(TestDialoghi);
#include "TestDialoghi.moc"
