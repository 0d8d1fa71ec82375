#pragma once
// Drives modal windows from a test: the steps of each showing run inside the window's own
// exec(), started by a timer of the event loop that exec() runs. The steps act on the active
// modal window once it is active, as a shown window is for its user.
//
//     PassiModali<Form20> passi([&](Form20 *f) { ...; Clicca(f, "Command1"); });
//     Clicca(principale, "Command3"); // shows Form20 modally
//     QVERIFY(passi.Completati());
//
// A failed check inside the steps ends them (the check's own return) and the driver then
// closes the window, and any modal window shown after it while the test goes on, so the test
// fails at once instead of waiting in exec() for a close that never comes. Steps that end
// with the window still open close it the same way. Completati() tells the test that every
// showing's steps ran to their end: a window that was never shown, or never became active,
// fails the check after the call that should have shown it.
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T = QWidget> class PassiModali {
  public:
    using Passi = std::function<void(T *)>;

    // One function per showing, in the order the showings come.
    PassiModali(std::initializer_list<Passi> passi) : passi_(passi) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Scatta(); });
        if (!passi_.empty()) timer_.start(0);
    }
    explicit PassiModali(Passi passi) : PassiModali({std::move(passi)}) {}
    PassiModali(const PassiModali &) = delete;
    PassiModali &operator=(const PassiModali &) = delete;
    ~PassiModali() { timer_.stop(); }

    // The showings whose steps ran to their end without a failed check.
    int Eseguiti() const { return eseguiti_; }
    bool Completati() const { return eseguiti_ == static_cast<int>(passi_.size()); }

  private:
    // Until a modal window is shown, the timer looks again after a short pause.
    void Riprova() { timer_.start(AttesaMs); }

    void Scatta() {
        QWidget *modale = QApplication::activeModalWidget();
        if (fallito_) {
            ChiudiModali();
            Riprova();
            return;
        }
        if (!modale || !modale->isVisible()) {
            Riprova();
            return;
        }
        QPointer<QWidget> finestra(modale);
        T *t = qobject_cast<T *>(modale);
        if (!t) {
            Fallisci(QStringLiteral("a modal window of another class is shown: ") +
                     modale->metaObject()->className() + QLatin1Char(' ') + modale->objectName());
            return;
        }
        modale->activateWindow();
        if (!QTest::qWaitForWindowActive(modale)) {
            Fallisci(QStringLiteral("the modal window never became active: ") +
                     modale->objectName());
            return;
        }
        passi_[static_cast<std::size_t>(eseguiti_)](t);
        if (QTest::currentTestFailed()) {
            Fallisci(QString());
            return;
        }
        ++eseguiti_;
        // Steps that leave their window open: it is closed as code would close it.
        if (finestra && finestra->isVisible()) finestra->hide();
        if (!Completati()) Riprova();
    }

    // Records the failure (when the steps did not record their own), closes every modal
    // window and keeps closing the ones shown later, until the test gets control back.
    void Fallisci(const QString &motivo) {
        if (!motivo.isEmpty()) QTest::qFail(qPrintable(motivo), __FILE__, __LINE__);
        fallito_ = true;
        ChiudiModali();
        Riprova();
    }

    static void ChiudiModali() {
        while (QWidget *m = QApplication::activeModalWidget()) {
            if (!m->isVisible()) break;
            m->hide();
        }
    }

    static constexpr int AttesaMs = 5;
    std::vector<Passi> passi_;
    QTimer timer_;
    int eseguiti_ = 0;
    bool fallito_ = false;
};
