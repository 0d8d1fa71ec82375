/*
 * Builds the window that lists the winning lines. ModelloColonneVincenti holds the lines that
 * Form6 moves in through ImpostaLista, and the list view only reads them through that model. OK
 * hides the window and keeps the model. The close box empties the registry slot and deletes the
 * window, and its lines with it.
 */
#include "Form7.h"

#include "ModelloColonneVincenti.h"
#include "platform/FontVb.h"
#include "platform/PulsanteAComparsa.h"
#include "workspace/qt/Finestre.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>

Form7::Form7(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("VISUALIZZAZIONE COLONNE VINCENTI"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(600, 420);

    const QFont grassetto = FontVb(QStringLiteral("Comic Sans MS"), 10.5, true);
    auto *label1 = new QLabel(QStringLiteral("GIOCATE VINCENTI"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(grassetto);
    label1->setAlignment(Qt::AlignCenter);
    label1->setGeometry(8, 8, 584, 24);

    modello_ = new ModelloColonneVincenti(this);
    list1_ = new QListView(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(FontVb(QStringLiteral("Courier New"), 9));
    list1_->setUniformItemSizes(true); // millions of lines: no per-row measuring
    list1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list1_->setModel(modello_);
    list1_->setGeometry(8, 36, 584, 328);

    // The label and the OK button are made together with the bold title font in the same
    // rectangle.
    const auto [label2, ok] =
        CreaCoppiaAComparsa(this, "Label2", QStringLiteral("         OK"), "Command1",
                            QStringLiteral("OK"), grassetto, QRect(250, 374, 100, 32));
    auto *comparsa = new PulsanteAComparsa(this);
    // Passing over the label gives OK; the window and the list's viewport only give it as a second
    // list.
    comparsa->AlPassaggio(label2, {ok});
    comparsa->AlPassaggio(this, {}, {ok});
    comparsa->AlPassaggio(list1_->viewport(), {}, {ok});
    // OK only hides, so the lines stay in the model until a new check or the close box.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

const ColonneVincenti &Form7::Lista() const {
    return modello_->Lista();
}

// The list is moved into the model without a copy, even with millions of lines.
void Form7::ImpostaLista(ColonneVincenti lista) {
    modello_->ImpostaLista(std::move(lista));
}

void Form7::SvuotaLista() {
    modello_->Svuota();
}

void Form7::closeEvent(QCloseEvent *e) {
    // The close box unloads the window and its lines; the registry forgets it at once and
    // the object goes once the modal loop showing it has ended.
    if (Finestre::Istanza<Form7>() == this) Finestre::Istanza<Form7>().clear();
    // done ends the exec loop that Form6 runs, so that call returns before deleteLater removes the
    // window.
    done(QDialog::Rejected);
    deleteLater();
    e->accept();
}
