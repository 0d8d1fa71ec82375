/*
 * Runs the print dialog. Two exclusive pressed-style buttons choose between the listing and the
 * slips, and AVVIA sends one request along the chosen path while the dialog stays open. The
 * listing path asks Form24 for its options and hands them to StampaTabulato, showing any
 * ErroreStampa as a cancelled print. The slip path checks the stake shown in the main window's
 * status panel and then runs Form11 modally. Because reject() is emptied, ANNULLA and the close
 * box end the dialog through done(Rejected) themselves.
 */
#include "Form10.h"

#include "Form11.h"
#include "Form24.h"
#include "StampaTabulato.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Stampante.h"
#include "platform/Vb.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Orange button with autoDefault off, so Enter in the dialog never presses whichever button has
// focus.
QPushButton *Pulsante(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(255, 128, 0));
    b->setPalette(p);
    return b;
}
} // namespace

// Builds the fixed-size dialog from twip positions. Neither option starts checked.
Form10::Form10(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("AVVIO DELLA STAMPA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontVb(QStringLiteral("Comic Sans MS"), 10.5, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(TwipsInPixel(4800), TwipsInPixel(3360));
    // A graphical option stays pressed while selected.
    setStyleSheet(QStringLiteral("QPushButton:checked { background-color: rgb(200, 90, 0); "
                                 "color: white; border: 2px inset rgb(120, 50, 0); }"
                                 "QLabel#Label1 { background-color: rgb(239, 177, 48); }"));

    auto *cornice = new QFrame(this);
    cornice->setObjectName(QStringLiteral("Cornice"));
    cornice->setFrameShape(QFrame::Box);
    PosizionaTwips(cornice, 240, 360, 4320, 1800);
    auto *Label1 = new QLabel(QStringLiteral("Scelta di stampa"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    PosizionaTwips(Label1, 1200, 200, 2400, 315);

    Option1_ = Pulsante(this, QStringLiteral("Option1"), QStringLiteral("STAMPA SU TABULATO"));
    PosizionaTwips(Option1_, 480, 720, 3840, 495);
    Option2_ = Pulsante(this, QStringLiteral("Option2"), QStringLiteral("STAMPA SU SCHEDINE"));
    PosizionaTwips(Option2_, 480, 1440, 3840, 495);
    // A QButtonGroup is exclusive by default, so pressing one option releases the other. With none
    // pressed, isChecked() is false for both.
    auto *opzioni = new QButtonGroup(this);
    for (QPushButton *o : {Option1_, Option2_}) {
        o->setCheckable(true);
        opzioni->addButton(o);
    }

    auto *Label2 = new QLabel(QStringLiteral("    AVVIA"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PosizionaTwips(Label2, 360, 2520, 1800, 495);
    auto *Label3 = new QLabel(QStringLiteral("  ANNULLA"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    PosizionaTwips(Label3, 2640, 2520, 1800, 495);
    auto *Command1 = Pulsante(this, QStringLiteral("Command1"), QStringLiteral("AVVIA"));
    // Each command button takes exactly its label's rectangle. While hidden, the label text shows
    // in its place.
    Command1->setGeometry(Label2->geometry());
    auto *Command2 = Pulsante(this, QStringLiteral("Command2"), QStringLiteral("ANNULLA"));
    Command2->setGeometry(Label3->geometry());
    Command1->hide();
    Command2->hide();
    // Command1 and Command2 start hidden. The AlPassaggio rules tie their showing and hiding to
    // the labels, to each other, to the dialog itself and to Option2_.
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label2, {Command1});
    comparsa->AlPassaggio(Label3, {Command2});
    comparsa->AlPassaggio(Command1, {}, {Command2});
    comparsa->AlPassaggio(Command2, {}, {Command1});
    comparsa->AlPassaggio(this, {}, {Command1, Command2});
    comparsa->AlPassaggio(Option2_, {}, {Command1, Command2});

    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    // reject() is overridden to do nothing, so ANNULLA finishes exec() with done() directly.
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// QDialog's own closeEvent would call the emptied reject() and, finding the dialog still visible,
// ignore the close. Calling done() here makes the close box end exec().
void Form10::closeEvent(QCloseEvent *e) {
    done(QDialog::Rejected);
    e->accept();
}

void Form10::Command1_Click() {
    // With no option chosen the request goes to the slips.
    if (Option1_->isChecked())
        StampaSuTabulato();
    else
        StampaSuSchedine();
}

// Form24 is taken from Finestre and not unloaded here. Nothing is printed unless its dialog
// reports Confermato().
void Form10::StampaSuTabulato() {
    Form24 *opzioni = Finestre::Prendi<Form24>();
    opzioni->exec();
    if (!opzioni->Confermato()) return;
    try {
        // Any ErroreStampa from the listing is shown as "cancelled" plus its descrizione, and the
        // print dialog stays open.
        StampaTabulato(opzioni->Pronostico(), opzioni->Condizioni(), opzioni->Giocate());
    } catch (const ErroreStampa &e) {
        MsgBox::Mostra(QString::fromUtf8(TestiStampa::Annullata) + e.descrizione,
                       QStringLiteral("ERRORE DURANTE LA STAMPA"), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
    }
}

// The zero-stake guard compares the panel text with these two exact strings only. Any other text,
// including an empty panel, lets Form11 open.
void Form10::StampaSuSchedine() {
    // Both forms of a zero cost: the row-count form and the reduced listing's, with a blank.
    const QString costo = Principale()->Pannello(PannelloStato::CostoSistema);
    if (costo == QStringLiteral("COSTO SISTEMA €: 0") ||
        costo == QStringLiteral("COSTO SISTEMA €:  0")) {
        MsgBox::Mostra(
            QStringLiteral("Bisogna impostare una puntata prima di stampare il sistema!"),
            QStringLiteral("Attenzione"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, this);
        return;
    }
    Finestre::Prendi<Form11>()->exec();
    // Every way of closing the slip settings unloads them.
    Finestre::Scarica<Form11>();
}
