// Draws typed by hand, in the archive window (NUOVA, MEMORIZZA) and in the check window's draw
// panel (resetta, memorizza): both refuse a wheel with a repeated number, a date the Lotto
// cannot have drawn on and a date already stored, with the same message, and store nothing.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/Form3.h"
#include "checking/qt/Form6.h"
#include "platform/CasellaData.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono;

namespace {
// Draw k (from 1) of January 2026.
Estrazione Esempio(int k) {
    // Draw k falls on day k of January 2026 and holds (k + i) % 90 + 1 in slot i. For k = 1 that
    // is 2..56, so no wheel repeats a number.
    Estrazione e;
    e.data = year_month_day(2026y / 1 / k);
    for (int i = 0; i < NumeriEstrazione; ++i)
        e.numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((k + i) % 90 + 1);
    return e;
}

// Formats a date as dd/MM/yyyy, the form the rows pass to the date box and the panel label.
QString Data(const QDate &d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The 55 boxes: box i holds i + 1 (five different numbers on every wheel), but wheel `ruota`
// (1 = Bari .. 11 = Nazionale, 0 none), which holds `numeri`.
void Scrivi(QWidget *finestra, int ruota, const QStringList &numeri) {
    for (int i = 0; i < NumeriEstrazione; ++i) {
        // Box i belongs to wheel i / 5 + 1 at place i % 5; for example, box 52 is Nazionale, third
        // place. When ruota is 0 no wheel matches and numeri is never indexed, so it may be empty;
        // otherwise it must hold five entries.
        const int w = i / 5 + 1, p = i % 5;
        Trova<QLineEdit>(finestra, QStringLiteral("Text1_%1").arg(i))
            ->setText(w == ruota ? numeri[p] : QString::number(i + 1));
    }
}

// Every refusal message ends with this suffix.
const QString NonMemorizzata = QStringLiteral(": l'estrazione non è stata memorizzata.");
} // namespace

class TestEstrazioniDigitate : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // The main window, needed by the Form6 path to open the check window through SPOGLIO.
    Form1 *principale_ = nullptr;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        // Removing the file makes Form1 create a new archive, so every row starts from the same
        // three draws.
        QFile::remove(ArchivioDb::NomeFile());
        principale_ = Finestre::Prendi<Form1>(); // opens a new, empty archive
        principale_->Timer6()->stop();
        // Three draws on the first three days of January 2026: a refused row must leave exactly
        // these, with the third still the last.
        for (int k = 1; k <= 3; ++k)
            ArchivioDb::AggiungiEstrazione(Esempio(k));
    }
    void cleanup() { AzzeraProgramma(); }

    void memorizza_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QStringList>("numeri");
        QTest::addColumn<QString>("data"); // empty: the date NUOVA or resetta shows, today
        QTest::addColumn<QString>("rifiuto");
        const QDate oggi = QDate::currentDate();
        const QStringList cinque = {"5", "5", "5", "5", "5"};
        // Each case is built once per window, and the row name is prefixed with the window's name
        // so both variants appear in the results.
        for (const QString &f : {QStringLiteral("Form3"), QStringLiteral("Form6")}) {
            auto riga = [&](const char *nome) -> QTestData & {
                return QTest::newRow(qPrintable(f + QStringLiteral(": ") + nome)) << f;
            };
            riga("Bari 5 5 5 5 5")
                << 1 << cinque << QString()
                << QStringLiteral("Il numero 5 è ripetuto su Bari") + NonMemorizzata;
            riga("Bari 7 7 7 7 7")
                << 1 << QStringList{"7", "7", "7", "7", "7"} << QString()
                << QStringLiteral("Il numero 7 è ripetuto su Bari") + NonMemorizzata;
            riga("una sola ripetizione sulla Nazionale")
                << 11 << QStringList{"1", "2", "3", "4", "1"} << QString()
                << QStringLiteral("Il numero 1 è ripetuto su Nazionale") + NonMemorizzata;
            // "08" counts as 8, so it repeats the 8 already on Venezia, wheel 10.
            riga("8 e 08 sulla stessa ruota")
                << 10 << QStringList{"8", "9", "10", "08", "11"} << QString()
                << QStringLiteral("Il numero 8 è ripetuto su Venezia") + NonMemorizzata;
            // A row with ruota 0 leaves every wheel at its distinct defaults, so only the date can
            // be refused.
            riga("01/01/0001")
                << 0 << QStringList() << QStringLiteral("01/01/0001")
                << QStringLiteral("La data 01/01/0001 è anteriore al 1871, primo anno del Lotto "
                                  "unificato") +
                       NonMemorizzata;
            riga("31/12/1870")
                << 0 << QStringList() << QStringLiteral("31/12/1870")
                << QStringLiteral("La data 31/12/1870 è anteriore al 1871, primo anno del Lotto "
                                  "unificato") +
                       NonMemorizzata;
            // The lower bound is inclusive. The row is accepted although the date comes before the
            // three stored draws, so no ordering against stored dates is required.
            riga("01/01/1871") << 0 << QStringList() << QStringLiteral("01/01/1871") << QString();
            riga("oggi") << 0 << QStringList() << QString() << QString();
            // Today is accepted and tomorrow refused, so the upper bound is today itself; this
            // row's date and message are built from the same value so they always match.
            riga("domani")
                << 0 << QStringList() << Data(oggi.addDays(1))
                << QStringLiteral("La data %1 è successiva a oggi").arg(Data(oggi.addDays(1))) +
                       NonMemorizzata;
            riga("31/12/9999") << 0 << QStringList() << QStringLiteral("31/12/9999")
                               << QStringLiteral("La data 31/12/9999 è successiva a oggi") +
                                      NonMemorizzata;
            // The second sample draw is already stored on this date.
            riga("data già presente")
                << 0 << QStringList() << QStringLiteral("02/01/2026")
                << QStringLiteral("Nell'archivio è già presente un'estrazione del 02/01/2026") +
                       NonMemorizzata;
        }
    }
    void memorizza() {
        QFETCH(QString, finestra);
        QFETCH(int, ruota);
        QFETCH(QStringList, numeri);
        QFETCH(QString, data);
        QFETCH(QString, rifiuto);
        if (finestra == QLatin1String("Form3")) {
            Form3 *f = Finestre::Prendi<Form3>();
            f->show();
            // Form3 is shown before its buttons are clicked.
            Clicca(f, "Command3"); // NUOVA
            Scrivi(f, ruota, numeri);
            if (!data.isEmpty()) f->CasellaDataEstrazione()->ImpostaTesto(data);
            Clicca(f, "Command4"); // MEMORIZZA
        } else {
            // Form6 opens modally, so its steps run through PassiModali once it appears. Clicking
            // SPOGLIO on the main window opens it, and Completati confirms the steps actually ran.
            PassiModali<Form6> passi([&](Form6 *f) {
                Clicca(f, "Command3"); // resetta
                Scrivi(f, ruota, numeri);
                // The panel's date is a label: a test sets it as a shown draw would.
                if (!data.isEmpty()) Trova<QLabel>(f, "Label23")->setText(data);
                Clicca(f, "Command4"); // memorizza
            });
            Clicca(principale_, "Command6"); // SPOGLIO
            QVERIFY(passi.Completati());
        }
        // Exactly one message box either way: no question or second warning may come after the
        // outcome.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        if (rifiuto.isEmpty()) {
            QCOMPARE(MsgBox::Mostrati()[0].testo,
                     QStringLiteral("L'estrazione è stata memorizzata con successo."));
            QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(4));
            // With no date given, the expected date is today, the date left in place by NUOVA or
            // resetta.
            const QDate attesa = data.isEmpty()
                                     ? QDate::currentDate()
                                     : QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
            // The QDate is rebuilt as a year_month_day to compare with the stored draw. For the
            // 01/01/1871 row this expects the draw just added to be the last one, even though its
            // date precedes the three sample draws.
            QVERIFY(ArchivioDb::UltimaEstrazione()->data ==
                    year_month_day(year(attesa.year()), month(unsigned(attesa.month())),
                                   day(unsigned(attesa.day()))));
            return;
        }
        // On refusal the exact text, the ATTENZIONE title and the warning icon are all checked.
        QCOMPARE(MsgBox::Mostrati()[0].testo, rifiuto);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Avviso);
        // Nothing was stored: the count stays 3 and the last draw is still the third sample one.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(3));
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 1 / 3);
    }
};

BRENNAR_TEST(TestEstrazioniDigitate);
#include "TestEstrazioniDigitate.moc"
