/*
 * Lists the forecast numbers as checkable items and, after every tick, rebuilds the work area's
 * fixed numbers from the ticked items through the shared RicalcolaFisse, with k taken from Form20.
 * A tick past the limit is taken back with signals blocked, and Accetta closes the window only
 * when no tick had to be taken back. Resetta rebuilds the list unticked, and unloading the window
 * clears the fixed numbers.
 */
#include "Form12.h"

#include "Form20.h"
#include "development/Fisse.h"
#include "platform/Vb.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {
// The count of forecast numbers the main window shows.
int ContoPronostico() {
    return Principale()->Label2();
}
// k: the column size chosen on the development choice window.
int NumeriPerColonna() {
    return Finestre::Prendi<Form20>()->NumeriColonna();
}
} // namespace

Form12::Form12(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Impostazione delle fisse"));
    // Fixed border and no control box: only "Accetta" leaves the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Sizes and positions here are given in twips and converted to pixels.
    setFixedSize(TwipsInPixel(2805), TwipsInPixel(4770));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x000080FF));
    setPalette(p);

    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    PosizionaTwips(List1_, 240, 240, 2295, 3375);
    Command1_ = new QPushButton(QStringLiteral("Accetta"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    PosizionaTwips(Command1_, 240, 3840, 1095, 375);
    Command2_ = new QPushButton(QStringLiteral("Resetta"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    PosizionaTwips(Command2_, 1440, 3840, 1095, 375);
    for (QPushButton *b : {Command1_, Command2_}) {
        // With no default button, pressing Enter in the list never presses Accetta.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(List1_, &QListWidget::itemChanged, this, &Form12::List1_ItemCheck);
    connect(Command1_, &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &Form12::Command2_Click);
}

void Form12::Form_Load() {
    RiempiLista();
}

void Form12::Form_Unload() {
    // Discarding the window discards the fixed numbers too, so no tick outlives it.
    AzzeraFisse(Area().aFisse, Area().nFisse);
}

void Form12::RiempiLista() {
    // Blocked signals keep the clearing and the new items from each running the tick reaction.
    const QSignalBlocker blocco(List1_);
    List1_->clear();
    const AreaDiLavoro &a = Area();
    // The lower of the shown count and the array's upper bound, so a larger count never reads past
    // the array; aPronostico is read from index 1.
    const int conto = std::min(ContoPronostico(), a.aPronostico.LimiteSuperiore());
    for (int i = 1; i <= conto; ++i) {
        auto *voce = new QListWidgetItem(QString::number(a.aPronostico[i]));
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
        List1_->addItem(voce);
    }
}

bool Form12::RicalcolaFisse() {
    std::vector<VoceFisse> voci;
    voci.reserve(static_cast<std::size_t>(List1_->count()));
    for (int i = 0; i < List1_->count(); ++i) {
        const QListWidgetItem *voce = List1_->item(i);
        // Each number is read back from the item's text, and its tick state marks it as fixed.
        voci.push_back(
            {static_cast<std::uint8_t>(voce->text().toInt()), voce->checkState() == Qt::Checked});
    }
    AreaDiLavoro &a = Area();
    // The shared routine rewrites aFisse and nFisse from the ticks and returns the row whose tick
    // goes past the limit, or a negative value when every tick fits.
    const int oltre = ::RicalcolaFisse(voci, NumeriPerColonna(), a.aFisse, a.nFisse);
    if (oltre < 0) return true;
    // Taking the tick back must not run this reaction again.
    const QSignalBlocker blocco(List1_);
    List1_->item(oltre)->setCheckState(Qt::Unchecked);
    return false;
}

void Form12::List1_ItemCheck(QListWidgetItem *) {
    // The result is not needed here: a tick that had to be taken back is already undone.
    RicalcolaFisse();
}

void Form12::Command1_Click() {
    // When a tick had to be taken back the window stays open, showing the corrected ticks.
    if (RicalcolaFisse()) accept();
}

void Form12::Command2_Click() {
    RiempiLista();
}

void Form12::keyPressEvent(QKeyEvent *evento) {
    // Esc does not close a window without a cancel command.
    if (evento->key() == Qt::Key_Escape) {
        // Accepting the event keeps it from reaching QDialog, whose Esc handling would reject the
        // dialog.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Form12::closeEvent(QCloseEvent *evento) {
    // No control box: the window is left through "Accetta" only.
    evento->ignore();
}

void ScaricaFisse() {
    Finestre::Scarica<Form12>();
}
