/*
 * Builds the reduction settings dialog: four checkable option buttons in an exclusive group with
 * ids 1 to 4 (cinquina to ambo), plus the ACCURATO and 100% toggles. Every class change goes
 * through a RegoleGaranzia rule and then ApplicaRegola, which checks the option of the resulting
 * class and can turn 100% on. AVVIA turns class and 100% into a guarantee level, clears the
 * reduced columns, and stores an Avvio that the caller takes once with PrendiAvvio. ANNULLA and
 * the close box reject, and the close box also unloads the window.
 */
#include "Form5.h"

#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/Vb.h"
#include "reduction/RegoleGaranzia.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {
QPushButton *PulsanteFisso(QWidget *genitore, const QString &nome, const QString &testo) {
    auto *b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setCheckable(true);
    // With autoDefault off, Enter never presses one of these toggles.
    b->setAutoDefault(false);
    return b;
}

QLabel *Intestazione(QWidget *genitore, const char *nome, const QString &testo) {
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

Form5::Form5(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("IMPOSTAZIONE RIDUZIONE"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(FontVb(QStringLiteral("Comic Sans MS"), 9.75, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x0080FF));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(TwipsInPixel(4680), TwipsInPixel(4320));

    QLabel *Label1 = Intestazione(this, "Label1", QStringLiteral("Tipo di riduzione"));
    PosizionaTwips(Label1, 120, 120, 4440, 315);

    static const char *const didascalie[4] = {
        "Riduzione a garanzia cinquina", "Riduzione a garanzia quaterna",
        "Riduzione a garanzia terno", "Riduzione a garanzia ambo"};
    // QButtonGroup is exclusive by default, so checking one option unchecks the others; the ids
    // equal the option numbers that checkedId returns.
    opzioni_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QPushButton *o = PulsanteFisso(this, QStringLiteral("Option%1").arg(i + 1),
                                       QString::fromUtf8(didascalie[i]));
        PosizionaTwips(o, 360, 480 + 480 * i, 3960, 435);
        opzioni_->addButton(o, i + 1);
        Option_[static_cast<std::size_t>(i)] = o;
        // clicked is emitted for user clicks and not for setChecked, so changes made in code do
        // not reach Option_Click through this connection.
        connect(o, &QPushButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }
    // Cinquina is checked at the start, so checkedId always has an option to return.
    Option_[0]->setChecked(true);

    QLabel *Label5 = Intestazione(this, "Label5", QStringLiteral("TIPO RIDUZIONE"));
    PosizionaTwips(Label5, 240, 2520, 1995, 255);
    Check2_ = PulsanteFisso(this, QStringLiteral("Check2"), QStringLiteral("ACCURATO"));
    PosizionaTwips(Check2_, 360, 2820, 1755, 435);
    QLabel *Label4 = Intestazione(this, "Label4", QStringLiteral("GARANZIA"));
    PosizionaTwips(Label4, 2445, 2520, 1995, 255);
    Check1_ = PulsanteFisso(this, QStringLiteral("Check1"), QStringLiteral("100%"));
    PosizionaTwips(Check1_, 2565, 2820, 1755, 435);
    Check1_->setChecked(true);
    connect(Check1_, &QPushButton::clicked, this, &Form5::Check1_Click);
    connect(Check2_, &QPushButton::clicked, this, &Form5::Check2_Click);

    Command1_ = new QPushButton(QStringLiteral("AVVIA"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setAutoDefault(false);
    connect(Command1_, &QPushButton::clicked, this, &Form5::Command1_Click);
    PosizionaTwips(Command1_, 360, 3480, 1755, 495);
    Command2_ = new QPushButton(QStringLiteral("ANNULLA"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setAutoDefault(false);
    PosizionaTwips(Command2_, 2565, 3480, 1755, 495);
    connect(Command2_, &QPushButton::clicked, this, &Form5::Annulla);
}

// Options outside 1 to 4 are ignored. Option_Click is called explicitly because setChecked does
// not emit clicked.
void Form5::SelezionaOpzione(int opzione) {
    if (opzione < 1 || opzione > 4) return;
    Option_[static_cast<std::size_t>(opzione - 1)]->setChecked(true);
    Option_Click(opzione);
}

void Form5::RipristinaClasse(int classe, bool garanzia100) {
    // Only classes 2 to 5 are accepted, the range that the four options cover.
    if (classe < 2 || classe > 5) return;
    const RegoleGaranzia::Esito e =
        RegoleGaranzia::RegolaApertura(classe, Area().nNumeriColonna, garanzia100);
    ApplicaRegola(e.classe, e.spunta100);
}

int Form5::OpzioneSelezionata() const {
    return opzioni_->checkedId();
}

int Form5::ClasseSelezionata() const {
    return RegoleGaranzia::ClasseDellOpzione(OpzioneSelezionata());
}

bool Form5::Garanzia100() const {
    return Check1_->isChecked();
}

bool Form5::Accurato() const {
    return Check2_->isChecked();
}

// The rule can move the choice to a different class than the one clicked, for example when the
// clicked class does not fit nColumnSize.
void Form5::Option_Click(int opzione) {
    const RegoleGaranzia::Esito e = RegoleGaranzia::RegolaClasse(
        RegoleGaranzia::ClasseDellOpzione(opzione), Area().nNumeriColonna);
    ApplicaRegola(e.classe, e.spunta100);
}

// spunta100 can only turn 100% on and never turns it off. The class must map to an option from 1
// to 4, because that option number is used as the index.
void Form5::ApplicaRegola(int classe, bool spunta100) {
    Option_[static_cast<std::size_t>(RegoleGaranzia::OpzioneDellaClasse(classe) - 1)]->setChecked(
        true);
    if (spunta100) Check1_->setChecked(true);
}

// Together with Check2_Click this keeps ACCURATO checked only while 100% is checked: clearing 100%
// clears ACCURATO, and checking ACCURATO checks 100%.
void Form5::Check1_Click() {
    // Without the full class the accurate reduction cannot run.
    if (!Check1_->isChecked()) Check2_->setChecked(false);
}

void Form5::Check2_Click() {
    if (Check2_->isChecked()) Check1_->setChecked(true);
}

void Form5::Annulla() {
    done(QDialog::Rejected);
    hide();
}

Form5::Avvio Form5::PrendiAvvio() {
    // std::exchange hands over the stored start and resets it, so a second call returns a default
    // Avvio.
    return std::exchange(avvio_, Avvio{});
}

void Form5::Command1_Click() {
    AreaDiLavoro &a = Area();
    const int classe = ClasseSelezionata();
    // Without 100% the level is one below the class. For example, with columns of 5, cinquina with
    // 100% gives level 5, which equals the column size and is refused, while cinquina without 100%
    // gives level 4.
    const int livello = Garanzia100() ? classe : classe - 1;
    // A refused start changes nothing: the reduced columns in use stay as they are.
    if (livello == a.nNumeriColonna) {
        MsgBox::Mostra(QStringLiteral("Non è possibile ridurre questo tipo di sistema."), QString(),
                       MsgBox::Icona::Informazione, MsgBox::Pulsanti::Ok, this);
        return;
    }
    a.nGaranzia = livello;
    a.nRidotte = 0;
    FinestraPrincipale *principale = Principale();
    principale->SvuotaGriglia();
    principale->ImpostaListaCol(0);
    a.bGaranzia100 = Garanzia100();
    // The first member marks that AVVIA was accepted; the second records the ACCURATO choice.
    avvio_ = Avvio{true, Accurato()};
    done(QDialog::Accepted);
    hide();
}

void Form5::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Only shows requested by the application reapply the size rule; spontaneous shows from the
    // window system, such as a restore, leave the current choice alone.
    if (e->spontaneous()) return;
    const RegoleGaranzia::Esito r =
        RegoleGaranzia::RegolaDimensione(ClasseSelezionata(), Area().nNumeriColonna);
    ApplicaRegola(r.classe, r.spunta100);
}

void Form5::closeEvent(QCloseEvent *e) {
    // The close box unloads: the next touch starts from the design state. The object goes
    // once the modal loop that shows it has ended.
    if (Finestre::Istanza<Form5>() == this) Finestre::Istanza<Form5>().clear();
    done(QDialog::Rejected);
    deleteLater();
    e->accept();
}
