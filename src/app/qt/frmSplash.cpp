/*
 * Builds the frameless splash dialog laid out in twips: an orange border around a light frame that
 * holds a shadowed title, the version, a loading line and the platform name. Form_Load fills in
 * the version and starts a single-shot timer whose timeout accepts the dialog. A mouse press on
 * the frame accepts it sooner through an event filter, and Escape is ignored. The timer's length
 * is a file-level value that tests may change, and it is read when the dialog is constructed.
 */
#include "frmSplash.h"

#include "Form1.h"
#include "platform/FontVb.h"
#include "platform/Vb.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
// Read only by the constructor, so ImpostaDurataPerTest affects only splashes created after it is
// called.
int durata = 3000;

QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo, const QFont &font,
                  const QColor &colore, Qt::Alignment allineamento) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(allineamento);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    return l;
}
} // namespace

void frmSplash::ImpostaDurataPerTest(int millisecondi) {
    durata = millisecondi;
}

// A frameless tool window: no title bar and no close box.
frmSplash::frmSplash(QWidget *genitore) : QDialog(genitore, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // The program ends only through its own exit, never because this window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(TwipsInPixel(5670), TwipsInPixel(3285));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x00));
    setPalette(p);
    setCursor(Qt::WaitCursor);

    Frame1_ = new QFrame(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    // Inset 90 twips on every side, so the orange window background shows as a border.
    PosizionaTwips(Frame1_, 90, 90, 5670 - 180, 3285 - 180);
    Frame1_->setFrameShape(QFrame::Box);
    Frame1_->setAutoFillBackground(true);
    QPalette pf = Frame1_->palette();
    pf.setColor(QPalette::Window, QColor(0xF4, 0xE7, 0xD7));
    Frame1_->setPalette(pf);
    Frame1_->installEventFilter(this);

    const QFont titolo = FontVb(QStringLiteral("MS Sans Serif"), 30);
    const QString nome = QStringLiteral("Brennar 2.0");
    // The shadow first, so the orange title lies over it.
    QLabel *ombra = Etichetta(Frame1_, "lblTitoloOmbra", nome, titolo, QColor(0x40, 0x40, 0x40),
                              Qt::AlignLeft | Qt::AlignVCenter);
    PosizionaTwips(ombra, 480 + 45, 360 + 15, 4575, 735);
    QLabel *testa = Etichetta(Frame1_, "lblTitolo", nome, titolo, QColor(0xFF, 0x80, 0x00),
                              Qt::AlignLeft | Qt::AlignVCenter);
    PosizionaTwips(testa, 480, 360, 4575, 735);
    // The labels let mouse presses through, so a click on them reaches Frame1_ and its event
    // filter.
    for (QLabel *l : {ombra, testa})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Empty until Form_Load sets the version text.
    lblVersion_ =
        Etichetta(Frame1_, "lblVersion", QString(), FontVb(QStringLiteral("MS Sans Serif"), 8),
                  QColor(0xFF, 0x80, 0x00), Qt::AlignRight | Qt::AlignVCenter);
    PosizionaTwips(lblVersion_, 3720, 1140, 1215, 255);

    QLabel *caricamento =
        Etichetta(Frame1_, "lblCaricamento", QStringLiteral("caricamento in corso attendere..."),
                  FontVb(QStringLiteral("Arial"), 10.5, true), Qt::black, Qt::AlignCenter);
    PosizionaTwips(caricamento, 0, 1800, 5670 - 180, 330);
    // The platform line states the system the program runs on.
    QLabel *piattaforma =
        Etichetta(Frame1_, "lblPiattaforma", QStringLiteral("Linux"),
                  FontVb(QStringLiteral("Arial"), 12, true), Qt::black, Qt::AlignCenter);
    PosizionaTwips(piattaforma, 0, 2340, 5670 - 180, 375);
    for (QLabel *l : {lblVersion_, caricamento, piattaforma})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(durata);
    // The timer is started only by Form_Load; constructing the dialog alone never closes it.
    connect(Timer1_, &QTimer::timeout, this, &QDialog::accept);

    // Centred on the available area of the dialog's screen, when there is one.
    if (QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmSplash::Form_Load() {
    lblVersion_->setText(Form1::TestoVersione());
    Timer1_->start();
}

bool frmSplash::eventFilter(QObject *oggetto, QEvent *evento) {
    if (oggetto == Frame1_ && evento->type() == QEvent::MouseButtonPress) {
        accept();
        // The press is consumed, so the frame gets nothing more once the dialog is accepted.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmSplash::keyPressEvent(QKeyEvent *evento) {
    // No cancel button: only the timer or a click closes it.
    if (evento->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(evento);
}
