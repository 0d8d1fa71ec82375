/*
 * Looks up a subject and an object or action in the dream book and can add the numbers found to
 * the main window's forecast. The constructor lays out two text boxes, a list that covers the
 * object box, eight framed number slots, and three hover buttons under their captions. ELABORA, or
 * Enter in either box, asks LibroSmorfia::Cerca for the numbers and shows up to eight of them.
 * When the object is not found, the subject's objects are offered in the list, and the next lookup
 * reads the list instead of the box. AGGIUNGI marks the numbers on the main window, unloads this
 * window and also closes Form14 if it is loaded.
 */
#include "Form15.h"

#include "FinestreStatistiche.h"
#include "Form14.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "statistics/RegoleSmorfia.h"
#include "statistics/qt/LibroSmorfia.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace {
constexpr std::uint32_t Ambra = 0x0030B1EF; // red 239, green 177, blue 48

QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo, const QFont &f,
                  const QRect &posto) {
    auto *e = new QLabel(testo, genitore);
    e->setObjectName(QLatin1String(nome));
    e->setFont(f);
    // Text at the top, as the original's labels: "Label2" reaches down behind its text box.
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    e->setGeometry(posto);
    return e;
}

// A hover button: hidden under its caption label until the mouse moves over the label.
QPushButton *Pulsante(QWidget *genitore, const char *nome, const QString &testo, const QFont &f,
                      const QRect &posto) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(QLatin1String(nome));
    b->setFont(f);
    // Enter in the text boxes runs the lookup and must press no button.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(posto);
    b->hide();
    return b;
}

QLineEdit *Casella(QWidget *genitore, const char *nome, const QFont &f, const QRect &posto) {
    auto *t = new QLineEdit(genitore);
    t->setObjectName(QLatin1String(nome));
    t->setFont(f);
    t->setGeometry(posto);
    return t;
}
} // namespace

Form15::Form15(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("SMORFIA"));
    // Fixed border with a close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsInPixel(5385), TwipsInPixel(4545));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, ColoreVb(Ambra));
    setPalette(sfondo);

    const QFont etichette = FontVb(QStringLiteral("Comic Sans MS"), 10.5);
    const QFont testi = FontVb(QStringLiteral("Comic Sans MS"), 9);
    const QFont pulsanti = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);

    Etichetta(this, "Label1", QStringLiteral("Inserire il soggetto/nome"), etichette,
              RettangoloTwips(240, 240, 2892, 372));
    Text1_ = Casella(this, "Text1", testi, RettangoloTwips(240, 600, 4932, 288));
    Etichetta(this, "Label2", QStringLiteral("Inserire l'oggetto/azione"), etichette,
              RettangoloTwips(240, 1200, 2772, 492));
    Text2_ = Casella(this, "Text2", testi, RettangoloTwips(240, 1560, 4932, 288));
    // The list of a subject's objects lies exactly over the object box.
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setFont(testi);
    Combo1_->setEditable(false);
    Combo1_->setGeometry(Text2_->geometry());
    Combo1_->hide();

    auto *label3 = Etichetta(this, "Label3", QStringLiteral("ELABORA"), pulsanti,
                             RettangoloTwips(2400, 2040, 972, 252));
    // Each hover button is slightly larger than its caption label and placed around it: ELABORA
    // spans 2160 to 3492 twips across and covers its label at 2400 to 3372.
    Command3_ = Pulsante(this, "Command3", QStringLiteral("ELABORA"), pulsanti,
                         RettangoloTwips(2160, 2010, 1332, 312));

    auto *frame1 = new QGroupBox(QStringLiteral("NUMERI CORRISPONDENTI"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFont(FontVb(QStringLiteral("Comic Sans MS"), 9, true, true));
    PosizionaTwips(frame1, 240, 2520, 4932, 1212);
    QPalette numeri = palette();
    numeri.setColor(QPalette::Window, QColor(128, 128, 128));
    numeri.setColor(QPalette::WindowText, QColor(255, 255, 0));
    const QFont fontNumeri = FontVb(QStringLiteral("Courier New"), 18, true);
    // The eight slots are 600 twips apart. Slot i starts at 120 + 600 * i, so the last one starts
    // at 4320 and ends at 4812, inside the frame's 4932.
    for (int i = 0; i < 8; ++i) {
        auto *n = new QLabel(frame1);
        n->setObjectName(QStringLiteral("lblnum_%1").arg(i));
        // Plain text, so whatever the book returns is never read as rich text.
        n->setTextFormat(Qt::PlainText);
        n->setFont(fontNumeri);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        n->setFrameShape(QFrame::Box);
        n->setIndent(0); // a framed label would indent by half an "x" and clip two digits
        n->setLineWidth(1);
        n->setAutoFillBackground(true);
        n->setPalette(numeri);
        PosizionaTwips(n, 120 + 600 * i, 480, 492, 372);
        lblnum_[static_cast<std::size_t>(i)] = n;
    }

    auto *label4 = Etichetta(this, "Label4", QStringLiteral("AGGIUNGI AL PRONOSTICO"), pulsanti,
                             RettangoloTwips(600, 4080, 2655, 255));
    Command1_ = Pulsante(this, "Command1", QStringLiteral("AGGIUNGI AL PRONSTICO"), pulsanti,
                         RettangoloTwips(240, 3960, 3255, 372));
    auto *label5 = Etichetta(this, "Label5", QStringLiteral("OK"), pulsanti,
                             RettangoloTwips(4440, 4080, 492, 252));
    Command2_ = Pulsante(this, "Command2", QStringLiteral("OK"), pulsanti,
                         RettangoloTwips(3960, 3960, 1212, 372));

    // Moving over a caption brings its button up. The window itself puts all three back, and the
    // frame puts back the two bottom ones because it covers its part of the window.
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label3, {Command3_});
    comparsa->AlPassaggio(label4, {Command1_});
    comparsa->AlPassaggio(label5, {Command2_});
    comparsa->AlPassaggio(this, {}, {Command3_, Command1_, Command2_});
    comparsa->AlPassaggio(frame1, {}, {Command1_, Command2_});

    connect(Text1_, &QLineEdit::textChanged, this, &Form15::Text1_Change);
    // Enter in either box runs the lookup, the same as ELABORA.
    connect(Text1_, &QLineEdit::returnPressed, this, &Form15::Command3_Click);
    connect(Text2_, &QLineEdit::returnPressed, this, &Form15::Command3_Click);
    connect(Command3_, &QPushButton::clicked, this, &Form15::Command3_Click);
    connect(Command1_, &QPushButton::clicked, this, &Form15::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &Form15::Command2_Click);
}

void Form15::Text1_Change() {
    // A new subject makes the object and its list stale.
    Text2_->clear();
    Combo1_->hide();
}

void Form15::SvuotaElenco() {
    Combo1_->clear();
    Combo1_->hide();
}

void Form15::Command3_Click() {
    using Stato = LibroSmorfia::Esito::Stato;
    // Old numbers are cleared first, so a lookup that finds none leaves every slot empty, which
    // the final test reports as a missing subject.
    for (QLabel *n : lblnum_)
        n->clear();
    // A visible list means the last lookup missed the object, so the list's chosen entry is now
    // the object. With no entry chosen, currentText is empty.
    const bool daElenco = !Combo1_->isHidden();
    const QString oggetto = daElenco ? Combo1_->currentText() : Text2_->text();
    const LibroSmorfia::Esito e = LibroSmorfia::Cerca(Text1_->text(), oggetto);
    // At most eight numbers are shown, one per slot, in the order Cerca gives them; any beyond the
    // eighth are not shown.
    for (qsizetype i = 0; i < e.numeri.size() && i < qsizetype(lblnum_.size()); ++i)
        lblnum_[static_cast<std::size_t>(i)]->setText(e.numeri[i]);
    switch (e.stato) {
    // NonAperto and SenzaOggetti end quietly with the list and the object box cleared. Errore does
    // the same and then shows the error text.
    case Stato::NonAperto:
    case Stato::SenzaOggetti:
        SvuotaElenco();
        Text2_->clear();
        return;
    case Stato::Errore:
        SvuotaElenco();
        Text2_->clear();
        MsgBox::MostraErrore(e.errore, this);
        return;
    case Stato::SoggettoAssente:
        break;
    case Stato::OggettoTrovato:
        // A match picked from the list is copied into the object box before the list is hidden, so
        // the box shows what was matched.
        if (daElenco) Text2_->setText(oggetto);
        SvuotaElenco();
        break;
    case Stato::OggettoAssente:
        // The subject's objects fill the list with none selected, and raise keeps the list above
        // the object box it covers.
        Combo1_->clear();
        Combo1_->addItems(e.elenco);
        Combo1_->setCurrentIndex(-1);
        Combo1_->show();
        Combo1_->raise();
        MsgBox::Mostra(QStringLiteral("Oggetto od azione non trovati! selezionare un "
                                      "oggetto/azione da quelli in elenco."),
                       QStringLiteral("Esito"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok, this);
        break;
    }
    // Reached only by the three cases that break out of the switch. An empty first slot means no
    // numbers came back and is reported as an unknown subject, even right after the object-list
    // message.
    if (lblnum_[0]->text().trimmed().isEmpty())
        MsgBox::Mostra(QStringLiteral("Nome o Soggetto non presente nell'archivio, riprovare con "
                                      "altro nome/soggetto."),
                       QStringLiteral("Esito"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok, this);
}

void Form15::Command1_Click() {
    FinestraPrincipale *principale = Principale();
    std::vector<std::string> caselle;
    for (const QLabel *n : lblnum_)
        caselle.push_back(n->text().toStdString());
    // NumeriDaAggiungere gets all eight slot texts, empty ones included, plus a test of whether
    // the main window already has a number chosen. Each number it returns is then chosen there and
    // counted in Label2.
    const std::vector<int> aggiunti =
        NumeriDaAggiungere(caselle, [principale](int n) { return principale->NumeroScelto(n); });
    for (const int n : aggiunti) {
        principale->ImpostaNumeroScelto(n, true);
        principale->ImpostaLabel2(principale->Label2() + 1);
    }
    // The conditioned panel is reset and the forecast rebuilt even when nothing was added.
    principale->ImpostaValorePannello(PannelloStato::Condizionate, QStringLiteral("0"));
    principale->RicostruisciPronostico();
    if (!aggiunti.empty()) {
        // A change of the forecast, as a board click makes it: exit, Nuovo and Apri must
        // offer to save it, and the integral count and the percentages no longer hold.
        AreaDiLavoro &a = Area();
        a.bSistemaSalvato = false;
        a.nIntegrali = 0;
        a.bPercentualiCalcolate = false;
    }
    // This window leaves its own exec first, and ScaricaSuggerimento then ends Form14's.
    Scarica(QDialog::Accepted);
    // Both windows may be in their modal loops (Form14 showed this one): each leaves its own.
    ScaricaSuggerimento();
}

void Form15::Command2_Click() {
    // OK closes without clearing the registered instance or deleting the window, unlike Scarica.
    done(QDialog::Accepted);
}

void Form15::Scarica(int risultato) {
    // The instance is forgotten only when it is this window, so any other registered instance is
    // left alone.
    if (Finestre::Istanza<Form15>() == this) Finestre::Istanza<Form15>().clear();
    done(risultato);
    // deleteLater waits for the event loop, so the window is not destroyed while its own click
    // reaction or exec is still running.
    deleteLater();
}

void Form15::keyPressEvent(QKeyEvent *evento) {
    // No cancel command: Esc leaves the window open.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Form15::closeEvent(QCloseEvent *evento) {
    // The close box unloads the window with what it showed.
    Scarica(QDialog::Rejected);
    evento->accept();
}

bool SmorfiaDisponibile() {
    // Always true, so Form14's SMORFIA button is always enabled.
    return true;
}

void MostraSmorfia(QWidget *) {
    // Runs modally. AGGIUNGI and the close box unload the window themselves, while OK leaves it
    // loaded.
    Finestre::Prendi<Form15>()->exec();
}
