#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "checking/TotaleVincite.h"
#include "checking/qt/FinestreSpoglio.h"
#include "checking/qt/Form16.h"
#include "checking/qt/Form7.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
void Muovi(QWidget *w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
template <class T> T *Figlio(QWidget *f, const QString &nome) {
    T *w = f->findChild<T *>(nome);
    if (!w) qFatal("control %s not found", qPrintable(nome));
    return w;
}
// Runs `azione` inside the modal loop of the tally window opened from the menu.
void ApriTotale(const std::function<void(Form16 *)> &azione) {
    bool eseguita = false;
    QTimer::singleShot(0, [&] {
        azione(Finestre::Prendi<Form16>());
        eseguita = true;
        if (Finestre::Caricata<Form16>())
            Figlio<QPushButton>(Finestre::Prendi<Form16>(), "Command1")->click();
    });
    MostraVincite(nullptr);
    QVERIFY(eseguita);
}
QStringList Righe(QListView *v) {
    QStringList r;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        r << v->model()->index(i, 0).data().toString();
    return r;
}
} // namespace

class TestFinestreVincite : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

  private Q_SLOTS:
    void init() {
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        MsgBox::ImpostaModoTest(true);
        MsgBox::AzzeraTest();
    }
    void cleanup() {
        Finestre::Scarica<Form16>();
        Finestre::Scarica<Form7>();
        ArchivioDb::Chiudi();
    }

    void totale_data() {
        QTest::addColumn<qint64>("vinta");
        QTest::addColumn<qint64>("spesa");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<bool>("rosso");
        QTest::newRow("perdita") << qint64(125'000) << qint64(170'000) << "-4,5" << true;
        QTest::newRow("pari") << qint64(30'000) << qint64(30'000) << "0" << false;
    }
    void totale() {
        QFETCH(qint64, vinta);
        QFETCH(qint64, spesa);
        QFETCH(QString, saldo);
        QFETCH(bool, rosso);
        const Vincite v{
            1, 2, 3, 4, 5, Valuta::DaDecimillesimi(vinta), Valuta::DaDecimillesimi(spesa)};
        ArchivioDb::AggiungiVincite(v);
        ApriTotale([&](Form16 *f) {
            QCOMPARE(f->windowTitle(), QStringLiteral("STATISTICHE SULLE VINCITE EFFETTUATE"));
            const QStringList conteggi{"Text1", "Text2", "Text3", "text4", "Text5"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(Figlio<QLineEdit>(f, conteggi[i])->text(), QString::number(i + 1));
            QCOMPARE(
                Figlio<QLineEdit>(f, "MaskEdBox1")->text(),
                QStringLiteral("%1").arg(QString::fromStdString(TestoImportoTotale(v.sommavinta))));
            QLineEdit *bilancio = Figlio<QLineEdit>(f, "MaskEdBox3");
            QCOMPARE(bilancio->text(), saldo);
            QCOMPARE(bilancio->palette().color(QPalette::Text) == QColor(255, 0, 0), rosso);
            // Typing into an amount box changes nothing.
            QLineEdit *vinta = Figlio<QLineEdit>(f, "MaskEdBox1");
            const QString prima = vinta->text();
            QTest::keyClicks(vinta, "99");
            QCOMPARE(vinta->text(), prima);
        });
        QVERIFY(!Finestre::Caricata<Form16>()); // OK unloads it
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    void focusAdOk() {
        ApriTotale([](Form16 *f) {
            auto *ok = Figlio<QPushButton>(f, "Command1");
            QVERIFY(!ok->isVisible());
            Muovi(Figlio<QLabel>(f, "Label10"));
            QVERIFY(ok->isVisible());
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            Figlio<QLineEdit>(f, "Text1")->setFocus();
            QCOMPARE(QApplication::focusWidget(), ok);
        });
    }

    void erroreDiLettura() {
        ArchivioDb::Chiudi();
        ApriTotale([](Form16 *f) {
            QCOMPARE(Figlio<QLineEdit>(f, "Text1")->text(), QStringLiteral("0"));
            QCOMPARE(Figlio<QLineEdit>(f, "MaskEdBox1")->text(), QString());
        });
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QVERIFY(m.testo.startsWith(QStringLiteral("Si è verificato l'errore seguente: ")));
        QVERIFY(m.testo.endsWith(QStringLiteral("\r\nProvare a reinstallare il software.")));
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
    }

    // OK hides the list and keeps its lines; the close box unloads it and drops them.
    void listaVincente() {
        ColonneVincenti l;
        l.Inizia(3);
        const std::uint8_t n[3] = {3, 17, 45};
        l.Aggiungi(l.AggiungiColonna(1, n), 2, 1, 3);
        SvuotaColonneVincenti();
        Form7 *f = Finestre::Prendi<Form7>();
        QVERIFY(!f->isVisible());
        QCOMPARE(f->List1()->model()->rowCount(), 0);
        f->ImpostaLista(std::move(l));
        QStringList vista;
        bool dopoEsc = false;
        QTimer::singleShot(0, [&] {
            vista = Righe(f->List1());
            QTest::keyClick(f, Qt::Key_Escape); // Esc does nothing
            dopoEsc = f->isVisible();
            Muovi(Figlio<QLabel>(f, "Label2"));
            Figlio<QPushButton>(f, "Command1")->click();
        });
        f->exec();
        QCOMPARE(vista,
                 QStringList(3, QStringLiteral("AMBO   su Bari  SCHEDINA: 2.         3  17 45")));
        QVERIFY(dopoEsc);
        QVERIFY(Finestre::Caricata<Form7>());
        QCOMPARE(f->List1()->model()->rowCount(), 3);
        QTimer::singleShot(0, [f] { f->close(); });
        f->exec();
        QVERIFY(!Finestre::Caricata<Form7>());
        QCOMPARE(Finestre::Prendi<Form7>()->List1()->model()->rowCount(), 0);
    }
};
BRENNAR_TEST(TestFinestreVincite);
#include "TestFinestreVincite.moc"
