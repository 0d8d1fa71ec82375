#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "checking/qt/FinestrePercentuali.h"
#include "checking/qt/Form8.h"
#include "development/qt/Form20.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QString Titolo = QStringLiteral("RESA DEL SISTEMA");

QString Cella(Form8 *f, const char *nome, int m) {
    return Trova<QLabel>(f, QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(m))->text();
}

// The four cells of the column for m, cinquina first.
QStringList Colonna(Form8 *f, int m) {
    return {Cella(f, "Perc5", m), Cella(f, "Perc4", m), Cella(f, "Perc3", m), Cella(f, "Perc2", m)};
}

bool Completata(Form8 *f) {
    return QTest::qWaitFor([f] { return f->windowTitle() == Titolo; }, 20000);
}

void Esc(Form8 *f) {
    QTest::keyClick(Trova<QWidget>(f, "Text1"), Qt::Key_Escape);
}
} // namespace

class TestForm8 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    Form1 *principale_ = nullptr;

    void Pronostico(std::initializer_list<int> numeri) {
        principale_->SvuotaTabellone();
        for (int n : numeri)
            principale_->Command1_Click(n - 1);
    }
    // SVILUPPA with the given column size, then VISUALIZZA unless told not to.
    bool SviluppaEElenca(const QString &voce, bool elenca = true) {
        PassiModali<Form20> scelta([&](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText(voce);
            Clicca(f, "Command1");
        });
        Clicca(principale_, "Command3");
        if (!scelta.Completati()) return false;
        if (elenca) principale_->VisualizzaGiocate();
        return true;
    }
    void Comando() { Trova<QAction>(principale_, "VisualizzaPercentuali")->trigger(); }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        principale_ = Finestre::Prendi<Form1>();
    }
    void cleanup() {
        Form8::SospendiAvvioPerTest(false);
        AzzeraProgramma();
    }

    void corsaCompletaESuoiRisultati() {
        // Developed, not listed: the command lists the column first.
        Pronostico({4, 11, 23, 35, 47, 88});
        QVERIFY(SviluppaEElenca(QStringLiteral("SESTINE"), false));
        QCOMPARE(principale_->RigheGriglia(), qint64(0));
        QVERIFY(Trova<QAction>(principale_, "VisualizzaPercentuali")->isEnabled());

        PassiModali<Form8> passi(
            {[&](Form8 *f) {
                 QVERIFY(Completata(f));
                 QCOMPARE(Colonna(f, 5), QStringList({"100", " 100", " 100", " 100"}));
                 QCOMPARE(Colonna(f, 4), QStringList({" 0", " 100", " 100", " 100"}));
                 QCOMPARE(Colonna(f, 3), QStringList({" 0", " 0", " 100", " 100"}));
                 QCOMPARE(Colonna(f, 2), QStringList({" 0", " 0", " 0", " 100"}));
                 QCOMPARE(Trova<QLabel>(f, "GaranziaMax")->text(),
                          QString("1 CINQUINA CON 5 NUMERI"));
                 QCOMPARE(Trova<QLabel>(f, "GaranziaMin")->text(), QString("1 AMBO CON 2 NUMERI"));
                 QCOMPARE(Trova<QLabel>(f, "cinquine")->text(), QString("Cinquina/e al"));
                 QVERIFY(!Trova<QProgressBar>(f, "ProgressBar1")->isVisible());
                 // OK shows once the run is over, and hides the window.
                 QTest::mouseMove(Trova<QWidget>(f, "Label24"));
                 QTRY_VERIFY(Trova<QWidget>(f, "Command1")->isVisible());
                 Clicca(f, "Command1");
             },
             [&](Form8 *f) {
                 // Shown again with the same cells and nothing recomputed.
                 QCOMPARE(f->windowTitle(), Titolo);
                 QCOMPARE(Cella(f, "Perc5", 5), QString("100"));
                 QVERIFY(!f->Timer1()->isActive());
                 Clicca(f, "Command1");
             }});
        Comando();
        QCOMPARE(principale_->RigheGriglia(), qint64(1));
        QVERIFY(Area().bPercentualiCalcolate);
        QCOMPARE(Area().nCondizionate, std::int64_t(1));
        QCOMPARE(QString::fromStdString(Percentuali().Perc4[4]), QString(" 100"));
        Comando();
        QVERIFY(passi.Completati());

        // A board click changes the forecast: the percentages no longer hold.
        principale_->Command1_Click(0);
        QVERIFY(!Area().bPercentualiCalcolate);
        ScaricaPercentuali();
        QCOMPARE(QString::fromStdString(Percentuali().GaranziaMin), QString("nessuna"));
    }

    void rifiutoSenzaGiocate() {
        principale_->AggiungiColonnaAMano(QStringLiteral(" 1  2 "));
        Comando();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("Le giocate non sono presenti in memoria, impossibile calcolare le "
                         "percentuali di vincita."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("Attenzione"));
        QVERIFY(!Finestre::Caricata<Form8>());
    }

    void oltreTrentacinqueNumeriSiChiede() {
        // 36 numbers in pairs; No to the question: outcomes of 4, the 5 column keeps "-".
        for (int n = 1; n <= 36; ++n)
            principale_->Command1_Click(n - 1);
        QVERIFY(SviluppaEElenca(QStringLiteral("COPPIE")));
        MsgBox::AzzeraTest();
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        PassiModali<Form8> passi([&](Form8 *f) {
            QVERIFY(Completata(f));
            QCOMPARE(Colonna(f, 5), QStringList({"-", "-", "-", "-"}));
            // Every pair of the 4 numbers drawn is a column: six ambi each time, so the ambo
            // minimum above 2 writes "100" without a blank.
            QCOMPARE(Colonna(f, 4), QStringList({"-", "-", "-", "100"}));
            QCOMPARE(Trova<QLabel>(f, "GaranziaMax")->text(), QString("PIU' AMBI CON 4 NUMERI"));
        });
        Comando();
        QVERIFY(passi.Completati());
        const MsgBox::Mostrato &domanda = MsgBox::Mostrati().at(0);
        QCOMPARE(domanda.titolo, QString("ATTENZIONE"));
        QCOMPARE(domanda.pulsanti, MsgBox::Pulsanti::SiNoPredefinitoNo);
        QCOMPARE(domanda.icona, MsgBox::Icona::Nessuna);
        QCOMPARE(domanda.testo, QString("Il calcolo delle percentuali di vincita con 5 numeri "
                                        "potrebbe richiedere molto tempo.\nProseguire "
                                        "ugualmente?"));
    }

    void escSaltaLaDimensione() {
        Form8::SospendiAvvioPerTest(true);
        // ESC, Yes, No during pass 5: the size is skipped and its cells keep their dash.
        Pronostico({4, 11, 23, 35, 47, 88});
        QVERIFY(SviluppaEElenca(QStringLiteral("SESTINE")));
        PassiModali<Form8> passi([&](Form8 *f) {
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            Esc(f);
            QCOMPARE(MsgBox::Mostrati().size(), 2);
            QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Annullare l'elaborazione corrente?"));
            QCOMPARE(MsgBox::Mostrati()[1].testo,
                     QString("Annullare anche le altre elaborazioni?"));
            QCOMPARE(MsgBox::Mostrati()[1].titolo, QString("RICHIESTA"));
            QVERIFY(Completata(f));
            QCOMPARE(Colonna(f, 5), QStringList({"-", "-", "-", "-"}));
            QCOMPARE(Colonna(f, 4), QStringList({" 0", " 100", " 100", " 100"}));
            QCOMPARE(Trova<QLabel>(f, "GaranziaMax")->text(), QString("1 QUATERNA CON 4 NUMERI"));
            Clicca(f, "Command1");
        });
        Comando();
        QVERIFY(passi.Completati());
        QVERIFY(Area().bPercentualiCalcolate);
    }

    void escNoProsegue() {
        Form8::SospendiAvvioPerTest(true);
        // ESC answered No: the run goes on and counts every outcome once.
        Pronostico({4, 11, 23, 35, 47, 88});
        QVERIFY(SviluppaEElenca(QStringLiteral("SESTINE")));
        PassiModali<Form8> passi([&](Form8 *f) {
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            Esc(f);
            QVERIFY(f->Timer1()->isActive());
            // Other keys do not pause it.
            QTest::keyClick(Trova<QWidget>(f, "Text1"), Qt::Key_A);
            QVERIFY(Completata(f));
            QCOMPARE(Colonna(f, 5), QStringList({"100", " 100", " 100", " 100"}));
            Clicca(f, "Command1");
        });
        Comando();
        QVERIFY(passi.Completati());
    }

    void escSiConDueNumeriChiude() {
        Form8::SospendiAvvioPerTest(true);
        // Two numbers: a single pass of 2; ESC and Yes abandon without the second question.
        Pronostico({7, 8});
        QVERIFY(SviluppaEElenca(QStringLiteral("COPPIE")));
        const std::int64_t sviluppate = Area().nCondizionate;
        PassiModali<Form8> passi([&](Form8 *f) {
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            Esc(f);
            QCOMPARE(MsgBox::Mostrati().size(), 1);
        });
        Comando();
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form8>());
        QVERIFY(!Area().bPercentualiCalcolate);
        QCOMPARE(Area().nCondizionate, sviluppate);
    }

    void passataVuota() {
        // One number on the board under a developed system: no outcome to evaluate.
        Pronostico({4, 11, 23});
        QVERIFY(SviluppaEElenca(QStringLiteral("COPPIE")));
        principale_->Command1_Click(10);
        principale_->Command1_Click(22);
        PassiModali<Form8> passi([&](Form8 *f) {
            QVERIFY(QTest::qWaitFor([] { return !MsgBox::Mostrati().isEmpty(); }, 5000));
            QCOMPARE(MsgBox::Mostrati()[0].testo,
                     QString("Parametri errati, impossibile stabilire le percentuali di vincita."));
            QVERIFY(!f->Timer1()->isActive());
            // Only a tick of Timer1 shows the message again, and the timer is stopped. Events
            // posted by the tick run at the wait's first turn; a restart of the 1 ms timer
            // would tick many times within 20 ms.
            QTest::qWait(20);
            QCOMPARE(MsgBox::Mostrati().size(), 1);
            // ESC, No: the pass ends again with the same message; ESC, Yes: abandoned.
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            Esc(f);
            QVERIFY(QTest::qWaitFor([] { return MsgBox::Mostrati().size() == 3; }, 5000));
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            Esc(f);
        });
        Comando();
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form8>());
    }

    void sistemaNuovoNonAvvia() {
        Pronostico({4, 11, 23, 35, 47, 88});
        QVERIFY(SviluppaEElenca(QStringLiteral("SESTINE")));
        Area().bSistemaNuovo = true;
        PassiModali<Form8> passi([&](Form8 *f) {
            // The activation ran in the show, before these steps: a run it started would hold
            // Timer1 now. The wait serves events posted by the show, and would let a 1 ms tick
            // write the cells.
            QTest::qWait(20);
            QVERIFY(!f->Timer1()->isActive());
            QCOMPARE(Cella(f, "Perc2", 5), QString("-"));
            // ESC and No leave it as it is; the close box abandons it.
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            Esc(f);
            QVERIFY(!f->Timer1()->isActive());
            f->close();
        });
        Comando();
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form8>());
        QVERIFY(!Area().bPercentualiCalcolate);
    }
};

BRENNAR_TEST(TestForm8);
#include "TestForm8.moc"
