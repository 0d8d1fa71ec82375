/*
 * Builds the "VINCITE POSSIBILI" dialog and fills it on demand. The constructor lays out one
 * caption and one sunken value label per entry of Righe, plus a note and an "OK" label with a
 * hidden OK button at the same place, and gives both to a PulsanteAComparsa. Form_Load then reads
 * the play settings from Form2 and the column size from Area, and writes each row's net win. OK
 * accepts the dialog and the close box rejects it; Esc does nothing because reject is overridden.
 */
#include "Form23.h"

#include "Form2.h"
#include "development/VincitePossibili.h"
#include "platform/PulsanteAComparsa.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Rows top to bottom: class (1 Estratto .. 5 Cinquina), caption, value label's name.
struct Riga {
    int classe;
    const char *didascalia;
    const char *nome;
};
// The order of Righe sets both the row's screen position and its slot in valori_. The field classe
// is 1-based and is turned into a 0-based settings index in Form_Load.
constexpr std::array<Riga, 5> Righe = {{{5, "Cinquina", "Label5"},
                                        {4, "Quaterna", "Label7"},
                                        {3, "Terno", "Label8"},
                                        {2, "Ambo", "Label9"},
                                        {1, "Estratto", "Label12"}}};
} // namespace

Form23::Form23(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("VINCITE POSSIBILI"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 300);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(239, 177, 48));
    setPalette(tavolozza);

    QFont grassetto = font();
    grassetto.setBold(true);
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        // Rows are 36 pixels apart and start at 16: y is 16, 52, 88, 124 and 160. The last row
        // ends at 188, above the note at 200.
        const int y = 16 + static_cast<int>(i) * 36;
        auto *didascalia = new QLabel(QString::fromLatin1(Righe[i].didascalia), this);
        didascalia->setObjectName(QStringLiteral("lbl%1").arg(Righe[i].didascalia));
        didascalia->setGeometry(20, y, 120, 28);
        didascalia->setFont(grassetto);
        auto *valore = new QLabel(this);
        valore->setObjectName(QString::fromLatin1(Righe[i].nome));
        // Plain text, so the computed amount is never read as rich text.
        valore->setTextFormat(Qt::PlainText);
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valore->setFrameShape(QFrame::Panel);
        valore->setFrameShadow(QFrame::Sunken);
        valore->setGeometry(150, y, 190, 28);
        valore->setFont(grassetto);
        valori_[i] = valore;
    }
    auto *nota = new QLabel(QStringLiteral("Valori espressi in € ed esenti da tasse"), this);
    nota->setObjectName(QStringLiteral("Label1"));
    nota->setGeometry(20, 200, 320, 24);
    auto *label3 = new QLabel(QStringLiteral("OK"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(130, 240, 100, 32);
    label3->setFont(grassetto);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    // The button takes label3's exact geometry, so both occupy the same rectangle.
    ok_->setGeometry(label3->geometry());
    ok_->setAutoDefault(false);
    ok_->hide();
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label3, {ok_});
    comparsa->AlPassaggio(this, {}, {ok_});
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void Form23::closeEvent(QCloseEvent *e) {
    // reject() is overridden to do nothing, so the close box ends the dialog here with Rejected.
    done(QDialog::Rejected);
    e->accept();
}

void Form23::Form_Load() {
    const ImpostazioniGioco &gioco = Finestre::Prendi<Form2>()->Impostazioni();
    const bool tutte = gioco.Opzione(ImpostazioniGioco::OpzioneTutteLeRuote);
    // Every row is computed for this one column size.
    const int k = Area().nNumeriColonna;
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        const int classe = Righe[i].classe;
        // Example: the Ambo row has classe 2, so it reads Classe(1) and Puntata(1) from the
        // settings.
        const Valuta lorda =
            VincitaLorda(classe, k, gioco.Classe(classe - 1), gioco.Puntata(classe - 1), tutte);
        valori_[i]->setText(QString::fromStdString(TestoVincitaNetta(lorda)));
    }
}
