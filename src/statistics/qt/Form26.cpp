/*
 * Builds the forecast dialog of a pair window: a box for how many numbers, two interval boxes with
 * arrows, a wheel list and OK and ANNULLA buttons that stand hidden at their labels' places.
 * Command1_Click needs an elaboration already shown for the chosen wheel in the opener's grid. It
 * takes the numbers from the opener's table, offers to save the current system, then resets it,
 * marks those numbers and applies the forecast. It reports how the request compares with the main
 * window's count. The dialog is left only through done(), because reject() and closeEvent do
 * nothing.
 */
#include "Form26.h"

#include "AzzeraSistema.h"
#include "CasellaLimitata.h"
#include "FinestraAmbi.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "platform/FontVb.h"
#include "platform/FrecceSpin.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "statistics/PronosticoAmbi.h"
#include "workspace/qt/FinestraPrincipale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

Form26::Form26(FinestraAmbi &apertaDa) : QDialog(&apertaDa), apertaDa_(apertaDa) {
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("IMPOSTA UN PRONOSTICO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The sizes are in twips, as for every PosizionaTwips call below, and are turned into pixels;
    // the window cannot be resized.
    setFixedSize(TwipsInPixel(5565), TwipsInPixel(2910));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(sfondo);

    const QFont etichette = FontVb(QStringLiteral("Comic Sans MS"), 10.5, true);
    const QFont caselle = FontVb(QStringLiteral("Comic Sans MS"), 10.5);
    // Every label shares the bold font, and every box the plain one from the line above.
    auto etichetta = [&](const char *nome, const QString &testo, int x, int y, int l, int a) {
        auto *e = new QLabel(testo, this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFont(etichette);
        PosizionaTwips(e, x, y, l, a);
        return e;
    };
    // Every box is a CasellaLimitata holding at most `lunghezza` characters, 372 twips high.
    auto casella = [&](const char *nome, int lunghezza, const QString &testo, int x, int y, int l) {
        auto *c = new CasellaLimitata(QString::fromLatin1(nome), lunghezza, this);
        c->setFont(caselle);
        c->setText(testo);
        PosizionaTwips(c, x, y, l, 372);
        return c;
    };
    etichetta("Label1", QStringLiteral("Numeri da pronosticare (1/90)"), 720, 120, 3612, 492);
    text1_ = casella("Text1", 2, QStringLiteral("20"), 4560, 120, 612);
    // Its arrows change nothing.
    PosizionaTwips(new FrecceSpin(QStringLiteral("UpDown1"), this), 5160, 120, 192, 372);

    // The interval is shown and edited only; the forecast does not read it.
    etichetta("Label2", QStringLiteral("Intervallo da considerare"), 240, 840, 2772, 492);
    // Each up arrow adds 1 to the box's value as NumeroIniziale reads it, and each down arrow
    // takes 1 away but never goes below 0. For example "5" down gives "4", while "0" down stays
    // "0".
    auto intervallo = [&](const char *nomeCasella, const char *nomeFrecce, int x) {
        QLineEdit *c = casella(nomeCasella, 4, QStringLiteral("0"), x, 840, 852);
        auto *f = new FrecceSpin(QString::fromLatin1(nomeFrecce), this);
        PosizionaTwips(f, x + 840, 840, 192, 372);
        connect(f, &FrecceSpin::premuta, c, [c](bool su) {
            const double n = NumeroIniziale(c->text().toStdString());
            c->setText(QString::fromStdString(TestoSemplice(su ? n + 1 : std::max(n - 1, 0.0))));
        });
        return c;
    };
    intervallo("Text2", "UpDown4", 3000);
    QLineEdit *text3 = intervallo("Text3", "UpDown5", 4320);

    etichetta("Label3", QStringLiteral("Ruota su cui pronosticare"), 240, 1440, 2772, 492);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFont(caselle);
    // The wheel names are read from slot 1 up, so list index i stands for wheel i + 1;
    // Command1_Click passes p + 1 for the same reason.
    for (int r = 1; r <= NumeroRuote; ++r)
        combo1_->addItem(QString::fromLatin1(NomiRuote[static_cast<std::size_t>(r)].data()));
    PosizionaTwips(combo1_, 3000, 1440, 2412, 384);

    QLabel *label4 = etichetta("Label4", QStringLiteral("     OK"), 360, 2280, 1332, 372);
    QLabel *label7 = etichetta("Label7", QStringLiteral(" ANNULLA"), 3840, 2280, 1332, 492);
    // autoDefault is off, so Enter in a box does not press a hidden button.
    auto comando = [&](const char *nome, const QString &testo, int x) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        PosizionaTwips(b, x, 2160, 1332, 492);
        b->hide();
        return b;
    };
    QPushButton *command1 = comando("Command1", QStringLiteral("OK"), 360);
    QPushButton *command2 = comando("Command2", QStringLiteral("ANNULLA"), 3840);
    connect(command1, &QPushButton::clicked, this, &Form26::Command1_Click);
    // ANNULLA calls done() directly, since reject() is empty and would not close the dialog.
    connect(command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label4, {command1});
    comparsa->AlPassaggio(label7, {command2});
    comparsa->AlPassaggio(this, {}, {command1, command2});

    // From the opener: its wheel (Bari for Nazionale and "Tutte le ruote") and its N.
    const int p = apertaDa_.PosizioneRuota();
    // Positions from 10 up fall back to index 0. For example, an opener on position 11 starts the
    // list on the first wheel.
    combo1_->setCurrentIndex(p < 10 ? p : 0);
    text3->setText(apertaDa_.TestoEstrazioni());
}

void Form26::closeEvent(QCloseEvent *evento) {
    // No close box; Alt+F4 must not close it either.
    evento->ignore();
}

void Form26::Command1_Click() {
    const int p = combo1_->currentIndex();
    // An empty cell in row 1 of the wheel's column of the opener's grid means no elaboration has
    // been run on that wheel.
    if (apertaDa_.Griglia().Cella(1, p).isEmpty()) {
        MsgBox::Mostra(QStringLiteral("Effettuare un'elaborazione sulla ruota scelta prima di "
                                      "ottenere un pronostico."),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
        return;
    }
    // An empty box, letters, 0 or less ask for nothing.
    const double richiesti = std::clamp(NumeroIniziale(text1_->text().toStdString()), 0.0, 99.0);
    const int n = static_cast<int>(richiesti);
    // The numbers are chosen before the reset, so nothing can fail between the two.
    const std::vector<int> scelti = NumeriDaAmbi(apertaDa_.Tabella(), p + 1, n);
    // The chosen numbers are copied into the byte vector that MarcaNumeri takes.
    std::vector<std::uint8_t> numeri(scelti.begin(), scelti.end());
    // The system is replaced, as "Nuovo" replaces it: an unsaved one is offered for saving.
    Principale()->OffriSalvataggio(this);
    try {
        AzzeraSistema();
        MarcaNumeri(numeri);
        ApplicaPronostico(p, combo1_->currentText());
    } catch (const std::exception &e) {
        MsgBox::Mostra(QStringLiteral("Si è verificato l'errore seguente: ") +
                           QString::fromLocal8Bit(e.what()),
                       QStringLiteral("ERRORE"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
        done(QDialog::Rejected);
        return;
    }
    // The main window's count bounds the request. For example, n = 20 with conto = 15 shows the
    // "più di 15" warning, and the dialog still ends as accepted.
    const int conto = Principale()->Label2();
    if (n > conto)
        MsgBox::Mostra(QStringLiteral("Impossibile pronosticare più di ") + QString::number(conto) +
                           QStringLiteral(" numeri con questo intervallo!"),
                       QStringLiteral("FINE OPERAZIONE"), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
    else
        MsgBox::Mostra(QStringLiteral("Pronostico impostato con successo."),
                       QStringLiteral("FINE OPERAZIONE"), MsgBox::Icona::Avviso,
                       MsgBox::Pulsanti::Ok, this);
    done(QDialog::Accepted);
}
