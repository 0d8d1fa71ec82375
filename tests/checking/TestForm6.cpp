#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "app/qt/Form17.h"
#include "archive/Estrazione.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "checking/qt/FinestreSpoglio.h"
#include "checking/qt/Form16.h"
#include "checking/qt/Form6.h"
#include "checking/qt/Form7.h"
#include "development/qt/Form2.h"
#include "development/qt/Form20.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/TestoData.h"
#include "reduction/qt/Form5.h"
#include "statistics/qt/Form14.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace std::chrono;

namespace {
// A hover button: the mouse over its label shows it, then a click.
void Premi(QWidget *f, const char *etichetta, const char *pulsante) {
    Muovi(Trova<QLabel>(f, QString::fromLatin1(etichetta)));
    auto *b = Trova<QPushButton>(f, QString::fromLatin1(pulsante));
    QVERIFY2(b->isVisible(), pulsante);
    b->click();
}
QString Testo(QWidget *f, const QString &nome) {
    if (auto *l = f->findChild<QLabel *>(nome)) return l->text();
    return Trova<QLineEdit>(f, nome)->text();
}
// Draw k (from 1): numbers (k + i) % 90 + 1 by box.
Estrazione Esempio(int k) {
    Estrazione e;
    e.data = year_month_day(2026y / 1 / k);
    for (int i = 0; i < NumeriEstrazione; ++i)
        e.numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((k + i) % 90 + 1);
    return e;
}
// The 55 boxes: wheel w (1..11) holds the given numbers, every other box is empty.
void ScriviEstrazione(Form6 *f, int w, const QStringList &numeri) {
    for (int i = 0; i < 55; ++i)
        Trova<QLineEdit>(f, QStringLiteral("Text1_%1").arg(i))->clear();
    for (int j = 0; j < numeri.size(); ++j)
        Trova<QLineEdit>(f, QStringLiteral("Text1_%1").arg(5 * (w - 1) + j))->setText(numeri[j]);
}
// CERCA, then wait for the sliced check to end.
void Cerca(Form6 *f) {
    Premi(f, "Label4", "Command1");
    QTRY_VERIFY_WITH_TIMEOUT(!Trova<QProgressBar>(f, "ProgressBar1")->isVisible(), 60000);
}
// "Vedi colonne vincenti": the lines the list shows, then its OK.
QStringList VediColonneVincenti(Form6 *f) {
    QStringList linee;
    PassiModali<Form7> p([&](Form7 *l) {
        for (int i = 0; i < l->List1()->model()->rowCount(); ++i)
            linee << l->List1()->model()->index(i, 0).data().toString();
        Premi(l, "Label2", "Command1");
    });
    Premi(f, "Label5", "Command5");
    if (!p.Completati()) QTest::qFail("the winning lines were not shown", __FILE__, __LINE__);
    return linee;
}
// "Vedi colonne vincenti" on a list too long to read whole: its number of lines and the lines
// at the given places (from 0), then its OK.
std::pair<int, QStringList> VediColonneVincenti(Form6 *f, std::initializer_list<int> quali) {
    std::pair<int, QStringList> viste{-1, {}};
    PassiModali<Form7> p([&](Form7 *l) {
        const QAbstractItemModel *m = l->List1()->model();
        viste.first = m->rowCount();
        for (int i : quali)
            viste.second << m->index(i, 0).data().toString();
        Premi(l, "Label2", "Command1");
    });
    Premi(f, "Label5", "Command5");
    if (!p.Completati()) QTest::qFail("the winning lines were not shown", __FILE__, __LINE__);
    return viste;
}
QStringList Contatori(Form6 *f) {
    QStringList c;
    for (int i = 1; i <= 5; ++i)
        c << Testo(f, QStringLiteral("punti%1").arg(i));
    return c << Testo(f, "lblVincitaTotale");
}
} // namespace

class TestForm6 : public QObject {
    Q_OBJECT
    Form1 *principale_ = nullptr;
    QTemporaryDir cartella_;

    // SPOGLIO on the main window; `passi` run inside the check window's modal loop, which is
    // closed afterwards when they leave it open. True when they ran to their end.
    bool Spoglio(const std::function<void(Form6 *)> &passi) {
        PassiModali<Form6> p(passi);
        Clicca(principale_, "Command6");
        return p.Completati();
    }
    // A check from the main window: CERCA, the counters and the win as it ended, then ESCI.
    bool CercaEdEsci(QStringList &contatori) {
        return Spoglio([&](Form6 *f) {
            Cerca(f);
            contatori = Contatori(f);
            Premi(f, "Label6", "Command2");
        });
    }
    void Archivio(int quante) {
        QSqlQuery q(ArchivioDb::Database());
        QVERIFY(q.exec(QStringLiteral("DELETE FROM Estrazioni")));
        for (int k = 1; k <= quante; ++k)
            ArchivioDb::AggiungiEstrazione(Esempio(k));
    }
    void Griglia(const QStringList &righe, int k) {
        GrigliaColonne g;
        for (const QString &r : righe)
            g.AggiungiTesto(r.toStdString());
        principale_->SostituisciGriglia(std::move(g));
        Area().nNumeriColonna = k;
    }
    // Wheel option i (11: all), the classes, each at 1,00.
    void Gioca(int opzione, std::initializer_list<int> classi) {
        ImpostazioniGioco &g = Gioco();
        g.ImpostaOpzione(opzione, true);
        for (int c = 0; c < 5; ++c)
            g.ImpostaClasse(c, false);
        for (int c : classi) {
            g.ImpostaClasse(c, true);
            g.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(c) + 4, true);
        }
    }

    // The player's road up to the listed columns: the forecast on the board, SVILUPPA with
    // the column size, VISUALIZZA; then the play settings through their window.
    void SviluppaEElenca(std::initializer_list<int> pronostico, const QString &colonne, int ruota,
                         std::initializer_list<const char *> caselle) {
        for (int n : pronostico)
            Clicca(principale_, QStringLiteral("Command1_%1").arg(n - 1));
        Sviluppa(colonne);
        PassiModali<Form2> gioco([&](Form2 *g) {
            Clicca(g, QStringLiteral("Option1_%1").arg(ruota));
            for (const char *c : caselle)
                Clicca(g, QString::fromLatin1(c));
            Premi(g, "Label1", "Command1");
            QVERIFY(!g->isVisible());
        });
        Clicca(principale_, "Command2");
        QVERIFY(gioco.Completati());
    }
    // SVILUPPA on the forecast the board holds, then VISUALIZZA.
    void Sviluppa(const QString &colonne) {
        PassiModali<Form20> sviluppo([&](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText(colonne);
            Clicca(f, "Command1");
        });
        Clicca(principale_, "Command3");
        QVERIFY(sviluppo.Completati());
        Clicca(principale_, "Command7");
    }
    // CERCA on the numbers given for Bari: the counters and the win as it ended.
    QStringList SpoglioSuBari(const QStringList &numeri) {
        QStringList contatori;
        if (!Spoglio([&](Form6 *f) {
                ScriviEstrazione(f, 1, numeri);
                Cerca(f);
                contatori = Contatori(f);
            }))
            contatori << QStringLiteral("not checked");
        return contatori;
    }
    // "Salva con nome" under `nome`, then a new run that opens the file; its path.
    QString SalvaERiapri(const QString &nome) {
        const QString percorso = cartella_.filePath(nome);
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(principale_, "SalvaConNome")->trigger();
        if (!Area().bSistemaSalvato) QTest::qFail("not saved", __FILE__, __LINE__);
        AzzeraProgramma(); // a new run
        principale_ = Finestre::Prendi<Form1>();
        principale_->Timer6()->stop();
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(principale_, "Apri")->trigger();
        if (!MsgBox::Mostrati().isEmpty())
            QTest::qFail(qPrintable(MsgBox::Mostrati()[0].testo), __FILE__, __LINE__);
        return percorso;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        AzzeraProgramma();
        QFile::remove(ArchivioDb::NomeFile());
        principale_ = Finestre::Prendi<Form1>(); // opens a new, empty archive
        principale_->Timer6()->stop();
        Archivio(3);
    }
    void cleanup() { AzzeraProgramma(); }

    void cercaSenzaColonne() {
        Finestre::Prendi<Form7>()->ImpostaLista([] {
            ColonneVincenti l;
            l.AggiungiColonna(0, "x");
            l.Aggiungi(0, 1, 1, 1);
            return l;
        }());
        QVERIFY(Spoglio([](Form6 *f) { Premi(f, "Label4", "Command1"); }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("Visualizzare le giocate per effettuare lo spoglio."));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Informazione);
        QVERIFY(!Finestre::Caricata<Form6>());
        QCOMPARE(Finestre::Prendi<Form7>()->List1()->model()->rowCount(), 0);
    }

    // Counters " 0" until raised, the bar only while the check runs, the focus in Text1(0).
    void contatoriEBarra() {
        Griglia({QStringLiteral(" 3 17 45 60 88")}, 5);
        Gioca(0, {0, 1});
        QStringList prima, dopo;
        bool barraPrima = true, barraDurante = false, focus = false;
        QVERIFY(Spoglio([&](Form6 *f) {
            prima = Contatori(f);
            barraPrima = Trova<QProgressBar>(f, "ProgressBar1")->isVisible();
            ScriviEstrazione(f, 1, {"3", "17", "1", "2", "4"});
            Premi(f, "Label4", "Command1");
            barraDurante = Trova<QProgressBar>(f, "ProgressBar1")->isVisible();
            focus = f->focusWidget() == Trova<QLineEdit>(f, "Text1_0");
            QTRY_VERIFY(!Trova<QProgressBar>(f, "ProgressBar1")->isVisible());
            dopo = Contatori(f);
        }));
        QCOMPARE(prima, QStringList({" 0", " 0", " 0", " 0", " 0", "0"}));
        QVERIFY(!barraPrima);
        QVERIFY(barraDurante);
        QVERIFY(focus);
        // Estratto 2 x 2.25 + Ambo 1 x 25 = 29.50, less 8 %.
        QCOMPARE(dopo, QStringList({"2", "1", " 0", " 0", " 0", "27,14"}));
    }

    // The chosen wheel decides the boxes read and the tenth: Bari and Nazionale alone are
    // valued whole, "Tutte le ruote" checks the ten city wheels and values a tenth.
    void ruotaScelta_data() {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QStringList>("contatori");
        // Bari: 3 ambi x 83.30 = 249.90, less 8 % (19.992).
        QTest::newRow("Bari") << 0 << QStringList({" 0", "3", " 0", " 0", " 0", "229,91"});
        // Nazionale: 1 ambo, 83.30 less 6.664.
        QTest::newRow("Nazionale") << 10 << QStringList({" 0", "1", " 0", " 0", " 0", "76,64"});
        // The ten city wheels, not the Nazionale: Bari's 3 ambi, 249.90 / 10 = 24.99, less
        // 1.9992.
        QTest::newRow("Tutte le ruote")
            << 11 << QStringList({" 0", "3", " 0", " 0", " 0", "22,99"});
    }
    void ruotaScelta() {
        QFETCH(int, opzione);
        QFETCH(QStringList, contatori);
        Griglia({QStringLiteral(" 3  17 45")}, 3);
        Gioca(opzione, {1});
        QStringList letti;
        QVERIFY(Spoglio([&](Form6 *f) {
            ScriviEstrazione(f, 1, {"3", "17", "45", "80", "81"});
            const QStringList nazionale{"3", "17", "82", "83", "84"};
            for (int j = 0; j < 5; ++j)
                Trova<QLineEdit>(f, QStringLiteral("Text1_%1").arg(50 + j))->setText(nazionale[j]);
            Cerca(f);
            letti = Contatori(f);
        }));
        QCOMPARE(letti, contatori);
    }

    // 200,000 rows: the check runs in slices, the bar moves and events are served meanwhile.
    void controlloAFette() {
        GrigliaColonne g;
        const std::uint8_t n[5] = {1, 2, 3, 4, 5};
        for (int r = 0; r < 200'000; ++r)
            g.AggiungiNumeri(n, 5);
        principale_->SostituisciGriglia(std::move(g));
        Area().nNumeriColonna = 5;
        Gioca(0, {0});
        int valoreIntermedio = 0;
        QString punti;
        QVERIFY(Spoglio([&](Form6 *f) {
            ScriviEstrazione(f, 1, {"1", "80", "81", "82", "83"});
            auto *barra = Trova<QProgressBar>(f, "ProgressBar1");
            Premi(f, "Label4", "Command1");
            QTRY_VERIFY_WITH_TIMEOUT(barra->value() > 0 || !barra->isVisible(), 60000);
            if (barra->isVisible()) valoreIntermedio = barra->value();
            QTRY_VERIFY_WITH_TIMEOUT(!barra->isVisible(), 60000);
            punti = Testo(f, "punti1");
        }));
        QVERIFY(valoreIntermedio > 0 && valoreIntermedio < 200'000);
        QCOMPARE(punti, QStringLiteral("200000"));
        QCOMPARE(Finestre::Prendi<Form7>()->List1()->model()->rowCount(), 200'000);
    }

    void comparsa_data() {
        QTest::addColumn<QString>("sopra");
        QTest::addColumn<QStringList>("visibili");
        const QStringList tutti{"Command1", "Command2", "Command5", "Command3", "Command4"};
        QTest::newRow("CERCA") << "Label4" << QStringList{"Command1", "Command3", "Command4"};
        QTest::newRow("Vedi") << "Label5" << QStringList{"Command5", "Command3", "Command4"};
        QTest::newRow("ESCI") << "Label6" << QStringList{"Command2", "Command3", "Command4"};
        QTest::newRow("resetta") << "Label8" << tutti;
        QTest::newRow("memorizza") << "Label13" << tutti;
        QTest::newRow("finestra") << "Form6" << QStringList{};
        QTest::newRow("ESTRAZIONI") << "Frame1" << QStringList{"Command3", "Command4"};
        QTest::newRow("VINCITE") << "Frame2" << QStringList{"Command3"};
        QTest::newRow("sopra resetta")
            << "Command3" << QStringList{"Command1", "Command2", "Command5", "Command3"};
        QTest::newRow("sopra memorizza") << "Command4" << tutti;
    }
    void comparsa() {
        QFETCH(QString, sopra);
        QFETCH(QStringList, visibili);
        QStringList visti;
        QVERIFY(Spoglio([&](Form6 *f) {
            for (const char *n : {"Command1", "Command2", "Command5", "Command3", "Command4"})
                Trova<QPushButton>(f, QString::fromLatin1(n))->show();
            Muovi(sopra == QStringLiteral("Form6") ? f : Trova<QWidget>(f, sopra));
            for (const char *n : {"Command1", "Command2", "Command5", "Command3", "Command4"})
                if (Trova<QPushButton>(f, QString::fromLatin1(n))->isVisible())
                    visti << QString::fromLatin1(n);
        }));
        QCOMPARE(visti, visibili);
    }

    // The first showing of a run is on the newest draw; ESCI keeps the place; after an
    // unload (also of a window never shown) the next showing starts on the oldest draw.
    void inizializzazioneUnaVolta() {
        QString data, casella;
        auto leggi = [&](Form6 *f) {
            data = Testo(f, "Label23");
            casella = Testo(f, "Text1_0");
        };
        QVERIFY(Spoglio([&](Form6 *f) {
            leggi(f);
            Trova<QToolButton>(f, "Precedente")->click();
            Premi(f, "Label6", "Command2"); // not the newest draw: no question
        }));
        QCOMPARE(data, QStringLiteral("03/01/2026"));
        QCOMPARE(casella, QStringLiteral("4"));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(Spoglio(leggi));
        QCOMPARE(data, QStringLiteral("02/01/2026"));
        ScaricaSpoglio();
        QVERIFY(Spoglio(leggi));
        QCOMPARE(data, QStringLiteral("01/01/2026"));

        AzzeraProgramma(); // a new run
        principale_ = Finestre::Prendi<Form1>();
        principale_->Timer6()->stop();
        ScaricaSpoglio(); // a window never shown, as the archive's MEMORIZZA does
        ArchivioDb::AggiungiEstrazione(Esempio(4));
        QVERIFY(Spoglio([&](Form6 *f) {
            leggi(f);
            Trova<QToolButton>(f, "Ultimo")->click();
            casella = Testo(f, "Text1_0");
        }));
        QCOMPARE(data, QStringLiteral("01/01/2026"));
        QCOMPARE(casella, QStringLiteral("5")); // the new draw is in the record set
    }

    // resetta, typed draw, memorizza: stored with the panel's date; moves ignored until the
    // window is activated again; a second draw of that date is refused.
    void memorizza() {
        QStringList dopoSpostamento, dopoAttivazione;
        QString data;
        QVERIFY(Spoglio([&](Form6 *f) {
            Premi(f, "Label8", "Command3");
            data = Testo(f, "Label23");
            for (int i = 0; i < 55; ++i)
                Trova<QLineEdit>(f, QStringLiteral("Text1_%1").arg(i))
                    ->setText(QString::number(i % 90 + 1));
            Premi(f, "Label13", "Command4");
            QVERIFY(f->InsertNew());
            Trova<QToolButton>(f, "Primo")->click();
            dopoSpostamento << Testo(f, "Text1_0") << Testo(f, "Label23");
            Premi(f, "Label13", "Command4"); // the same date again
            VediColonneVincenti(f);
            QVERIFY(!f->InsertNew());
            Trova<QToolButton>(f, "Successivo")->click();
            dopoAttivazione << Testo(f, "Text1_0") << Testo(f, "Label23");
        }));
        QCOMPARE(data, TestoDataBreve(QDate::currentDate()));
        QCOMPARE(dopoSpostamento, QStringList({"1", data}));
        QCOMPARE(dopoAttivazione, QStringList({"3", "02/01/2026"}));
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("L'estrazione è stata memorizzata con successo."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("FINESTRA INFORMATIVA"));
        QCOMPARE(MsgBox::Mostrati()[1].titolo, QStringLiteral("ATTENZIONE"));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(4));
        const Estrazione e = *ArchivioDb::UltimaEstrazione();
        const QDate oggi = QDate::currentDate();
        QVERIFY(e.data == year_month_day(year(oggi.year()), month(unsigned(oggi.month())),
                                         day(unsigned(oggi.day()))));
        QCOMPARE(int(e.numeri[54]), 55);
    }

    void memorizzaConCasellaVuota() {
        QVERIFY(Spoglio([&](Form6 *f) {
            Premi(f, "Label8", "Command3");
            ScriviEstrazione(f, 1, {"1", "2", "3", "4", "5"});
            Premi(f, "Label13", "Command4");
        }));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QVERIFY(MsgBox::Mostrati()[0].testo.startsWith(
            QStringLiteral("Si è verificato l'errore seguente: ")));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(3));
    }

    // Develop, list, SPOGLIO, type a draw, CERCA, the winning lines, ESCI with Yes, then the
    // tally shows the outcome.
    void daCapoAFine() {
        SviluppaEElenca({3, 17, 45, 60, 88, 90}, QStringLiteral("CINQUINE"), 0,
                        {"Check0", "Check1", "chkAmbo_56", "chkAmbo_4"});
        QCOMPARE(principale_->RigheGriglia(), qint64(6));
        QStringList contatori, linee;
        QVERIFY(Spoglio([&](Form6 *f) {
            Premi(f, "Label8", "Command3");
            ScriviEstrazione(f, 1, {"3", "17", "45", "60", "1"});
            Cerca(f);
            contatori = Contatori(f);
            linee = VediColonneVincenti(f);
            Premi(f, "Label6", "Command2");
        }));
        // Two columns hold four drawn numbers, four hold three: 20 estratti, 24 ambi;
        // 20 x 2.25 + 24 x 25 = 645.00, less 8 %.
        QCOMPARE(contatori, QStringList({"20", "24", " 0", " 0", " 0", "593,40"}));
        QCOMPARE(linee.size(), 44);
        QCOMPARE(linee.first(),
                 QStringLiteral("AMBO   su Bari  SCHEDINA: 1.         3  17 45 60 88"));
        QCOMPARE(linee.last(),
                 QStringLiteral("ESTRATTO   su Bari  SCHEDINA: 6.         17 45 60 88 90"));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("FINSETRA DI RICHIESTA"));

        QStringList totale;
        PassiModali<Form16> vincite([&](Form16 *f) {
            for (const char *n : {"Text1", "Text2", "Text3", "text4", "Text5", "MaskEdBox1",
                                  "MaskEdBox2", "MaskEdBox3"})
                totale << Testo(f, QString::fromLatin1(n));
            Premi(f, "Label10", "Command1");
        });
        Trova<QAction>(principale_, "Vincite")->trigger();
        QVERIFY(vincite.Completati());
        QCOMPARE(totale, QStringList({"0", "0", "0", "24", "20", "593,4", "12", "581,4"}));
    }

    // The same road on the real archive, the draw chosen with the navigator: the draw of
    // 20/08/2026 (Bari 63 19 27 70 86) against the CINQUINE of 1 19 27 63 70 86.
    void archivioReale() {
        const QString csv = QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv");
        QVERIFY2(QFile::exists(csv), "data/estrazioni.csv is missing");
        // A first start on that file: the archive is created filled with its draws.
        ArchivioDb::Chiudi();
        QVERIFY(QFile::remove(ArchivioDb::NomeFile()));
        ImpostaEstrazioniInizialiPerTest(csv);
        const bool aperto = ApriArchivioAllAvvio(nullptr);
        ImpostaEstrazioniInizialiPerTest(QString());
        QVERIFY(aperto);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), qint64(7247));
        SviluppaEElenca({63, 19, 27, 70, 86, 1}, QStringLiteral("CINQUINE"), 0,
                        {"Check3", "Check4", "chkAmbo_30", "chkAmbo_43"});
        QStringList contatori, linee;
        QString primaData, data;
        QVERIFY(Spoglio([&](Form6 *f) {
            primaData = Testo(f, "Label23");
            Trova<QToolButton>(f, "Precedente")->click();
            data = Testo(f, "Label23");
            Cerca(f);
            contatori = Contatori(f);
            linee = VediColonneVincenti(f);
            Premi(f, "Label6", "Command2"); // not the newest draw: nothing is asked
        }));
        QCOMPARE(primaData, QStringLiteral("21/08/2026"));
        QCOMPARE(data, QStringLiteral("20/08/2026"));
        // Column 6 holds the cinquina (1 cinquina, 5 quaterne), columns 1..5 one quaterna
        // each: 6,000,000 + 10 x 24,000 = 6,240,000, less 8 %.
        QCOMPARE(contatori, QStringList({" 0", " 0", " 0", "10", "1", "5.740.800,00"}));
        QCOMPARE(linee.size(), 11);
        QCOMPARE(linee[0],
                 QStringLiteral("CINQUINA   su Bari  SCHEDINA: 6.         19 27 63 70 86"));
        QCOMPARE(linee[1],
                 QStringLiteral("QUATERNA   su Bari  SCHEDINA: 1.         1  19 27 63 70"));
        QCOMPARE(linee[10],
                 QStringLiteral("QUATERNA   su Bari  SCHEDINA: 6.         19 27 63 70 86"));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});
    }

    // One check is counted once: ESCI on the newest draw asks to store only when a check has
    // ended since the window was loaded or its outcome last stored. The column 4 5 90 on
    // Bari's 4 5 6 7 8 wins 2 estratti and 1 ambo.
    void esitoMemorizzatoUnaVolta() {
        Griglia({QStringLiteral(" 4  5 90")}, 3);
        Gioca(0, {0, 1});
        Area().curCostoColonna = Valuta::DaDecimillesimi(20'000);
        const auto esci = [](Form6 *f) { Premi(f, "Label6", "Command2"); };
        const auto cercaEdEsci = [](Form6 *f) {
            Cerca(f);
            Premi(f, "Label6", "Command2");
        };
        const QString domanda = QStringLiteral("Si vuole memorizzare l'esito del sistema?");

        // Before any check: nothing is asked, nothing stored.
        QVERIFY(Spoglio(esci));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});

        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        QVERIFY(Spoglio(cercaEdEsci));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, domanda);
        const Vincite una = ArchivioDb::LeggiVincite();
        QCOMPARE(una.estratti, 2);
        QCOMPARE(una.ambi, 1);
        QCOMPARE(una.sommaspesa, Valuta::DaDecimillesimi(20'000));
        QVERIFY(una.sommavinta > Valuta{});

        // Reopened with no new check: the same outcome is not offered again.
        MsgBox::AzzeraTest();
        QVERIFY(Spoglio(esci));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(ArchivioDb::LeggiVincite(), una);

        // An outcome not stored (No) is still offered at the next ESCI.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        QVERIFY(Spoglio(cercaEdEsci));
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        QVERIFY(Spoglio(esci));
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati()[1].testo, domanda);
        QCOMPARE(ArchivioDb::LeggiVincite().estratti, 4);
        QCOMPARE(ArchivioDb::LeggiVincite().sommaspesa, Valuta::DaDecimillesimi(40'000));

        // A window loaded afresh has no check behind it, also on the newest draw.
        ScaricaSpoglio();
        MsgBox::AzzeraTest();
        QVERIFY(Spoglio([](Form6 *f) {
            Trova<QToolButton>(f, "Ultimo")->click();
            Premi(f, "Label6", "Command2");
        }));
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(ArchivioDb::LeggiVincite().estratti, 4);
    }

    // A check's outcome belongs to the columns it ran on: once the whole list has been
    // replaced, ESCI on the newest draw asks nothing and stores nothing, though the window
    // still shows the old figures. The check: the CINQUINE of 4..9 on Bari's 4 5 6 7 8, Ambo
    // at 1,00 (one column holds all five: 10 ambi; five hold four: 6 each; 40 x 25 = 1,000,
    // less 8 %), its outcome left unstored with No.
    void esitoDopoColonneSostituite_data() {
        QTest::addColumn<QString>("come");
        QTest::newRow("nuovo e un nuovo sistema") << "nuovo";
        QTest::newRow("sviluppo") << "sviluppo";
        QTest::newRow("apri") << "apri";
        QTest::newRow("riduzione") << "riduzione";
    }
    void esitoDopoColonneSostituite() {
        QFETCH(QString, come);
        const QString domanda = QStringLiteral("Si vuole memorizzare l'esito del sistema?");
        const QString salvare = QStringLiteral("Vuoi salvare il sistema ?");
        SviluppaEElenca({4, 5, 6, 7, 8, 9}, QStringLiteral("CINQUINE"), 0, {"Check1", "chkAmbo_4"});
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        QStringList contatori;
        QVERIFY(CercaEdEsci(contatori));
        QCOMPARE(contatori, QStringList({" 0", "40", " 0", " 0", " 0", "920,00"}));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, domanda);

        if (come == "nuovo") {
            // A new system of 4-number columns: Nuovo, then 1..5 in QUARTINE, listed.
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            Trova<QAction>(principale_, "Nuovo")->trigger();
            SviluppaEElenca({1, 2, 3, 4, 5}, QStringLiteral("QUARTINE"), 0,
                            {"Check1", "chkAmbo_4"});
            QCOMPARE(principale_->RigheGriglia(), qint64(5));
        } else if (come == "sviluppo") {
            PassiModali<Form20> sviluppo([](Form20 *f) {
                Trova<QComboBox>(f, "Combo1")->setCurrentText(QStringLiteral("QUARTINE"));
                Clicca(f, "Command1");
            });
            Clicca(principale_, "Command3");
            QVERIFY(sviluppo.Completati());
            QCOMPARE(Area().nCondizionate, std::int64_t(15));
        } else if (come == "apri") {
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
            CommonDialog::AccodaPercorso(QStringLiteral(BRENNAR_FIXTURES "/SistemaEsempio.brn"));
            Trova<QAction>(principale_, "Apri")->trigger();
            QVERIFY(principale_->windowTitle().contains(QStringLiteral("SistemaEsempio")));
        } else {
            PassiModali<Form5> riduzione([](Form5 *f) {
                Clicca(f, "Option3");
                Clicca(f, "Command1");
            });
            Clicca(principale_, "Command8");
            QVERIFY(riduzione.Completati());
            QVERIFY(Area().nRidotte > 0);
        }
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati().mid(1))
            QCOMPARE(m.testo, salvare);

        // The same window, its old outcome on show, on the newest draw.
        QVERIFY(Finestre::Caricata<Form6>());
        const qsizetype mostrati = MsgBox::Mostrati().size();
        QString totale;
        QVERIFY(Spoglio([&](Form6 *f) {
            Trova<QToolButton>(f, "Ultimo")->click();
            totale = Testo(f, "lblVincitaTotale");
            Premi(f, "Label6", "Command2");
        }));
        QCOMPARE(totale, QStringLiteral("920,00"));
        QCOMPARE(MsgBox::Mostrati().size(), mostrati);
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});
    }

    // ESCI stores the check's own outcome, fixed when the check ended: the play settings, the
    // cost and a column typed in afterwards change none of it. Columns 4 5 6 and 5 6 7 hold
    // three of Bari's 4 5 6 7 8 (3 ambi and 1 terno each), 1 2 3 none; Ambo and Terno at 1,00
    // on 3-number columns: 2 x 4,500 + 6 x 83.30 = 9,499.80, less 759.984 = 8,739.816; three
    // columns at 2,00 cost 6,00.
    void esitoFissatoAllaFine() {
        Griglia(
            {QStringLiteral(" 4  5  6"), QStringLiteral(" 5  6  7"), QStringLiteral(" 1  2  3")},
            3);
        Gioca(0, {1, 2});
        Area().curCostoColonna = Valuta::DaDecimillesimi(20'000);
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        QStringList contatori;
        QVERIFY(CercaEdEsci(contatori));
        QCOMPARE(contatori, QStringList({" 0", "6", "2", " 0", " 0", "8.739,82"}));

        // Afterwards: Estratto alone at 0,50 a column, and a fourth column typed in.
        Gioca(0, {0});
        Area().curCostoColonna = Valuta::DaDecimillesimi(5'000);
        PassiModali<Form17> aggiungi([](Form17 *f) {
            auto *box = Trova<QLineEdit>(f, "MaskEdBox1");
            box->setFocus();
            box->home(false);
            QTest::keyClicks(box, QStringLiteral("040508"));
            Trova<QPushButton>(f, "Command1")->click();
        });
        CliccaConMouse(principale_, "Command9");
        QVERIFY(aggiungi.Completati());
        QCOMPARE(principale_->RigheGriglia(), qint64(4));

        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        QVERIFY(Spoglio([](Form6 *f) { Premi(f, "Label6", "Command2"); }));
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati()[1].testo,
                 QStringLiteral("Si vuole memorizzare l'esito del sistema?"));
        Vincite attese;
        attese.ambi = 6;
        attese.terni = 2;
        attese.sommavinta = Valuta::DaDecimillesimi(87'398'200);
        attese.sommaspesa = Valuta::DaDecimillesimi(60'000);
        QCOMPARE(ArchivioDb::LeggiVincite(), attese);
    }

    // A saved system checks after it was opened in a new run as it checked before saving, and
    // still after an OK the play settings refuse: 1..7 in TERZINE (35 columns) on Bari,
    // Estratto 0,20, Ambo 1,00 + 0,50, Terno 1,00, against Bari 1 2 3 50 60. Each of 1, 2, 3
    // lies in 15 columns, each pair of them in 5, the three in one: 45 estratti, 15 ambi, 1
    // terno; 45 x 0.20 x 3.74 + 15 x 1.50 x 83.30 + 4,500 = 6,407.91, less 8 %.
    void verificaDopoLaRiapertura() {
        SviluppaEElenca(
            {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("TERZINE"), 0,
            {"Check0", "chkAmbo_54", "Check1", "chkAmbo_4", "chkAmbo_3", "Check2", "chkAmbo_17"});
        QCOMPARE(principale_->RigheGriglia(), qint64(35));
        const QStringList attesi{"45", "15", "1", " 0", " 0", "5.895,28"};
        const QStringList estrazione{"1", "2", "3", "50", "60"};
        QCOMPARE(SpoglioSuBari(estrazione), attesi);
        const QString percorso = SalvaERiapri(QStringLiteral("terzine.brn"));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray salvato = file.readAll();
        file.close();
        QCOMPARE(SpoglioSuBari(estrazione), attesi);

        // Ambo and Terno taken off leave 0,20 a column: refused, back to the play saved.
        PassiModali<Form2> gioco([](Form2 *g) {
            Clicca(g, "Check1");
            Clicca(g, "Check2");
            Premi(g, "Label1", "Command1");
        });
        Clicca(principale_, "Command2");
        QVERIFY(gioco.Completati());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("L'importo totale di giocata non può essere inferiore di 1"));
        QCOMPARE(principale_->RiepilogoGiocata(),
                 QStringLiteral("Bari, Estratto €  0.2, Ambo €  1.5, Terno €  1, , "));
        QCOMPARE(principale_->Pannello(3), QStringLiteral("COSTO SISTEMA €: 94.5"));
        QCOMPARE(SpoglioSuBari(estrazione), attesi);
        QVERIFY(file.remove());
        Trova<QAction>(principale_, "Salva")->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), salvato);
    }

    // A forecast from "Suggerisci pronostico" leaves on the main window a summary of the wheel
    // alone, and the play settings keep their bets: Estratto 0,20, Ambo 1,00 + 0,50, Terno 1,00.
    // Seven suggested numbers in TERZINE (35 columns) against three of them and two others on
    // Bari win as 1..7 against 1 2 3 50 60 above, before saving and after opening in a new run.
    void verificaDopoIlSuggerimento() {
        SviluppaEElenca(
            {1, 2, 3, 4}, QStringLiteral("TERZINE"), 11,
            {"Check0", "chkAmbo_54", "Check1", "chkAmbo_4", "chkAmbo_3", "Check2", "chkAmbo_17"});
        MsgBox::AccodaRisposta(MsgBox::Risposta::No); // the unsaved 1..4 is not kept
        PassiModali<Form14> suggerimento([](Form14 *f) {
            Trova<QLineEdit>(f, "Text1")->setText(QStringLiteral("7"));
            Clicca(f, "Command1");
        });
        Trova<QAction>(principale_, "PronosticoStatistico")->trigger();
        QVERIFY(suggerimento.Completati());
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QStringLiteral("Vuoi salvare il sistema ?"));
        QCOMPARE(principale_->RiepilogoGiocata(), QStringLiteral("Bari"));
        QStringList pronostico, fuori;
        for (int n = 1; n <= 90; ++n)
            (principale_->NumeroScelto(n) ? pronostico : fuori) << QString::number(n);
        QCOMPARE(pronostico.size(), 7);
        const QStringList estrazione = pronostico.mid(0, 3) + fuori.mid(0, 2);
        Sviluppa(QStringLiteral("TERZINE"));
        QCOMPARE(principale_->RigheGriglia(), qint64(35));
        QCOMPARE(principale_->Pannello(3), QStringLiteral("COSTO SISTEMA €: 94.5"));
        const QStringList attesi{"45", "15", "1", " 0", " 0", "5.895,28"};
        QCOMPARE(SpoglioSuBari(estrazione), attesi);
        SalvaERiapri(QStringLiteral("suggerito.brn"));
        QCOMPARE(principale_->RiepilogoGiocata(), QStringLiteral("Bari"));
        QCOMPARE(SpoglioSuBari(estrazione), attesi);
        // OK unchanged keeps the cost of a column.
        PassiModali<Form2> gioco([](Form2 *g) {
            QCOMPARE(Trova<QLabel>(g, "text0")->text(), QStringLiteral("0,2"));
            QCOMPARE(Trova<QLabel>(g, "lblCosto")->text(), QStringLiteral("2,70"));
            Premi(g, "Label1", "Command1");
        });
        Clicca(principale_, "Command2");
        QVERIFY(gioco.Completati());
        QCOMPARE(Area().curCostoColonna, Valuta::DaDecimillesimi(27'000));
        QCOMPARE(principale_->Pannello(3), QStringLiteral("COSTO SISTEMA €: 94.5"));
        QCOMPARE(SpoglioSuBari(estrazione), attesi);
    }

    // 400,000 columns typed alike, 4 5 6 7 8 on Bari with Ambo at 0,05 and Cinquina at 391,85
    // (2,351,100,000 euro a point). A first check of Bari 4 5 80 81 82 wins one ambo a column,
    // a win that is held and marked for storing. A second check of 4 5 6 7 8 on the same
    // columns wins more than an amount holds: the counts are shown, the win is not, a message
    // says why, the winning lines are the second check's, and ESCI on the newest draw offers
    // nothing to store, not even the first check's outcome.
    void vincitaOltreIlMassimo() {
        GrigliaColonne g;
        const std::uint8_t cinquina[] = {4, 5, 6, 7, 8};
        for (int i = 0; i < 400'000; ++i)
            QVERIFY(g.AggiungiNumeri(cinquina, 5));
        principale_->SostituisciGriglia(std::move(g));
        Area().nNumeriColonna = 5;
        ImpostazioniGioco &gioco = Gioco();
        gioco.ImpostaOpzione(0, true);
        gioco.ImpostaClasse(1, true);
        gioco.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(1), true);
        gioco.ImpostaClasse(4, true);
        for (int d = 0; d < ImpostazioniGioco::TagliPerClasse; ++d)
            gioco.ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(4) + d, true);
        QCOMPARE(gioco.TestoPuntata(1), std::string("0,05"));
        QCOMPARE(gioco.TestoPuntata(4), std::string("391,85"));
        Area().curCostoColonna = ImpostazioniGioco::CostoColonnaMassimo;
        QStringList primi, secondi;
        std::pair<int, QStringList> lineePrime, lineeSeconde;
        qsizetype messaggiPrimi = -1;
        QVERIFY(Spoglio([&](Form6 *f) {
            ScriviEstrazione(f, 1, {"4", "5", "80", "81", "82"});
            Cerca(f);
            primi = Contatori(f);
            messaggiPrimi = MsgBox::Mostrati().size();
            lineePrime = VediColonneVincenti(f, {0, 399'999});
            ScriviEstrazione(f, 1, {"4", "5", "6", "7", "8"});
            Cerca(f);
            secondi = Contatori(f);
            lineeSeconde = VediColonneVincenti(f, {0, 3'999'999, 4'000'000, 4'399'999});
            Premi(f, "Label6", "Command2");
        }));
        // 400,000 ambi x 0,05 x 25 (an ambo on a 5-number column) = 500,000.00, less 8 %
        // (40,000.00).
        QCOMPARE(primi, QStringList({" 0", "400000", " 0", " 0", " 0", "460.000,00"}));
        QCOMPARE(messaggiPrimi, qsizetype(0));
        // One line a column; row numbers in text order, so 99999 comes last.
        QCOMPARE(lineePrime.first, 400'000);
        QCOMPARE(lineePrime.second,
                 QStringList({"AMBO   su Bari  SCHEDINA: 1.         4  5  6  7  8 ",
                              "AMBO   su Bari  SCHEDINA: 99999.     4  5  6  7  8 "}));
        // Every column holds all five: 10 ambi and 1 cinquina each.
        QCOMPARE(secondi, QStringList({" 0", "4000000", " 0", " 0", "400000", "-"}));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("La vincita supera l'importo massimo che si può calcolare: "
                                "l'esito dello spoglio non può essere memorizzato."));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
        // 4,000,000 ambo lines (ten for each column), then 400,000 cinquina lines.
        QCOMPARE(lineeSeconde.first, 4'400'000);
        QCOMPARE(lineeSeconde.second,
                 QStringList({"AMBO   su Bari  SCHEDINA: 1.         4  5  6  7  8 ",
                              "AMBO   su Bari  SCHEDINA: 99999.     4  5  6  7  8 ",
                              "CINQUINA   su Bari  SCHEDINA: 1.         4  5  6  7  8 ",
                              "CINQUINA   su Bari  SCHEDINA: 99999.     4  5  6  7  8 "}));
        QCOMPARE(ArchivioDb::LeggiVincite(), Vincite{});
    }

    // ESCI on the newest draw after a check asks; a failing store is reported, nothing is
    // stored and the window stays open: no record, a tally a check would push past its range,
    // a tally holding a value out of range. Only a damaged archive gets the reinstall advice;
    // a sum past the maximum names the field and states the maximum, in euro for the amounts
    // (999,999,999,999,999 ten-thousandths of a euro).
    void esciConErrore_data() {
        QTest::addColumn<QString>("guasto");    // SQL spoiling the tally
        QTest::addColumn<QString>("messaggio"); // the text shown
        const QString errore = QStringLiteral("Si è verificato l'errore seguente: ");
        const QString reinstallare = QStringLiteral("\r\nProvare a reinstallare il software.");
        QTest::newRow("nessun record")
            << "DELETE FROM Vincite"
            << errore + QStringLiteral("La tabella Vincite non ha record.") + reinstallare;
        QTest::newRow("spese al massimo")
            << "UPDATE Vincite SET sommaspesa = 999999999999999"
            << errore + QStringLiteral("Il totale delle spese supererebbe il massimo di "
                                       "99999999999,9999 euro: l'esito non è stato memorizzato.");
        QTest::newRow("vincite al massimo")
            << "UPDATE Vincite SET sommavinta = 999999999999999"
            << errore + QStringLiteral("Il totale delle vincite supererebbe il massimo di "
                                       "99999999999,9999 euro: l'esito non è stato memorizzato.");
        QTest::newRow("ambi al massimo")
            << "UPDATE Vincite SET ambi = 999999999999999"
            << errore + QStringLiteral("Il totale degli ambi supererebbe il massimo di "
                                       "999999999999999: l'esito non è stato memorizzato.");
        QTest::newRow("totale fuori intervallo")
            << "UPDATE Vincite SET sommavinta = 9223372036854775807, ambi = -5"
            << errore +
                   QStringLiteral("Il file %1 è un archivio danneggiato: nella tabella Vincite il "
                                  "campo ambi ha il valore \"-5\", fuori dall'intervallo da 0 a "
                                  "999999999999999.")
                       .arg(ArchivioDb::NomeFile()) +
                   reinstallare;
    }
    void esciConErrore() {
        QFETCH(QString, guasto);
        QFETCH(QString, messaggio);
        // Three ambi on Bari's 4 5 6 7 8, at 1,00: a win and a spending to add.
        Griglia({QStringLiteral(" 4  5  6")}, 3);
        Gioca(0, {1});
        Area().curCostoColonna = Valuta::DaDecimillesimi(10'000);
        QSqlQuery q(ArchivioDb::Database());
        QVERIFY(q.exec(guasto));
        const auto tabella = [&q] {
            QStringList righe;
            if (q.exec(QStringLiteral("SELECT * FROM Vincite")))
                while (q.next())
                    for (int i = 0; i < 8; ++i)
                        righe << q.value(i).toString();
            return righe;
        };
        const QStringList prima = tabella();
        bool aperta = false;
        QVERIFY(Spoglio([&](Form6 *f) {
            Cerca(f);
            Premi(f, "Label6", "Command2");
            aperta = f->isVisible();
        }));
        QVERIFY(aperta);
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QStringLiteral("Si vuole memorizzare l'esito del sistema?"));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("FINSETRA DI RICHIESTA"));
        QCOMPARE(MsgBox::Mostrati()[0].pulsanti, MsgBox::Pulsanti::SiNo);
        QCOMPARE(MsgBox::Mostrati()[1].testo, messaggio);
        QCOMPARE(tabella(), prima);
    }
};
BRENNAR_TEST(TestForm6);
#include "TestForm6.moc"
