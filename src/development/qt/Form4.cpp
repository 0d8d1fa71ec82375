#include "Form4.h"

#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int PassiBarra = 10000;

// The main window's timer of the special reduction, when the main window is loaded.
QTimer *Timer4() {
    return PrincipaleCaricata() ? Principale()->Timer4() : nullptr;
}
} // namespace

Form4::Form4(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form4"));
    // No title text, control box or buttons: a plain bordered box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(380, 196);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 128, 0));
    setPalette(tavolozza);

    label1_ = new QLabel(QStringLiteral("Sviluppo in corso..."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(10, 8, 360, 36);
    QFont grande = label1_->font();
    grande.setPointSize(14);
    grande.setBold(true);
    label1_->setFont(grande);

    auto *label2 = new QLabel(QStringLiteral("Combinazioni ok:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(20, 54, 180, 24);
    // The key box lies under the first counter: it holds the focus and gets every key.
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(214, 58, 12, 16);
    text3_->installEventFilter(this);
    text1_ = new QLineEdit(QStringLiteral("0"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(210, 54, 150, 24);
    auto *label3 = new QLabel(QStringLiteral("Combinazioni esaminate:"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(20, 84, 180, 24);
    text2_ = new QLineEdit(QStringLiteral("0"), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(210, 84, 150, 24);
    for (QLineEdit *t : {text1_, text2_}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->installEventFilter(this);
    }
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("ProgressBar1"));
    barra_->setGeometry(20, 120, 340, 22);
    barra_->setRange(0, PassiBarra);
    barra_->setValue(0);
    barra_->setTextVisible(false);
    auto *label4 = new QLabel(QStringLiteral("ESC per interrompere"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setAlignment(Qt::AlignCenter);
    label4->setGeometry(20, 152, 340, 24);

    setFocusProxy(text3_);
    if (QScreen *schermo = QApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

void Form4::ImpostaMinimo(double minimo) {
    minimo_ = static_cast<float>(minimo);
    AggiornaBarra();
}

void Form4::ImpostaMassimo(double massimo) {
    massimo_ = static_cast<float>(massimo);
    AggiornaBarra();
}

void Form4::ImpostaValore(double valore) {
    valore_ = static_cast<float>(valore);
    AggiornaBarra();
}

void Form4::AggiornaBarra() {
    int passo = 0;
    if (massimo_ > minimo_) {
        const double frazione = (static_cast<double>(valore_) - minimo_) / (massimo_ - minimo_);
        passo = static_cast<int>(std::clamp(frazione, 0.0, 1.0) * PassiBarra);
    }
    barra_->setValue(passo);
}

void Form4::ImpostaConteggi(std::int64_t ok, std::int64_t esaminate) {
    // Engines write the same counts many times over (a reduction at every 200 candidates of
    // a pass): only a change is painted.
    for (const auto &[testo, valore] : {std::pair{text1_, ok}, std::pair{text2_, esaminate}}) {
        const QString nuovo = QString::number(valore);
        if (testo->text() == nuovo) continue;
        testo->setText(nuovo);
        testo->repaint();
    }
}

void Form4::ImpostaDidascalia(const QString &testo) {
    label1_->setText(testo);
}

void Form4::Chiudi() {
    if (Finestre::Istanza<Form4>() == this) Finestre::Istanza<Form4>().clear();
    chiusaDaCodice_ = true;
    hide();
    deleteLater();
}

bool Form4::eventFilter(QObject *oggetto, QEvent *evento) {
    if (oggetto == text3_) {
        if (evento->type() == QEvent::KeyPress) {
            TastoPremuto(static_cast<QKeyEvent *>(evento)->key());
            return true; // every key is swallowed
        }
        if (evento->type() == QEvent::ShortcutOverride) {
            evento->accept(); // keys go to the key box, never to shortcuts
            return true;
        }
        if (evento->type() == QEvent::InputMethod) return true;
    } else if ((oggetto == text1_ || oggetto == text2_) && evento->type() == QEvent::FocusIn) {
        text3_->setFocus();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Form4::keyPressEvent(QKeyEvent *e) {
    // Keys that reach the window itself (no focus in the key box yet) are the key box's.
    TastoPremuto(e->key());
}

void Form4::closeEvent(QCloseEvent *e) {
    // There is no close box; Alt+F4 must not end a computation without the question.
    if (!chiusaDaCodice_) e->ignore();
}

void Form4::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    text3_->setFocus();
}

void Form4::TastoPremuto(int tasto) {
    if (tasto != Qt::Key_Escape) return;
    // The special reduction runs in the main window's timer: no tick under the question.
    QTimer *timer = Timer4();
    const bool timerAttivo = timer && timer->isActive();
    if (timerAttivo) timer->stop();
    const QPointer<Form4> io(this);
    const MsgBox::Risposta r =
        MsgBox::Mostra(QStringLiteral("Annullare l'elaborazione?"), QStringLiteral("RICHIESTA"),
                       MsgBox::Icona::Domanda, MsgBox::Pulsanti::SiNo, this);
    if (r == MsgBox::Risposta::Si) {
        ScriviAnnullamento();
        if (io) Chiudi();
    } else if (timerAttivo && timer) {
        timer->start();
    }
}

void Form4::ScriviAnnullamento() {
    FinestraPrincipale *principale = Principale();
    principale->ImpostaValorePannello(PannelloStato::Condizionate,
                                      QString::number(Area().nCondizionate));
    principale->ImpostaListaCol(principale->RigheGriglia());
}

bool ProgressoForm4::Cedi(double valoreBarra, std::int64_t ok, std::int64_t esaminate) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!finestra_) return false;
    finestra_->ImpostaValore(valoreBarra);
    finestra_->ImpostaConteggi(ok, esaminate);
    return finestra_ && finestra_->isVisible();
}

void ProgressoForm4::Fase(const std::string &didascalia, double massimo) {
    if (!finestra_) return;
    finestra_->ImpostaDidascalia(QString::fromStdString(didascalia));
    finestra_->ImpostaMassimo(massimo);
    finestra_->ImpostaValore(0);
    // Shown at the first phase only: a window closed with ESC stays closed.
    if (!mostrata_) {
        mostrata_ = true;
        finestra_->show();
    }
    finestra_->repaint();
}

void ProgressoForm4::CediValore(double valoreBarra) {
    if (finestra_) finestra_->ImpostaValore(valoreBarra);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ProgressoForm4::CediEventi() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ProgressoForm4::Visibile() {
    return finestra_ && finestra_->isVisible();
}
