// What a system replaced without a click on the board leaves behind: the forecast windows
// (the suggestion and the forecast from pairs), the opening of a saved system and "Nuovo"
// leave no fixed number, as a click on the board does, while the dream book's add keeps them;
// the forecast windows offer to save the system they replace, and the listing names the system
// on screen.
#include "support/RegistroTest.h"

#include "SupportoAmbi.h"
#include "conditions/qt/Form28.h"
#include "development/qt/Form20.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Stampante.h"
#include "printing/SupportoStampa.h"
#include "statistics/qt/AzzeraSistema.h"
#include "statistics/qt/FinestraAmbi.h"
#include "statistics/qt/Form14.h"
#include "statistics/qt/Form15.h"
#include "statistics/qt/Form26.h"
#include "workspace/qt/Area.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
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

// "AGGIUNGI AL PRONOSTICO" after each lookup of a subject and an object, the dream book
// opened from the menu every time.
bool AggiungiDalLibro(const std::vector<std::pair<QString, QString>> &voci) {
    for (const auto &[soggetto, oggetto] : voci) {
        PassiModali<Form15> passi([&](Form15 *f) {
            Digita(f, "Text1", soggetto);
            Digita(f, "Text2", oggetto);
            Clicca(f, "Command3");
            Clicca(f, "Command1");
        });
        Trova<QAction>(Finestre::Prendi<Form1>(), "Smorfia")->trigger();
        if (!passi.Completati()) return false;
    }
    return true;
}

// The sheet "Numeri Fissi" made active, with the number in row `riga` ticked and its row
// current, as a click on it leaves it; then "Accetta".
bool FissaDalFoglio(int riga) {
    PassiModali<Form28> schede([riga](Form28 *f) {
        CliccaConMouse(f, "SSTab1_Tab0");
        Clicca(f, "chkAttivo_0");
        QListWidget *lista = Trova<QListWidget>(f, "List1");
        lista->setCurrentRow(riga);
        lista->item(riga)->setCheckState(Qt::Checked);
        CliccaConMouse(f, "axButton1");
    });
    Form28::Mostra();
    return schede.Completati();
}

// The sheet "Numeri Fissi" as the user sees it: its numbers, a '*' after each ticked one; then
// "Accetta".
struct FisseMostrate {
    QStringList numeri;
    int rigaCorrente = -2;
};
FisseMostrate MostraFisse() {
    FisseMostrate m;
    PassiModali<Form28> schede([&m](Form28 *f) {
        CliccaConMouse(f, "SSTab1_Tab0");
        const QListWidget *lista = Trova<QListWidget>(f, "List1");
        for (int i = 0; i < lista->count(); ++i)
            m.numeri << lista->item(i)->text() +
                            (lista->item(i)->checkState() == Qt::Checked ? "*" : "");
        m.rigaCorrente = lista->currentRow();
        CliccaConMouse(f, "axButton1");
    });
    Form28::Mostra();
    if (!schede.Completati()) m.numeri = QStringList{QStringLiteral("not shown")};
    return m;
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
        CartellaProgramma::ImpostaInstallatiPerTest(
            QFileInfo(QStringLiteral(BRENNAR_SMORFIA_SPEDITA)).absolutePath());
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

    void cleanupTestCase() { CartellaProgramma::ImpostaInstallatiPerTest(QString()); }

    // A forecast of six numbers with the sheet "Numeri Fissi" active and one number fixed,
    // saved; then eight numbers take its place, the fixed one among them or not, and nobody
    // shows the sheets. TERZINE develops all C(8,3) = 56 columns, as a new run does for the
    // same forecast: no number is fixed, and the sheet, shown afterwards, lists the new
    // forecast with nothing ticked and no row current, and stays active. The replacement is
    // an opened file, one of the forecast windows, or "Nuovo" followed by clicks on the board
    // (whose presets do the same) or by the dream book's add (which presets nothing). The
    // dream book's add to the forecast still there keeps its fixed number: with 90 fixed
    // among 3 47 85..90, TERZINE develops the C(7,2) = 21 columns that hold 90. The listing
    // names the opened file, the file still on screen, or none (not the file replaced) until
    // the system is saved under a name.
    void fisseENomeDopoLaSostituzione_data() {
        QTest::addColumn<QString>("come");   // "apertura", "suggerimento", "coppie", "nuovo",
                                             // "nuovo e libro" or "libro"
        QTest::addColumn<bool>("condivisa"); // the fixed number is one of the new numbers
        for (const char *come : {"apertura", "suggerimento", "coppie", "nuovo", "nuovo e libro"})
            for (bool condivisa : {true, false})
                QTest::addRow("%s, fissa %s", come,
                              condivisa ? "nel nuovo pronostico" : "fuori dal nuovo pronostico")
                    << QString::fromLatin1(come) << condivisa;
        QTest::newRow("libro senza nuovo, fissa mantenuta") << QStringLiteral("libro") << false;
    }
    void fisseENomeDopoLaSostituzione() {
        QFETCH(QString, come);
        QFETCH(bool, condivisa);
        Form1 *principale = Finestre::Prendi<Form1>();
        const QString otto = cartella_.filePath(QStringLiteral("otto.brn"));
        const QString sei = cartella_.filePath(QStringLiteral("sei.brn"));
        const bool libro = come == QLatin1String("libro");
        // The new numbers. The forecast windows' are learnt first in a run of its own (the
        // seed is fixed); the dream book's come from the shipped book: Carlo 31, marito 29,
        // alba 72, allodola 35, gatto nero 3 47, cane che morde 9 18.
        std::vector<int> nuovo{2, 4, 6, 8, 10, 12, 14, 16};
        std::vector<std::pair<QString, QString>> voci;
        if (come == QLatin1String("apertura")) {
            nuovo = {1, 2, 3, 4, 5, 6, 7, 8};
            Scegli({1, 2, 3, 4, 5, 6, 7, 8});
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
        } else if (come == QLatin1String("nuovo e libro")) {
            nuovo = {3, 9, 18, 29, 31, 35, 47, 72};
            voci = {{"Carlo", ""},    {"marito", ""},    {"alba", ""},
                    {"allodola", ""}, {"gatto", "nero"}, {"cane", "che morde"}};
        } else if (libro) {
            nuovo = {3, 47};
            voci = {{"gatto", "nero"}};
        } else if (come != QLatin1String("nuovo")) {
            QVERIFY(Sostituisci(come, QStringLiteral("8")));
            nuovo = Pronostico();
            QCOMPARE(nuovo.size(), std::size_t(8));
        }
        AzzeraProgramma(); // a new run
        Stampante::ImpostaPdfPerTest(pdf_);
        principale = ApriStatistiche();

        // The old forecast: the numbers from 90 down that the new ones lack, and with them the
        // first new number when the fixed number is to be shared.
        std::vector<int> vecchio;
        if (condivisa) vecchio.push_back(nuovo.front());
        for (int n = 90; vecchio.size() < 6; --n)
            if (std::find(nuovo.begin(), nuovo.end(), n) == nuovo.end()) vecchio.push_back(n);
        const int fissa = vecchio.front();
        for (int n : vecchio)
            principale->Command1_Click(n - 1);
        std::sort(vecchio.begin(), vecchio.end());
        const int riga = int(std::find(vecchio.begin(), vecchio.end(), fissa) - vecchio.begin());
        QVERIFY(FissaDalFoglio(riga));
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 1);
        QCOMPARE(int(Area().aFisse[1]), fissa);

        CommonDialog::AccodaPercorso(sei);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QVERIFY(Area().bSistemaSalvato);
        if (come == QLatin1String("apertura")) {
            CommonDialog::AccodaPercorso(otto);
            Trova<QAction>(principale, "Apri")->trigger();
        } else if (come.startsWith(QLatin1String("nuovo"))) {
            Trova<QAction>(principale, "Nuovo")->trigger();
            if (voci.empty())
                for (int n : nuovo)
                    principale->Command1_Click(n - 1);
        } else if (!libro) {
            QVERIFY(Sostituisci(come, QStringLiteral("8")));
        }
        if (!voci.empty()) {
            MsgBox::AzzeraTest();
            QVERIFY(AggiungiDalLibro(voci));
            QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        }
        std::vector<int> atteso = nuovo;
        if (libro) {
            atteso.insert(atteso.end(), vecchio.begin(), vecchio.end());
            std::sort(atteso.begin(), atteso.end());
        }
        const std::vector<int> pronostico = Pronostico();
        QCOMPARE(pronostico, atteso);
        QCOMPARE(std::find(nuovo.begin(), nuovo.end(), fissa) != nuovo.end(), condivisa);

        QCOMPARE(SviluppaTerzine(),
                 libro ? QStringLiteral("CONDIZIONATE: 21") : QStringLiteral("CONDIZIONATE: 56"));
        QCOMPARE(Area().aFisse.LimiteSuperiore(), libro ? 1 : 0);
        if (libro) QCOMPARE(int(Area().aFisse[1]), fissa);
        QStringList lista;
        for (int n : pronostico)
            lista << QString::number(n) + (libro && n == fissa ? "*" : "");
        const FisseMostrate mostrate = MostraFisse();
        QCOMPARE(mostrate.numeri, lista);
        QCOMPARE(mostrate.rigaCorrente, -1);
        QVERIFY(Finestre::Prendi<Form28>()->Stato().chkAttivo[0]);

        const QString nome = come == QLatin1String("apertura") ? otto.left(50)
                             : libro                           ? sei.left(50)
                                                               : QStringLiteral("nessuno");
        QCOMPARE(NomeNelListato(), QStringLiteral("NOME DEL SISTEMA: ") + nome);
        const QString salvato = cartella_.filePath(QStringLiteral("nuovo.brn"));
        CommonDialog::AccodaPercorso(salvato);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        QCOMPARE(NomeNelListato(), QStringLiteral("NOME DEL SISTEMA: ") + salvato.left(50));
    }

    // The fixed number's row chosen with the mouse, saved, and the same file opened: the sheet
    // shows the same numbers with nothing ticked and no row current, as after a board click.
    void stessoPronosticoRiaperto() {
        Form1 *principale = Finestre::Prendi<Form1>();
        Scegli({1, 2, 3, 4, 5, 6});
        QVERIFY(FissaDalFoglio(3));
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 1);
        const QString sei = cartella_.filePath(QStringLiteral("sei.brn"));
        CommonDialog::AccodaPercorso(sei);
        Trova<QAction>(principale, "SalvaConNome")->trigger();
        CommonDialog::AccodaPercorso(sei);
        Trova<QAction>(principale, "Apri")->trigger();
        QCOMPARE(Pronostico(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 0);
        const FisseMostrate m = MostraFisse();
        QCOMPARE(m.numeri, (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(m.rigaCorrente, -1);
    }

    // Both forecast windows offer to save the system they replace while it is unsaved: Yes
    // saves it under a name first (or not, when the save dialog is cancelled), No replaces it
    // unsaved. A saved system goes without a question. Every answer records the box it
    // reached; after the answer under test comes a No, so a question asked again ends there
    // and shows as a second question.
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
        const bool giaSalvato = stato == QStringLiteral("salvato");
        const bool si = stato == QStringLiteral("Sì");
        const bool annullato = stato == QStringLiteral("Sì, annullato");
        Form1 *principale = Finestre::Prendi<Form1>();
        const QString vecchio = cartella_.filePath(QStringLiteral("vecchio.brn"));
        QFile::remove(vecchio);
        Scegli({1, 2, 3, 4, 5});
        if (giaSalvato) {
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
        QStringList raggiunte;
        const auto registra = [&raggiunte](MsgBox::Risposta risposta) {
            MsgBox::AccodaRisposta([&raggiunte, risposta] {
                const MsgBox::Mostrato &m = MsgBox::Mostrati().last();
                raggiunte << m.testo;
                return m.pulsanti == MsgBox::Pulsanti::Ok ? MsgBox::Risposta::Ok : risposta;
            });
        };
        registra(si || annullato || giaSalvato ? MsgBox::Risposta::Si : MsgBox::Risposta::No);
        registra(MsgBox::Risposta::No);
        if (si)
            CommonDialog::AccodaPercorso(vecchio);
        else if (annullato)
            CommonDialog::AccodaAnnulla();

        QVERIFY(Sostituisci(finestra, QStringLiteral("3")));
        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo;
        const QString domanda = QStringLiteral("Vuoi salvare il sistema ?");
        const QString fatto = QStringLiteral("Pronostico impostato con successo.");
        const QStringList attesi = giaSalvato ? QStringList{fatto} : QStringList{domanda, fatto};
        QCOMPARE(testi, attesi);
        QCOMPARE(raggiunte, attesi);
        if (!giaSalvato) {
            QCOMPARE(MsgBox::Mostrati()[0].titolo, QStringLiteral("ATTENZIONE"));
            QCOMPARE(MsgBox::Mostrati()[0].pulsanti, MsgBox::Pulsanti::SiNo);
        }
        // Only Yes shows the save dialog.
        QCOMPARE(CommonDialog::Mostrati().size(), si || annullato ? 1 : 0);
        QCOMPARE(Pronostico().size(), std::size_t(3));
        QVERIFY(!Area().bSistemaSalvato);

        // The old system is on file only when it was saved, before the window or at its
        // question; a saved file is left as it was.
        QCOMPARE(file.exists(), giaSalvato || si);
        if (giaSalvato) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), salvato);
        } else if (si) {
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
