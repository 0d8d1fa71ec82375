// What a system replaced without a click on the board leaves behind: the forecast windows
// (the suggestion and the forecast from pairs) and the opening of a saved system leave no
// fixed number, as a click on the board does; the forecast windows offer to save the system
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

#include <algorithm>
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

    // A forecast of six numbers with the sheet "Numeri Fissi" active and one number fixed,
    // saved; then eight numbers take its place, the fixed one among them or not, and nobody
    // shows the sheets. TERZINE develops all C(8,3) = 56 columns, as a new run does for the
    // same forecast: no number is fixed, the sheet lists the new forecast with nothing ticked
    // and stays active. The replacement is an opened file, one of the forecast windows, or
    // "Nuovo" and clicks on the board, whose presets do the same. The listing names the opened
    // file, or none (not the file replaced) until the system is saved under a name.
    void fisseENomeDopoLaSostituzione_data() {
        QTest::addColumn<QString>("come");   // "apertura", "suggerimento", "coppie" or "nuovo"
        QTest::addColumn<bool>("condivisa"); // the fixed number is one of the new forecast
        for (const char *come : {"apertura", "suggerimento", "coppie", "nuovo"})
            for (bool condivisa : {true, false})
                QTest::addRow("%s, fissa %s", come,
                              condivisa ? "nel nuovo pronostico" : "fuori dal nuovo pronostico")
                    << QString::fromLatin1(come) << condivisa;
    }
    void fisseENomeDopoLaSostituzione() {
        QFETCH(QString, come);
        QFETCH(bool, condivisa);
        Form1 *principale = Finestre::Prendi<Form1>();
        const QString otto = cartella_.filePath(QStringLiteral("otto.brn"));
        // The new forecast, learnt first in a run of its own (the seed is fixed).
        std::vector<int> nuovo{2, 4, 6, 8, 10, 12, 14, 16};
        if (come == QLatin1String("apertura")) {
            nuovo = {1, 2, 3, 4, 5, 6, 7, 8};
            Scegli({1, 2, 3, 4, 5, 6, 7, 8});
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
        } else if (come != QLatin1String("nuovo")) {
            QVERIFY(Sostituisci(come, QStringLiteral("8")));
            nuovo = Pronostico();
            QCOMPARE(nuovo.size(), std::size_t(8));
        }
        AzzeraProgramma(); // a new run
        Stampante::ImpostaPdfPerTest(pdf_);
        principale = ApriStatistiche();

        // The old forecast: the numbers from 90 down that the new one lacks, and with them its
        // first number when the fixed number is to be shared.
        std::vector<int> vecchio;
        if (condivisa) vecchio.push_back(nuovo.front());
        for (int n = 90; vecchio.size() < 6; --n)
            if (std::find(nuovo.begin(), nuovo.end(), n) == nuovo.end()) vecchio.push_back(n);
        const int fissa = vecchio.front();
        for (int n : vecchio)
            principale->Command1_Click(n - 1);
        std::sort(vecchio.begin(), vecchio.end());
        const int riga = int(std::find(vecchio.begin(), vecchio.end(), fissa) - vecchio.begin());
        PassiModali<Form28> schede([riga](Form28 *f) {
            CliccaConMouse(f, "SSTab1_Tab0");
            Clicca(f, "chkAttivo_0");
            Trova<QListWidget>(f, "List1")->item(riga)->setCheckState(Qt::Checked);
            CliccaConMouse(f, "axButton1");
        });
        Form28::Mostra();
        QVERIFY(schede.Completati());
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 1);
        QCOMPARE(int(Area().aFisse[1]), fissa);

        CommonDialog::AccodaPercorso(cartella_.filePath(QStringLiteral("sei.brn")));
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QVERIFY(Area().bSistemaSalvato);
        if (come == QLatin1String("apertura")) {
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "Apri")->trigger();
        } else if (come == QLatin1String("nuovo")) {
            Trova<QAction>(principale, "Nuovo")->trigger();
            for (int n : nuovo)
                principale->Command1_Click(n - 1);
        } else {
            QVERIFY(Sostituisci(come, QStringLiteral("8")));
        }
        const std::vector<int> pronostico = Pronostico();
        QCOMPARE(pronostico, nuovo);
        QCOMPARE(std::find(pronostico.begin(), pronostico.end(), fissa) != pronostico.end(),
                 condivisa);

        QCOMPARE(SviluppaTerzine(), QStringLiteral("CONDIZIONATE: 56"));
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 0);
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
        const QString salvato = cartella_.filePath(QStringLiteral("nuovo.brn"));
        CommonDialog::AccodaPercorso(salvato);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QCOMPARE(NomeNelListato(), QStringLiteral("NOME DEL SISTEMA: ") + salvato.left(50));
    }

    // Both forecast windows offer to save the system they replace while it is unsaved: Yes
    // saves it under a name first (or not, when the save dialog is cancelled), No replaces it
    // unsaved. A saved system goes without a question.
    void domandaPrimaDiSostituire_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("stato"); // "salvato", or the answer to the question
        for (const char *finestra : {"suggerimento", "coppie"})
            for (const char *stato : {"Sì", "Sì, annullato", "No", "salvato"})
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
        }
        QFile file(vecchio);
        QByteArray salvato;
        if (file.open(QIODevice::ReadOnly)) salvato = file.readAll();
        file.close();
        MsgBox::AzzeraTest();
        CommonDialog::AzzeraTest();
        // The answer records the box it reached.
        QString domanda;
        if (stato != QLatin1String("salvato")) {
            const MsgBox::Risposta risposta =
                stato == QLatin1String("No") ? MsgBox::Risposta::No : MsgBox::Risposta::Si;
            MsgBox::AccodaRisposta([&domanda, risposta] {
                domanda = MsgBox::Mostrati().last().testo;
                return risposta;
            });
            if (stato == QLatin1String("Sì"))
                CommonDialog::AccodaPercorso(vecchio);
            else if (stato == QLatin1String("Sì, annullato"))
                CommonDialog::AccodaAnnulla();
        }

        QVERIFY(Sostituisci(finestra, QStringLiteral("3")));
        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo;
        const QString fatto = QStringLiteral("Pronostico impostato con successo.");
        if (stato == QLatin1String("salvato")) {
            QCOMPARE(testi, QStringList{fatto});
            QVERIFY(domanda.isEmpty());
        } else {
            QCOMPARE(testi, (QStringList{QStringLiteral("Vuoi salvare il sistema ?"), fatto}));
            QCOMPARE(domanda, QStringLiteral("Vuoi salvare il sistema ?"));
            QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
            QCOMPARE(MsgBox::Mostrati()[0].pulsanti, MsgBox::Pulsanti::SiNo);
        }
        // Only Yes shows the save dialog.
        QCOMPARE(CommonDialog::Mostrati().size(), stato.startsWith(QStringLiteral("Sì")) ? 1 : 0);
        QCOMPARE(Pronostico().size(), std::size_t(3));
        QVERIFY(!Area().bSistemaSalvato);

        // The old system is on file only when it was saved, before the window or at its
        // question; a saved file is left as it was.
        QCOMPARE(file.exists(), stato == QLatin1String("salvato") || stato == QLatin1String("Sì"));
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
