/*
 * Edits the slip layout and runs the slip print. Four layout boxes, each with arrows that step it
 * by 0.1, feed the preview held in anteprima_ and drawn by Image1_. The range boxes DA and A are
 * kept between 1 and the grid's row count, with DA never above A. The feed and subscription
 * buttons only shape the run. Form_Load, which the constructor does not call, resets the range and
 * loads cooxy.txt into the layout boxes. StampaSchedine lays out and checks every slip before
 * printing any, and only after printing saves the layout and accepts the dialog.
 */
#include "Form11.h"

#include "Form10.h"
#include "ImmagineSchedina.h"
#include "common/TestoNumeri.h"
#include "platform/CartellaProgramma.h"
#include "platform/FileRegolare.h"
#include "platform/FileSalvato.h"
#include "platform/FontVb.h"
#include "platform/FrecceSpin.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Stampante.h"
#include "platform/Vb.h"
#include "printing/GeometriaSchedina.h"
#include "printing/ImpostazioniSchedina.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Gioco.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace {
// Check1_Click swaps between these two tooltips as Check1_ is pressed or released.
const QString TooltipSingola =
    QStringLiteral("stampa le schedine una per volta, con richiesta di inserimento");
const QString TooltipContinua =
    QStringLiteral("stampa le schedine in modo continuo senza richiesta di inserimento");

// The number at the start of a box's text, as NumeroIniziale reads it. It is used wherever a box's
// value is compared or printed with.
double Valore(const QLineEdit *c) {
    return NumeroIniziale(c->text().toStdString());
}

QString TestoNumero(double v) {
    return QString::fromStdString(ImpostazioniSchedina::TestoValore(v));
}

// A place in single precision, with the digits it really holds.
QString Breve(double v) {
    // Up to seven significant digits in the shortest form, so a value narrowed to float shows
    // without trailing noise.
    return QString::number(v, 'g', 7);
}

// Why a run is refused when a place of a slip falls off the page: the four layout values
// (top, left, vertical, horizontal), the place and the page, in millimetres.
QString FuoriDallaPagina(const double (&layout)[4], const PuntoSchedina &punto,
                         const QSizeF &pagina) {
    // The multi-string arg() fills %1 to %8 in the order given: the four layout values, then the
    // place, then the page size.
    return QStringLiteral("con margine superiore %1, margine sinistro %2, passo verticale %3 e "
                          "passo orizzontale %4 un segno cadrebbe in x %5, y %6, fuori "
                          "dall'area stampabile di %7 x %8 millimetri.")
        .arg(TestoNumero(layout[0]), TestoNumero(layout[1]), TestoNumero(layout[2]),
             TestoNumero(layout[3]), Breve(punto.x), Breve(punto.y), Breve(pagina.width()),
             Breve(pagina.height()));
}

// Why a run is refused when its range holds no column (2.2 to 2.5): nothing would be printed,
// and the layout would be saved without ever being checked against the page.
QString NessunaColonna(double primo, double ultimo, std::int64_t righe) {
    // The first arg() takes %1 (the row count), and the second fills %2 and %3 with the range
    // ends.
    return QStringLiteral("nessuna delle colonne in elenco, numerate da 1 a %1, è compresa "
                          "nell'intervallo da %2 a %3.")
        .arg(righe)
        .arg(TestoNumero(primo), TestoNumero(ultimo));
}

QLabel *Etichetta(QWidget *genitore, const QString &nome, const QString &testo, double punti) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(FontVb(QStringLiteral("Comic Sans MS"), punti, true));
    return l;
}

// Checkable by default, so every graphical option and check box here stays pressed. The OK and
// ANNULLA buttons undo this later.
QPushButton *Grafico(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setCheckable(true);
    b->setAutoDefault(false);
    return b;
}

// A rounded frame drawn around a group of controls.
class Forma : public QWidget {
  public:
    Forma(QWidget *genitore, const QString &nome) : QWidget(genitore) {
        setObjectName(nome);
        // Transparent to the mouse, so the frame never takes clicks or hover from the controls
        // inside it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        // Inset by one pixel so the two-pixel pen is not clipped at the widget's edges.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};
} // namespace

Form11::Form11(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("IMPOSTAZIONI DI STAMPA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(TwipsInPixel(10590), TwipsInPixel(10155));
    // Graphical options and check boxes stay pressed while selected.
    setStyleSheet(QStringLiteral("QPushButton:checked { background-color: rgb(150, 150, 150); "
                                 "border: 2px inset rgb(90, 90, 90); }"));
    // Lets the dialog receive mouse moves with no button held, as hover-driven showing of buttons
    // needs.
    setMouseTracking(true);

    PosizionaTwips(Etichetta(this, QStringLiteral("Label2"), QStringLiteral("ALLINEAMENTO"), 10.5),
                   600, 600, 2172, 252);
    PosizionaTwips(new Forma(this, QStringLiteral("Shape1")), 120, 960, 4455, 2175);

    const QFont caselle = FontVb(QStringLiteral("Comic Sans MS"), 9, true);
    struct RigaLayout {
        const char *etichetta, *casella, *spinner, *didascalia;
        int alto, larghezza;
        QLineEdit **membro;
    };
    // Each row gives the object names, caption, top twip, label width and the member that receives
    // the box. The Label and UpDown numbering is not in row order.
    const RigaLayout righe[] = {
        {"Label3", "MSuperiore", "UpDown3", "Margine superiore", 1080, 2172, &MSuperiore_},
        {"Label4", "MSinistro", "UpDown4", "Margine sinistro", 1560, 2172, &MSinistro_},
        {"Label6", "PVerticale", "UpDown5", "Passo verticale", 2040, 2172, &PVerticale_},
        {"Label5", "POrizzontale", "UpDown6", "Passo orizzontale", 2520, 1812, &POrizzontale_}};
    // Starting texts, matched by index n to the rows above: 5 for both margins and 7 for both
    // steps.
    const char *const iniziali[] = {"5", "5", "7", "7"};
    int n = 0;
    for (const RigaLayout &r : righe) {
        PosizionaTwips(Etichetta(this, QString::fromLatin1(r.etichetta),
                                 QString::fromLatin1(r.didascalia), 10.5),
                       600, r.alto, r.larghezza, 252);
        auto *c = new QLineEdit(QString::fromLatin1(iniziali[n++]), this);
        c->setObjectName(QString::fromLatin1(r.casella));
        c->setAlignment(Qt::AlignRight);
        c->setFont(caselle);
        PosizionaTwips(c, 2880, r.alto, 732, 380);
        // Only these four layout boxes are filtered, which is what lets eventFilter cast its
        // object to QLineEdit.
        c->installEventFilter(this);
        *r.membro = c;
        auto *s = new FrecceSpin(QString::fromLatin1(r.spinner), this);
        PosizionaTwips(s, 3600, r.alto, 255, 405);
        // An up press adds 0.1 and a down press subtracts 0.1. The result goes back through
        // setText, so the preview refreshes too.
        connect(s, &FrecceSpin::premuta, this,
                [this, c](bool su) { PassoLayout(c, su ? 0.1 : -0.1); });
        // Connected after the starting text is set, so construction does not refresh the preview.
        // Form_Load seeds it instead.
        connect(c, &QLineEdit::textChanged, this, &Form11::AggiornaAnteprima);
    }
    PosizionaTwips(Etichetta(this, QStringLiteral("Label12"),
                             QStringLiteral("misure espresse in millimetri"), 7.5),
                   1200, 2880, 2532, 252);

    PosizionaTwips(
        Etichetta(this, QStringLiteral("Label8"), QStringLiteral("SCHEDINE IN STAMPA"), 10.5), 240,
        3480, 2775, 255);
    PosizionaTwips(new Forma(this, QStringLiteral("Shape2")), 120, 3840, 4455, 1935);
    const QFont opzioni = FontVb(QStringLiteral("Comic Sans MS"), 9, true);
    Option1_ = Grafico(this, QStringLiteral("Option1"), QStringLiteral("INTERVALLO"));
    Option1_->setFont(opzioni);
    PosizionaTwips(Option1_, 240, 3960, 1572, 372);
    PosizionaTwips(Etichetta(this, QStringLiteral("Label9"), QStringLiteral("da"), 9), 1920, 3960,
                   240, 255);
    SchedeDA_ = new QLineEdit(this);
    SchedeDA_->setObjectName(QStringLiteral("SchedeDA"));
    PosizionaTwips(SchedeDA_, 2160, 3960, 732, 405);
    auto *updown1 = new FrecceSpin(QStringLiteral("UpDown1"), this);
    PosizionaTwips(updown1, 2880, 3960, 255, 405);
    UpDown1_ = updown1;
    PosizionaTwips(Etichetta(this, QStringLiteral("Label7"), QStringLiteral("a"), 9), 3240, 3960,
                   120, 255);
    SchedeA_ = new QLineEdit(this);
    SchedeA_->setObjectName(QStringLiteral("SchedeA"));
    PosizionaTwips(SchedeA_, 3360, 3960, 732, 405);
    auto *updown2 = new FrecceSpin(QStringLiteral("UpDown2"), this);
    PosizionaTwips(updown2, 4080, 3960, 255, 405);
    UpDown2_ = updown2;
    for (QLineEdit *c : {SchedeDA_, SchedeA_}) {
        c->setAlignment(Qt::AlignRight);
        c->setFont(caselle);
    }
    PosizionaTwips(Etichetta(this, QStringLiteral("Label13"), QStringLiteral("alimentazione"), 9),
                   2400, 4680, 1575, 255);
    Option2_ = Grafico(this, QStringLiteral("Option2"), QStringLiteral("TUTTE"));
    Option2_->setFont(opzioni);
    PosizionaTwips(Option2_, 240, 4920, 1572, 372);
    auto *intervallo = new QButtonGroup(this);
    intervallo->addButton(Option1_);
    intervallo->addButton(Option2_);
    // setChecked here fires toggled before the handlers below are connected, so the range controls
    // are disabled by an explicit call.
    Option2_->setChecked(true);
    AbilitaIntervallo(false);
    // In an exclusive pair, each switch fires toggled on both buttons. Acting only on the one
    // turned on sets the range state exactly once.
    connect(Option1_, &QPushButton::toggled, this, [this](bool on) {
        if (on) AbilitaIntervallo(true);
    });
    connect(Option2_, &QPushButton::toggled, this, [this](bool on) {
        if (on) AbilitaIntervallo(false);
    });
    Check1_ = Grafico(this, QStringLiteral("Check1"), QStringLiteral("SCHEDINA SINGOLA"));
    Check1_->setFont(FontVb(QStringLiteral("Comic Sans MS"), 7.5, true));
    PosizionaTwips(Check1_, 2040, 4920, 2052, 372);
    Check1_->setChecked(true);
    Check1_->setToolTip(TooltipSingola);
    connect(Check1_, &QPushButton::toggled, this, &Form11::Check1_Click);
    PosizionaTwips(Etichetta(this, QStringLiteral("Label1"),
                             QStringLiteral("Le schede vanno inserite in verticale"), 7.5),
                   720, 5400, 3600, 255);

    PosizionaTwips(Etichetta(this, QStringLiteral("Label14"), QStringLiteral("ABBONAMENTO"), 10.5),
                   240, 6120, 2775, 255);
    PosizionaTwips(new Forma(this, QStringLiteral("Shape3")), 120, 6480, 4455, 975);
    auto *Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PosizionaTwips(Frame1, 240, 6600, 4215, 735);
    PosizionaTwips(Etichetta(Frame1, QStringLiteral("Label15"),
                             QStringLiteral("Giocate valide per n.concorsi"), 11.25),
                   0, 0, 4215, 255);
    // Exclusive once one is chosen; none at first.
    abbonamento_ = new QButtonGroup(this);
    // The button ids are 1 to 7, not the numbers shown. Pressing "9" gives id 6, and the id is
    // what reaches the print run.
    const char *const concorsi[] = {"2", "3", "4", "5", "6", "9", "10"};
    const int sinistre[] = {120, 720, 1320, 1800, 2280, 2760, 3240};
    for (int i = 1; i <= 7; ++i) {
        QPushButton *o = Grafico(Frame1, QStringLiteral("Option3_%1").arg(i),
                                 QString::fromLatin1(concorsi[i - 1]));
        o->setFont(FontVb(QStringLiteral("MS Sans Serif"), 8.25, true));
        // The seventh button, labelled "10", is wider than the single-digit ones.
        PosizionaTwips(o, sinistre[i - 1], 360, i == 7 ? 615 : 495, 375);
        abbonamento_->addButton(o, i);
    }

    auto *Label10 = Etichetta(this, QStringLiteral("Label10"), QStringLiteral("       OK"), 10.5);
    PosizionaTwips(Label10, 240, 8040, 1335, 375);
    auto *Label11 = Etichetta(this, QStringLiteral("Label11"), QStringLiteral("   ANNULLA"), 10.5);
    PosizionaTwips(Label11, 2760, 8040, 1335, 375);
    auto *Command1 = Grafico(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    PosizionaTwips(Command1, 240, 8040, 1452, 372);
    auto *Command2 = Grafico(this, QStringLiteral("Command2"), QStringLiteral("ANNULLA"));
    PosizionaTwips(Command2, 2640, 8040, 1452, 372);
    for (QPushButton *b : {Command1, Command2}) {
        // OK and ANNULLA are plain push buttons, not the pressed-style kind Grafico makes, and
        // they start hidden behind their labels.
        b->setCheckable(false);
        b->setFont(FontVb(QStringLiteral("Comic Sans MS"), 10.5, true));
        QPalette pb = b->palette();
        pb.setColor(QPalette::Button, QColor(255, 128, 0));
        b->setPalette(pb);
        b->hide();
    }

    Image1_ = new ImmagineSchedina(anteprima_, this);
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(Label10, {Command1});
    comparsa->AlPassaggio(Label11, {Command2});
    comparsa->AlPassaggio(this, {}, {Command1, Command2});
    comparsa->AlPassaggio(Image1_, {}, {Command1, Command2});
    connect(Command1, &QPushButton::clicked, this, &Form11::StampaSchedine);
    // ANNULLA ends exec() with done(), since reject() does nothing.
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    connect(SchedeDA_, &QLineEdit::textChanged, this, &Form11::SchedeDA_Change);
    connect(SchedeA_, &QLineEdit::textChanged, this, &Form11::SchedeA_Change);
    // Each setText also runs SchedeDA_Change, which can move A. For example, with DA 5 and A 5, an
    // up press sets DA to 6, and the handler raises A to 6. At the last row, SchedeA_Change pulls
    // both back to the row count.
    connect(updown1, &FrecceSpin::premuta, this, [this](bool su) {
        if (su) {
            SchedeDA_->setText(TestoNumero(Valore(SchedeDA_) + 1));
            if (Valore(SchedeA_) < Valore(SchedeDA_)) SchedeDA_->setText(SchedeA_->text());
        } else {
            SchedeDA_->setText(TestoNumero(Valore(SchedeDA_) - 1));
            // The down arrow never takes DA below 1.
            if (Valore(SchedeDA_) < 1) SchedeDA_->setText(QStringLiteral("1"));
        }
    });
    // Mirrors the DA arrows: up is capped at the grid's row count, and down never leaves A below
    // DA. Each setText also runs SchedeA_Change.
    connect(updown2, &FrecceSpin::premuta, this, [this](bool su) {
        if (su) {
            SchedeA_->setText(TestoNumero(Valore(SchedeA_) + 1));
            const qint64 righe = Principale()->RigheGriglia();
            if (Valore(SchedeA_) > static_cast<double>(righe))
                SchedeA_->setText(QString::number(righe));
        } else {
            SchedeA_->setText(TestoNumero(Valore(SchedeA_) - 1));
            if (Valore(SchedeDA_) > Valore(SchedeA_)) SchedeA_->setText(SchedeDA_->text());
        }
    });
}

QString Form11::FileImpostazioni() {
    return CartellaProgramma::File(QStringLiteral("cooxy.txt"));
}

// Every load resets the range to the whole grid, from 1 to the current row count, whatever was
// chosen before.
void Form11::Form_Load() {
    SchedeDA_->setText(QStringLiteral("1"));
    SchedeA_->setText(QString::number(Principale()->RigheGriglia()));
    // A missing or unreadable file leaves the boxes as they are, without a message; a pipe,
    // a device or a file far too large for four numbers is not read, and is reported.
    const FileRegolare::Lettura file =
        FileRegolare::Leggi(FileImpostazioni(), ImpostazioniSchedina::DimensioneMassima);
    if (file.Letto()) {
        QLineEdit *const caselle[] = {MSuperiore_, MSinistro_, PVerticale_, POrizzontale_};
        const std::vector<std::string> testi = ImpostazioniSchedina::Leggi(file.dati.toStdString());
        // Loaded texts fill the boxes in order: top margin, left margin, vertical step, horizontal
        // step. Each setText refreshes the preview.
        for (std::size_t i = 0; i < testi.size(); ++i)
            caselle[i]->setText(QString::fromStdString(testi[i]));
    } else if (file.esito == FileRegolare::Lettura::Esito::NonRegolare ||
               file.esito == FileRegolare::Lettura::Esito::TroppoGrande) {
        MsgBox::MostraErrore(file.errore, this);
    }
    // Seeds the preview from the boxes as they stand after loading, or from the defaults if
    // nothing was read.
    anteprima_.ImpostaValori(Valore(MSuperiore_), Valore(MSinistro_), Valore(PVerticale_),
                             Valore(POrizzontale_));
}

void Form11::closeEvent(QCloseEvent *e) {
    done(QDialog::Rejected);
    e->accept();
}

bool Form11::eventFilter(QObject *oggetto, QEvent *evento) {
    // A typed "," becomes "." in the layout boxes; pasted text is left as it is.
    if (evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->text() == QStringLiteral(",")) {
            // The dot is inserted at the cursor. Returning true drops the comma key so it never
            // reaches the box.
            static_cast<QLineEdit *>(oggetto)->insert(QStringLiteral("."));
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Keeps DA at least 1 and pushes A up to DA when DA passes it. For example, typing 0 turns DA into
// 1.
void Form11::SchedeDA_Change() {
    if (Valore(SchedeDA_) < 1) SchedeDA_->setText(QStringLiteral("1"));
    if (Valore(SchedeDA_) > Valore(SchedeA_)) SchedeA_->setText(SchedeDA_->text());
}

// Caps A at the grid's row count and pulls DA down to A when A falls below it. For example, 999 on
// a 40-row grid becomes 40.
void Form11::SchedeA_Change() {
    const qint64 righe = Principale()->RigheGriglia();
    if (Valore(SchedeA_) > static_cast<double>(righe)) SchedeA_->setText(QString::number(righe));
    if (Valore(SchedeA_) < Valore(SchedeDA_)) SchedeDA_->setText(SchedeA_->text());
}

// Disables or enables both range boxes and both arrows together: off for TUTTE, on for INTERVALLO.
void Form11::AbilitaIntervallo(bool abilitato) {
    for (QWidget *w :
         {static_cast<QWidget *>(SchedeDA_), static_cast<QWidget *>(SchedeA_), UpDown1_, UpDown2_})
        w->setEnabled(abilitato);
}

void Form11::Check1_Click() {
    Check1_->setToolTip(Check1_->isChecked() ? TooltipSingola : TooltipContinua);
}

void Form11::PassoLayout(QLineEdit *casella, double di) {
    // ValorePerPasso reads the box text, and the result is written back with TestoValore. Typing
    // into the box and stepping it can therefore read the same text differently.
    const double v = ImpostazioniSchedina::ValorePerPasso(casella->text().toStdString()) + di;
    casella->setText(TestoNumero(v));
}

void Form11::AggiornaAnteprima() {
    // The preview reads the boxes as they are: "5,5" counts as 5.
    anteprima_.Aggiorna(Valore(MSuperiore_), Valore(MSinistro_), Valore(PVerticale_),
                        Valore(POrizzontale_));
    Image1_->update();
}

bool Form11::ScriviImpostazioni(const double (&layout)[4], QString &errore) {
    // QSaveFile writes to a temporary file and only replaces cooxy.txt when committed.
    QSaveFile file(FileImpostazioni());
    const std::string contenuto =
        ImpostazioniSchedina::Scrivi({layout[0], layout[1], layout[2], layout[3]});
    if (!FileSalvato::Apri(file, errore)) return false;
    // A short write counts as a failure, and the reason is taken from the file's error string.
    if (file.write(contenuto.data(), static_cast<qint64>(contenuto.size())) !=
        static_cast<qint64>(contenuto.size())) {
        errore = file.errorString();
        return false;
    }
    return FileSalvato::Concludi(file, errore);
}

void Form11::StampaSchedine() {
    const FinestraPrincipale *principale = Principale();
    const GrigliaColonne &griglia = principale->Griglia();
    const std::int64_t righe = griglia.Righe();
    const int k = Area().nNumeriColonna;
    // The layout is read once. The same values go into the page check, its error message and the
    // saved file.
    const double layout[] = {Valore(MSuperiore_), Valore(MSinistro_), Valore(PVerticale_),
                             Valore(POrizzontale_)};
    ImpaginazioneSchedina g;
    // Beyond single precision a value is infinite, and the places made of it are refused as
    // too large.
    g.superiore = InSingolaPrecisione(layout[0]);
    g.sinistro = InSingolaPrecisione(layout[1]);
    g.verticale = InSingolaPrecisione(layout[2]);
    g.orizzontale = InSingolaPrecisione(layout[3]);
    // The range ends are compared with row numbers as doubles, so fractional ends admit only the
    // whole rows between them.
    const bool tutte = Option2_->isChecked();
    const double da = Valore(SchedeDA_), a = Valore(SchedeA_);
    const bool singola = Check1_->isChecked();
    // checkedId() is -1 while no subscription button is pressed, so "none" reaches PreparaSchedina
    // as 0.
    const int abbonamento = std::max(0, abbonamento_->checkedId());
    const ImpostazioniGioco &gioco = Gioco();

    // Created before the try so that the catch can interrupt the same printer job.
    Stampante stampante;
    try {
        std::string testo;
        Schedina scheda;
        // The slip of grid row n into `scheda`; false when the range leaves the row out. The
        // column's numbers are read before the range test: the first two always.
        const auto prepara = [&](std::int64_t n) {
            // With fewer than two numbers per column the run stops before any row is read.
            if (k < 2) throw ErroreStampa{QStringLiteral("Indice non compreso nell'intervallo.")};
            griglia.Testo(n - 1, testo);
            const std::optional<std::vector<int>> numeri = NumeriRiga(testo, k);
            if (!numeri) throw ErroreStampa{QStringLiteral("Overflow.")};
            if (!tutte && (static_cast<double>(n) < da || static_cast<double>(n) > a)) return false;
            if (!PreparaSchedina(g, static_cast<long>(n), *numeri, gioco, abbonamento, scheda))
                throw ErroreStampa{QStringLiteral("Overflow.")};
            return true;
        };
        // Every slip of the run is laid out and checked against the page before the first is
        // printed: a layout that sends a mark off the page prints nothing at all.
        std::optional<QSizeF> pagina;
        for (std::int64_t n = 1; n <= righe; ++n) {
            if (!prepara(n)) continue;
            if (!pagina) pagina = stampante.AreaStampabileMm();
            if (const auto fuori = FuoriPagina(scheda, pagina->width(), pagina->height()))
                throw ErroreStampa{FuoriDallaPagina(layout, *fuori, *pagina)};
            // Stops at the row that equals A. With a fractional A, no row equals it, and the loop
            // runs on to the end with the rows beyond A skipped.
            if (!tutte && static_cast<double>(n) == a) break;
        }
        // Reports the range as 1 to the row count for TUTTE, or as the typed DA and A otherwise.
        if (!pagina)
            throw ErroreStampa{
                NessunaColonna(tutte ? 1 : da, tutte ? static_cast<double>(righe) : a, righe)};
        // The second pass rebuilds each slip with the same prepara, reusing scheda, and prints it.
        for (std::int64_t n = 1; n <= righe; ++n) {
            if (!prepara(n)) continue;
            // The header is printed in Courier New 7. The font then switches to wingdings for the
            // marks.
            stampante.ImpostaCarattere(QStringLiteral("Courier New"), 7, true);
            stampante.TestoA(scheda.posizioneIntestazione.x, scheda.posizioneIntestazione.y,
                             QString::fromStdString(scheda.intestazione));
            stampante.ImpostaCarattere(QStringLiteral("wingdings"), 9, true);
            for (const PuntoSchedina &m : scheda.marche)
                stampante.MarcaA(m.x, m.y);
            // Each slip ends its own page. The break after it means no insert prompt follows the
            // last slip.
            stampante.NuovaPagina();
            if (!tutte && static_cast<double>(n) == a) break;
            // In single mode each slip's document is ended before the prompt. Cancelling needs
            // ANNULLA and then Sì. Answering No carries on printing.
            if (singola) {
                stampante.FineDocumento();
                if (MsgBox::Mostra(
                        QStringLiteral("Inserire una scheda nuova, e premere su ok quando pronti."),
                        QStringLiteral("Attesa"), MsgBox::Icona::Nessuna,
                        MsgBox::Pulsanti::OkAnnulla, this) == MsgBox::Risposta::Annulla &&
                    MsgBox::Mostra(QStringLiteral("Si vuole annulare la stampa? "),
                                   QStringLiteral("ANNULLARE LA STAMPA?"), MsgBox::Icona::Nessuna,
                                   MsgBox::Pulsanti::SiNo, this) == MsgBox::Risposta::Si)
                    return;
            }
        }
        stampante.FineDocumento();
    } catch (const ErroreStampa &e) {
        // On any ErroreStampa from either pass, the job is interrupted. The print is reported as
        // cancelled with its reason, and the dialog stays open with the layout unsaved.
        stampante.Interrompi();
        MsgBox::Mostra(QString::fromUtf8(TestiStampa::Annullata) + e.descrizione, QString(),
                       MsgBox::Icona::Nessuna, MsgBox::Pulsanti::Ok, this);
        return;
    }
    // The slips are out: a layout that cannot be saved does not undo them, so it is not told
    // as a cancelled print. The window stays open with the values that were not saved.
    QString errore;
    if (!ScriviImpostazioni(layout, errore)) {
        MsgBox::Mostra(QStringLiteral("Le schedine sono state stampate, ma non è stato possibile "
                                      "salvare l'allineamento della schedina nel file %1: %2")
                           .arg(FileImpostazioni(), errore),
                       QString(), MsgBox::Icona::Nessuna, MsgBox::Pulsanti::Ok, this);
        return;
    }
    // Accepted only after every slip has printed and the layout has been saved.
    done(QDialog::Accepted);
}
