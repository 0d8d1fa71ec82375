// RIDUCI through the main window: a development, the settings window's AVVIA, the engine with
// its progress window, the status panels, the listing, and the saved system that keeps the
// guarantee. Expected rows come from the step-by-step reductions.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "checking/qt/Form9.h"
#include "development/qt/Form20.h"
#include "development/qt/Form4.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Stampante.h"
#include "printing/SupportoStampa.h"
#include "reduction/RiduzioneLetterale.h"
#include "reduction/qt/Form19.h"
#include "reduction/qt/Form5.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {
using Righe = std::vector<std::vector<int>>;

Righe Leggi(const TabellaColonne &t, std::int64_t n) {
    Righe r;
    for (std::int64_t i = 1; i <= n; ++i)
        r.emplace_back(t.Riga(i).begin(), t.Riga(i).end());
    return r;
}

// The reference reduction of the first n developed columns.
Righe Attese(bool accurata, std::int64_t n, int q) {
    struct Muto : ProgressoMotore {
        bool Cedi(double, std::int64_t, std::int64_t) override { return true; }
    } muto;
    const AreaDiLavoro &a = Area();
    TabellaColonne ridotte;
    const EsitoRiduzione e =
        accurata ? RiduciAccuratoLetterale(a.aCondizionate, n, a.nNumeriColonna, q, ridotte, muto)
                 : RiduciSempliceLetterale(a.aCondizionate, n, a.nNumeriColonna, q, ridotte, muto);
    return Leggi(ridotte, e.nRidotte);
}

// Watches the progress window while an engine runs: the captions it shows, in order, and
// whether the main window's input was off meanwhile. With esc, presses ESC on it once.
class Osservatore {
  public:
    explicit Osservatore(bool esc = false) : esc_(esc) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Guarda(); });
        timer_.start(0);
    }
    QStringList didascalie;
    bool inputDisabilitato = false;

  private:
    void Guarda() {
        if (!Finestre::Caricata<Form4>()) return;
        Form4 *f = Finestre::Prendi<Form4>();
        if (!f->isVisible()) return;
        const QString d = Trova<QLabel>(f, "Label1")->text();
        if (didascalie.isEmpty() || didascalie.last() != d) didascalie << d;
        if (!Finestre::Prendi<Form1>()->centralWidget()->isEnabled()) inputDisabilitato = true;
        if (esc_) {
            esc_ = false;
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            QTest::keyClick(Trova<QLineEdit>(f, "Text3"), Qt::Key_Escape);
        }
    }
    QTimer timer_;
    bool esc_;
};
} // namespace

class TestRiduzioneFinestre : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    Form1 *f_ = nullptr;

    // The numbers 1..n on the board, developed in columns of the given kind.
    void Sviluppa(int n, const QString &colonne) {
        for (int i = 0; i < n; ++i)
            f_->Command1_Click(i);
        PassiModali<Form20> scelta([&](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText(colonne);
            Clicca(f, "Command1");
        });
        Clicca(f_, "Command3");
        QVERIFY(scelta.Completati());
    }
    // RIDUCI, or the item of the "Riduzione" menu named; `passi` run inside the settings
    // window's modal showing.
    bool Riduci(const std::function<void(Form5 *)> &passi, const QString &voce = QString()) {
        PassiModali<Form5> impostazioni(passi);
        if (voce.isEmpty()) {
            Clicca(f_, "Command8");
        } else {
            QAction *a = Trova<QAction>(f_, voce);
            if (!a->isEnabled()) return false;
            a->trigger();
        }
        return impostazioni.Completati();
    }
    // Option 0 leaves the selection as it is.
    static void Imposta(Form5 *f, int opzione, bool pieno, bool accurato) {
        if (opzione > 0) Clicca(f, QStringLiteral("Option%1").arg(opzione));
        if (Trova<QPushButton>(f, "Check1")->isChecked() != pieno) Clicca(f, "Check1");
        if (Trova<QPushButton>(f, "Check2")->isChecked() != accurato) Clicca(f, "Check2");
    }

    // What names the guarantee of the system on screen: the system type of "Informazioni",
    // the listing's line and the reduction window's selected option.
    struct Garanzia {
        QString informazioni;
        QString listato;
        int opzione = 0;
    };
    Garanzia GaranziaMostrata() {
        Garanzia g;
        PassiModali<Form9> informazioni([&g](Form9 *f) {
            g.informazioni = Trova<QLabel>(f, "TipoSistema")->text();
            // Its button shows while the mouse is over its caption.
            Muovi(Trova<QWidget>(f, "Label5"));
            QVERIFY(Trova<QWidget>(f, "Command1")->isVisible());
            Clicca(f, "Command1");
        });
        Trova<QAction>(f_, "Informazioni")->trigger();
        if (!informazioni.Completati()) return {};
        if (!SupportoStampa::StampaListato(true, false, false)) return {};
        const QStringList righe =
            SupportoStampa::Righe(SupportoStampa::Testo(Stampante::DocumentiPerTest().value(0)));
        g.listato = righe.filter(QStringLiteral("TIPO DI SISTEMA")).join(QLatin1Char('|'));
        QFile::remove(Stampante::DocumentiPerTest().value(0));
        g.opzione = Finestre::Prendi<Form5>()->OpzioneSelezionata();
        return g;
    }

    // A reduction as the user makes it on 1..k+2: the development and the settings window's
    // AVVIA, or the special reduction.
    void RiduciComeUtente(const QString &riduzione, int k, int classe, bool pieno) {
        const int opzione = 6 - classe;
        static const char *const colonne[] = {"COPPIE", "TERZINE", "QUARTINE", "CINQUINE",
                                              "SESTINE"};
        const QString nomeColonne = QString::fromLatin1(colonne[k - 2]);
        if (riduzione == QLatin1String("particolare")) {
            for (int i = 0; i < k + 2; ++i)
                f_->Command1_Click(i);
            static const char *const classi[] = {"Ambo", "Terno", "Quaterna", "Cinquina"};
            PassiModali<Form19> particolare([&](Form19 *f) {
                Trova<QComboBox>(f, "Combo1")->setCurrentText(nomeColonne);
                Trova<QComboBox>(f, "Combo2")
                    ->setCurrentText(QString::fromLatin1(classi[classe - 2]));
                Clicca(f, "Command1");
            });
            Trova<QAction>(f_, "SviluppoRidotto")->trigger();
            QVERIFY(particolare.Completati());
        } else {
            if (classe == k) {
                Area().nNumeriColonna = 10;
                Finestre::Prendi<Form5>()->SelezionaOpzione(opzione);
            }
            Sviluppa(k + 2, nomeColonne);
            QVERIFY(Riduci([&](Form5 *f) {
                if (classe == k) QCOMPARE(f->ClasseSelezionata(), classe);
                Imposta(f, classe == k ? 0 : opzione, pieno, riduzione == "accurata");
                Clicca(f, "Command1");
            }));
            f_->VisualizzaGiocate();
        }
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        f_ = Finestre::Prendi<Form1>();
    }
    void cleanup() {
        AzzeraProgramma();
        Stampante::ImpostaPdfPerTest(QString());
    }

    // 1..12 in SESTINE, reduced at terno in full with ACCURATO; listed; saved and reopened.
    void accurataTernoAlCento() {
        Sviluppa(12, "SESTINE");
        QCOMPARE(Area().nCondizionate, std::int64_t(924));
        const Righe attese = Attese(true, 924, 3);
        Area().bSistemaSalvato = true;

        Osservatore osserva;
        QVERIFY(Riduci([](Form5 *f) {
            Clicca(f, "Option3");
            Clicca(f, "Check2");
            QVERIFY(Trova<QPushButton>(f, "Check1")->isChecked());
            Clicca(f, "Command1");
        }));
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(osserva.didascalie, (QStringList{"Calcolo in corso...(fase 1 di 2)",
                                                  "Calcolo in corso...(fase 2 di 2)"}));
        QVERIFY(osserva.inputDisabilitato);
        QVERIFY(f_->centralWidget()->isEnabled());
        QVERIFY(!Finestre::Caricata<Form4>());

        const AreaDiLavoro &a = Area();
        QCOMPARE(Leggi(a.aRidotte, a.nRidotte), attese);
        QCOMPARE(a.nGaranzia, 3);
        QVERIFY(a.bGaranzia100);
        QVERIFY(!a.bSistemaSalvato);
        const QString ridotte = QStringLiteral("RIDOTTE:  %1").arg(attese.size());
        QCOMPARE(f_->Pannello(1), QString("CONDIZIONATE: 924"));
        QCOMPARE(f_->Pannello(2), ridotte);
        QCOMPARE(f_->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QCOMPARE(f_->ListaCol(), QString("0"));
        QCOMPARE(f_->RigheGriglia(), qint64(0));
        Form5 *impostazioni = Finestre::Prendi<Form5>();
        QVERIFY(!impostazioni->isVisible());
        QCOMPARE(impostazioni->OpzioneSelezionata(), 3);

        f_->VisualizzaGiocate();
        QCOMPARE(f_->RigheGriglia(), qint64(attese.size()));
        QCOMPARE(f_->TestoRiga(1), QString(" 1  2  3  4  5  6 "));

        // Saved, the settings window unloaded, the file opened again: terno is selected.
        const QString percorso = cartella_.filePath("terno.brn");
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        Finestre::Scarica<Form5>();
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(Finestre::Prendi<Form5>()->OpzioneSelezionata(), 3);
        QCOMPARE(a.nGaranzia, 3);
        QVERIFY(a.bGaranzia100);
        QCOMPARE(Leggi(a.aRidotte, a.nRidotte), attese);
        QCOMPARE(f_->Pannello(2), ridotte);
    }

    // Every reduction a user can make, saved and opened in a new run, fresh or over another
    // reduced system of another column size: "Informazioni", the listing and the reduction
    // window name the guarantee it was made with. The other system is COPPIE reduced at ambo
    // (under which the class rule would take every class down to ambo), or for an ambo row
    // QUARTINE at terno (whose option would stay if opening left it). A class equal to the
    // column size, not in full, is left selected by a reduction of longer columns before.
    void garanziaRiaperta_data() {
        QTest::addColumn<QString>("riduzione"); // "semplice", "accurata" or "particolare"
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("classe");
        QTest::addColumn<bool>("pieno");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("altroPrima");
        auto riga = [](const char *riduzione, int k, int classe, bool pieno, const char *tipo) {
            for (bool altroPrima : {false, true})
                QTest::addRow("%s, k %d, %s%s", riduzione, k, tipo,
                              altroPrima ? ", dopo un altro sistema" : "")
                    << QString::fromLatin1(riduzione) << k << classe << pieno
                    << QStringLiteral("Ridotto a garanzia %1.").arg(QString::fromLatin1(tipo))
                    << altroPrima;
        };
        riga("semplice", 5, 5, false, "cinquina non al 100%");
        riga("semplice", 6, 5, true, "cinquina");
        riga("semplice", 6, 5, false, "cinquina non al 100%");
        riga("accurata", 6, 5, true, "cinquina");
        riga("semplice", 4, 4, false, "quaterna non al 100%");
        riga("semplice", 5, 4, true, "quaterna");
        riga("semplice", 5, 4, false, "quaterna non al 100%");
        riga("accurata", 5, 4, true, "quaterna");
        riga("semplice", 3, 3, false, "terno non al 100%");
        riga("semplice", 4, 3, true, "terno");
        riga("semplice", 4, 3, false, "terno non al 100%");
        riga("accurata", 4, 3, true, "terno");
        riga("semplice", 2, 2, false, "ambo non al 100%");
        riga("semplice", 3, 2, true, "ambo");
        riga("semplice", 3, 2, false, "ambo non al 100%");
        riga("accurata", 3, 2, true, "ambo");
        riga("particolare", 3, 2, true, "ambo");
        riga("particolare", 4, 3, true, "terno");
        riga("particolare", 6, 5, true, "cinquina");
    }
    void garanziaRiaperta() {
        QFETCH(QString, riduzione);
        QFETCH(int, k);
        QFETCH(int, classe);
        QFETCH(bool, pieno);
        QFETCH(QString, tipo);
        QFETCH(bool, altroPrima);
        const QString pdf = SupportoStampa::AzzeraStampa(cartella_);
        f_ = Finestre::Prendi<Form1>();
        const int opzione = 6 - classe;
        RiduciComeUtente(riduzione, k, classe, pieno);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(Area().nGaranzia, pieno ? classe : classe - 1);
        QVERIFY(f_->RigheGriglia() > 0);
        const Garanzia prima = GaranziaMostrata();
        QCOMPARE(prima.informazioni, tipo);
        QCOMPARE(prima.listato, QStringLiteral("TIPO DI SISTEMA: ") + tipo);
        QCOMPARE(prima.opzione, opzione);

        const QString percorso = cartella_.filePath(QStringLiteral("ridotto.brn"));
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        QVERIFY(Area().bSistemaSalvato);
        AzzeraProgramma(); // a new run
        Stampante::ImpostaPdfPerTest(pdf);
        f_ = Finestre::Prendi<Form1>();
        if (altroPrima) {
            if (classe == 2)
                RiduciComeUtente(QStringLiteral("semplice"), 4, 3, true);
            else
                RiduciComeUtente(QStringLiteral("semplice"), 2, 2, false);
            if (QTest::currentTestFailed()) return;
            QVERIFY(Finestre::Prendi<Form5>()->OpzioneSelezionata() != opzione);
            CommonDialog::AccodaPercorso(cartella_.filePath(QStringLiteral("altro.brn")));
            Trova<QAction>(f_, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
        }
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(Area().nNumeriColonna, k);
        const Garanzia dopo = GaranziaMostrata();
        QCOMPARE(dopo.informazioni, prima.informazioni);
        QCOMPARE(dopo.listato, prima.listato);
        QCOMPARE(dopo.opzione, prima.opzione);
    }

    // The close box while the accurate reduction runs does nothing: no save question, the
    // run ends with its own results and the main window stays; afterwards it exits as before.
    void chiusuraDuranteLaRiduzione() {
        Sviluppa(12, "SESTINE");
        f_->show();
        const Righe attese = Attese(true, 924, 3);
        bool chiusa = true, inCorso = false, provata = false;
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            if (provata || !Finestre::Caricata<Form4>() || !Finestre::Prendi<Form4>()->isVisible())
                return;
            provata = true;
            inCorso = Area().bMotoreInCorso;
            chiusa = f_->close();
        });
        guarda.start(0);
        QVERIFY(Riduci([](Form5 *f) {
            Clicca(f, "Option3");
            Clicca(f, "Check2");
            Clicca(f, "Command1");
        }));
        guarda.stop();
        QVERIFY(provata && inCorso);
        QVERIFY(!chiusa);
        QVERIFY(f_->isVisible());
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(Terminazioni(), 0);
        QCOMPARE(Leggi(Area().aRidotte, Area().nRidotte), attese);
        QCOMPARE(f_->Pannello(2), QStringLiteral("RIDOTTE:  %1").arg(attese.size()));

        QVERIFY(!Area().bSistemaSalvato);
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        QVERIFY(f_->close());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Vuoi salvare il sistema ?"));
        QCOMPARE(Terminazioni(), 1);
    }

    // Cinquina, as the window starts, with columns of 5: without "100%" the plain reduction
    // runs at level 4, silently; with it the start is refused and changes nothing.
    void rifiutoESemplice() {
        Sviluppa(8, "CINQUINE");
        QVERIFY(Riduci([](Form5 *f) {
            QCOMPARE(f->OpzioneSelezionata(), 1);
            Imposta(f, 0, false, false);
            Clicca(f, "Command1");
        }));
        const AreaDiLavoro &a = Area();
        const Righe attese = Attese(false, 56, 4);
        QCOMPARE(Leggi(a.aRidotte, a.nRidotte), attese);
        QCOMPARE(a.nGaranzia, 4);
        QVERIFY(!a.bGaranzia100);
        QVERIFY(MsgBox::Mostrati().isEmpty());
        f_->VisualizzaGiocate();
        const QString pannello2 = f_->Pannello(2);
        QCOMPARE(pannello2, QStringLiteral("RIDOTTE:  %1").arg(attese.size()));

        QVERIFY(Riduci([](Form5 *f) {
            QCOMPARE(f->OpzioneSelezionata(), 1);
            Imposta(f, 0, true, false);
            Clicca(f, "Command1");
            QVERIFY(f->isVisible());
            Clicca(f, "Command2");
        }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QCOMPARE(m.testo, QString("Non è possibile ridurre questo tipo di sistema."));
        QCOMPARE(m.titolo, MsgBox::TitoloProgramma());
        QCOMPARE(int(m.icona), int(MsgBox::Icona::Informazione));
        QCOMPARE(a.nGaranzia, 4);
        QVERIFY(!a.bGaranzia100);
        QCOMPARE(a.nRidotte, std::int64_t(attese.size()));
        QCOMPARE(f_->RigheGriglia(), qint64(attese.size()));
        QCOMPARE(f_->Pannello(2), pannello2);
    }

    // A failure of the accurate reduction (here columns longer than the table holds): the
    // error box, no result, and panel 2 with zero.
    void erroreAccurata() {
        Sviluppa(8, "CINQUINE");
        Area().nNumeriColonna = 6;
        QVERIFY(Riduci([](Form5 *f) {
            Imposta(f, 3, true, true);
            Clicca(f, "Command1");
        }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QCOMPARE(m.testo, QString("Si è verificato l'errore seguente: Indice non compreso "
                                  "nell'intervallo"));
        QCOMPARE(m.titolo, MsgBox::TitoloProgramma());
        QCOMPARE(Area().nRidotte, std::int64_t(0));
        QCOMPARE(f_->Pannello(2), QString("RIDOTTE:  0"));
        QVERIFY(!Finestre::Caricata<Form4>());
    }

    // ESC during the plain reduction started from "Garanzia quaterna": the question comes at
    // its next yield, and the pass ends at column 500 with what columns 1..499 kept; the
    // count still reaches panel 2.
    void escSemplice() {
        Sviluppa(12, "SESTINE");
        const Righe attese = Attese(false, 499, 4);
        QVERIFY(attese != Attese(false, 924, 4));
        Osservatore osserva(true);
        QVERIFY(Riduci(
            [](Form5 *f) {
                QCOMPARE(f->OpzioneSelezionata(), 2);
                Imposta(f, 0, true, false);
                Clicca(f, "Command1");
            },
            "Garanzia4"));
        QCOMPARE(osserva.didascalie, QStringList{"Riduzione in corso..."});
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo, QString("Annullare l'elaborazione?"));
        const AreaDiLavoro &a = Area();
        QCOMPARE(Leggi(a.aRidotte, a.nRidotte), attese);
        QCOMPARE(a.nGaranzia, 4);
        QCOMPARE(f_->Pannello(1), QString("CONDIZIONATE: 924"));
        QCOMPARE(f_->Pannello(2), QStringLiteral("RIDOTTE:  %1").arg(attese.size()));
        QVERIFY(!Finestre::Caricata<Form4>());
        QVERIFY(f_->centralWidget()->isEnabled());
    }
};

BRENNAR_TEST(TestRiduzioneFinestre);
#include "TestRiduzioneFinestre.moc"
