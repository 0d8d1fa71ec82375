// Real message boxes, shown offscreen: each button set with its buttons, the answer of every
// button, of Esc, of Enter and of the close box.
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "platform/MsgBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using MsgBox::Pulsanti;
using MsgBox::Risposta;

// Both enums become QTest data columns, read back with QFETCH in risposte.
Q_DECLARE_METATYPE(MsgBox::Pulsanti)
Q_DECLARE_METATYPE(MsgBox::Risposta)

class TestMsgBox : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs before each test function. It turns the MsgBox test mode off so a real QMessageBox
    // appears, and AzzeraTest clears what earlier runs left, which the final Mostrati().isEmpty()
    // check relies on.
    void init() {
        MsgBox::ImpostaModoTest(false);
        MsgBox::AzzeraTest();
    }

    void risposte_data() {
        QTest::addColumn<Pulsanti>("pulsanti");
        QTest::addColumn<QString>("azione"); // a button's click, "esc", "invio" or "chiusura"
        QTest::addColumn<Risposta>("risposta");
        // Each button set lists actions and their expected answers. Esc and the close box give the
        // set's refusing answer: Annulla if Cancel is present, otherwise No, and Ok for the lone
        // Ok box. Enter is exercised only on SiNoPredefinitoNo, where it must yield No.
        const struct {
            const char *nome;
            Pulsanti pulsanti;
            QList<QPair<const char *, Risposta>> casi;
        } insiemi[] = {
            {"Ok",
             Pulsanti::Ok,
             {{"Ok", Risposta::Ok}, {"esc", Risposta::Ok}, {"chiusura", Risposta::Ok}}},
            {"OkAnnulla",
             Pulsanti::OkAnnulla,
             {{"Ok", Risposta::Ok},
              {"Cancel", Risposta::Annulla},
              {"esc", Risposta::Annulla},
              {"chiusura", Risposta::Annulla}}},
            {"SiNo",
             Pulsanti::SiNo,
             {{"Yes", Risposta::Si},
              {"No", Risposta::No},
              {"esc", Risposta::No},
              {"chiusura", Risposta::No}}},
            {"SiNoAnnulla",
             Pulsanti::SiNoAnnulla,
             {{"Yes", Risposta::Si},
              {"No", Risposta::No},
              {"Cancel", Risposta::Annulla},
              {"esc", Risposta::Annulla},
              {"chiusura", Risposta::Annulla}}},
            {"SiNoPredefinitoNo",
             Pulsanti::SiNoPredefinitoNo,
             {{"Yes", Risposta::Si},
              {"No", Risposta::No},
              {"invio", Risposta::No},
              {"esc", Risposta::No},
              {"chiusura", Risposta::No}}},
        };
        // Expands the table into one row per action, named "set action", for example "SiNo esc".
        for (const auto &insieme : insiemi)
            for (const auto &[azione, risposta] : insieme.casi)
                QTest::addRow("%s %s", insieme.nome, azione)
                    << insieme.pulsanti << QString::fromLatin1(azione) << risposta;
    }
    void risposte() {
        QFETCH(Pulsanti, pulsanti);
        QFETCH(QString, azione);
        QFETCH(Risposta, risposta);
        // SiNoPredefinitoNo shows the same buttons as SiNo; the two differ only in what Enter
        // answers.
        const QMap<Pulsanti, QMessageBox::StandardButtons> attesi{
            {Pulsanti::Ok, QMessageBox::Ok},
            {Pulsanti::OkAnnulla, QMessageBox::Ok | QMessageBox::Cancel},
            {Pulsanti::SiNo, QMessageBox::Yes | QMessageBox::No},
            {Pulsanti::SiNoAnnulla, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
            {Pulsanti::SiNoPredefinitoNo, QMessageBox::Yes | QMessageBox::No}};
        // The callback receives the box while Mostra is still waiting in it, so all checks and the
        // closing action happen inside. Completati later confirms it ran.
        PassiModali<QMessageBox> passi([&](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("TITOLO"));
            QCOMPARE(box->text(), QStringLiteral("<b>Testo</b>"));
            // Markup in the text must not be rendered: the tags are shown literally.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->standardButtons(), attesi[pulsanti]);
            if (azione == QLatin1String("esc")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (azione == QLatin1String("invio")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (azione == QLatin1String("chiusura")) {
                box->close(); // the close box
            } else {
                const QMap<QString, QMessageBox::StandardButton> pulsante{
                    {QStringLiteral("Ok"), QMessageBox::Ok},
                    {QStringLiteral("Cancel"), QMessageBox::Cancel},
                    {QStringLiteral("Yes"), QMessageBox::Yes},
                    {QStringLiteral("No"), QMessageBox::No}};
                // Clicks the real button widget matching the row's button name.
                QTest::mouseClick(box->button(pulsante[azione]), Qt::LeftButton);
            }
            // Every action, whether key, click or close, must dismiss the box.
            QVERIFY(!box->isVisible());
        });
        const Risposta r = MsgBox::Mostra(QStringLiteral("<b>Testo</b>"), QStringLiteral("TITOLO"),
                                          MsgBox::Icona::Domanda, pulsanti);
        QVERIFY(passi.Completati());
        QCOMPARE(r, risposta);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }
};

BRENNAR_TEST(TestMsgBox);
#include "TestMsgBox.moc"
