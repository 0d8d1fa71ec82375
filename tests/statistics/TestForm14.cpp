#include "support/RegistroTest.h"

#include "SupportoStatistiche.h"
#include "app/qt/ComandiSistema.h"
#include "development/qt/Form2.h"
#include "platform/CommonDialog.h"
#include "platform/FrecceSpin.h"
#include "statistics/qt/AzzeraSistema.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form14.h"
#include "workspace/qt/Area.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <numeric>

namespace {

Form13 *Statistiche(bool frequenza) {
    Form13 *s = Finestre::Prendi<Form13>();
    if (frequenza) Trova<QRadioButton>(s, "Option1")->click();
    return s;
}
Form14 *Suggerimento(bool frequenza = false) {
    Statistiche(frequenza);
    return Finestre::Prendi<Form14>();
}
QLineEdit *Casella(QWidget *f, const char *nome) {
    return Trova<QLineEdit>(f, QString::fromLatin1(nome));
}
QString Testi(QWidget *f) {
    QStringList t;
    for (const char *nome : {"Text1", "Text2", "Text3", "text4", "Text5"})
        t << Casella(f, nome)->text();
    return t.join('|');
}
// Which of the boxes and arrows are enabled, in the order of the names.
QString Abilitati(QWidget *f) {
    QString s;
    for (const char *nome :
         {"Text2", "UpDown2", "Text3", "UpDown3", "text4", "UpDown4", "Text5", "UpDown5"})
        s += Trova<QWidget>(f, QString::fromLatin1(nome))->isEnabled() ? '1' : '0';
    return s;
}
bool Spuntato(QWidget *f, const char *nome) {
    return Trova<QPushButton>(f, QString::fromLatin1(nome))->isChecked();
}
// Picks a wheel with the keyboard, one step at a time, as a user would.
void ScegliRuota(QWidget *f, int posizione) {
    auto *c = Trova<QComboBox>(f, "Combo1");
    while (c->currentIndex() < posizione)
        QTest::keyClick(c, Qt::Key_Down);
}
std::vector<int> NumeriScelti() {
    std::vector<int> v;
    Form1 *f = Finestre::Prendi<Form1>();
    for (int n = 1; n <= 90; ++n)
        if (f->NumeroScelto(n)) v.push_back(n);
    return v;
}
std::vector<int> Pronostico() {
    const AreaDiLavoro &a = Area();
    std::vector<int> v;
    for (int i = 1; i <= a.nPronostico; ++i)
        v.push_back(a.aPronostico[i]);
    return v;
}

} // namespace

class TestForm14 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    QTemporaryDir cartellaFile;

    // A system with developed and reduced columns, a stake and a file of its own; marked
    // saved, or changed since.
    void SistemaPrecedente(bool salvato = true) {
        Form1 *f = Finestre::Prendi<Form1>();
        f->SvuotaTabellone();
        f->ImpostaLabel2(0);
        for (int i : {0, 1, 2})
            f->Command1_Click(i);
        CommonDialog::AccodaPercorso(cartellaFile.filePath("vecchio.brn"));
        SalvaConNome();
        // Five developed and three reduced columns, all of them 1 2 3: a system that can be
        // saved.
        AreaDiLavoro &a = Area();
        const std::uint8_t colonna[] = {1, 2, 3};
        a.aCondizionate.Crea(5, 3);
        a.aRidotte.Crea(3, 3);
        for (int i = 0; i < 5; ++i)
            a.aCondizionate.Aggiungi(colonna);
        for (int i = 0; i < 3; ++i)
            a.aRidotte.Aggiungi(colonna);
        a.nCondizionate = 5;
        a.nRidotte = 3;
        a.nGaranzia = 2;
        a.nFisse = 1;
        a.nEsitiValutati = 9;
        a.nIntegrali = 1;
        a.nNumeriColonna = 3;
        a.curCostoColonna = Valuta::DaDouble(1.5);
        a.bSistemaSalvato = salvato;
        f->ImpostaPannello(2, "RIDOTTE: 3");
        CommonDialog::AzzeraTest();
        // Unsaved, it is ready to be saved: a save question, answered Yes by default, would
        // write this file.
        QFile::remove(FileDellaDomanda());
        if (!salvato) CommonDialog::AccodaPercorso(FileDellaDomanda());
    }
    QString FileDellaDomanda() const { return cartellaFile.filePath("domanda.brn"); }

  private Q_SLOTS:
    void initTestCase() { PreparaAmbienteFinestre(cartella_.path()); }
    void init() {
        AzzeraProgramma();
        ApriStatistiche();
        FissaSemePronosticoPerTest(1);
    }
    void cleanup() {
        AzzeraProgramma();
        FissaSemePronosticoPerTest(std::nullopt);
    }

    void caricamento() {
        Form14 *f = Suggerimento();
        QCOMPARE(f->windowTitle(), QString("IMPOSTAZIONE PRONOSTICO"));
        QCOMPARE(Testi(f), QString("20|50|50|0|50"));
        QCOMPARE(Trova<QLabel>(f, "Label3")->text(), QString("Percentuale numeri - ritardatari"));
        QCOMPARE(Trova<QLabel>(f, "Label2")->text(), QString("Percentuale numeri + ritardatari"));
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->currentText(), QString("Bari"));
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->count(), 12);
        QCOMPARE(Trova<QComboBox>(f, "Combo1")->itemText(11), QString("Tutte le ruote"));
        QCOMPARE(Abilitati(f), QString("11110000"));
        QVERIFY(Trova<QPushButton>(f, "Command1")->isHidden());
        QVERIFY(Trova<QPushButton>(f, "Command2")->isHidden());
        // The dream book is built in.
        QVERIFY(Trova<QPushButton>(f, "Command3")->isEnabled());
    }

    // Hover buttons; Esc does not close the window, ANNULLA does and changes nothing.
    void comandi() {
        Form14 *f = Suggerimento();
        f->show();
        auto *ok = Trova<QPushButton>(f, "Command1");
        auto *annulla = Trova<QPushButton>(f, "Command2");
        Muovi(Trova<QLabel>(f, "Label4"));
        QVERIFY(ok->isVisible());
        Muovi(Trova<QLabel>(f, "Label7"));
        QVERIFY(annulla->isVisible());
        Muovi(Casella(f, "Text3"));
        QVERIFY(!ok->isVisible());
        QVERIFY(!annulla->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->isVisible());
        const int scelti = Finestre::Prendi<Form1>()->Label2();
        annulla->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(Finestre::Prendi<Form1>()->Label2(), scelti);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // By frequency: the captions, and each single wheel chosen recounts and sets the maximum.
    void ricontaPerRuota() {
        Area().aFrequenze.fill(0);
        Form14 *f = Suggerimento(true);
        QCOMPARE(Trova<QLabel>(f, "Label3")->text(), QString("Percentuale numeri in ritardo"));
        QCOMPARE(Trova<QLabel>(f, "Label2")->text(), QString("Percentuale numeri + frequenti"));
        QCOMPARE(Casella(f, "Text5")->text(), QString("3")); // Bari at load
        QCOMPARE(Area().aFrequenze[7], 3);
        ScegliRuota(f, 1);
        QCOMPARE(Casella(f, "Text5")->text(), QString("6")); // Cagliari: 86..90 every draw
        ScegliRuota(f, 10);
        QCOMPARE(Casella(f, "Text5")->text(), QString("2")); // Nazionale
        QCOMPARE(Area().aFrequenze[1], 2);
        ScegliRuota(f, 11);
        QCOMPARE(Casella(f, "Text5")->text(), QString("2")); // all wheels: no recount
        QCOMPARE(Area().aFrequenze[1], 2);
    }
    // By delay nothing is recounted.
    void nessunRicontoPerRitardo() {
        Form14 *f = Suggerimento();
        const auto prima = Area().aFrequenze;
        ScegliRuota(f, 1);
        QCOMPARE(Casella(f, "Text5")->text(), QString("50"));
        QVERIFY(Area().aFrequenze == prima);
    }

    void percentualiSpecchiate() {
        Form14 *f = Suggerimento();
        Casella(f, "Text2")->setText("30");
        QCOMPARE(Casella(f, "Text3")->text(), QString("70"));
        Casella(f, "Text3")->setText("45");
        QCOMPARE(Casella(f, "Text2")->text(), QString("55"));
        Casella(f, "Text3")->setText("abc");
        QCOMPARE(Testi(f), QString("20|100|0|0|50"));
    }

    // Typing stops at the box's length; the program's own writes are never cut.
    void lunghezzaDigitata() {
        Form14 *f = Suggerimento();
        QLineEdit *t1 = Casella(f, "Text1");
        t1->selectAll();
        QTest::keyClicks(t1, "123");
        QCOMPARE(t1->text(), QString("12"));
        QLineEdit *t4 = Casella(f, "text4");
        t4->setText("12345");
        QCOMPARE(t4->text(), QString("12345"));
    }

    void frecce_data() {
        QTest::addColumn<bool>("intervallo");
        QTest::addColumn<QString>("prima"); // Text1|Text2|text4|Text5 (Text3 follows Text2)
        QTest::addColumn<QString>("spin");
        QTest::addColumn<bool>("su");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("count up") << false << "20|50|0|50"
                                  << "UpDown1" << true << "21|50|50|0|50";
        QTest::newRow("count up at 90") << false << "90|50|0|50"
                                        << "UpDown1" << true << "90|50|50|0|50";
        QTest::newRow("count down at 1") << false << "1|50|0|50"
                                         << "UpDown1" << false << "1|50|50|0|50";
        QTest::newRow("count down from letters") << false << "ab|50|0|50"
                                                 << "UpDown1" << false << "1|50|50|0|50";
        QTest::newRow("share up") << false << "20|50|0|50"
                                  << "UpDown2" << true << "20|51|49|0|50";
        QTest::newRow("share up at 100") << false << "20|100|0|50"
                                         << "UpDown2" << true << "20|100|0|0|50";
        QTest::newRow("share down at 0") << false << "20|0|0|50"
                                         << "UpDown2" << false << "20|0|100|0|50";
        QTest::newRow("second share down") << false << "20|50|0|50"
                                           << "UpDown3" << false << "20|51|49|0|50";
        QTest::newRow("minimum up past the maximum") << true << "90|50|3|3"
                                                     << "UpDown4" << true << "90|50|50|4|4";
        QTest::newRow("minimum down at 0") << true << "90|50|0|3"
                                           << "UpDown4" << false << "90|50|50|0|3";
        QTest::newRow("maximum down past the minimum") << true << "90|50|3|3"
                                                       << "UpDown5" << false << "90|50|50|2|2";
        QTest::newRow("maximum up, no limit") << true << "90|50|0|9999"
                                              << "UpDown5" << true << "90|50|50|0|10000";
    }
    void frecce() {
        QFETCH(bool, intervallo);
        QFETCH(QString, prima);
        QFETCH(QString, spin);
        QFETCH(bool, su);
        QFETCH(QString, dopo);
        Form14 *f = Suggerimento(intervallo);
        if (intervallo) Clicca(f, "Check2");
        const QStringList t = prima.split('|');
        Casella(f, "Text1")->setText(t[0]);
        Casella(f, "Text2")->setText(t[1]);
        Casella(f, "text4")->setText(t[2]);
        Casella(f, "Text5")->setText(t[3]);
        auto *frecce = Trova<FrecceSpin>(f, spin);
        QVERIFY(frecce->isEnabled());
        (su ? frecce->Su() : frecce->Giu())->click();
        QCOMPARE(Testi(f), dopo);
    }

    // The two modes exclude each other, leaving the enabled states the chains give.
    void modiEsclusivi() {
        Form14 *f = Suggerimento(true);
        Clicca(f, "Check2");
        QVERIFY(Spuntato(f, "Check2"));
        QCOMPARE(Casella(f, "Text1")->text(), QString("90"));
        QCOMPARE(Abilitati(f), QString("00001111"));
        Clicca(f, "Check1"); // CASUALE while the interval is on
        QVERIFY(Spuntato(f, "Check1"));
        QVERIFY(!Spuntato(f, "Check2"));
        QCOMPARE(Abilitati(f), QString("11110000"));
        Clicca(f, "Check2"); // the interval while CASUALE is on
        QVERIFY(Spuntato(f, "Check2"));
        QVERIFY(!Spuntato(f, "Check1"));
        QCOMPARE(Abilitati(f), QString("10101111"));
        Clicca(f, "Check1");
        Clicca(f, "Check1"); // CASUALE off again
        QCOMPARE(Abilitati(f), QString("11110000"));
    }
    // Ordered by delay, or on the Nazionale, the interval cannot be switched on.
    void intervalloNonDisponibile() {
        Form14 *f = Suggerimento();
        Clicca(f, "Check1");
        Clicca(f, "Check2");
        QVERIFY(!Spuntato(f, "Check2"));
        QVERIFY(!Spuntato(f, "Check1"));
        QCOMPARE(Casella(f, "Text1")->text(), QString("20"));
        QCOMPARE(Abilitati(f), QString("11110000"));
        Finestre::Scarica<Form14>();
        Finestre::Scarica<Form13>();
        f = Suggerimento(true);
        Clicca(f, "Check2");
        ScegliRuota(f, 10);
        QVERIFY(!Spuntato(f, "Check2"));
        QCOMPARE(Abilitati(f), QString("11110000"));
        Clicca(f, "Check2");
        QVERIFY(!Spuntato(f, "Check2"));
    }

    // OK replaces the system: the new forecast, the reset, the wheel; what must stay stays.
    void sostituisceIlSistema() {
        SistemaPrecedente();
        Form1 *principale = Finestre::Prendi<Form1>();
        QFile file(cartellaFile.filePath("vecchio.brn"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contenuto = file.readAll();
        file.close();
        const QString nomeFile = NomeFileSistema();
        QVERIFY(!nomeFile.isEmpty());
        MsgBox::AzzeraTest();
        Form2 *gioco = Finestre::Prendi<Form2>();
        gioco->ImpostaClasse(1, true);
        gioco->ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(1) + 4, true);
        const std::string puntata = gioco->Impostazioni().TestoPuntata(1);
        QCOMPARE(QString::fromStdString(puntata), QString("1"));

        Form14 *f = Suggerimento();
        f->show();
        Casella(f, "Text1")->setText("4");
        Clicca(f, "Command1");
        QVERIFY(!f->isVisible());
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("FINE OPERAZIONE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Avviso);

        // Bari's delays: 25 and 26 at the top, 23 and 24 at the bottom.
        QCOMPARE(NumeriScelti(), (std::vector<int>{23, 24, 25, 26}));
        QCOMPARE(Pronostico(), (std::vector<int>{23, 24, 25, 26}));
        QCOMPARE(Area().aPronostico.LimiteSuperiore(), 4);
        QCOMPARE(principale->Label2(), 4);
        const AreaDiLavoro &a = Area();
        QCOMPARE(a.nCondizionate, std::int64_t(0));
        QCOMPARE(a.nRidotte, std::int64_t(0));
        QCOMPARE(a.nGaranzia, 0);
        QCOMPARE(a.nFisse, 0);
        QCOMPARE(a.nEsitiValutati, std::int64_t(0));
        QCOMPARE(a.nIntegrali, 0.0);
        QCOMPARE(a.aCondizionate.Posizioni(), 3);
        QCOMPARE(a.aCondizionate.Capacita(), TabellaColonne::CapacitaSviluppo);
        QCOMPARE(a.nNumeriColonna, 3);
        QCOMPARE(a.curCostoColonna, Valuta::DaDouble(1.5));
        QVERIFY(a.bSistemaNuovo);
        QVERIFY(!a.bSistemaSalvato);
        QCOMPARE(principale->Pannello(1), QString("CONDIZIONATE: 0"));
        QCOMPARE(principale->Pannello(2), QString("RIDOTTE: 0"));
        QCOMPARE(principale->Pannello(3), QString("COSTO SISTEMA €: 0"));
        QCOMPARE(principale->windowTitle(), QString("BRENNAR 2.0 -  sistema senza nome"));
        QVERIFY(!principale->findChild<QAction *>("Salva")->isEnabled());
        QCOMPARE(principale->RiepilogoGiocata(), QString("Bari"));
        QVERIFY(Trova<QRadioButton>(gioco, "Option1_0")->isChecked());
        QVERIFY(gioco->Impostazioni().Classe(1));
        QCOMPARE(gioco->Impostazioni().TestoPuntata(1), puntata);
        QCOMPARE(principale->RigheGriglia(), qint64(0));
        // The file and its name are untouched.
        QCOMPARE(NomeFileSistema(), nomeFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contenuto);
    }

    // A choice that fails leaves the system as it was and the window open; an unsaved system
    // is not offered for saving.
    void erroreConservaIlSistema() {
        SistemaPrecedente(false);
        Form1 *principale = Finestre::Prendi<Form1>();
        Form14 *f = Suggerimento();
        f->show();
        // The statistics show their values beside the numbers: no cell is a plain number.
        Trova<QPushButton>(Finestre::Prendi<Form13>(), "Check1")->click();
        Clicca(f, "Command1");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo,
                 QString("Si è verificato un errore! Controllare che l'archivio delle colonne sia "
                         "presente nella directory del progamma e che contenga un numero di "
                         "sestine sufficiente a garantire l'elaborazione."));
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("ERRORE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Critico);
        QVERIFY(f->isVisible());
        QCOMPARE(NumeriScelti(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(principale->Label2(), 3);
        QCOMPARE(Area().nCondizionate, std::int64_t(5));
        QCOMPARE(Area().nRidotte, std::int64_t(3));
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QVERIFY(!QFile::exists(FileDellaDomanda()));
    }

    // A count or a percentage the spin buttons cannot give is refused in every mode before
    // anything changes, with a message naming the box: the old system, unsaved, its board
    // and its forecast stay without a save question, and the window stays open. A percentage
    // is refused before the choice could fail, so 1e3 is not reported as an unreadable grid.
    void valoreRifiutato_data() {
        QTest::addColumn<QString>("modo"); // "", "CASUALE" or "INTERVALLO"
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("mostrato"); // the box's text once the other box has answered
        QTest::addColumn<QString>("messaggio");
        const QString conteggio("\"Numeri da pronosticare\" deve essere un numero intero da 1 a "
                                "90: il pronostico non è stato impostato.");
        for (const char *modo : {"", "CASUALE", "INTERVALLO"})
            for (const char *c : {".5", "2.5", "1.5", "", "0", "00", "91", "-1", "5a", "1,5"})
                QTest::addRow("%s count \"%s\"", *modo ? modo : "statistico", c)
                    << QString::fromLatin1(modo) << "Text1" << QString::fromLatin1(c)
                    << QString::fromLatin1(c) << conteggio;
        // Each box holds 100 minus the other, so a share out of range makes the first box
        // out of range too, and the first box is checked first. Its caption follows Form13's
        // ordering: by delay here, by frequency for the interval.
        const QString ritardo("\"Percentuale numeri - ritardatari\" deve essere un numero da 0 "
                              "a 100: il pronostico non è stato impostato.");
        auto riga = [](const char *nome, const char *modo, const char *casella, const char *testo,
                       const char *mostrato, const QString &messaggio) {
            QTest::newRow(nome) << QString::fromLatin1(modo) << QString::fromLatin1(casella)
                                << QString::fromLatin1(testo) << QString::fromLatin1(mostrato)
                                << messaggio;
        };
        riga("statistico share 150", "", "Text2", "150", "150", ritardo);
        riga("statistico share 101", "", "Text2", "101", "101", ritardo);
        riga("statistico share -1", "", "Text2", "-1", "-1", ritardo);
        riga("statistico share 1e3", "", "Text2", "1e3", "1000", ritardo);
        riga("statistico second share 150", "", "Text3", "150", "150", ritardo);
        // Not a number, the second box alone is wrong: the first reads 100 - 50 as it was.
        riga("statistico second share 50a", "", "Text3", "50a", "50a",
             "\"Percentuale numeri + ritardatari\" deve essere un numero da 0 a 100: il "
             "pronostico non è stato impostato.");
        riga("CASUALE share 150", "CASUALE", "Text2", "150", "150", ritardo);
        riga("INTERVALLO share 101", "INTERVALLO", "Text2", "101", "101",
             "\"Percentuale numeri in ritardo\" deve essere un numero da 0 a 100: il pronostico "
             "non è stato impostato.");
    }
    void valoreRifiutato() {
        QFETCH(QString, modo);
        QFETCH(QString, casella);
        QFETCH(QString, testo);
        QFETCH(QString, mostrato);
        QFETCH(QString, messaggio);
        SistemaPrecedente(false);
        MsgBox::AzzeraTest();
        Form1 *principale = Finestre::Prendi<Form1>();
        Form14 *f = Suggerimento(modo == "INTERVALLO");
        f->show();
        QLineEdit *box = Casella(f, casella.toLatin1().constData());
        // A percentage is entered before the mode is chosen: both modes disable its box.
        if (casella != "Text1") box->setText(testo);
        if (modo == "CASUALE") Clicca(f, "Check1");
        if (modo == "INTERVALLO") Clicca(f, "Check2");
        QVERIFY(Spuntato(f, "Check1") == (modo == "CASUALE"));
        QVERIFY(Spuntato(f, "Check2") == (modo == "INTERVALLO"));
        if (casella == "Text1") box->setText(testo);
        QCOMPARE(box->text(), mostrato);
        Clicca(f, "Command1");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, messaggio);
        QCOMPARE(MsgBox::Mostrati()[0].titolo, QString("ATTENZIONE"));
        QCOMPARE(MsgBox::Mostrati()[0].icona, MsgBox::Icona::Avviso);
        QVERIFY(f->isVisible());
        QCOMPARE(box->text(), mostrato);
        QCOMPARE(NumeriScelti(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(Pronostico(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(principale->Label2(), 3);
        QCOMPARE(Area().nCondizionate, std::int64_t(5));
        QCOMPARE(Area().nRidotte, std::int64_t(3));
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(CommonDialog::Mostrati().isEmpty());
        QVERIFY(!QFile::exists(FileDellaDomanda()));
        QCOMPARE(principale->Pannello(2), QString("RIDOTTE: 3"));
    }

    void modi_data() {
        QTest::addColumn<bool>("frequenza");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QString>("modo");  // "", "CASUALE" or "INTERVALLO"
        QTest::addColumn<QString>("testi"); // Text1|Text2|text4|Text5, "-" left as it is
        QTest::addColumn<std::vector<int>>("attesi");
        QTest::newRow("random, seed 1") << false << 0 << "CASUALE"
                                        << "6|-|-|-" << std::vector<int>{1, 12, 38, 65, 84, 90};
        QTest::newRow("interval 2..3 on Bari") << true << 0 << "INTERVALLO"
                                               << "-|-|2|-" << std::vector<int>{1, 2, 6, 7};
        QTest::newRow("interval, minimum above maximum") << true << 0 << "INTERVALLO"
                                                         << "-|-|3|2" << std::vector<int>{};
        // The count's limits, 1 and 90, in each mode. Statistical, 1 at 50 %: group 1 takes
        // the remainder, Bari's bottom number; the interval takes the lowest numbers first.
        std::vector<int> tutti(90);
        std::iota(tutti.begin(), tutti.end(), 1);
        QTest::newRow("statistical, count 1") << false << 0 << ""
                                              << "1|-|-|-" << std::vector<int>{24};
        QTest::newRow("statistical, count 90") << false << 0 << ""
                                               << "90|-|-|-" << tutti;
        QTest::newRow("random, count 1") << false << 0 << "CASUALE"
                                         << "1|-|-|-" << std::vector<int>{38};
        QTest::newRow("random, count 90") << false << 0 << "CASUALE"
                                          << "90|-|-|-" << tutti;
        QTest::newRow("interval, count 1") << true << 0 << "INTERVALLO"
                                           << "1|-|-|-" << std::vector<int>{1};
        QTest::newRow("interval, count 90") << true << 0 << "INTERVALLO"
                                            << "90|-|-|-" << tutti;
        QTest::newRow("all wheels, bottoms") << false << 11 << ""
                                             << "3|100|-|-" << std::vector<int>{24, 89, 90};
        // The percentages' limits. By delay, Bari's 24 drawn numbers (1..24) rank below the
        // 66 never drawn (25..90): 100 % from the bottom takes the first, 0 % the second.
        std::vector<int> estratti(24), mai(66);
        std::iota(estratti.begin(), estratti.end(), 1);
        std::iota(mai.begin(), mai.end(), 25);
        QTest::newRow("first share 100") << false << 0 << ""
                                         << "24|100|-|-" << estratti;
        QTest::newRow("first share 0") << false << 0 << ""
                                       << "66|0|-|-" << mai;
    }
    void modi() {
        QFETCH(bool, frequenza);
        QFETCH(int, ruota);
        QFETCH(QString, modo);
        QFETCH(QString, testi);
        QFETCH(std::vector<int>, attesi);
        Form14 *f = Suggerimento(frequenza);
        ScegliRuota(f, ruota);
        if (modo == "CASUALE") Clicca(f, "Check1");
        if (modo == "INTERVALLO") Clicca(f, "Check2");
        const QStringList t = testi.split('|');
        const char *nomi[] = {"Text1", "Text2", "text4", "Text5"};
        for (int i = 0; i < 4; ++i)
            if (t[i] != "-") Casella(f, nomi[i])->setText(t[i]);
        Clicca(f, "Command1");
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati()[0].testo, QString("Pronostico impostato con successo."));
        QCOMPARE(NumeriScelti(), attesi);
        QCOMPARE(Pronostico(), attesi);
        QCOMPARE(Finestre::Prendi<Form1>()->Label2(), int(attesi.size()));
        if (attesi.empty()) QCOMPARE(Area().aPronostico.LimiteSuperiore(), 0);
        const QString nomeRuota = Trova<QComboBox>(f, "Combo1")->currentText();
        QCOMPARE(Finestre::Prendi<Form1>()->RiepilogoGiocata(), nomeRuota);
        QVERIFY(
            Trova<QRadioButton>(Finestre::Prendi<Form2>(), QStringLiteral("Option1_%1").arg(ruota))
                ->isChecked());
    }

    // The menu item loads Form13 hidden around the window and unloads it afterwards.
    void dalMenu() {
        Form1 *principale = Finestre::Prendi<Form1>();
        QAction *voce = principale->findChild<QAction *>("PronosticoStatistico");
        QVERIFY(voce->isEnabled());
        QVERIFY(principale->findChild<QAction *>("Toolbar1_suggerisci")->isEnabled());
        bool statisticheNascoste = false;
        PassiModali<Form14> passi([&](Form14 *f) {
            statisticheNascoste =
                Finestre::Caricata<Form13>() && Finestre::Prendi<Form13>()->isHidden();
            Casella(f, "Text1")->setText("2");
            Clicca(f, "Command1");
        });
        voce->trigger();
        QVERIFY(passi.Completati());
        QVERIFY(statisticheNascoste);
        QVERIFY(!Finestre::Caricata<Form13>());
        QVERIFY(!Finestre::Caricata<Form14>());
        QCOMPARE(NumeriScelti(), (std::vector<int>{24, 25}));
    }

    // A window it opened (the dream book adding its numbers) closes it from inside its modal
    // loop; it is unloaded once that loop has returned, and the system is left alone.
    void chiusaDaUnaFinestraAperta() {
        Statistiche(false);
        const int scelti = Finestre::Prendi<Form1>()->Label2();
        PassiModali<Form14> passi([&](Form14 *) { ScaricaSuggerimento(); });
        MostraSuggerimento(nullptr);
        QVERIFY(passi.Completati());
        QVERIFY(!Finestre::Caricata<Form14>());
        QCOMPARE(Finestre::Prendi<Form1>()->Label2(), scelti);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }
};
BRENNAR_TEST(TestForm14);
#include "TestForm14.moc"
