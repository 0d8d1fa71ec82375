/*
 * Builds a fixed-size modal dialog laid out in twips, holding a shadowed title, a description, a
 * two-line separator and an OK button hidden under a label with the same caption. Every widget is
 * a child of the dialog, made by two local helpers: one creates plain-text labels and the other
 * creates filled frames, each with a palette colour. A PulsanteAComparsa is handed the label, the
 * dialog and the button. Enter and Return trigger OK whether or not the button is showing.
 */
#include "frmAbout.h"

#include "platform/FontVb.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo, const QFont &font,
                  const QColor &colore) {
    // Plain text, so the caption is never read as rich text.
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    return l;
}

QFrame *Linea(QWidget *genitore, const char *nome, const QColor &colore, int sinistra, int alto,
              int larghezza, int spessore) {
    auto *f = new QFrame(genitore);
    f->setObjectName(QString::fromLatin1(nome));
    // Left, top and length are in twips and are converted; the thickness is already in pixels.
    f->setGeometry(TwipsInPixel(sinistra), TwipsInPixel(alto), TwipsInPixel(larghezza), spessore);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colore);
    f->setPalette(p);
    return f;
}
} // namespace

frmAbout::frmAbout(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("INFORMAZIONI SU BRENNAR "));
    setModal(true);
    setFixedSize(TwipsInPixel(5295), TwipsInPixel(4950));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x00D7E7F4));
    setPalette(p);

    const QFont titolo = FontVb(QStringLiteral("MS Sans Serif"), 30);
    const QString nome = QStringLiteral("Brennar 2.0");
    // The shadow first, so the orange title lies over it.
    QLabel *Label7 = Etichetta(this, "Label7", nome, titolo, ColoreVb(0x00404040));
    PosizionaTwips(Label7, 360 + 45, 360 + 15, 4575, 735);
    QLabel *Label6 = Etichetta(this, "Label6", nome, titolo, ColoreVb(0x000080FF));
    PosizionaTwips(Label6, 360, 360, 4575, 735);
    QLabel *lblDescription = Etichetta(
        this, "lblDescription", QStringLiteral("Programma per lo sviluppo di sistemi per LOTTO"),
        FontVb(QStringLiteral("MS Sans Serif"), 8, true), Qt::black);
    lblDescription->setWordWrap(true);
    PosizionaTwips(lblDescription, 360, 1440, 4575, 615);

    // The sunken separator: a grey line with a white one just below.
    Linea(this, "Line1_0", ColoreVb(0x00808080), 120, 3480, 5295 - 240, 1);
    // 15 twips below the grey line and two pixels thick, so the pair reads as a groove.
    Linea(this, "Line1_1", ColoreVb(0x00FFFFFF), 120, 3495, 5295 - 240, 2);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    PosizionaTwips(cmdOK_, 3840, 3840, 1095, 375);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // Label2 covers exactly the rectangle of cmdOK_ and shows the same caption.
    Label2_ = Etichetta(this, "Label2", QStringLiteral("OK"),
                        FontVb(QStringLiteral("MS Sans Serif"), 8, true), Qt::black);
    Label2_->setAlignment(Qt::AlignCenter);
    PosizionaTwips(Label2_, 3840, 3840, 1095, 375);

    // The button starts hidden. Label2 is registered with cmdOK_ in its first list, and the dialog
    // is registered with cmdOK_ in its last list.
    cmdOK_->hide();
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label2_, {cmdOK_});
    comparsa->AlPassaggio(this, {}, {cmdOK_});
}

void frmAbout::keyPressEvent(QKeyEvent *evento) {
    // OK is the default button even while it lies hidden under its label.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // click() emits clicked, which is connected to accept(), so Enter closes the dialog either
        // way.
        cmdOK_->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}
