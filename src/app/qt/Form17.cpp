/*
 * Builds the dialog for typing a column by hand, checks its numbers and hands the text to the main
 * window, which appends it as a new grid row. Testo gives the box's text in the grid's
 * 30-character layout. ColonnaValida walks that text field by field through CampoColonna. On a bad
 * column, Command1_Click warns and keeps the dialog open; otherwise it adds the row and closes.
 */
#include "Form17.h"

#include "Form1.h"
#include "common/TestoColonna.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "workspace/qt/Finestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <bitset>

Form17::Form17(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("COLONNA DA AGGIUNGERE"));
    setFixedSize(TwipsInPixel(3930), TwipsInPixel(945));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    // Ten fields, each a literal blank and two optional digits; blanks stand for digits
    // not typed, so the text keeps the grid's row layout.
    MaskEdBox1_ = new QLineEdit(this);
    MaskEdBox1_->setObjectName(QStringLiteral("MaskEdBox1"));
    // The "; " suffix makes the blank the mask's fill character, so displayText reports untyped
    // digits as spaces rather than dropping them, and the field offsets stay fixed.
    MaskEdBox1_->setInputMask(QStringLiteral(" 00").repeated(10) + QStringLiteral("; "));
    MaskEdBox1_->setFont(FontVb(QStringLiteral("Courier New"), 9));
    PosizionaTwips(MaskEdBox1_, 360, 240, 2772, 372);

    Command1_ = new QPushButton(QStringLiteral("OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setAutoDefault(false);
    PosizionaTwips(Command1_, 3240, 240, 492, 372);
    connect(Command1_, &QPushButton::clicked, this, &Form17::Command1_Click);

    Label1_ = new QLabel(QStringLiteral(" OK"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setFont(FontVb(QStringLiteral("Comic Sans MS"), 9, true));
    Label1_->setAlignment(Qt::AlignCenter);
    PosizionaTwips(Label1_, 3240, 240, 492, 372);

    // The button starts hidden under the label that shares its rectangle. Showing and hiding it
    // are left to PulsanteAComparsa, tied to the label and to the dialog.
    Command1_->hide();
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label1_, {Command1_});
    comparsa->AlPassaggio(this, {}, {Command1_});

    if (genitore) move(genitore->geometry().center() - rect().center());
}

QString Form17::Testo() const {
    return MaskEdBox1_->displayText();
}

bool Form17::ColonnaValida(const QString &testo) {
    const std::string riga = testo.toStdString();
    std::bitset<91> visti;
    // Rounds up to whole three-character fields: 30 characters give 10 fields, 29 give 10, and an
    // empty text gives 0, which counts as valid.
    const int campi = static_cast<int>(riga.size() + 2) / 3;
    for (int p = 1; p <= campi; ++p) {
        const std::string campo = riga.substr(static_cast<std::size_t>(3 * (p - 1)), 3);
        if (campo.find_first_not_of(' ') == std::string::npos) continue;
        const int n = CampoColonna(riga, p);
        // The range test runs before visti.test, so the bitset (indices 0..90) is only read with a
        // valid index.
        if (n < 1 || n > 90 || visti.test(static_cast<std::size_t>(n))) return false;
        visti.set(static_cast<std::size_t>(n));
    }
    return true;
}

void Form17::Command1_Click() {
    const QString testo = Testo();
    // A box with no digit typed adds nothing.
    if (testo.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
        // A number off the board, or one counted twice, would give false wins at the check.
        if (!ColonnaValida(testo)) {
            MsgBox::Mostra(QStringLiteral("La colonna contiene numeri non validi: ogni numero "
                                          "deve essere compreso tra 1 e 90 e non può essere "
                                          "ripetuto."),
                           QStringLiteral("ATTENZIONE"), MsgBox::Icona::Avviso,
                           MsgBox::Pulsanti::Ok, this);
            MaskEdBox1_->setFocus();
            return;
        }
        Finestre::Prendi<Form1>()->AggiungiColonnaAMano(testo);
    }
    // Also reached when no digit was typed, closing the dialog without adding a row.
    accept();
}
