/*
 * Builds the print-options dialog and keeps its choices between showings. Three checkable push
 * buttons start pressed and choose the listing's sections, and the accessors read them back. The
 * real OK and ANNULLA buttons are created hidden on top of two labels, and PulsanteAComparsa is
 * given each label with its button, plus the dialog with both. Either button calls Chiudi, which
 * stores the outcome in the hidden Check4 before hiding the window, so the caller reads Confermato
 * once the modal showing is over.
 */
#include "Form24.h"

#include "platform/FontVb.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Each toggle starts checked, so all three sections are chosen until the user releases one. With
// autoDefault off, Enter does not press a toggle that has focus.
QPushButton *Interruttore(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setCheckable(true);
    b->setChecked(true);
    b->setAutoDefault(false);
    return b;
}

QLabel *Etichetta(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

Form24::Form24(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("OPZIONI DI STAMPA"));
    // No system menu: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontVb(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(p);
    setAutoFillBackground(true);
    // The fixed size is given in twips: 3600 by 2760.
    setFixedSize(TwipsInPixel(3600), TwipsInPixel(2760));
    // Graphical options and check boxes stay pressed while selected.
    setStyleSheet(QStringLiteral("QPushButton:checked { background-color: rgb(150, 150, 150); "
                                 "border: 2px inset rgb(90, 90, 90); }"));

    Check1_ = Interruttore(this, QStringLiteral("Check1"), QStringLiteral("PRONOSTICO"));
    // The toggles are 480 twips apart vertically (240, 720, 1200), and each is 375 twips high.
    PosizionaTwips(Check1_, 360, 240, 2880, 375);
    Check2_ = Interruttore(this, QStringLiteral("Check2"), QStringLiteral("CONDIZIONI"));
    PosizionaTwips(Check2_, 360, 720, 2880, 375);
    Check3_ = Interruttore(this, QStringLiteral("Check3"), QStringLiteral("GIOCATE"));
    PosizionaTwips(Check3_, 360, 1200, 2880, 375);
    // Check4 is never shown. A new QCheckBox starts unchecked, so a dialog that was never closed
    // reads as not confirmed.
    Check4_ = new QCheckBox(QStringLiteral("Check4"), this);
    Check4_->setObjectName(QStringLiteral("Check4"));
    Check4_->hide();

    QLabel *Label1 = Etichetta(this, QStringLiteral("Label1"), QStringLiteral("OK"));
    PosizionaTwips(Label1, 360, 1920, 1200, 375);
    QLabel *Label2 = Etichetta(this, QStringLiteral("Label2"), QStringLiteral("ANNULLA"));
    PosizionaTwips(Label2, 2040, 1920, 1200, 375);
    auto *Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The button copies the label's geometry, so it must come after PosizionaTwips has placed the
    // label.
    Command1->setGeometry(Label1->geometry());
    auto *Command2 = new QPushButton(QStringLiteral("ANNULLA"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Label2->geometry());
    // The buttons start hidden, and with autoDefault off neither becomes the default button that
    // Enter would trigger.
    for (QPushButton *b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->hide();
    }
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label1, {Command1});
    comparsa->AlPassaggio(Label2, {Command2});
    comparsa->AlPassaggio(this, {}, {Command1, Command2});
    // OK stores true and ANNULLA stores false. Because reject is empty, these two are the only
    // ways to close the dialog.
    connect(Command1, &QPushButton::clicked, this, [this] { Chiudi(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { Chiudi(false); });
}

bool Form24::Pronostico() const {
    return Check1_->isChecked();
}
bool Form24::Condizioni() const {
    return Check2_->isChecked();
}
bool Form24::Giocate() const {
    return Check3_->isChecked();
}
bool Form24::Confermato() const {
    return Check4_->isChecked();
}

// Check4 is set before hide, so it already holds the new outcome when the modal showing returns to
// its caller.
void Form24::Chiudi(bool confermato) {
    Check4_->setChecked(confermato);
    // Hiding ends the modal showing; the window and its choices stay for the next one.
    hide();
}
