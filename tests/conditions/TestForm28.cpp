#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Preimpostazioni.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {
// What a click on the number board leaves behind: the forecast rebuilt, then the presets.
void ClicSulTabellone(const std::vector<int> &numeri) {
    AreaDiLavoro &a = Area();
    if (!numeri.empty()) a.aPronostico.Dimensiona(static_cast<int>(numeri.size()));
    for (std::size_t i = 0; i < numeri.size(); ++i)
        a.aPronostico[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(numeri[i]);
    a.nPronostico = static_cast<int>(numeri.size());
    PreimpostaCondizioni();
}

Form28 *Finestra() {
    return Finestre::Caricata<Form28>() ? Finestre::Prendi<Form28>() : nullptr;
}
template <class T> T *Trova(const QString &nome) {
    T *w = Finestra()->findChild<T *>(nome);
    if (!w) qFatal("control %s not found", qPrintable(nome));
    return w;
}
QPushButton *Pulsante(const QString &nome) {
    return Trova<QPushButton>(nome);
}
QLineEdit *Box(const QString &nome) {
    return Trova<QLineEdit>(nome);
}
void Spin(const QString &spin, bool su) {
    QWidget *s = Trova<QWidget>(spin);
    QTest::mouseClick(
        s->findChild<QToolButton *>(su ? QStringLiteral("Su") : QStringLiteral("Giu")),
        Qt::LeftButton);
}
void Clicca(const QString &nome) {
    QTest::mouseClick(Pulsante(nome), Qt::LeftButton);
}
// Types into a box that has the focus, replacing its text.
void Digita(const QString &nome, const QString &testo) {
    QLineEdit *c = Box(nome);
    c->setFocus(Qt::MouseFocusReason);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, testo);
}
// Runs `passi` inside the next modal showing of the window, active as a shown window is; a
// failed check still ends the showing, so the test does not hang in it.
void DentroLaFinestra(std::function<void()> passi) {
    QTimer::singleShot(0, [passi] {
        Form28 *f = Finestra();
        f->activateWindow();
        if (QTest::qWaitForWindowActive(f)) passi();
        if (Finestre::Caricata<Form28>() && Finestra() == f && f->isVisible())
            f->done(Form28::Accettata);
    });
}
} // namespace

class TestForm28 : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        MsgBox::ImpostaModoTest(true);
        MsgBox::AzzeraTest();
        InputBox::ImpostaModoTest(true);
        InputBox::AzzeraTest();
        Finestre::Scarica<Form28>();
        AreaDiLavoro &a = Area();
        a.aPronostico.Svuota();
        a.nPronostico = 0;
        a.nNumeriColonna = 0;
        a.aFisse.Svuota();
        a.Condizioni = CondizioniAccettate();
    }
    void cleanup() { Finestre::Scarica<Form28>(); }

    // The first board click loads the window hidden, with the presets in it.
    void caricataDalTabellone() {
        QVERIFY(!Finestre::Caricata<Form28>());
        Area().nNumeriColonna = 3;
        Area().Condizioni.aSchedeAttive[SchedaSomma] = true;
        ClicSulTabellone({3, 10, 11, 20, 40, 55});
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        QVERIFY(!Area().Condizioni.aSchedeAttive[SchedaSomma]);
        QCOMPARE(Box("txtSomma_0")->text(), QStringLiteral("24"));
        QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("115"));
        auto *lista = Trova<QListWidget>("List1");
        QCOMPARE(lista->count(), 6);
        QCOMPARE(lista->item(5)->text(), QStringLiteral("55"));
        QVERIFY(lista->selectedItems().isEmpty());
        // A second click keeps the window and its settings, and presets again.
        Form28 *prima = Finestra();
        Finestra()->Stato().chkAttivo[3] = true;
        ClicSulTabellone({3, 10, 11, 20, 40});
        QCOMPARE(Finestra(), prima);
        QVERIFY(Finestra()->Stato().chkAttivo[3]);
        QCOMPARE(Box("txtSomma_0")->text(), QStringLiteral("24"));
        QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("71"));
        // The presets write beyond the typing length without cutting.
        std::vector<int> tutti;
        for (int i = 1; i <= 90; ++i)
            tutti.push_back(i);
        Area().nNumeriColonna = 10;
        ClicSulTabellone(tutti);
        QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("855"));
    }

    void aspettoIniziale() {
        ClicSulTabellone({5, 12, 40});
        Form28 *f = Finestra();
        QCOMPARE(f->windowTitle(), QStringLiteral("Impostazione delle condizioni"));
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(239, 177, 48));
        QCOMPARE(Trova<QStackedWidget>("SSTab1_Pagine")->currentIndex(), 5);
        QVERIFY(Pulsante("SSTab1_Tab5")->isChecked());
        QCOMPARE(Pulsante("SSTab1_Tab13")->text(), QStringLiteral("Rit/Frq"));
        QCOMPARE(Pulsante("SSTab1_Tab14")->text(), QStringLiteral("RECUPERO"));
        // The crossed help labels and "attiva" boxes.
        QCOMPARE(Trova<QLabel>("Label1_12")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_8"));
        QCOMPARE(Trova<QLabel>("Label1_8")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_12"));
        QCOMPARE(Pulsante("chkAttivo_14")->parentWidget()->objectName(),
                 QStringLiteral("Scheda_13"));
        QCOMPARE(Trova<QLabel>("Label1_5")->text(),
                 QStringLiteral("Questa scheda serve per impostare l'intervallo in cui dovrà "
                                "variare la somma globale dei numeri presenti in ogni colonna.  "
                                "Per attivare questa scheda utilizzare la casella 'attiva'."));
        for (int j = 0; j < 15; ++j) {
            QCOMPARE(Pulsante(QStringLiteral("chkAttivo_%1").arg(j))->text(),
                     QStringLiteral("attiva"));
            QVERIFY(!Pulsante(QStringLiteral("chkAttivo_%1").arg(j))->isChecked());
        }
        QCOMPARE(Trova<QComboBox>("Combo1")->currentText(), QStringLiteral("1"));
        QCOMPARE(Trova<QComboBox>("Combo2")->currentText(), QStringLiteral("5"));
        QCOMPARE(Trova<QComboBox>("Combo6")->currentText(), QStringLiteral("Unità"));
        QCOMPARE(Trova<QComboBox>("Combo7")->count(), 5);
        QCOMPARE(Trova<QComboBox>("Combo10")->currentText(), QStringLiteral("6"));
        QVERIFY(Pulsante("Check1_5")->isChecked());
        QVERIFY(Pulsante("chkGruppiDispari_6")->isChecked());
        QVERIFY(!Pulsante("Check2_0")->isChecked());
        QCOMPARE(Pulsante("Command4")->text(), QStringLiteral("resetta <-*"));
        QCOMPARE(Box("txtNcolonne")->text(), QStringLiteral("10"));
        QVERIFY(!Pulsante("axButton3")->isEnabled());
        QCOMPARE(Pulsante("axButton1")->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    }

    // Showing the window: the forecast's number boxes enabled and blue, the rest disabled; a
    // ticked number box yellow; Esc and Enter do not close it; "Accetta" hides it and keeps it.
    void mostrataModale() {
        ClicSulTabellone({5, 12, 40});
        bool eseguito = false;
        DentroLaFinestra([&] {
            Form28 *f = Finestra();
            QVERIFY(f->isVisible() && f->isModal());
            for (int n = 1; n <= 90; ++n) {
                const bool nel = n == 5 || n == 12 || n == 40;
                QCOMPARE(Pulsante(QStringLiteral("chkNumeriCF_%1").arg(n - 1))->isEnabled(), nel);
                QCOMPARE(Pulsante(QStringLiteral("Check18_%1").arg(n - 1))->isEnabled(), nel);
            }
            QCOMPARE(
                Pulsante("chkNumeriCF_4")->palette().color(QPalette::Active, QPalette::ButtonText),
                QColor(0, 0, 255));
            QCOMPARE(Pulsante("chkNumeriCF_0")
                         ->palette()
                         .color(QPalette::Disabled, QPalette::ButtonText),
                     QColor(Qt::black));
            Clicca("SSTab1_Tab3");
            QCOMPARE(f->Stato().schedaMostrata, 3);
            QVERIFY(!Pulsante("SSTab1_Tab5")->isChecked());
            Clicca("chkNumeriCF_11");
            QVERIFY(f->Stato().chkNumeriCF[11]);
            QCOMPARE(Pulsante("chkNumeriCF_11")->palette().color(QPalette::Button),
                     QColor(255, 255, 0));
            QVERIFY(Trova<QLineEdit>("Text1")->hasFocus());
            Clicca("chkNumeriCF_11");
            QVERIFY(Pulsante("chkNumeriCF_11")->palette().color(QPalette::Button) !=
                    QColor(255, 255, 0));
            Clicca("chkAttivo_3");
            QVERIFY(f->Stato().chkAttivo[3]);
            QVERIFY(Trova<QLineEdit>("Text1")->hasFocus());
            QTest::keyClick(f, Qt::Key_Escape);
            QTest::keyClick(Trova<QLineEdit>("Text1"), Qt::Key_Return);
            QVERIFY(f->isVisible());
            f->close();
            QVERIFY(f->isVisible());
            eseguito = true;
            Clicca("axButton1");
        });
        Form28::Mostra();
        QVERIFY(eseguito);
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        QVERIFY(Finestra()->Stato().chkAttivo[3]);
        QCOMPARE(Finestra()->Stato().schedaMostrata, 3);
        // Shown again: the list holds the forecast once, the sheet left is shown.
        DentroLaFinestra([&] {
            QCOMPARE(Trova<QListWidget>("List1")->count(), 3);
            QVERIFY(Pulsante("SSTab1_Tab3")->isChecked());
            Clicca("axButton1");
        });
        Form28::Mostra();
    }

    // Typing and leaving the boxes, spinning them.
    void caselleDigitateEScorse() {
        ClicSulTabellone({5, 12, 40});
        DentroLaFinestra([&] {
            Form28 *f = Finestra();
            Clicca("SSTab1_Tab6");
            Digita("txtPariMin", "a-7x");
            QCOMPARE(Box("txtPariMin")->text(), QStringLiteral("7"));
            QTest::keyClicks(Box("txtPariMin"), "12");
            QCOMPARE(Box("txtPariMin")->text(), QStringLiteral("71"));
            QCOMPARE(f->Stato().Testo(Casella::PariMin), std::string("71"));
            Clicca("chkAttivo_6"); // the click takes the focus: the box is left
            QCOMPARE(Box("txtPariMin")->text(), QStringLiteral("5"));
            Digita("txtDispariCons", "9");
            Box("txtDispariMin")->setFocus(Qt::TabFocusReason);
            QCOMPARE(Box("txtDispariCons")->text(), QStringLiteral("6"));
            Spin("UpDownDispariCons", true);
            Spin("UpDownDispariCons", true);
            QCOMPARE(Box("txtDispariCons")->text(), QStringLiteral("8"));
            QVERIFY(Box("txtDispariMin")->hasFocus());

            Clicca("SSTab1_Tab5");
            Digita("txtSomma_1", "260");
            Spin("UpDown7_1", true);
            QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("265"));
            Spin("UpDown7_1", true);
            QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("265"));
            Digita("txtSomma_0", "300");
            Box("txtSomma_1")->setFocus(Qt::TabFocusReason);
            QCOMPARE(Box("txtSomma_0")->text(), QStringLiteral("265"));
            Spin("UpDown7_0", false);
            QCOMPARE(Box("txtSomma_0")->text(), QStringLiteral("255"));

            Clicca("SSTab1_Tab13");
            Digita("txtRitardoMin", "2.5");
            QCOMPARE(Box("txtRitardoMin")->text(), QStringLiteral("2,5"));
            Spin("UpDown12", false);
            QCOMPARE(Box("txtRitardoMin")->text(), QStringLiteral("1,5"));
            Spin("UpDown16", true);
            QCOMPARE(Box("txtUltimeEstrazioni")->text(), QStringLiteral("91"));
            QCOMPARE(Box("txtFrequenzaMax")->text(), QStringLiteral("90"));

            Clicca("SSTab1_Tab12");
            Spin("UpDown11", false);
            QCOMPARE(Box("txtNcolonne")->text(), QStringLiteral("1"));
            Digita("txtNcolonne", "250x");
            QCOMPARE(Box("txtNcolonne")->text(), QStringLiteral("250x"));
            Clicca("chkAttivo_12");
            QCOMPARE(Box("txtNcolonne")->text(), QStringLiteral("100"));

            // The box's length limits typing only; a longer text from the program stays whole.
            f->Stato().Testo(Casella::Ncolonne) = "10500";
            f->AggiornaVista();
            QCOMPARE(Box("txtNcolonne")->text(), QStringLiteral("10500"));
            Clicca("axButton1");
        });
        Form28::Mostra();
        QVERIFY(Finestra()->Stato().chkAttivo[6]);
        QCOMPARE(Finestra()->Stato().Testo(Casella::Somma0), std::string("255"));
    }

    // The position sheet: the spin saves the ticks of the position left and shows the next.
    void posizioni() {
        ClicSulTabellone({5, 7, 12});
        DentroLaFinestra([&] {
            Form28 *f = Finestra();
            Clicca("SSTab1_Tab10");
            Digita("txtPosizioni", "3");
            Clicca("Check18_4");
            Clicca("Check18_6");
            Clicca("Check20");
            Spin("UpDown10", true);
            QCOMPARE(Box("txtPosizioni")->text(), QStringLiteral("4"));
            QVERIFY(!Pulsante("Check18_4")->isChecked());
            QVERIFY(!Pulsante("Check20")->isChecked());
            QCOMPARE(Area().Condizioni.aPosizioneNumeri(3, 5), std::int16_t(1));
            QCOMPARE(Area().Condizioni.aPosizioneNumeri(3, 91), std::int16_t(1));
            Spin("UpDown10", false);
            QVERIFY(Pulsante("Check18_4")->isChecked());
            QVERIFY(Pulsante("Check18_6")->isChecked());
            QCOMPARE(Pulsante("Check18_6")->palette().color(QPalette::Button), QColor(255, 255, 0));
            // A position out of the table keeps the ticks shown.
            Digita("txtPosizioni", "0");
            QVERIFY(Pulsante("Check18_4")->isChecked());
            QCOMPARE(f->Stato().posizioneMostrata, 3);
            Clicca("axButton1");
        });
        Form28::Mostra();
    }

    // The fixed numbers: at most five ticks; the sixth in list order is removed.
    void numeriFissi() {
        ClicSulTabellone({1, 3, 7, 9, 12, 20});
        DentroLaFinestra([&] {
            Clicca("SSTab1_Tab0");
            auto *lista = Trova<QListWidget>("List1");
            for (int r : {1, 2, 3, 4, 5, 0})
                lista->item(r)->setCheckState(Qt::Checked);
            QCOMPARE(lista->item(0)->checkState(), Qt::Checked);
            QCOMPARE(lista->item(5)->checkState(), Qt::Unchecked);
            Clicca("axButton1");
        });
        Form28::Mostra();
        const ListaNumeri &f = Area().aFisse;
        QCOMPARE(f.LimiteSuperiore(), 5);
        QCOMPARE((std::vector<int>{f[1], f[2], f[3], f[4], f[5]}),
                 (std::vector<int>{1, 3, 7, 9, 12}));
        // A board click throws the fixed numbers away.
        ClicSulTabellone({1, 3, 7, 9, 12});
        QCOMPARE(Area().aFisse.LimiteSuperiore(), 0);
        QCOMPARE(Trova<QListWidget>("List1")->item(0)->checkState(), Qt::Unchecked);
    }

    void consecutivita() {
        ClicSulTabellone({5, 12, 40});
        DentroLaFinestra([&] {
            Clicca("SSTab1_Tab1");
            auto *minimo = Trova<QComboBox>("Combo1");
            auto *massimo = Trova<QComboBox>("Combo2");
            minimo->setFocus();
            QTest::keyClick(minimo, Qt::Key_End); // "6" against "5"
            QCOMPARE(minimo->currentText(), QStringLiteral("5"));
            massimo->setFocus();
            QTest::keyClick(massimo, Qt::Key_Home); // "1" against "5"
            QCOMPARE(massimo->currentText(), QStringLiteral("5"));
            QTest::keyClick(minimo, Qt::Key_Up);
            QTest::keyClick(minimo, Qt::Key_Up);
            QCOMPARE(minimo->currentText(), QStringLiteral("3"));
            QTest::keyClick(massimo, Qt::Key_Home);
            QCOMPARE(massimo->currentText(), QStringLiteral("3"));
            Clicca("axButton1");
        });
        Form28::Mostra();
        QCOMPARE(Finestra()->Stato().combo1, 2);
        QCOMPARE(Finestra()->Stato().combo2, 2);
    }

    // "Resetta": No keeps everything; Yes reloads the window at its opening state with the
    // presets, and shows it again.
    void resetta() {
        Area().nNumeriColonna = 2;
        ClicSulTabellone({3, 10, 11, 20, 40, 55});
        Form28 *primo = Finestra();
        int mostrata = 0;
        std::function<void()> passi = [&] {
            ++mostrata;
            Form28 *f = Finestra();
            if (mostrata == 1) {
                Clicca("chkAttivo_5");
                Digita("txtDistanzaMax", "12");
                Area().Condizioni.aSezioni.Dimensiona(2);
                MsgBox::AccodaRisposta(MsgBox::Risposta::No);
                Clicca("axButton2");
                QVERIFY(f->isVisible());
                QVERIFY(f->Stato().chkAttivo[5]);
                const auto mostrato = MsgBox::Mostrati().last();
                QCOMPARE(mostrato.testo,
                         QStringLiteral("Si è sicuri di voler resettare tutte le condizioni?"));
                QCOMPARE(mostrato.titolo, QStringLiteral("Attenzione"));
                QCOMPARE(mostrato.icona, MsgBox::Icona::Domanda);
                QCOMPARE(mostrato.pulsanti, MsgBox::Pulsanti::SiNoPredefinitoNo);
                MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
                DentroLaFinestra(passi);
                Clicca("axButton2");
                return;
            }
            QVERIFY(f->isVisible());
            QVERIFY(!f->Stato().chkAttivo[5]);
            QCOMPARE(Box("txtDistanzaMax")->text(), QStringLiteral("50"));
            QCOMPARE(Box("txtSomma_0")->text(), QStringLiteral("13"));
            QCOMPARE(Box("txtSomma_1")->text(), QStringLiteral("95"));
            QCOMPARE(Trova<QListWidget>("List1")->count(), 6);
            QCOMPARE(f->Stato().schedaMostrata, 5);
            QCOMPARE(Area().Condizioni.aSezioni.LimiteSuperiore(), 0);
            Clicca("axButton1");
        };
        DentroLaFinestra(passi);
        Form28::Mostra();
        QCOMPARE(mostrata, 2);
        QVERIFY(Finestra() != primo);
    }

    // "Suggerisci" sets the range of the archive analysis, then the window is reloaded hidden
    // at its opening state with the presets. Cancel leaves it open as it was.
    void suggerisci() {
        QTemporaryDir cartella;
        QString errore;
        QVERIFY2(ArchivioDb::Apri(cartella.filePath(QStringLiteral("archivio.db")), &errore),
                 qPrintable(errore));
        QSqlDatabase db = ArchivioDb::Database();
        QVERIFY(db.transaction());
        Estrazione e;
        e.data = std::chrono::year(2020) / 1 / 1;
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                e.ImpostaNumero(w, p, static_cast<std::uint8_t>(5 * (w - 1) + p));
        for (int i = 1; i <= 900; ++i) {
            e.id = i;
            ArchivioDb::AggiungiEstrazione(e);
        }
        QVERIFY(db.commit());

        ClicSulTabellone({5, 12, 40});
        Area().nEstrazioneDa = Area().nEstrazioneA = -1;
        DentroLaFinestra([&] {
            Form28 *f = Finestra();
            Clicca("chkAttivo_4");
            InputBox::AccodaAnnulla();
            f->CliccaSuggerisci();
            QVERIFY(f->isVisible());
            QCOMPARE(Area().nEstrazioneDa, -1);
            const InputBox::Mostrato chiesto = InputBox::Mostrati().last();
            QCOMPARE(chiesto.testo, QStringLiteral("Numero ultime colonne da esaminare? (1-900)"));
            QCOMPARE(chiesto.titolo, QStringLiteral("Numero colonne"));
            QVERIFY(chiesto.predefinito.isEmpty());
            InputBox::AccodaRisposta(QStringLiteral("100"));
            f->CliccaSuggerisci();
        });
        Form28::Mostra();
        ArchivioDb::Chiudi();
        QCOMPARE(Area().nEstrazioneDa, 801);
        QCOMPARE(Area().nEstrazioneA, 900);
        QVERIFY(Finestre::Caricata<Form28>());
        QVERIFY(!Finestra()->isVisible());
        QVERIFY(!Finestra()->Stato().chkAttivo[4]);
        QCOMPARE(Trova<QListWidget>("List1")->count(), 3);
    }

    // Views of three sheets, for comparing the layout by eye (BRENNAR_CATTURE names a folder).
    void catture() {
        const QString cartella = qEnvironmentVariable("BRENNAR_CATTURE");
        if (cartella.isEmpty()) QSKIP("BRENNAR_CATTURE not set");
        ClicSulTabellone({5, 12, 40, 41, 60, 77, 88});
        Form28 *f = Finestra();
        f->show();
        for (int s : {5, 3, 13, 0, 4, 6, 10, 11}) {
            f->Stato().schedaMostrata = s;
            if (s == 3) f->Stato().chkNumeriCF[11] = true;
            f->AggiornaVista();
            QVERIFY(
                f->grab().save(QDir(cartella).filePath(QStringLiteral("form28_%1.png").arg(s))));
        }
        f->hide();
    }
};

BRENNAR_TEST(TestForm28);
#include "TestForm28.moc"
