/*
 * Builds the borderless progress box from twips-based geometry. Each change to the bar repaints it
 * at once by processing the pending non-input events, because the update runs on the UI thread.
 * Mostra centres the window on the primary screen only when it is first shown. Ridisegna does
 * nothing while the window is hidden, so values set before Mostra are painted when Mostra is
 * called. A static observer lets tests inspect the window after Mostra and after each change of
 * value.
 */
#include "frmWait2.h"

#include "platform/FontVb.h"
#include "platform/Vb.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

frmWait2::frmWait2(QWidget *genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("frmWait2"));
    setWindowTitle(QStringLiteral("Attendere"));
    // No title bar, control box or task bar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The size is given in twips, 6285 x 945, and converted to pixels.
    setFixedSize(TwipsInPixel(6285), TwipsInPixel(945));
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    // The window background takes the palette's Base colour instead of the default window colour.
    tavolozza.setColor(QPalette::Window, tavolozza.color(QPalette::Base));
    setPalette(tavolozza);

    frame1_ = new QGroupBox(QStringLiteral("Aggiornamento in corso..."), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFont(FontVb(QStringLiteral("Verdana"), 9, true));
    // The frame covers the whole window, and the bar is placed inside it at twips coordinates.
    frame1_->setGeometry(0, 0, width(), height());
    barra_ = new QProgressBar(frame1_);
    barra_->setObjectName(QStringLiteral("ProgressBar1"));
    barra_->setTextVisible(false);
    PosizionaTwips(barra_, 120, 360, 6045, 375);
    // The range starts as 0..100, and callers replace it through ImpostaMinimo and ImpostaMassimo.
    barra_->setRange(0, 100);
    barra_->setValue(0);
}

void frmWait2::ImpostaMinimo(int minimo) {
    barra_->setMinimum(minimo);
    Ridisegna();
}

void frmWait2::ImpostaMassimo(int massimo) {
    barra_->setMaximum(massimo);
    Ridisegna();
}

void frmWait2::ImpostaValore(int valore) {
    barra_->setValue(valore);
    Ridisegna();
    if (OsservatorePerTest()) OsservatorePerTest()(*this);
}

void frmWait2::ImpostaDidascalia(const QString &testo) {
    // A caption change does not repaint by itself. It shows at the next change of the bar or the
    // next call to Mostra.
    frame1_->setTitle(testo);
}

QString frmWait2::Didascalia() const {
    return frame1_->title();
}
int frmWait2::Minimo() const {
    return barra_->minimum();
}
int frmWait2::Massimo() const {
    return barra_->maximum();
}
int frmWait2::Valore() const {
    return barra_->value();
}

void frmWait2::Mostra() {
    // Centring happens only on the step from hidden to shown, so repeated calls leave the position
    // as it is.
    if (!isVisible()) {
        // When there is no primary screen, the window keeps its default position.
        if (const QScreen *schermo = QGuiApplication::primaryScreen())
            move(schermo->availableGeometry().center() - rect().center());
        show();
    }
    Ridisegna();
    if (OsservatorePerTest()) OsservatorePerTest()(*this);
}

void frmWait2::Ridisegna() {
    if (!isVisible()) return;
    repaint();
    // The window system shows and exposes the window only through its events; user input
    // stays queued, so nothing the user does runs during the update.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A function-local static shared by all instances. It is empty by default, so outside tests the
// checks after Mostra and ImpostaValore call nothing.
std::function<void(const frmWait2 &)> &frmWait2::OsservatorePerTest() {
    static std::function<void(const frmWait2 &)> osservatore;
    return osservatore;
}
