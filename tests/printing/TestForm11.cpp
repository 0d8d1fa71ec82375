// The slip settings window: its range and layout rules through its controls, the layout
// file, the preview marks on the slip picture, and the slips as printed to PDF.
#include "SupportoStampa.h"
#include "app/qt/Form1.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Stampante.h"
#include "printing/GeometriaSchedina.h"
#include "printing/qt/Form11.h"
#include "printing/qt/ImmagineSchedina.h"
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/FileNonRegolari.h"
#include "support/LimiteDimensioneFile.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/Gioco.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>

#include "common/TestoNumeri.h"

using SupportoStampa::PreparaSistema;

namespace {
const QString Annullata = QStringLiteral("La stampa è stata annullata per il seguente motivo: ");

void ScriviFile(const QByteArray &contenuto) {
    QFile f(Form11::FileImpostazioni());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

// The message of a completed print whose layout could not be saved, up to the reason.
QString NonSalvato() {
    return QStringLiteral("Le schedine sono state stampate, ma non è stato possibile salvare "
                          "l'allineamento della schedina nel file %1: ")
        .arg(Form11::FileImpostazioni());
}

QByteArray LeggiFile() {
    QFile f(Form11::FileImpostazioni());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessuno>");
}

QString Testo(Form11 *f, const char *nome) {
    return Trova<QLineEdit>(f, QString::fromLatin1(nome))->text();
}

void Spinner(Form11 *f, const char *nome, bool su, int volte = 1) {
    QWidget *s = Trova<QWidget>(f, QString::fromLatin1(nome));
    for (int i = 0; i < volte; ++i)
        Clicca(s, su ? QStringLiteral("Su") : QStringLiteral("Giu"));
}

// Replaces a box's text in one change, as a paste over the whole text does.
void Incolla(Form11 *f, const char *nome, const QString &testo) {
    QLineEdit *c = Trova<QLineEdit>(f, QString::fromLatin1(nome));
    c->setFocus();
    c->selectAll();
    QApplication::clipboard()->setText(testo);
    c->paste();
}

// Types over the whole text: the first key replaces it, the others follow.
void Sovrascrivi(Form11 *f, const char *nome, const QString &testo) {
    QLineEdit *c = Trova<QLineEdit>(f, QString::fromLatin1(nome));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, testo);
}

Form11 *Apri() {
    Form11 *f = Finestre::Prendi<Form11>();
    f->show();
    return f;
}

// The grid's rows as texts.
void PreparaRighe(const QStringList &righe, int k) {
    Form1 *f = Finestre::Prendi<Form1>();
    GrigliaColonne g;
    for (const QString &r : righe)
        QVERIFY(g.AggiungiTesto(r.toStdString()));
    f->SostituisciGriglia(std::move(g));
    f->ImpostaListaCol(righe.size());
    Area().nNumeriColonna = k;
}

// The play: a wheel option and the ticked denomination boxes with their classes.
void PreparaGioco(int ruota, const QList<int> &tagli) {
    ImpostazioniGioco &g = Gioco();
    g.Attiva(5);
    g.ImpostaOpzione(ruota, true);
    for (int t : tagli) {
        g.ImpostaClasse(ImpostazioniGioco::ClasseDelTaglio(t), true);
        g.ImpostaTaglio(t, true);
    }
}

// The top-left corner of a mark's filled square for a mark placed at (x, y) millimetres.
QPointF AngoloMarca(double x, double y) {
    const double em = 9 * 25.4 / 72; // the marks' 9 points in millimetres
    return {x + Stampante::ScartoMarcaXEm * em, y + Stampante::ScartoMarcaYEm * em};
}

// Prints the current settings with OK; true when the window closed as after a full run.
bool Stampa(Form11 *f) {
    Clicca(f, QStringLiteral("Command1"));
    return !f->isVisible() && f->result() == QDialog::Accepted;
}

QStringList Intestazioni(const QString &pdf) {
    return SupportoStampa::Righe(SupportoStampa::Testo(pdf)).filter(QStringLiteral("Scheda n."));
}
} // namespace

class TestForm11 : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.filePath(QStringLiteral("programma")));
    }
    void init() {
        SupportoStampa::AzzeraStampa(cartella_);
        PreparaSistema(40);
    }
    void cleanup() {
        AzzeraProgramma();
        Stampante::ImpostaPdfPerTest(QString());
    }

    // The window as it opens: initial texts, TUTTE with the range disabled, single slips.
    void apertura() {
        Form11 *f = Apri();
        QCOMPARE(f->windowTitle(), QStringLiteral("IMPOSTAZIONI DI STAMPA"));
        const char *caselle[] = {"MSuperiore",   "MSinistro", "PVerticale",
                                 "POrizzontale", "SchedeDA",  "SchedeA"};
        const QStringList attesi = {"5", "5", "7", "7", "1", "40"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Testo(f, caselle[i]), attesi[i]);
        QVERIFY(Trova<QAbstractButton>(f, QStringLiteral("Option2"))->isChecked());
        for (const char *n : {"SchedeDA", "SchedeA", "UpDown1", "UpDown2"})
            QVERIFY(!Trova<QWidget>(f, QString::fromLatin1(n))->isEnabled());
        Clicca(f, QStringLiteral("Option1"));
        for (const char *n : {"SchedeDA", "SchedeA", "UpDown1", "UpDown2"})
            QVERIFY(Trova<QWidget>(f, QString::fromLatin1(n))->isEnabled());
        Sovrascrivi(f, "SchedeDA", QStringLiteral("3"));
        Clicca(f, QStringLiteral("Option2"));
        QVERIFY(!Trova<QWidget>(f, QStringLiteral("SchedeDA"))->isEnabled());
        QCOMPARE(Testo(f, "SchedeDA"), QStringLiteral("3"));
        // The feed mode's tooltip follows its value.
        auto *singola = Trova<QAbstractButton>(f, QStringLiteral("Check1"));
        QVERIFY(singola->isChecked());
        const QString unaPerVolta =
            QStringLiteral("stampa le schedine una per volta, con richiesta di inserimento");
        QCOMPARE(singola->toolTip(), unaPerVolta);
        Clicca(f, QStringLiteral("Check1"));
        QCOMPARE(singola->toolTip(),
                 QStringLiteral("stampa le schedine in modo continuo senza richiesta di "
                                "inserimento"));
        Clicca(f, QStringLiteral("Check1"));
        QCOMPARE(singola->toolTip(), unaPerVolta);
        for (int i = 1; i <= 7; ++i)
            QVERIFY(!Trova<QAbstractButton>(f, QStringLiteral("Option3_%1").arg(i))->isChecked());
    }

    // The range rules, which run one another, with 40 listed columns.
    void intervallo_data() {
        QTest::addColumn<QString>("da");      // SchedeDA before
        QTest::addColumn<QString>("a");       // SchedeA before
        QTest::addColumn<QString>("azione");  // type / paste / up / down
        QTest::addColumn<QString>("casella"); // SchedeDA or SchedeA (spinner 1 or 2)
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("daDopo");
        QTest::addColumn<QString>("aDopo");
        QTest::newRow("50 in A") << "1"
                                 << "40"
                                 << "scrivi"
                                 << "SchedeA"
                                 << "50"
                                 << "1"
                                 << "40";
        QTest::newRow("0 in DA") << "1"
                                 << "40"
                                 << "scrivi"
                                 << "SchedeDA"
                                 << "0"
                                 << "1"
                                 << "40";
        QTest::newRow("DA 30 oltre A 20") << "1"
                                          << "20"
                                          << "scrivi"
                                          << "SchedeDA"
                                          << "30"
                                          << "30"
                                          << "30";
        QTest::newRow("incolla 10 in A, DA 20") << "20"
                                                << "30"
                                                << "incolla"
                                                << "SchedeA"
                                                << "10"
                                                << "10"
                                                << "10";
        QTest::newRow("digita 1 e 0 in A, DA 20") << "20"
                                                  << "30"
                                                  << "scrivi"
                                                  << "SchedeA"
                                                  << "10"
                                                  << "1"
                                                  << "10";
        QTest::newRow("DA cancellata") << "5"
                                       << "30"
                                       << "incolla"
                                       << "SchedeDA"
                                       << ""
                                       << "1"
                                       << "30";
        QTest::newRow("A cancellata") << "5"
                                      << "30"
                                      << "incolla"
                                      << "SchedeA"
                                      << ""
                                      << "1"
                                      << "1";
        QTest::newRow("su 1 al limite") << "40"
                                        << "40"
                                        << "su"
                                        << "SchedeDA"
                                        << ""
                                        << "40"
                                        << "40";
        QTest::newRow("su 1 spinge A") << "7"
                                       << "7"
                                       << "su"
                                       << "SchedeDA"
                                       << ""
                                       << "8"
                                       << "8";
        QTest::newRow("giu 2 a 1") << "1"
                                   << "1"
                                   << "giu"
                                   << "SchedeA"
                                   << ""
                                   << "1"
                                   << "1";
        QTest::newRow("giu 2 da 5 e 5") << "5"
                                        << "5"
                                        << "giu"
                                        << "SchedeA"
                                        << ""
                                        << "4"
                                        << "4";
        QTest::newRow("su 2 al limite") << "1"
                                        << "40"
                                        << "su"
                                        << "SchedeA"
                                        << ""
                                        << "1"
                                        << "40";
        QTest::newRow("giu 1 a 1") << "1"
                                   << "9"
                                   << "giu"
                                   << "SchedeDA"
                                   << ""
                                   << "1"
                                   << "9";
    }
    void intervallo() {
        QFETCH(QString, da);
        QFETCH(QString, a);
        QFETCH(QString, azione);
        QFETCH(QString, casella);
        QFETCH(QString, testo);
        QFETCH(QString, daDopo);
        QFETCH(QString, aDopo);
        Form11 *f = Apri();
        Clicca(f, QStringLiteral("Option1"));
        Incolla(f, "SchedeA", a);
        Incolla(f, "SchedeDA", da);
        QCOMPARE(Testo(f, "SchedeDA"), da);
        QCOMPARE(Testo(f, "SchedeA"), a);
        const QByteArray c = casella.toLatin1();
        if (azione == "scrivi")
            Sovrascrivi(f, c.constData(), testo);
        else if (azione == "incolla")
            Incolla(f, c.constData(), testo);
        else
            Spinner(f, casella == "SchedeDA" ? "UpDown1" : "UpDown2", azione == "su");
        QCOMPARE(Testo(f, "SchedeDA"), daDopo);
        QCOMPARE(Testo(f, "SchedeA"), aDopo);
    }

    // The layout boxes: spinners in tenths, a typed "," becomes ".", no bounds.
    void caselleLayout() {
        Form11 *f = Apri();
        Spinner(f, "UpDown3", true);
        QCOMPARE(Testo(f, "MSuperiore"), QStringLiteral("5.1"));
        Spinner(f, "UpDown3", true, 9);
        QCOMPARE(Testo(f, "MSuperiore"), QStringLiteral("6"));
        Incolla(f, "MSinistro", QStringLiteral("0"));
        Spinner(f, "UpDown4", false);
        QCOMPARE(Testo(f, "MSinistro"), QStringLiteral("-0.1"));
        Sovrascrivi(f, "PVerticale", QStringLiteral("5,3"));
        QCOMPARE(Testo(f, "PVerticale"), QStringLiteral("5.3"));
        // Pasted text keeps its comma; the spinner reads it with ".".
        Incolla(f, "POrizzontale", QStringLiteral("5,5"));
        QCOMPARE(Testo(f, "POrizzontale"), QStringLiteral("5,5"));
        Spinner(f, "UpDown6", true);
        QCOMPARE(Testo(f, "POrizzontale"), QStringLiteral("5.6"));
        Spinner(f, "UpDown5", false, 60);
        QCOMPARE(Testo(f, "PVerticale"), QStringLiteral("-0.7"));
    }

    // The layout file as the window reads it at every opening.
    void fileLetto_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("caselle");
        QTest::newRow("nessun file") << QByteArray() << QStringList{"5", "5", "7", "7"};
        QTest::newRow("quattro righe")
            << QByteArray("6\r\n4.5\r\n7\r\n7.2\r\n") << QStringList{"6", "4.5", "7", "7.2"};
        QTest::newRow("due righe") << QByteArray("6\r\n4\r\n") << QStringList{"6", "4", "7", "7"};
        QTest::newRow("sei righe")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("virgola, lettere, vuota, .5")
            << QByteArray("5,5\r\nabc\r\n\r\n.5\r\n") << QStringList{"5", "0", "0", "0.5"};
    }
    void fileLetto() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, caselle);
        if (!file.isEmpty()) ScriviFile(file);
        Form11 *f = Apri();
        QCOMPARE(QStringList({Testo(f, "MSuperiore"), Testo(f, "MSinistro"), Testo(f, "PVerticale"),
                              Testo(f, "POrizzontale")}),
                 caselle);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // A pipe, a device or an oversized file in place of the layout file is not read (a pipe
    // would hang the window): the design values stay, and a message says why.
    void fileSpeciale_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QString>("errore"); // after the file's name; empty: no message
        const QStringList progetto{"5", "5", "7", "7"};
        QTest::newRow("pipe") << "pipe" << progetto << " non è un file regolare";
        QTest::newRow("collegamento a /dev/zero")
            << "zero" << progetto << " non è un file regolare";
        QTest::newRow("oltre 64 KiB")
            << "grande" << progetto << " è troppo grande (più di 65536 byte)";
        QTest::newRow("64 KiB esatti") << "limite" << QStringList{"6", "4", "7", "8"} << "";
    }
    void fileSpeciale() {
        QFETCH(QString, caso);
        QFETCH(QStringList, caselle);
        QFETCH(QString, errore);
        const QString file = Form11::FileImpostazioni();
        const QByteArray righe("6\r\n4\r\n7\r\n8\r\n");
        if (caso == "pipe") QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        if (caso == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        if (caso == "grande") ScriviFile(righe + QByteArray(64 * 1024 + 1 - righe.size(), ' '));
        if (caso == "limite") ScriviFile(righe + QByteArray(64 * 1024 - righe.size(), ' '));
        Form11 *f = Apri();
        QFile::remove(file);
        QCOMPARE(QStringList({Testo(f, "MSuperiore"), Testo(f, "MSinistro"), Testo(f, "PVerticale"),
                              Testo(f, "POrizzontale")}),
                 caselle);
        if (errore.isEmpty()) {
            QVERIFY(MsgBox::Mostrati().isEmpty());
            return;
        }
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo,
                 QStringLiteral("Si è verificato l'errore seguente: Il file ") + file + errore);
    }

    // Layouts that send a place off the printable area (A4, 210 x 297 mm, in the tests):
    // refused before anything is printed, with the values and the place named; a place right
    // on the edge is printed.
    void fuoriPagina_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("punto"); // the first place off the page; empty: printed
        // Bari's mark at L - 5 + 12.84 x PO is the rightmost, number 90's at T + 76 the lowest.
        QTest::newRow("margine superiore 1e37")
            << QByteArray("1e37\r\n5\r\n7\r\n7\r\n") << "x 10, y 1e+37";
        QTest::newRow("margine sinistro -1000")
            << QByteArray("5\r\n-1000\r\n7\r\n7\r\n") << "x -995, y 15";
        QTest::newRow("passo orizzontale 3e7")
            << QByteArray("5\r\n5\r\n7\r\n3e7\r\n") << "x 3.852e+08, y 25";
        QTest::newRow("sul bordo destro") << QByteArray("5\r\n125.12\r\n7\r\n7\r\n") << "";
        QTest::newRow("oltre il bordo destro")
            << QByteArray("5\r\n125.13\r\n7\r\n7\r\n") << "x 210.01, y 25";
        QTest::newRow("sul bordo in basso") << QByteArray("221\r\n5\r\n7\r\n7\r\n") << "";
        QTest::newRow("oltre il bordo in basso")
            << QByteArray("221.1\r\n5\r\n7\r\n7\r\n") << "x 70, y 297.1";
    }
    void fuoriPagina() {
        QFETCH(QByteArray, file);
        QFETCH(QString, punto);
        PreparaRighe({QStringLiteral(" 1  45 90")}, 3);
        PreparaGioco(0, {});
        ScriviFile(file);
        Form11 *f = Apri();
        Clicca(f, QStringLiteral("Check1")); // continuous: no prompt
        const QStringList valori{Testo(f, "MSuperiore"), Testo(f, "MSinistro"),
                                 Testo(f, "PVerticale"), Testo(f, "POrizzontale")};
        if (punto.isEmpty()) {
            QVERIFY(Stampa(f));
            QCOMPARE(Stampante::DocumentiPerTest().size(), 1);
            QVERIFY(MsgBox::Mostrati().isEmpty());
            return;
        }
        QVERIFY(!Stampa(f));
        QVERIFY(f->isVisible());
        QVERIFY(Stampante::DocumentiPerTest().isEmpty());
        QCOMPARE(LeggiFile(), file);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo,
                 Annullata + QStringLiteral("con margine superiore %1, margine sinistro %2, "
                                            "passo verticale %3 e passo orizzontale %4 un segno "
                                            "cadrebbe in %5, fuori dall'area stampabile di "
                                            "210 x 297 millimetri.")
                                 .arg(valori[0], valori[1], valori[2], valori[3], punto));
    }

    // Values a run cannot print with are refused before anything is printed or saved: the
    // layout file stays as it was and the window stays open with the reason. A range that
    // holds no column is refused whatever the layout, which then goes unchecked. A row typed
    // by hand with a field past any 16-bit number ("9e9", "4e4") cannot be converted, also
    // when the range leaves it out, since a row's numbers are read first.
    void valoriRifiutati_data() {
        QTest::addColumn<QStringList>("layout"); // top, left, vertical, horizontal; "" kept
        QTest::addColumn<QString>("da");         // the range; empty: TUTTE
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("motivo"); // after "La stampa è stata annullata ..."
        QTest::addColumn<QString>("riga");   // the first of the 40 rows; empty: as prepared
        // The file gives 6, 4.5, 7, 7.2; the header at (L + 5, T + 10) is the first place.
        const QString fuori =
            QStringLiteral("con margine superiore %1, margine sinistro %2, passo verticale %3 e "
                           "passo orizzontale %4 un segno cadrebbe in %5, fuori dall'area "
                           "stampabile di 210 x 297 millimetri.");
        const QString vuoto = QStringLiteral("nessuna delle colonne in elenco, numerate da 1 a "
                                             "40, è compresa nell'intervallo da %1 a %2.");
        QTest::newRow("margine superiore -3000")
            << QStringList{"-3000", "", "", ""} << ""
            << "" << fuori.arg("-3000", "4.5", "7", "7.2", "x 9.5, y -2990") << QString();
        QTest::newRow("margine sinistro 1e300") << QStringList{"", "1e300", "", ""} << ""
                                                << ""
                                                << "Overflow." << QString();
        // Bari's mark at L - 5 + 12.84 x PO, on the slips of the range only.
        QTest::newRow("passo orizzontale 20, colonne 3..4")
            << QStringList{"", "", "", "20"} << "3"
            << "4" << fuori.arg("6", "4.5", "7", "20", "x 256.3, y 26") << QString();
        QTest::newRow("intervallo vuoto, margini -3000 e 1e300")
            << QStringList{"-3000", "1e300", "", ""} << "2.2"
            << "2.5" << vuoto.arg("2.2", "2.5") << QString();
        QTest::newRow("intervallo vuoto, allineamento buono")
            << QStringList{"", "", "", ""} << "39.5"
            << "39.9" << vuoto.arg("39.5", "39.9") << QString();
        const QStringList predefinito{"", "", "", ""};
        QTest::newRow("riga 9e9, tutte") << predefinito << ""
                                         << ""
                                         << "Overflow."
                                         << "9e9 17 25";
        QTest::newRow("riga 9e9, colonne 3..4") << predefinito << "3"
                                                << "4"
                                                << "Overflow."
                                                << "9e9 17 25";
        QTest::newRow("riga 4e4 in fondo") << predefinito << ""
                                           << ""
                                           << "Overflow."
                                           << " 1  2 4e4";
    }
    void valoriRifiutati() {
        QFETCH(QStringList, layout);
        QFETCH(QString, da);
        QFETCH(QString, a);
        QFETCH(QString, motivo);
        QFETCH(QString, riga);
        if (!riga.isEmpty()) {
            QStringList righe{riga};
            for (int r = 2; r <= 40; ++r)
                righe << QStringLiteral(" 1  2  3");
            PreparaRighe(righe, 3);
        }
        PreparaGioco(0, {4});
        const QByteArray salvato("6\r\n4.5\r\n7\r\n7.2\r\n");
        ScriviFile(salvato);
        Form11 *f = Apri();
        const char *caselle[] = {"MSuperiore", "MSinistro", "PVerticale", "POrizzontale"};
        for (int i = 0; i < 4; ++i)
            if (!layout[i].isEmpty()) Incolla(f, caselle[i], layout[i]);
        if (!da.isEmpty()) {
            Clicca(f, QStringLiteral("Option1"));
            Incolla(f, "SchedeA", a);
            Incolla(f, "SchedeDA", da);
            QCOMPARE(Testo(f, "SchedeDA"), da);
            QCOMPARE(Testo(f, "SchedeA"), a);
        }
        Clicca(f, QStringLiteral("Check1")); // continuous: no prompts
        QVERIFY(!Stampa(f));
        QVERIFY(f->isVisible());
        QVERIFY(Stampante::DocumentiPerTest().isEmpty());
        QCOMPARE(LeggiFile(), salvato);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo, Annullata + motivo);
        QCOMPARE(MsgBox::Mostrati().first().titolo, MsgBox::TitoloProgramma());
        // The values are still there to be mended.
        for (int i = 0; i < 4; ++i)
            if (!layout[i].isEmpty()) QCOMPARE(Testo(f, caselle[i]), layout[i]);
    }

    // The file keeps the layout the slips were printed with and the preview showed: the
    // leading number of each box, so a pasted "5,5" is 5 there as on paper.
    void salvatoComeStampato_data() {
        QTest::addColumn<QString>("casella"); // the left margin's text
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("5,5") << "5,5" << QByteArray("5\r\n5\r\n7\r\n7\r\n");
        QTest::newRow("5,5e300") << "5,5e300" << QByteArray("5\r\n5\r\n7\r\n7\r\n");
        QTest::newRow("4.5 e lettere") << "4.5mm" << QByteArray("5\r\n4.5\r\n7\r\n7\r\n");
    }
    void salvatoComeStampato() {
        QFETCH(QString, casella);
        QFETCH(QByteArray, file);
        PreparaSistema(1);
        PreparaGioco(0, {4});
        Form11 *f = Apri();
        Incolla(f, "MSinistro", casella);
        const float sinistro = f->Anteprima().Valori()[1];
        QVERIFY(Stampa(f));
        QCOMPARE(LeggiFile(), file);
        // Opened again, the window shows and previews what was printed.
        Finestre::Scarica<Form11>();
        f = Apri();
        QCOMPARE(f->Anteprima().Valori()[1], sinistro);
    }

    // A layout that cannot be saved (a full disk) after the slips are printed: the slips stay
    // printed, the old file stays byte for byte, and the message says the layout was not
    // saved, with the file and the reason; the window stays open with the values.
    void discoPieno_data() {
        QTest::addColumn<int>("limite"); // bytes a file may hold
        QTest::addColumn<QString>("motivo");
        QTest::newRow("nulla entra") << 0 << QString::fromLocal8Bit(std::strerror(EFBIG));
        // A write that stops part-way leaves Qt without the system's reason ("Unknown
        // error"), so only the message's start is checked there.
        QTest::newRow("entrano 3 byte") << 3 << QString();
    }
    void discoPieno() {
        QFETCH(int, limite);
        QFETCH(QString, motivo);
        PreparaSistema(1);
        PreparaGioco(0, {4});
        const QByteArray salvato("6\r\n4.5\r\n7\r\n7.2\r\n");
        ScriviFile(salvato);
        Form11 *f = Apri();
        Incolla(f, "MSuperiore", QStringLiteral("5.5"));
        MsgBox::ImpostaModoTest(false);
        std::optional<LimiteDimensioneFile> pieno;
        QString messaggio;
        // TUTTE with single slips asks after the last slip too, once its document is ended:
        // the disk fills up there, before the layout is written.
        PassiModali<QMessageBox> passi(
            {[&](QMessageBox *box) {
                 QCOMPARE(box->text(), QStringLiteral("Inserire una scheda nuova, e premere su "
                                                      "ok quando pronti."));
                 pieno.emplace(static_cast<rlim_t>(limite));
                 QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
             },
             [&](QMessageBox *box) {
                 pieno.reset();
                 messaggio = box->text();
                 QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
             }});
        const bool completata = Stampa(f);
        pieno.reset();
        MsgBox::ImpostaModoTest(true);
        QVERIFY(passi.Completati());
        QVERIFY(!completata);
        QVERIFY(f->isVisible());
        QCOMPARE(Testo(f, "MSuperiore"), QStringLiteral("5.5"));
        QVERIFY2(messaggio.startsWith(NonSalvato()) && messaggio.size() > NonSalvato().size(),
                 qPrintable(messaggio));
        if (!motivo.isEmpty()) QCOMPARE(messaggio, NonSalvato() + motivo);
        QCOMPARE(LeggiFile(), salvato);
        // No half-written copy is left beside it.
        QCOMPARE(QDir(QFileInfo(Form11::FileImpostazioni()).path())
                     .entryList({QStringLiteral("cooxy*")}, QDir::Files),
                 QStringList{QStringLiteral("cooxy.txt")});
        const QStringList pdf = Stampante::DocumentiPerTest();
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(Intestazioni(pdf[0]), QStringList{QStringLiteral("Scheda n.1 €. 1")});
    }

    // A layout value far past the slip sends the marks off the picture, never back onto it:
    // a huge top margin, an infinite one, and one with a vertical step that leaves no number.
    void anteprimaLontana_data() {
        QTest::addColumn<QString>("superiore");
        QTest::addColumn<QString>("verticale");
        // 1288490224 mm puts number 1 some 2^32 pixels below its place.
        QTest::newRow("1288490224") << "1288490224"
                                    << "7";
        QTest::newRow("1e400") << "1e400"
                               << "7";
        QTest::newRow("1e400 e -1e400") << "1e400"
                                        << "-1e400";
    }
    void anteprimaLontana() {
        QFETCH(QString, superiore);
        QFETCH(QString, verticale);
        Form11 *f = Apri();
        Incolla(f, "MSuperiore", superiore);
        Incolla(f, "PVerticale", verticale);
        const ImmagineSchedina *img = f->Immagine();
        for (const AnteprimaSchedina::Marca &m : f->Anteprima().Marche())
            QVERIFY2(!img->rect().intersects(img->Marca(m.gruppo, m.indice)),
                     qPrintable(QStringLiteral("mark %1 of group %2 on the picture")
                                    .arg(m.indice)
                                    .arg(int(m.gruppo))));
    }

    // The preview marks: on the picture's boxes at the design layout, moved by the file's
    // layout at opening and by each change, back again when the change is undone.
    void anteprima() {
        ScriviFile("6\r\n5\r\n7\r\n8\r\n");
        Form11 *f = Apri();
        ImmagineSchedina *img = f->Immagine();
        QCOMPARE(img->objectName(), QStringLiteral("Image1"));
        QCOMPARE(f->Anteprima().Marche().size(), std::size_t{174});
        for (const AnteprimaSchedina::Marca &m : f->Anteprima().Marche()) {
            const AnteprimaSchedina::Marca p = AnteprimaSchedina::Progetto(m.gruppo, m.indice);
            // 50 twips lower for the top margin 6; 10 per column for numbers, 50 for wheels,
            // 50 x i for stakes and subscription for the horizontal step 8.
            double destra = 50.0 * m.indice;
            if (m.gruppo == AnteprimaSchedina::Numeri) destra = 10.0 * (m.indice % 10 + 1);
            if (m.gruppo == AnteprimaSchedina::Ruote) destra = 50;
            QCOMPARE(double(m.alto), p.alto + 50.0);
            QCOMPARE(double(m.sinistra), p.sinistra + destra);
        }
        Incolla(f, "MSuperiore", QStringLiteral("5"));
        Incolla(f, "POrizzontale", QStringLiteral("7"));
        for (const AnteprimaSchedina::Marca &m : f->Anteprima().Marche()) {
            const QRect casella = ImmagineSchedina::Casella(m.gruppo, m.indice);
            const QRect marca = img->Marca(m.gruppo, m.indice);
            QVERIFY(casella.contains(marca));
            QVERIFY(img->rect().contains(casella));
        }
        // The picture shows the marks: a mark's middle is black, its box's corner is not.
        const QImage immagine = img->grab().toImage();
        const QRect n45 = img->Marca(AnteprimaSchedina::Numeri, 44);
        QCOMPARE(QColor(immagine.pixel(n45.center())), QColor(Qt::black));
        QVERIFY(QColor(immagine.pixel(
                    ImmagineSchedina::Casella(AnteprimaSchedina::Numeri, 44).topLeft() +
                    QPoint(1, 1))) != QColor(Qt::black));
        // The wheel mark i follows the vertical step by 50 x i twips; "5." and "5,5" move
        // nothing from 5.
        Incolla(f, "PVerticale", QStringLiteral("8"));
        const auto ruota = [&](int i) {
            return f->Anteprima().Marche()[static_cast<std::size_t>(90 + i)];
        };
        QCOMPARE(double(ruota(11).alto),
                 AnteprimaSchedina::Progetto(AnteprimaSchedina::Ruote, 11).alto + 550.0);
        QCOMPARE(double(ruota(0).alto),
                 double(AnteprimaSchedina::Progetto(AnteprimaSchedina::Ruote, 0).alto));
        Incolla(f, "PVerticale", QStringLiteral("7"));
        const auto prima = f->Anteprima().Marche();
        Sovrascrivi(f, "MSinistro", QStringLiteral("5."));
        Incolla(f, "MSuperiore", QStringLiteral("5,5"));
        const auto dopo = f->Anteprima().Marche();
        for (std::size_t i = 0; i < prima.size(); ++i) {
            QCOMPARE(dopo[i].sinistra, prima[i].sinistra);
            QCOMPARE(dopo[i].alto, prima[i].alto);
        }
        // Clearing the top margin moves every mark 250 twips up.
        Incolla(f, "MSuperiore", QString());
        QCOMPARE(double(f->Anteprima().Marche()[0].alto), prima[0].alto - 250.0);
    }

    // The marks as printed, read back from the PDF page in millimetres, and the heading with
    // the sum of the stakes. "riaperto": the system is saved first and printed after it was
    // opened in a new run, which marks the same stakes; with the summary OK writes, or with the
    // wheel's name alone, as a forecast window leaves it.
    void marchePdf_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QList<int>>("tagli");
        QTest::addColumn<int>("abbonamento");
        QTest::addColumn<QList<QPointF>>("marche");
        QTest::addColumn<QString>("somma");
        QTest::addColumn<QString>("riaperto"); // "", "riepilogo" or "sola ruota"
        const QStringList predefinito{"5", "5", "7", "7"};
        for (const char *riaperto : {"", "riepilogo", "sola ruota"}) {
            const QByteArray dopo = *riaperto ? QByteArray(", riaperto, ") + riaperto : "";
            // Bari, Estratto 200 (box 64), numbers 1, 45, 90, subscription "2".
            QTest::addRow("Bari%s", dopo.constData())
                << " 1  45 90" << predefinito << 0 << QList<int>{64} << 1
                << QList<QPointF>{{89.88, 25}, {21, 103.5}, {7, 25},
                                  {35, 53},    {70, 81},    {49.2, 161.7}}
                << " 200" << QString::fromLatin1(riaperto);
            // Nazionale, Cinquina 0.05 (box 39) and Ambo 200 (box 12), numbers 10, 11 and a
            // third read again from the row's end, subscription "10".
            QTest::addRow("Nazionale%s", dopo.constData())
                << " 10 11" << predefinito << 10 << QList<int>{39, 12} << 7
                << QList<QPointF>{{89.88, 81.1}, {89.4, 130.3}, {21, 110.2},
                                  {70, 25},      {7, 32},       {90, 161.7}}
                << " 200.05" << QString::fromLatin1(riaperto);
        }
        // Top 6, left 4, steps 7.5 and 6.5: Tutte le ruote, Terno 5 euro (box 20, column 5),
        // number 23; no subscription.
        QTest::newRow("altro layout")
            << " 23 23 23" << QStringList{"6", "4", "7.5", "6.5"} << 11 << QList<int>{20} << 0
            << QList<QPointF>{{82.46, 82}, {46, 118.9}, {18.5, 41}} << " 5" << QString();
        // Tutte le ruote by default; a box pasted as "5,5" prints as 5; number 0 goes one step
        // left of number 1.
        QTest::newRow("5,5 e zero")
            << " 0  2  3" << QStringList{"5", "5,5", "7", "7"} << 11 << QList<int>{} << 0
            << QList<QPointF>{{89.88, 76}, {0, 25}, {14, 25}, {21, 25}} << " 0" << QString();
        // Fields typed with decimals are read into whole numbers, halves to even: 1.5 is 2,
        // 3.5 is 4, .5 is 0.
        QTest::newRow("decimali al pari")
            << "1.53.5 .5" << predefinito << 11 << QList<int>{} << 0
            << QList<QPointF>{{89.88, 76}, {14, 25}, {28, 25}, {0, 25}} << " 0" << QString();
    }
    void marchePdf() {
        QFETCH(QString, riga);
        QFETCH(QStringList, layout);
        QFETCH(int, ruota);
        QFETCH(QList<int>, tagli);
        QFETCH(int, abbonamento);
        QFETCH(QList<QPointF>, marche);
        QFETCH(QString, somma);
        QFETCH(QString, riaperto);
        PreparaRighe({riga}, 3);
        PreparaGioco(ruota, tagli);
        if (!riaperto.isEmpty()) {
            // As OK of the play settings leaves them: the summary and the cost of a column.
            Form1 *principale = Finestre::Prendi<Form1>();
            principale->ImpostaRiepilogoGiocata(QString::fromStdString(Gioco().Riepilogo()));
            if (riaperto == QLatin1String("sola ruota"))
                principale->ImpostaRiepilogoGiocata(QString::fromLatin1(
                    ImpostazioniGioco::DidascalieRuote[static_cast<std::size_t>(ruota)]));
            Area().curCostoColonna = Gioco().CostoColonna();
            const QString percorso = cartella_.filePath(QStringLiteral("schedine.brn"));
            CommonDialog::AccodaPercorso(percorso);
            Trova<QAction>(principale, "SalvaConNome")->trigger();
            QVERIFY(Area().bSistemaSalvato);
            AzzeraProgramma(); // a new run
            CommonDialog::AccodaPercorso(percorso);
            Trova<QAction>(Finestre::Prendi<Form1>(), "Apri")->trigger();
            QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        }
        Form11 *f = Apri();
        const char *caselle[] = {"MSuperiore", "MSinistro", "PVerticale", "POrizzontale"};
        for (int i = 0; i < 4; ++i)
            Incolla(f, caselle[i], layout[i]);
        if (abbonamento > 0) Clicca(f, QStringLiteral("Option3_%1").arg(abbonamento));
        QVERIFY(Stampa(f));
        QVERIFY(MsgBox::Mostrati().size() == 1); // the prompt after the only slip (TUTTE)
        const QStringList documenti = Stampante::DocumentiPerTest();
        QCOMPARE(documenti.size(), 1);
        QCOMPARE(SupportoStampa::Pagine(documenti[0]), 1);
        QCOMPARE(Intestazioni(documenti[0]), QStringList{QStringLiteral("Scheda n.1 €.") + somma});
        const QList<QRectF> quadrati = SupportoStampa::Quadrati(documenti[0], 1);
        QCOMPARE(quadrati.size(), marche.size());
        for (const QPointF &m : marche) {
            const QPointF atteso = AngoloMarca(m.x(), m.y());
            bool trovato = false;
            for (const QRectF &q : quadrati)
                if (std::abs(q.left() - atteso.x()) <= 0.15 &&
                    std::abs(q.top() - atteso.y()) <= 0.15)
                    trovato = true;
            QVERIFY2(trovato,
                     qPrintable(QStringLiteral("no mark at %1, %2").arg(m.x()).arg(m.y())));
        }
        // The header line, at (L + 5, T + 10) millimetres.
        const QString bbox = QString::fromUtf8(
            SupportoStampa::Esegui(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), documenti[0], QStringLiteral("-")}));
        const QRegularExpression parola(QStringLiteral(
            "xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Scheda"));
        const QRegularExpressionMatch m = parola.match(bbox);
        QVERIFY2(m.hasMatch(), qPrintable(bbox));
        const double l = NumeroIniziale(layout[1].toStdString());
        QVERIFY(std::abs(m.captured(1).toDouble() * 25.4 / 72 - (l + 5)) < 0.3);
        const double basso = m.captured(2).toDouble() * 25.4 / 72;
        const double t = layout[0].toDouble();
        QVERIFY2(basso > t + 10 && basso < t + 10 + 3.5, qPrintable(QString::number(basso)));
    }

    // Which slips come out, in how many documents, with which prompts.
    void flusso_data() {
        QTest::addColumn<bool>("intervallo");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<bool>("singola");
        QTest::addColumn<QList<int>>("documenti"); // pages of each document
        QTest::addColumn<QStringList>("intestazioni");
        QTest::addColumn<int>("richieste");
        const QString s = QStringLiteral("Scheda n.%1 €. 1.5");
        QTest::newRow("intervallo 3..5 singola") << true << 3 << 5 << true << QList<int>{1, 1, 1}
                                                 << QStringList{s.arg(3), s.arg(4), s.arg(5)} << 2;
        QTest::newRow("intervallo 1..R singola")
            << true << 1 << 4 << true << QList<int>{1, 1, 1, 1}
            << QStringList{s.arg(1), s.arg(2), s.arg(3), s.arg(4)} << 3;
        QTest::newRow("tutte singola") << false << 0 << 0 << true << QList<int>{1, 1, 1, 1}
                                       << QStringList{s.arg(1), s.arg(2), s.arg(3), s.arg(4)} << 4;
        QTest::newRow("tutte continua") << false << 0 << 0 << false << QList<int>{4}
                                        << QStringList{s.arg(1), s.arg(2), s.arg(3), s.arg(4)} << 0;
        QTest::newRow("intervallo 2..3 continua")
            << true << 2 << 3 << false << QList<int>{2} << QStringList{s.arg(2), s.arg(3)} << 0;
    }
    void flusso() {
        QFETCH(bool, intervallo);
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(bool, singola);
        QFETCH(QList<int>, documenti);
        QFETCH(QStringList, intestazioni);
        QFETCH(int, richieste);
        // Ten columns for the range 3..5, four otherwise.
        PreparaSistema(da == 3 ? 10 : 4);
        PreparaGioco(0, {55, 4}); // Estratto 0.50 and Ambo 1.00
        Form11 *f = Apri();
        Incolla(f, "MSuperiore", QStringLiteral("5,1"));
        Incolla(f, "PVerticale", QStringLiteral("6.9"));
        if (intervallo) {
            Clicca(f, QStringLiteral("Option1"));
            Incolla(f, "SchedeA", QString::number(a));
            Incolla(f, "SchedeDA", QString::number(da));
        }
        if (!singola) Clicca(f, QStringLiteral("Check1"));
        QVERIFY(Stampa(f));
        const QStringList pdf = Stampante::DocumentiPerTest();
        QCOMPARE(pdf.size(), documenti.size());
        QStringList lette;
        for (int i = 0; i < pdf.size(); ++i) {
            QCOMPARE(SupportoStampa::Pagine(pdf[i]), documenti[i]);
            lette << Intestazioni(pdf[i]);
        }
        QCOMPARE(lette, intestazioni);
        QCOMPARE(MsgBox::Mostrati().size(), richieste);
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati()) {
            QCOMPARE(m.testo,
                     QStringLiteral("Inserire una scheda nuova, e premere su ok quando pronti."));
            QCOMPARE(m.titolo, QStringLiteral("Attesa"));
            QCOMPARE(m.icona, MsgBox::Icona::Nessuna);
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::OkAnnulla);
        }
        // A completed run saves the layout it printed with: the pasted 5,1 printed as 5.
        QCOMPARE(LeggiFile(), QByteArray("5\r\n5\r\n6.9\r\n7\r\n"));
    }

    // The real prompt between single slips: its OK prints the next slip and asks nothing else.
    void okAllaRichiestaVera() {
        PreparaGioco(0, {4});
        Form11 *f = Apri();
        Clicca(f, QStringLiteral("Option1"));
        Incolla(f, "SchedeA", QStringLiteral("3"));
        Incolla(f, "SchedeDA", QStringLiteral("2"));
        QVERIFY(Trova<QAbstractButton>(f, QStringLiteral("Check1"))->isChecked());
        MsgBox::ImpostaModoTest(false);
        QString richiesta;
        PassiModali<QMessageBox> passi(
            {[&](QMessageBox *box) {
                 richiesta = box->text();
                 QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
             },
             [](QMessageBox *box) { QFAIL(qPrintable("another box: " + box->text())); }});
        const bool completata = Stampa(f);
        MsgBox::ImpostaModoTest(true);
        QVERIFY(completata);
        QCOMPARE(passi.Eseguiti(), 1);
        QCOMPARE(richiesta,
                 QStringLiteral("Inserire una scheda nuova, e premere su ok quando pronti."));
        const QStringList pdf = Stampante::DocumentiPerTest();
        QCOMPARE(pdf.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(SupportoStampa::Pagine(pdf[i]), 1);
            QCOMPARE(Intestazioni(pdf[i]),
                     QStringList{QStringLiteral("Scheda n.%1 €. 1").arg(i + 2)});
        }
    }

    // Cancel at the prompt: No goes on, Yes abandons the run with the window open.
    void annullaRichiesta() {
        PreparaSistema(3);
        PreparaGioco(0, {4});
        ScriviFile("6\r\n6\r\n6\r\n6\r\n");
        Form11 *f = Apri();
        MsgBox::AccodaRisposta(MsgBox::Risposta::Annulla);
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        MsgBox::AccodaRisposta(MsgBox::Risposta::Annulla);
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        QVERIFY(!Stampa(f));
        QVERIFY(f->isVisible());
        QCOMPARE(Stampante::DocumentiPerTest().size(), 2);
        const QList<MsgBox::Mostrato> m = MsgBox::Mostrati();
        QCOMPARE(m.size(), 4);
        QCOMPARE(m[1].testo, QStringLiteral("Si vuole annulare la stampa? "));
        QCOMPARE(m[1].titolo, QStringLiteral("ANNULLARE LA STAMPA?"));
        QCOMPARE(m[1].pulsanti, MsgBox::Pulsanti::SiNo);
        QCOMPARE(m[1].icona, MsgBox::Icona::Nessuna);
        QCOMPARE(LeggiFile(), QByteArray("6\r\n6\r\n6\r\n6\r\n"));
    }

    // Failures: the program's title, no icon; the window stays open.
    void errori_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("documenti");
        QTest::newRow("nessuna stampante") << "stampante" << 0;
        QTest::newRow("colonne senza misura") << "k" << 0;
        QTest::newRow("file non scrivibile") << "file" << 1;
    }
    void errori() {
        QFETCH(QString, caso);
        QFETCH(int, documenti);
        PreparaSistema(2);
        PreparaGioco(0, {4});
        if (caso == "stampante") Stampante::ImpostaNessunaStampantePerTest(true);
        if (caso == "k") Area().nNumeriColonna = 1;
        if (caso == "file") QVERIFY(QDir().mkpath(Form11::FileImpostazioni()));
        Form11 *f = Apri();
        Clicca(f, QStringLiteral("Check1")); // continuous: no prompts
        QVERIFY(!Stampa(f));
        QVERIFY(f->isVisible());
        QCOMPARE(Stampante::DocumentiPerTest().size(), documenti);
        for (const QString &d : Stampante::DocumentiPerTest())
            QCOMPARE(SupportoStampa::Pagine(d), 2);
        // A folder in place of the layout file is also reported when the window loads.
        QCOMPARE(MsgBox::Mostrati().size(), caso == "file" ? 2 : 1);
        if (caso == "file")
            QCOMPARE(MsgBox::Mostrati().first().testo,
                     QStringLiteral("Si è verificato l'errore seguente: Il file %1 non è un "
                                    "file regolare")
                         .arg(Form11::FileImpostazioni()));
        const MsgBox::Mostrato m = MsgBox::Mostrati().last();
        // The slips of a run whose layout cannot be saved are printed: no cancelled print.
        const QString inizio = caso == "file" ? NonSalvato() : Annullata;
        QVERIFY2(m.testo.startsWith(inizio) && m.testo.size() > inizio.size(), qPrintable(m.testo));
        QCOMPARE(m.titolo, MsgBox::TitoloProgramma());
        QCOMPARE(m.icona, MsgBox::Icona::Nessuna);
        if (caso == "stampante") QCOMPARE(m.testo, Annullata + Stampante::TestoNessunaStampante());
        if (caso == "file") QDir(Form11::FileImpostazioni()).removeRecursively();
    }

    // The layout file a link to a pipe or a device: the slips are printed, the layout is not
    // saved, and what the link leads to stays as it was.
    void fileNonRegolare_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("collegamento a una pipe") << "pipe";
        QTest::newRow("collegamento a un dispositivo") << "dispositivo";
    }
    void fileNonRegolare() {
        QFETCH(QString, tipo);
        PreparaSistema(2);
        PreparaGioco(0, {4});
        const QString file = Form11::FileImpostazioni();
        const QString bersaglio = cartella_.filePath(QStringLiteral("bersaglio"));
        QVERIFY(FileNonRegolari::Crea(tipo, bersaglio));
        QVERIFY(QFile::link(bersaglio, file));
        const mode_t tipoBersaglio = FileNonRegolari::Tipo(bersaglio);
        Form11 *f = Apri();
        Clicca(f, QStringLiteral("Check1")); // continuous: no prompts
        const bool completata = Stampa(f);
        const mode_t tipoDopo = FileNonRegolari::Tipo(bersaglio);
        const mode_t tipoFile = FileNonRegolari::Tipo(file);
        const QStringList accanto =
            QDir(cartella_.path())
                .entryList({QStringLiteral("bersaglio*")}, QDir::AllEntries | QDir::System);
        QFile::remove(file);
        QFile::remove(bersaglio);

        QVERIFY(!completata);
        QVERIFY(f->isVisible());
        QCOMPARE(tipoDopo, tipoBersaglio);
        QCOMPARE(tipoFile, mode_t(S_IFLNK));
        QCOMPARE(accanto, QStringList{QStringLiteral("bersaglio")});
        QCOMPARE(Stampante::DocumentiPerTest().size(), 1);
        // Reported when the window loads, and when the layout is to be saved.
        QCOMPARE(MsgBox::Mostrati().size(), 2);
        QCOMPARE(MsgBox::Mostrati().last().testo, NonSalvato() + "non è un file regolare");
    }
};

BRENNAR_TEST(TestForm11);
#include "TestForm11.moc"
