// What a system replaced without a click on the board leaves behind: the forecast windows
// (the suggestion and the forecast from pairs) and the opening of a saved system bring the
// fixed numbers in line with the new forecast, the forecast windows offer to save the system
// they replace, and the listing names the system on screen.
#include "support/RegistroTest.h"

#include "SupportoAmbi.h"
#include "conditions/qt/Form28.h"
#include "development/qt/Form20.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Stampante.h"
#include "printing/SupportoStampa.h"
#include "statistics/qt/AzzeraSistema.h"
#include "statistics/qt/FinestraAmbi.h"
#include "statistics/qt/Form14.h"
#include "statistics/qt/Form26.h"
#include "workspace/qt/Area.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
std::vector<int> Pronostico() {
    std::vector<int> v;
    for (int i = 1; i <= Area().nPronostico; ++i)
        v.push_back(Area().aPronostico[i]);
    return v;
}

void Scegli(std::initializer_list<int> numeri) {
    Form1 *f = Finestre::Prendi<Form1>();
    for (int n : numeri)
        f->Command1_Click(n - 1);
}

// "Suggerisci pronostico" from the menu: `quanti` numbers on Bari, by the statistics.
bool Suggerisci(const QString &quanti) {
    PassiModali<Form14> passi([&](Form14 *f) {
        Trova<QLineEdit>(f, "Text1")->setText(quanti);
        Clicca(f, "Command1");
    });
    Trova<QAction>(Finestre::Prendi<Form1>(), "PronosticoStatistico")->trigger();
    return passi.Completati();
}

// The forecast from pairs: the pair delays over six draws of Bari, then `quanti` numbers.
bool DalleCoppie(const QString &quanti) {
    Form25 *ritardi = Apri<Form25>();
    ScegliRuota(ritardi, 0);
    Trova<QLineEdit>(ritardi, "Text1")->setText(QStringLiteral("6"));
    Clicca(ritardi, "Command1");
    PassiModali<Form26> passi([&](Form26 *f) {
        Digita(f, "Text1", quanti);
        Clicca(f, "Command1");
    });
    Clicca(ritardi, "Command3");
    return passi.Completati();
}

bool Sostituisci(const QString &finestra, const QString &quanti) {
    return finestra == QLatin1String("suggerimento") ? Suggerisci(quanti) : DalleCoppie(quanti);
}

// SVILUPPA in TERZINE: the developed count panel.
QString SviluppaTerzine() {
    Form1 *principale = Finestre::Prendi<Form1>();
    PassiModali<Form20> sviluppo([](Form20 *f) {
        Trova<QComboBox>(f, "Combo1")->setCurrentText(QStringLiteral("TERZINE"));
        Clicca(f, "Command1");
    });
    Clicca(principale, "Command3");
    if (!sviluppo.Completati()) return QStringLiteral("not developed");
    return principale->Pannello(PannelloStato::Condizionate);
}

// The listing of the forecast alone, printed: its "NOME DEL SISTEMA" line.
QString NomeNelListato() {
    if (!SupportoStampa::StampaListato(true, false, false)) return QStringLiteral("not printed");
    const QStringList documenti = Stampante::DocumentiPerTest();
    if (documenti.isEmpty()) return QStringLiteral("not printed");
    for (const QString &riga : SupportoStampa::Righe(SupportoStampa::Testo(documenti.last())))
        if (riga.startsWith(QStringLiteral("NOME DEL SISTEMA:"))) return riga;
    return QStringLiteral("no name line");
}
} // namespace

class TestSostituzioneSistema : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    QString pdf_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.filePath(QStringLiteral("programma")));
    }
    void init() {
        pdf_ = SupportoStampa::AzzeraStampa(cartella_);
        ApriStatistiche();
        FissaSemePronosticoPerTest(1);
    }
    void cleanup() {
        AzzeraProgramma();
        FissaSemePronosticoPerTest(std::nullopt);
        Stampante::ImpostaPdfPerTest(QString());
    }

    // 3 7 9 21 33 45 with the sheet "Numeri Fissi" active and 45 fixed, saved; then a forecast
    // of eight numbers without 45 takes its place, and nobody shows the sheets. TERZINE
    // develops all C(8,3) = 56 columns, as in a new run: 45 is fixed no more, the sheet lists
    // the new forecast with nothing ticked and stays active. The listing names the opened
    // file, or none after a forecast window (not the file replaced) until the system is saved
    // under a name.
    void fisseENomeDopoLaSostituzione_data() {
        QTest::addColumn<QString>("come"); // "apertura", "suggerimento" or "coppie"
        QTest::newRow("apertura") << "apertura";
        QTest::newRow("suggerimento") << "suggerimento";
        QTest::newRow("coppie") << "coppie";
    }
    void fisseENomeDopoLaSostituzione() {
        QFETCH(QString, come);
        Form1 *principale = Finestre::Prendi<Form1>();
        const QString otto = cartella_.filePath(QStringLiteral("otto.brn"));
        if (come == QLatin1String("apertura")) {
            Scegli({1, 2, 3, 4, 5, 6, 7, 8});
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
            AzzeraProgramma(); // a new run
            Stampante::ImpostaPdfPerTest(pdf_);
            principale = ApriStatistiche();
        }
        Scegli({3, 7, 9, 21, 33, 45});
        PassiModali<Form28> schede([](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab0");
            Clicca(f, "chkAttivo_0");
            Trova<QListWidget>(f, "List1")->item(5)->setCheckState(Qt::Checked);
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(schede.Completati());
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 1);
        QCOMPARE(int(Area().aFisse[1]), 45);

        CommonDialog::AccodaPercorso(cartella_.filePath(QStringLiteral("sei.brn")));
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QVERIFY(Area().bSistemaSalvato);
        if (come == QLatin1String("apertura")) {
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "Apri")->trigger();
        } else {
            QVERIFY(Sostituisci(come, QStringLiteral("8")));
        }
        const std::vector<int> pronostico = Pronostico();
        QCOMPARE(pronostico.size(), std::size_t(8));
        QVERIFY(std::find(pronostico.begin(), pronostico.end(), 45) == pronostico.end());

        QCOMPARE(SviluppaTerzine(), QStringLiteral("CONDIZIONATE: 56"));
        Form28 *f = Finestre::Prendi<Form28>();
        QVERIFY(f->Stato().chkAttivo[0]);
        QListWidget *lista = Trova<QListWidget>(f, "List1");
        QCOMPARE(lista->count(), 8);
        for (int i = 0; i < lista->count(); ++i) {
            QCOMPARE(lista->item(i)->text(), QString::number(pronostico[std::size_t(i)]));
            QCOMPARE(lista->item(i)->checkState(), Qt::Unchecked);
        }

        const QString nome = come == QLatin1String("apertura") ? otto.left(50) : "nessuno";
        QCOMPARE(NomeNelListato(), QStringLiteral("NOME DEL SISTEMA: ") + nome);
        const QString nuovo = cartella_.filePath(QStringLiteral("nuovo.brn"));
        CommonDialog::AccodaPercorso(nuovo);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QCOMPARE(NomeNelListato(), QStringLiteral("NOME DEL SISTEMA: ") + nuovo.left(50));
    }

    // Both forecast windows offer to save the system they replace while it is unsaved: Yes
    // saves it under a name first, No replaces it unsaved. A saved system goes without a
    // question.
    void domandaPrimaDiSostituire_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("stato"); // "salvato", or the answer to the question
        for (const char *finestra : {"suggerimento", "coppie"})
            for (const char *stato : {"Sì", "No", "salvato"})
                QTest::addRow("%s, %s", finestra, stato)
                    << QString::fromLatin1(finestra) << QString::fromUtf8(stato);
    }
    void domandaPrimaDiSostituire() {
        QFETCH(QString, finestra);
        QFETCH(QString, stato);
        Form1 *principale = Finestre::Prendi<Form1>();
        const QString vecchio = cartella_.filePath(QStringLiteral("vecchio.brn"));
        QFile::remove(vecchio);
        Scegli({1, 2, 3, 4, 5});
        if (stato == QLatin1String("salvato")) {
            CommonDialog::AccodaPercorso(vecchio);
            Trova<QAction>(principale, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
        } else if (stato == QLatin1String("No")) {
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        } else {
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            CommonDialog::AccodaPercorso(vecchio);
        }
        QFile file(vecchio);
        QByteArray salvato;
        if (file.open(QIODevice::ReadOnly)) salvato = file.readAll();
        file.close();
        MsgBox::AzzeraTest();

        QVERIFY(Sostituisci(finestra, QStringLiteral("3")));
        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo;
        const QString fatto = QStringLiteral("Pronostico impostato con successo.");
        if (stato == QLatin1String("salvato")) {
            QCOMPARE(testi, QStringList{fatto});
        } else {
            QCOMPARE(testi, (QStringList{QStringLiteral("Vuoi salvare il sistema ?"), fatto}));
            QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
            QCOMPARE(MsgBox::Mostrati()[0].pulsanti, MsgBox::Pulsanti::SiNo);
        }
        QCOMPARE(Pronostico().size(), std::size_t(3));
        QVERIFY(!Area().bSistemaSalvato);

        // The old system is on file only when it was saved, before the window or at its
        // question; a saved file is left as it was.
        QCOMPARE(file.exists(), stato != QLatin1String("No"));
        if (stato == QLatin1String("salvato")) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), salvato);
        } else if (stato == QLatin1String("Sì")) {
            AzzeraProgramma(); // a new run opens what Yes saved
            ApriStatistiche();
            CommonDialog::AccodaPercorso(vecchio);
            Trova<QAction>(Finestre::Prendi<Form1>(), "Apri")->trigger();
            QCOMPARE(Pronostico(), (std::vector<int>{1, 2, 3, 4, 5}));
        }
    }
};
BRENNAR_TEST(TestSostituzioneSistema);
#include "TestSostituzioneSistema.moc"
