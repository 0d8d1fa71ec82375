/*
 * Builds and drives the program's main window: the toolbar, three status panels, the 90-number
 * board, the boxes that launch development, listing, reduction and checking, the column grid with
 * its row count and progress bar, and the play-summary button. The constructor only creates the
 * widgets. Form_Load then runs the start-up steps, and Timer6 later starts the version check once
 * no engine or modal window is active. The board's state lives in tabellone_, and each click
 * recolours its button, updates the count label, rebuilds the forecast in the workspace and marks
 * the system unsaved. Each whole replacement of the grid bumps generazioneGriglia_ and goes
 * through the model's rewrite calls. Every row-count change passes through ImpostaListaCol, which
 * also rewrites the cost panel. Esci runs at most once: it asks to save, closes the archive, stops
 * the timers and ends the event loops.
 */
#include "Form1.h"

#include "BarraProgresso.h"
#include "ComandiSistema.h"
#include "ControlloVersione.h"
#include "Form17.h"
#include "Form18.h"
#include "MenuPrincipale.h"
#include "VistaColonne.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "archive/qt/Form3.h"
#include "checking/qt/FinestreSpoglio.h"
#include "conditions/qt/Preimpostazioni.h"
#include "development/qt/Form12.h"
#include "development/qt/Form4.h"
#include "frmSplash.h"
#include "platform/ApriDocumento.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteACapo.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {
// The toolbar's height: the controls' places are given from the top of the client area,
// toolbar included.
constexpr int AltezzaToolbar = 660;
const QColor Sfondo(0xF4, 0xE7, 0xD7);
// The colour of the title, the version label and every chosen board number.
const QColor Arancio(0xFF, 0x80, 0x00);

// A function-local static, so the test hook exists on first use. While it is empty, Esci ends the
// event loops itself.
std::function<void()> &Terminazione() {
    static std::function<void()> f;
    return f;
}

// The given top is measured from the top of the client area with the toolbar included, so
// AltezzaToolbar is subtracted. A top of 750 therefore lands 90 twips below the toolbar.
void Posiziona(QWidget *w, int sinistra, int alto, int larghezza, int altezza) {
    PosizionaTwips(w, sinistra, alto - AltezzaToolbar, larghezza, altezza);
}

// Changes only the text colour and keeps the rest of the widget's palette.
void ColoreTesto(QWidget *w, const QColor &c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Both roles are set because buttons paint with Button and other widgets paint with Window.
void ColoreSfondo(QWidget *w, const QColor &c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QLabel *Etichetta(QWidget *genitore, const char *nome, const QString &testo) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    // Plain text, so a label's text is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Defaults to QPushButton. Tipo must be constructible from a text and a parent, as PulsanteACapo
// is for Command2.
template <class Tipo = QPushButton>
Tipo *Pulsante(QWidget *genitore, const char *nome, const QString &testo) {
    auto *b = new Tipo(testo, genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    return b;
}

// A rounded box with its heading.
QFrame *Riquadro(QWidget *genitore, const char *nome, const QColor &colore, int sinistra, int alto,
                 int larghezza, int altezza) {
    auto *f = new QFrame(genitore);
    f->setObjectName(QString::fromLatin1(nome));
    // The selector names only this frame by its object name, so no other QFrame takes the rounded
    // border (a QLabel is also a QFrame).
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid #808080;"
                                    " border-radius: 10px; }")
                         .arg(f->objectName(), colore.name()));
    Posiziona(f, sinistra, alto, larghezza, altezza);
    return f;
}
// The subsystem windows reach this window through its interface.
[[maybe_unused]] const bool principaleRegistrata =
    RegistraPrincipale({[]() -> FinestraPrincipale * { return Finestre::Prendi<Form1>(); },
                        [] { return Finestre::Caricata<Form1>(); }});
} // namespace

QString Form1::TitoloNonSalvato() {
    return QStringLiteral("BRENNAR 2.0 - sistema non salvato");
}
QString Form1::TitoloSenzaNome() {
    return QStringLiteral("BRENNAR 2.0 -  sistema senza nome");
}
// Used after a successful open or save, with the path the system was opened from or saved to.
QString Form1::TitoloSistema(const QString &nomeFile) {
    return QStringLiteral("BRENNAR 2.0 -  SISTEMA: ") + nomeFile;
}
QString Form1::TestoVersione() {
    // The same build macro that the version check uses as the running program's own version.
    return QStringLiteral(BRENNAR_VERSIONE);
}

// Tests: a non-empty function replaces the QCoreApplication::exit call in Esci, and an empty one
// brings that call back.
void Form1::ImpostaTerminazionePerTest(std::function<void()> termina) {
    Terminazione() = std::move(termina);
}

Form1::Form1(QWidget *genitore) : QMainWindow(genitore) {
    setObjectName(QStringLiteral("Form1"));
    // Sizable, but without a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Sfondo);
    setPalette(p);
    setAutoFillBackground(true);

    // The bars come first: MenuPrincipale, created below, fills Toolbar1_, and the controls are
    // placed under the toolbar's fixed height.
    CreaBarre();
    CreaControlli();
    // Menus, toolbar buttons and the big buttons' launchers.
    new MenuPrincipale(this, Toolbar1_);

    Timer4_ = new QTimer(this);
    Timer4_->setObjectName(QStringLiteral("Timer4"));
    Timer6_ = new QTimer(this);
    Timer6_->setObjectName(QStringLiteral("Timer6"));
    // Fires once, 5 seconds after Form_Load starts it. Timer6_Timer restarts it while the check
    // must wait.
    Timer6_->setSingleShot(true);
    Timer6_->setInterval(5000);
    connect(Timer6_, &QTimer::timeout, this, &Form1::Timer6_Timer);

    // 13560 by 10260 twips, then centred on the available area of the window's screen.
    resize(TwipsInPixel(13560), TwipsInPixel(10260));
    if (QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
}

Form1::~Form1() {
    // The check runs from this window's timer; its download must not outlive the window.
    ControlloVersione::DelProgramma().Interrompi();
}

void Form1::CreaBarre() {
    // The menus and the toolbar's keyed buttons are filled by MenuPrincipale.
    Toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setFloatable(false);
    // This height is the AltezzaToolbar that Posiziona subtracts, so both use the same constant.
    Toolbar1_->setFixedHeight(TwipsInPixel(AltezzaToolbar));
    Toolbar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    Toolbar1_->setCursor(Qt::PointingHandCursor);

    StatusBar1_ = statusBar();
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setSizeGripEnabled(true);
    // Panels 1 to 3 of ImpostaPannello and Pannello are pannelli_[0] to pannelli_[2]. A stretch of
    // 1 shares the bar's width equally among them.
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(StatusBar1_);
        l->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        StatusBar1_->addWidget(l, 1);
        pannelli_[static_cast<std::size_t>(i)] = l;
    }
}

void Form1::CreaControlli() {
    // Every control is a child of area_, so ImpostaInputAbilitato can disable them all at once.
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("areaForm1"));
    setCentralWidget(area_);

    // Title and its shadow, offset by 30 twips: the shadow first, so it lies below.
    const QFont titolo = FontVb(QStringLiteral("MS Sans Serif"), 30);
    QLabel *Label7 = Etichetta(area_, "Label7", QStringLiteral("Brennar 2.0"));
    Label7->setFont(titolo);
    ColoreTesto(Label7, QColor(0x40, 0x40, 0x40));
    Posiziona(Label7, 630, 750, 4575, 735);
    QLabel *Label6 = Etichetta(area_, "Label6", QStringLiteral("Brennar 2.0"));
    Label6->setFont(titolo);
    ColoreTesto(Label6, Arancio);
    Posiziona(Label6, 600, 720, 4575, 615);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Stays empty until the last step of Form_Load writes the version.
    lblVersion_ = Etichetta(area_, "lblVersion", QString());
    ColoreTesto(lblVersion_, Arancio);
    Posiziona(lblVersion_, 4680, 1080, 855, 255);

    QLabel *Label4 = Etichetta(area_, "Label4", QStringLiteral("PRONOSTICO"));
    Label4->setFont(FontVb(QStringLiteral("Arial Narrow"), 14.25, true, true));
    Posiziona(Label4, 480, 1680, 2415, 375);

    QLabel *Label1 = Etichetta(area_, "Label1", QStringLiteral("Numeri scelti:"));
    Label1->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    Posiziona(Label1, 3960, 1680, 1335, 255);

    // Shows the board's count. ImpostaLabel2 also keeps the number in label2_ to detect changes.
    Label2_ = Etichetta(area_, "Label2", QStringLiteral("0"));
    Label2_->setFont(FontVb(QStringLiteral("Comic Sans MS"), 11.25, true));
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setFrameShape(QFrame::Box);
    Posiziona(Label2_, 5400, 1590, 615, 375);

    // The board: 10 rows of 9 buttons, neighbours overlapping by 50 twips.
    Frame1_ = new QFrame(area_);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Posiziona(Frame1_, 360, 2040, 5655, 6135);
    // Takes the focus after each board click, since the number buttons never take it.
    txtNoFocus_ = new QLineEdit(Frame1_);
    txtNoFocus_->setObjectName(QStringLiteral("txtNoFocus"));
    PosizionaTwips(txtNoFocus_, 120, 5760, 375, 285);
    const QFont numeri = FontVb(QStringLiteral("Times New Roman"), 12, true);
    for (int i = 0; i < 90; ++i) {
        auto *b = new QPushButton(QString::number(i + 1), Frame1_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFont(numeri);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        // The column is i % 9 and the row is i / 9, 600 twips apart with 650-twip buttons. For
        // example, number 10 (i = 9) sits at 120, 600.
        PosizionaTwips(b, 120 + 600 * (i % 9), 600 * (i / 9), 650, 650);
        Command1_[static_cast<std::size_t>(i)] = b;
        // i is the 0-based index; Command1_Click turns it into the number i + 1.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // The colour comes from tabellone_, so each button matches what the board already holds.
        ColoraNumero(i + 1);
    }

    // Development.
    Riquadro(area_, "Shape2", QColor(0xDC, 0xCF, 0x32), 6480, 2280, 1935, 1215);
    QLabel *Label12 = Etichetta(area_, "Label12", QStringLiteral("SISTEMA"));
    QPushButton *Command3 = Pulsante(area_, "Command3", QStringLiteral("SVILUPPA"));
    Posiziona(Label12, 6480, 2340, 1935, 285);
    Posiziona(Command3, 6660, 2700, 1575, 495);

    // Listing and reduction.
    Riquadro(area_, "Shape1", QColor(0xEF, 0xB1, 0x30), 6480, 3840, 1935, 2415);
    QLabel *Label11 = Etichetta(area_, "Label11", QStringLiteral("GIOCATE IN MEMORIA"));
    QPushButton *Command7 = Pulsante(area_, "Command7", QStringLiteral("VISUALIZZA"));
    QPushButton *Command8 = Pulsante(area_, "Command8", QStringLiteral("RIDUCI"));
    Posiziona(Label11, 6480, 3900, 1935, 495);
    Posiziona(Command7, 6660, 4500, 1575, 495);
    Posiziona(Command8, 6660, 5340, 1575, 495);

    // Checking.
    Riquadro(area_, "Shape3", QColor(0xFF, 0x80, 0x80), 6480, 6600, 1935, 1095);
    QLabel *Label16 = Etichetta(area_, "Label16", QStringLiteral("GIOCATE VINCENTI"));
    QPushButton *Command6 = Pulsante(area_, "Command6", QStringLiteral("SPOGLIO"));
    Posiziona(Label16, 6480, 6660, 1935, 285);
    Posiziona(Command6, 6660, 7020, 1575, 495);

    // Word wrap lets "GIOCATE IN MEMORIA" use the two lines of its 495-twip box.
    for (QLabel *l : {Label12, Label11, Label16}) {
        l->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }

    // The grid and its row count.
    QLabel *Label3 = Etichetta(area_, "Label3", QStringLiteral("N.Giocate:"));
    Label3->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    Posiziona(Label3, 9000, 1440, 1215, 255);
    ListaCol_ = Etichetta(area_, "ListaCol", QStringLiteral("0"));
    ListaCol_->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    Posiziona(ListaCol_, 10320, 1440, 1575, 255);

    // The model is owned by the window, not by the view, and holds the grid's rows; the view only
    // shows them.
    modello_ = new ModelloColonne(this);
    MSFlexGrid1_ = new VistaColonne(area_);
    MSFlexGrid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_->setModel(modello_);
    MSFlexGrid1_->setFont(FontVb(QStringLiteral("Courier New"), 9, true));
    // Selected text turns white and stays so, focused or not.
    QPalette pg = MSFlexGrid1_->palette();
    pg.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    pg.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    MSFlexGrid1_->setPalette(pg);
    MSFlexGrid1_->setCursor(Qt::PointingHandCursor);
    // Right presses on the grid are caught by eventFilter, which opens Form18's menu.
    MSFlexGrid1_->viewport()->installEventFilter(this);
    Posiziona(MSFlexGrid1_, 9000, 1800, 4095, 6255);
    Form18_ = new Form18(this);
    // The menu's Aggiungi does the same as the Aggiungi button. Its Elimina removes only the
    // current row (EliminaRigaMenu), unlike the Elimina button.
    connect(Form18_->Aggiungi(), &QAction::triggered, this, &Form1::Command9_Click);
    connect(Form18_->Elimina(), &QAction::triggered, this, &Form1::EliminaRigaMenu);

    ProgressBar1_ = new BarraProgresso(area_);
    // ComandiSistema's Apri finds the bar by this name, so the name must not change.
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    Posiziona(ProgressBar1_, 9000, 8040, 4095, 375);

    QPushButton *Command9 = Pulsante(area_, "Command9", QStringLiteral("Aggiungi"));
    QPushButton *Command5 = Pulsante(area_, "Command5", QStringLiteral("Elimina"));
    Posiziona(Command9, 9000, 8400, 1095, 375);
    Posiziona(Command5, 12000, 8400, 1095, 375);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::VisualizzaGiocate);

    // Play settings.
    QLabel *Label5 = Etichetta(area_, "Label5", QStringLiteral("Tipo di giocata"));
    Label5->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8, true));
    ColoreTesto(Label5, QColor(0x00, 0x00, 0xC0));
    Posiziona(Label5, 360, 8400, 2415, 255);
    // The play summary of many bet classes takes two lines.
    Command2_ = Pulsante<PulsanteACapo>(area_, "Command2", QStringLiteral("Non selezionata"));
    ColoreSfondo(Command2_, QColor(0xFF, 0xE0, 0xC0));
    Posiziona(Command2_, 360, 8760, 5535, 495);
}

void Form1::Form_Load() {
    // The version check waits its seconds from here (and never runs inside modal work).
    Timer6_->start();

    // 1. The splash, until it closes itself.
    Finestre::Prendi<frmSplash>()->exec();
    // exec returns when the splash closes; Scarica then unloads it.
    Finestre::Scarica<frmSplash>();

    // 2-6. Panels, workspace, flags, caption.
    AzzeraPannelli();
    AreaDiLavoro &a = Area();
    a.curCostoColonna = Valuta{};
    a.nEsitiValutati = 0;
    a.nCondizionate = 0;
    a.nIntegrali = 0;
    MSFlexGrid1_->ImpostaLarghezzaColonna(TwipsInPixel(3580));
    a.bPercentualiCalcolate = false;
    a.bSistemaNuovo = false;
    // The system starts as saved, so exit asks nothing. Salva stays disabled until the system has
    // a file.
    a.bSistemaSalvato = true;
    if (auto *salva = findChild<QAction *>(QStringLiteral("Salva"))) salva->setEnabled(false);
    setWindowTitle(TitoloNonSalvato());

    // 7. The archive (on first start filled with the shipped draws); a failure skips the
    // remaining steps and the program runs on.
    if (!ApriArchivioAllAvvio(this)) return;

    // 8. The placeholder table (no memory until rows arrive) and no fixed numbers.
    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 2);
    a.aFisse.Svuota();

    // 10. The version.
    lblVersion_->setText(TestoVersione());
}

void Form1::ImpostaPannello(int pannello, const QString &testo) {
    // Panel numbers outside 1 to 3 are ignored, and Pannello returns an empty string for them.
    if (pannello < 1 || pannello > 3) return;
    pannelli_[static_cast<std::size_t>(pannello - 1)]->setText(testo);
}

QString Form1::Pannello(int pannello) const {
    if (pannello < 1 || pannello > 3) return QString();
    return pannelli_[static_cast<std::size_t>(pannello - 1)]->text();
}

void Form1::ImpostaPannello(PannelloStato pannello, const QString &testo) {
    // A PannelloStato value is used directly as the panel number 1 to 3.
    ImpostaPannello(static_cast<int>(pannello), testo);
}

void Form1::ImpostaTitoloSenzaNome() {
    setWindowTitle(TitoloSenzaNome());
    // Clears fileSistema_ too, so the window's own record of the system's file matches the
    // caption.
    fileSistema_.clear();
}

// A member wrapper, so callers holding the window reach ComandiSistema's save question.
void Form1::OffriSalvataggio(QWidget *genitore) {
    ::OffriSalvataggio(genitore);
}

QString Form1::Pannello(PannelloStato pannello) const {
    return Pannello(static_cast<int>(pannello));
}

void Form1::ImpostaRiepilogoGiocata(const QString &testo) {
    Command2_->setText(testo);
}

QString Form1::RiepilogoGiocata() const {
    return Command2_->text();
}

void Form1::ColoraNumero(int numero) {
    // There is no range check here; the callers pass 1 to Tabellone::Numeri. A chosen number takes
    // Arancio, and any other goes back to the application's default button colour.
    QPushButton *b = Command1_[static_cast<std::size_t>(numero - 1)];
    QPalette p = b->palette();
    const QColor colore =
        tabellone_.Scelto(numero) ? Arancio : QApplication::palette().color(QPalette::Button);
    p.setColor(QPalette::Button, colore);
    p.setColor(QPalette::Window, colore);
    b->setPalette(p);
}

void Form1::ImpostaNumeroScelto(int numero, bool scelto) {
    // A number out of range changes nothing, neither the board nor a button.
    if (numero < 1 || numero > Tabellone::Numeri) return;
    tabellone_.Imposta(numero, scelto);
    ColoraNumero(numero);
}

void Form1::AbilitaSalva(bool abilitato) {
    if (auto *salva = findChild<QAction *>(QStringLiteral("Salva"))) salva->setEnabled(abilitato);
}

void Form1::SvuotaTabellone() {
    // Recolours every button after clearing the board. The count label and the forecast are left
    // to the caller.
    tabellone_.Svuota();
    for (int numero = 1; numero <= Tabellone::Numeri; ++numero)
        ColoraNumero(numero);
}

void Form1::RicostruisciPronostico() {
    AreaDiLavoro &a = Area();
    // Writes the forecast and its size into the workspace from the board's chosen numbers.
    tabellone_.RicostruisciPronostico(a.aPronostico, a.nPronostico);
}

void Form1::ImpostaLabel2(int n) {
    // Compares with the last number set, not with the label's text. Setting the same count twice
    // keeps Form12 loaded.
    const bool cambiato = n != label2_;
    label2_ = n;
    Label2_->setText(QString::number(n));
    // The fixed numbers were chosen among the old forecast: they go with their window.
    if (cambiato) Finestre::Scarica<Form12>();
}

void Form1::Command1_Click(int indice) {
    if (indice < 0 || indice >= Tabellone::Numeri) return;
    const int numero = indice + 1;
    AreaDiLavoro &a = Area();
    a.nIntegrali = 0;
    // Inverti returns the number's new state: true when it is now chosen.
    const bool scelto = tabellone_.Inverti(numero);
    ColoraNumero(numero);
    // The count label always shows the board's count.
    ImpostaLabel2(tabellone_.Conteggio());
    // Deselecting a number when fewer than 6 remain resets the condizionate panel to 0.
    if (!scelto && tabellone_.Conteggio() < 6)
        ImpostaValorePannello(PannelloStato::Condizionate, QStringLiteral("0"));
    RicostruisciPronostico();
    // Once this is false, exit and Apri ask to save.
    a.bSistemaSalvato = false;
    // Percentages computed for the former forecast no longer hold.
    a.bPercentualiCalcolate = false;
    txtNoFocus_->setFocus();
    PreimpostaCondizioni();
}

qint64 Form1::RigheGriglia() const {
    return modello_->Griglia().Righe();
}

QString Form1::TestoRiga(qint64 riga) const {
    // riga is 1-based while the grid's Testo takes 0-based rows, so row 1 is the grid's first row.
    return QString::fromStdString(modello_->Griglia().Testo(riga - 1));
}

const GrigliaColonne &Form1::Griglia() const {
    return modello_->Griglia();
}

void Form1::SvuotaGriglia() {
    // Each whole replacement of the rows bumps generazioneGriglia_ (here, in SostituisciGriglia
    // and VisualizzaGiocate as well). Appends and deletions do not bump it.
    ++generazioneGriglia_;
    modello_->Svuota();
}

void Form1::SostituisciGriglia(GrigliaColonne righe) {
    ++generazioneGriglia_;
    modello_->IniziaRiscrittura();
    // The swap moves the rows into the model without copying them. The model's former rows leave
    // with righe when it goes out of scope.
    std::swap(modello_->GrigliaInRiscrittura(), righe);
    modello_->FinisciRiscrittura();
}

bool Form1::AggiungiRigaGriglia(const QString &testo) {
    // False when the model could not add the row. Neither the count label nor the saved flag is
    // updated here.
    return modello_->AggiungiTesto(testo);
}

bool Form1::AggiungiRigaGriglia(const std::uint8_t *numeri, int posizioni) {
    return modello_->AggiungiNumeri(numeri, posizioni);
}

void Form1::ImpostaListaCol(qint64 n) {
    ListaCol_->setText(QString::number(n));
    // The row-count rule: every setting rewrites the cost from the grid's own rows.
    AggiornaPannelloCosto();
}

QString Form1::ListaCol() const {
    return ListaCol_->text();
}

void Form1::VisualizzaGiocate() {
    // Fills the grid from the reduced table when it has rows, otherwise from the conditioned one:
    // m rows of k positions.
    AreaDiLavoro &a = Area();
    // When both tables are empty, only the message is shown.
    if (a.nCondizionate == 0 && a.nRidotte == 0) {
        MsgBox::Mostra(QStringLiteral("Nessuna giocata presente in memoria!"),
                       QStringLiteral("FINESTRA INFORMATIVA"), MsgBox::Icona::Informazione,
                       MsgBox::Pulsanti::Ok, this);
        return;
    }
    ImpostaCursoreOccupato(true);
    const bool ridotte = a.nRidotte >= 1;
    const TabellaColonne &fonte = ridotte ? a.aRidotte : a.aCondizionate;
    const std::int64_t m = ridotte ? a.nRidotte : a.nCondizionate;
    // Showing the unreduced rows drops the guarantee and zeroes the reduced-count and cost panels.
    if (!ridotte) {
        a.nGaranzia = 0;
        ImpostaValorePannello(PannelloStato::Ridotte, QStringLiteral("0"));
        ImpostaValorePannello(PannelloStato::CostoSistema, QStringLiteral("0"));
    }
    // Positions 1 and 2 are always written.
    const int k = std::max(a.nNumeriColonna, 2);

    QString errore;
    // The model stays in rewrite from here to FinisciRiscrittura on every path, including errors.
    ++generazioneGriglia_;
    modello_->IniziaRiscrittura();
    GrigliaColonne &griglia = modello_->GrigliaInRiscrittura();
    griglia.Svuota();
    ProgressBar1_->ImpostaMinimo(0);
    ProgressBar1_->ImpostaMassimo(static_cast<double>(m));
    // Checked before reserving: m rows must exist in the source table and k positions must fit in
    // it.
    if (m < 0 || m > fonte.Righe() || k > fonte.Posizioni()) {
        errore = QStringLiteral("Indice non compreso nell'intervallo");
    } else if (!griglia.Riserva(m, k)) {
        errore = QStringLiteral("Memoria esaurita");
    } else {
        // The bar moves every 300 rows; the rows go over in runs of at most that many.
        constexpr std::int64_t Passo = 300;
        // Copies rows 1 to m in runs of at most 300. A callback that returns false stops the
        // visit, and VisitaTratti then returns false.
        const bool copiate = fonte.VisitaTratti(
            1, m, Passo, [&](const std::uint8_t *righe, std::int64_t prima, std::int64_t quante) {
                if (!griglia.AggiungiBlocco(righe, quante, fonte.Posizioni(), k)) return false;
                const std::int64_t ultima = prima + quante - 1;
                // The bar moves only when a run reaches a new multiple of 300. With m = 450, the
                // run 1–300 sets 300 (300/300 = 1 > 0/300 = 0), while the run 301–450 gives 1
                // against 1 and leaves the bar there.
                if (ultima / Passo > (prima - 1) / Passo)
                    ProgressBar1_->ImpostaValore(static_cast<double>(ultima / Passo * Passo));
                return true;
            });
        if (!copiate) errore = QStringLiteral("Memoria esaurita");
    }
    modello_->FinisciRiscrittura();
    if (!errore.isEmpty()) {
        ImpostaCursoreOccupato(false);
        // The count and the cost follow the rows the grid did receive.
        ImpostaListaCol(RigheGriglia());
        MsgBox::Mostra(QStringLiteral("Errore: ") + errore, QString(), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
        return;
    }

    // ImpostaListaCol also rewrites the cost panel from the grid's rows. For reduced rows, that
    // panel is then overwritten with TestoCostoSistema.
    ImpostaListaCol(m);
    if (ridotte) {
        // The count with a leading blank, as the reduction window writes it.
        ImpostaValorePannello(PannelloStato::Ridotte, u' ' + QString::number(m));
        ImpostaPannello(PannelloStato::CostoSistema,
                        QString::fromStdString(TestoCostoSistema(m, a.curCostoColonna)));
    }
    // The bar goes back to zero for the next run.
    ProgressBar1_->ImpostaValore(0);
    a.bPercentualiCalcolate = false;
    ImpostaCursoreOccupato(false);
    // A development or reduction still running stops when it finds its window hidden.
    if (Finestre::Caricata<Form4>()) {
        Form4 *progresso = Finestre::Prendi<Form4>();
        if (progresso->isVisible()) progresso->hide();
    }
}

void Form1::Command9_Click() {
    Form17 *f = Finestre::Prendi<Form17>();
    // Reparented with its own flags kept, so it stays a window while centred over this one. It is
    // shown modally and unloaded once closed.
    f->setParent(this, f->windowFlags());
    f->move(geometry().center() - f->rect().center());
    f->exec();
    Finestre::Scarica<Form17>();
}

void Form1::AggiungiColonnaAMano(const QString &testo) {
    // A failed append shows the memory error and leaves the count label and the saved flag
    // unchanged.
    if (!modello_->AggiungiTesto(testo)) {
        MsgBox::Mostra(QStringLiteral("Errore: Memoria esaurita"), QString(),
                       MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, this);
        return;
    }
    ImpostaListaCol(RigheGriglia());
    DopoModificaAMano();
}

void Form1::DopoModificaAMano() {
    // A hand edit is a change of the system: exit asks before losing it, and percentages
    // computed for the former rows no longer hold.
    Area().bSistemaSalvato = false;
    Area().bPercentualiCalcolate = false;
}

void Form1::Command5_Click() {
    // Deletes from the first to the last selected row, unselected rows in between included: a
    // selection of rows 2 and 5 removes rows 2 to 5. With no selection, only the current row goes
    // (row 0 when there is none).
    const qint64 righe = RigheGriglia();
    if (righe == 0) return;
    const QModelIndex attuale = MSFlexGrid1_->currentIndex();
    qint64 a = attuale.isValid() ? attuale.row() : 0;
    qint64 b = a;
    const QItemSelection selezione = MSFlexGrid1_->selectionModel()->selection();
    if (!selezione.isEmpty()) {
        a = righe;
        b = -1;
        for (const QItemSelectionRange &intervallo : selezione) {
            a = std::min<qint64>(a, intervallo.top());
            b = std::max<qint64>(b, intervallo.bottom());
        }
    }
    modello_->Elimina(a, b);
    // The current row becomes the one now at the first deleted position, or the last row. For
    // example, deleting rows 3–4 of 5 leaves 3 rows and makes row 2 current.
    if (RigheGriglia() > 0)
        MSFlexGrid1_->setCurrentIndex(
            modello_->index(static_cast<int>(std::min(a, RigheGriglia() - 1)), 0));
    ImpostaListaCol(RigheGriglia());
    DopoModificaAMano();
}

void Form1::EliminaRigaMenu() {
    const qint64 righe = RigheGriglia();
    // A single row is cleared with Svuota rather than with Elimina.
    if (righe == 1) {
        modello_->Svuota();
    } else if (righe > 1) {
        const QModelIndex attuale = MSFlexGrid1_->currentIndex();
        const qint64 riga = attuale.isValid() ? attuale.row() : 0;
        modello_->Elimina(riga, riga);
    }
    ImpostaListaCol(RigheGriglia());
    // Only a grid that had rows counts as edited.
    if (righe > 0) DopoModificaAMano();
}

bool Form1::eventFilter(QObject *oggetto, QEvent *evento) {
    // Only right presses on the grid's viewport are taken. Returning true consumes the press, so
    // the view does not act on it.
    if (oggetto == MSFlexGrid1_->viewport() && evento->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(evento);
        if (mouse->button() == Qt::RightButton) {
            Form18_->mnufile()->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void Form1::ImpostaCursoreOccupato(bool occupato) {
    // Busy: the wait cursor on the window, grid, board and toolbar. Idle gives the grid and the
    // toolbar back their pointing hand and unsets the others.
    if (occupato) {
        for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(MSFlexGrid1_),
                           static_cast<QWidget *>(Frame1_), static_cast<QWidget *>(Toolbar1_)})
            w->setCursor(Qt::WaitCursor);
        return;
    }
    unsetCursor();
    Frame1_->unsetCursor();
    MSFlexGrid1_->setCursor(Qt::PointingHandCursor);
    Toolbar1_->setCursor(Qt::PointingHandCursor);
}

void Form1::ImpostaInputAbilitato(bool abilitato) {
    // Disables the client area, the menu bar and the toolbar; the status bar is left enabled.
    area_->setEnabled(abilitato);
    menuBar()->setEnabled(abilitato);
    Toolbar1_->setEnabled(abilitato);
}

void Form1::Timer6_Timer() {
    // Never inside an engine's run or a modal window (the check may end the program):
    // wait until both are over.
    if (Area().bMotoreInCorso || QApplication::activeModalWidget()) {
        // start(500) also makes 500 ms the interval of any later start; the single-shot flag
        // stays.
        Timer6_->start(500);
        return;
    }
    ControlloVersione &controllo = ControlloVersione::DelProgramma();
    // Set on every call, so the update question is parented to this window.
    controllo.genitore = this;
    // After its first call, ControllaAggiornamento returns at once, so a later timeout does
    // nothing.
    controllo.ControllaAggiornamento();
}

void Form1::Esci() {
    // Makes Esci run at most once: a later call, from the close box or the menu, returns at once.
    if (inUscita_) return;
    inUscita_ = true;
    // A guide still open stays open, and says nothing more while the program ends.
    ApriDocumento::CongedaVisualizzatori();
    // There is no way to cancel the exit: No or a cancelled save dialog ends the program.
    OffriSalvataggio(this);
    // Closed after the save question, and the timers stop so no version check or Timer4 work
    // starts while the program ends.
    ChiudiArchivio();
    Timer6_->stop();
    Timer4_->stop();
    // When set, the test hook replaces the ending of the event loops.
    if (Terminazione()) {
        Terminazione()();
        return;
    }
    // Ends every running event loop at once, nested ones (a modal window) included.
    QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent *evento) {
    // While an engine runs the close box does nothing, like the menus and the toolbar: the
    // run yields to events, and an exit from inside it would offer to save a half-built
    // system and end the program under it. ESC in the progress window stops a run.
    if (Area().bMotoreInCorso) {
        evento->ignore();
        return;
    }
    // The close is accepted after Esci has already asked every event loop to end.
    Esci();
    evento->accept();
}
