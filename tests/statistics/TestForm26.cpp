/*
 * Tests the pronostico dialog (Form26) when it is opened from the delay window (Form25) or the
 * frequency window (Form27), using the six Bari draws described below. Each test starts from a
 * reset program with the statistics open. `Elabora` computes a wheel on the opening window.
 * `Pronostica` registers the dialog's steps and then clicks the opener's Command3. The results are
 * then read back from `Area()`, from Form1 and from the recorded message boxes. The steps run
 * while the dialog is modal, so they must be registered before the click that opens it.
 */
#include "support/RegistroTest.h"

#include "SupportoAmbi.h"
#include "archive/qt/Form3.h"
#include "platform/CommonDialog.h"
#include "statistics/qt/FinestraAmbi.h"
#include "statistics/qt/Form26.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Gioco.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

// ArchivioPiccolo's Bari, oldest first: 1 2 3 4 5 | 1 6 7 8 9 | 2 6 10 11 12 | 7 13 14 15 16 |
// 1 17 18 19 20 | 7 21 22 23 24. Over all six draws the pairs (1,b) have delay 5 for b = 2..5,
// 4 for 6..9, 1 for 17..20 and 6 (never together) otherwise.
namespace {
// Computes `ruota` on the opener with N draws.
void Elabora(FinestraAmbi *f, int ruota, const QString &n) {
    // Wheel indices are 0-based here, while `RuotaSelezionata()` is 1-based: index 0 reports Bari
    // and 1, and index 10 reports Nazionale and 11.
    ScegliRuota(f, ruota);
    Trova<QLineEdit>(f, "Text1")->setText(n);
    Clicca(f, "Command1");
}

// `aPronostico` is read from slot 1 to `nPronostico`, so slot 0 is never part of the result.
std::vector<int> Pronostico() {
    std::vector<int> v;
    for (int i = 1; i <= Area().nPronostico; ++i)
        v.push_back(Area().aPronostico[i]);
    return v;
}

// Expands inclusive ranges in order: {{1,1},{10,16}} gives 1, 10, 11, …, 16, which is eight
// numbers.
std::vector<int> Da(std::initializer_list<std::pair<int, int>> tratti) {
    std::vector<int> v;
    for (auto [a, b] : tratti)
        for (int n = a; n <= b; ++n)
            v.push_back(n);
    return v;
}
} // namespace

class TestForm26 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

    // PRONOSTICO on `apertaDa`, the steps run in Form26.
    bool Pronostica(FinestraAmbi *apertaDa, std::function<void(Form26 *)> passi) {
        // The steps must exist before the click, because the dialog opens modally inside `Clicca`.
        // `Completati` reports whether they ran.
        PassiModali<Form26> p(std::move(passi));
        Clicca(apertaDa, "Command3");
        return p.Completati();
    }

  private Q_SLOTS:
    // The environment is prepared once, in a temporary folder that lives as long as the test
    // object.
    void initTestCase() { PreparaAmbienteFinestre(cartella_.path()); }
    void init() {
        AzzeraProgramma();
        ApriStatistiche();
    }
    void cleanup() { AzzeraProgramma(); }

    void conteggi_data() {
        QTest::addColumn<bool>("frequenze");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("quanti");
        QTest::addColumn<std::vector<int>>("attesi");
        QTest::addColumn<QString>("messaggio");
        const QString ok = QStringLiteral("Pronostico impostato con successo.");
        // Worked case: the pairs with delay 6 are taken in pair order, so (1,10) adds 1 and 10,
        // then 11..16 follow. 17..20 are skipped because their delay is 1. 21 onward are added
        // until the twentieth number, 32.
        QTest::newRow("delays, 20") << false << "6"
                                    << "20" << Da({{1, 1}, {10, 16}, {21, 32}}) << ok;
        // Ties by pair index; a number met again is not counted again; the count ends
        // between 1 and 2 of the pair (1,2).
        QTest::newRow("frequencies, mid pair")
            << true << "1"
            << "6" << std::vector<int>{1, 7, 21, 22, 23, 24} << ok;
        QTest::newRow("frequencies, 3") << true << "6"
                                        << "3" << std::vector<int>{1, 2, 3} << ok;
        QTest::newRow("95") << false << "6"
                            << "95" << Da({{1, 90}})
                            << "Impossibile pronosticare più di 90 numeri con questo intervallo!";
        QTest::newRow("90") << true << "6"
                            << "90" << Da({{1, 90}}) << ok;
        // Zero, an empty field and letters all leave an empty pronostico, yet they still report
        // success.
        QTest::newRow("0") << false << "6"
                           << "0" << std::vector<int>{} << ok;
        QTest::newRow("empty") << false << "6"
                               << "" << std::vector<int>{} << ok;
        QTest::newRow("letters") << true << "6"
                                 << "ab" << std::vector<int>{} << ok;
    }
    void conteggi() {
        QFETCH(bool, frequenze);
        QFETCH(QString, n);
        QFETCH(QString, quanti);
        QFETCH(std::vector<int>, attesi);
        QFETCH(QString, messaggio);
        Form1 *principale = Finestre::Prendi<Form1>();
        // State is set up front that the pronostico must reset: number 50 chosen, Label2 at 1, the
        // system saved, and 12 conditions.
        principale->ImpostaNumeroScelto(50, true);
        principale->ImpostaLabel2(1);
        Area().bSistemaSalvato = true;
        Area().nCondizionate = 12;
        // Both windows are cast to their common base so that the two branches of the conditional
        // have the same type.
        FinestraAmbi *f = frequenze ? static_cast<FinestraAmbi *>(Apri<Form27>())
                                    : static_cast<FinestraAmbi *>(Apri<Form25>());
        Elabora(f, 0, n);
        QVERIFY(Pronostica(f, [&](Form26 *d) {
            // The count field opens at 20.
            QCOMPARE(Trova<QLineEdit>(d, "Text1")->text(), QString("20"));
            Digita(d, "Text1", quanti);
            Clicca(d, "Command1");
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(Pronostico(), attesi);
        QCOMPARE(principale->Label2(), static_cast<int>(attesi.size()));
        // Number 50 stays chosen only when all 90 numbers are set. For example, the "delays, 20"
        // result ends at 32, so 50 is cleared.
        QCOMPARE(principale->NumeroScelto(50), attesi.size() == 90);
        QCOMPARE(Area().nCondizionate, 0);
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(Area().bSistemaNuovo);
        QCOMPARE(principale->RiepilogoGiocata(), QString("Bari"));
        QCOMPARE(RuotaSelezionata(), 1);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, messaggio);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("FINE OPERAZIONE"));
        // The warning icon is used for a normal result and for exactly "90" requested; more than
        // 90 requested uses the critical icon.
        QCOMPARE(MsgBox::Mostrati()[0].icona, attesi.size() < 90 || quanti == "90"
                                                  ? MsgBox::Icona::Avviso
                                                  : MsgBox::Icona::Critico);
        QVERIFY(f->isVisible()); // the opener stays
    }

    // A wheel not computed: the message, the window stays, ANNULLA leaves the system. The
    // system is unsaved, and nothing offers to save it.
    void ruotaNonCalcolata() {
        Form1 *principale = Finestre::Prendi<Form1>();
        principale->ImpostaNumeroScelto(50, true);
        principale->ImpostaLabel2(1);
        Area().bSistemaSalvato = false;
        // A save question, answered Yes by default, would write this file.
        const QString domanda = cartella_.filePath("domanda.brn");
        CommonDialog::AccodaPercorso(domanda);
        Form25 *f = Apri<Form25>();
        Elabora(f, 0, "6");
        QVERIFY(Pronostica(f, [](Form26 *d) {
            // Only wheel 0 was computed on the opener, so wheel 1 has no data.
            ScegliRuota(d, 1);
            Clicca(d, "Command1");
            QVERIFY(d->isVisible());
            QCOMPARE(MsgBox::Mostrati().size(), 1);
            QCOMPARE(MsgBox::Mostrati()[0].testo,
                     QString("Effettuare un'elaborazione sulla ruota scelta prima di ottenere "
                             "un pronostico."));
            QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("ATTENZIONE"));
            QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
            // Command2 is ANNULLA and closes the dialog without touching the system.
            Clicca(d, "Command2");
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(principale->Label2(), 1);
        QVERIFY(principale->NumeroScelto(50));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(!QFile::exists(domanda));
    }

    // Opened after Nazionale or "Tutte le ruote": Bari is preselected; Nazionale chosen by
    // hand works once computed. The interval is shown only.
    void preselezioneEIntervallo() {
        Form25 *f = Apri<Form25>();
        // Index 10 is computed first and index 11 after it; the dialog still preselects Bari.
        Elabora(f, 10, "6");
        Elabora(f, 11, "5");
        QVERIFY(Pronostica(f, [](Form26 *d) {
            QCOMPARE(Trova<QComboBox>(d, "Combo1")->currentText(), QString("Bari"));
            QCOMPARE(Trova<QComboBox>(d, "Combo1")->count(), 11);
            // Text2 and Text3 show the computed interval, 0 to 5 for five draws.
            QCOMPARE(Trova<QLineEdit>(d, "Text2")->text(), QString("0"));
            QCOMPARE(Trova<QLineEdit>(d, "Text3")->text(), QString("5"));
            QToolButton *giu = Trova<QToolButton>(Trova<QWidget>(d, "UpDown4"), "Giu");
            // Clicking down at 0 leaves the value at 0.
            giu->click();
            QCOMPARE(Trova<QLineEdit>(d, "Text2")->text(), QString("0"));
            Trova<QToolButton>(Trova<QWidget>(d, "UpDown4"), "Su")->click();
            Trova<QToolButton>(Trova<QWidget>(d, "UpDown5"), "Su")->click();
            QCOMPARE(Trova<QLineEdit>(d, "Text2")->text(), QString("1"));
            QCOMPARE(Trova<QLineEdit>(d, "Text3")->text(), QString("6"));
            // A fractional value steps by 1 and keeps its fraction: 2.5 goes down to 1.5.
            Digita(d, "Text2", "2.5");
            Trova<QToolButton>(Trova<QWidget>(d, "UpDown4"), "Giu")->click();
            QCOMPARE(Trova<QLineEdit>(d, "Text2")->text(), QString("1.5"));
            Trova<QToolButton>(Trova<QWidget>(d, "UpDown1"), "Su")->click();
            QCOMPARE(Trova<QLineEdit>(d, "Text1")->text(), QString("20"));
            Digita(d, "Text1", "3");
            ScegliRuota(d, 10);
            Clicca(d, "Command1");
        }));
        // Nazionale: (1,2)..(1,5) came out in draw 4, so (1,6) is the first pair never out.
        QCOMPARE(Pronostico(), (std::vector<int>{1, 6, 7}));
        QCOMPARE(Finestre::Prendi<Form1>()->RiepilogoGiocata(), QString("Nazionale"));
        QCOMPARE(RuotaSelezionata(), 11);
    }

    // From the archive window to the board, through the real controls.
    void dallArchivioAlTabellone() {
        // The archive window must be visible, because its Command6 opens the delay window.
        Form3 *archivio = Finestre::Prendi<Form3>();
        archivio->show();
        // The Form26 steps are armed from inside the Form25 steps, after Form25 is open and just
        // before its Command3 opens Form26.
        std::unique_ptr<PassiModali<Form26>> pronostico;
        PassiModali<Form25> ritardi([&](Form25 *f) {
            // Command1 computes. The two radio clicks switch away and back, ending on Option1.
            Clicca(f, "Command1");
            Clicca(f, "Option2");
            Clicca(f, "Option1");
            pronostico = std::make_unique<PassiModali<Form26>>([](Form26 *d) {
                Digita(d, "Text1", "9");
                Clicca(d, "Command1");
            });
            Clicca(f, "Command3");
            Clicca(f, "Command2");
        });
        Clicca(archivio, "Command6");
        QVERIFY(ritardi.Completati());
        QVERIFY(pronostico && pronostico->Completati());
        // These are the first nine numbers of the "delays, 20" row, so the computation here
        // matches that row's delay ordering.
        QCOMPARE(Pronostico(), Da({{1, 1}, {10, 16}, {21, 21}}));
        QCOMPARE(Finestre::Prendi<Form1>()->Label2(), 9);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        QVERIFY(Finestre::Caricata<Form25>()); // hidden, kept
    }
};
BRENNAR_TEST(TestForm26);
#include "TestForm26.moc"
