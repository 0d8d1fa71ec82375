/*
 * Shows the stored win tally in a fixed-size dialog. The constructor lays out five read-only count
 * boxes and three read-only amount boxes with their captions, plus an OK label and button pair
 * managed by PulsanteAComparsa. Form_Load fills the boxes from the archive tally through
 * TestiDelTotale and paints a negative balance red; on a database error it reports the error
 * instead. Both OK and closing the window go through Scarica, which ends the modal loop and
 * deletes the dialog later.
 */
#include "Form16.h"

#include "archive/qt/ArchivioDb.h"
#include "checking/TotaleVincite.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "workspace/qt/Finestre.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form16::Form16(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("STATISTICHE SULLE VINCITE EFFETTUATE"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 330);

    const QFont grassetto = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Every caption shares the bold font and a height of 22.
    auto etichetta = [&](const char *nome, const QString &testo, int x, int y, int larghezza) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(grassetto);
        l->setGeometry(x, y, larghezza, 22);
        return l;
    };
    etichetta("Label1", QStringLiteral("VINCITE TOTALIZZATE:"), 16, 12, 200);
    const std::array<const char *, 5> nomi = {"Text1", "Text2", "Text3", "text4", "Text5"};
    const std::array<QString, 5> classi = {QStringLiteral("Cinquine"), QStringLiteral("Quaterne"),
                                           QStringLiteral("Terni"), QStringLiteral("Ambi"),
                                           QStringLiteral("Estratti")};
    for (std::size_t i = 0; i < conteggi_.size(); ++i) {
        // Rows step by 28 from y = 40, giving 40, 68, 96, 124 and 152.
        const int y = 40 + static_cast<int>(i) * 28;
        // The captions are named Label2..Label6 in the order of classi.
        etichetta(qPrintable(QStringLiteral("Label%1").arg(i + 2)), classi[i], 32, y, 100);
        auto *t = new QLineEdit(QStringLiteral("0"), this);
        t->setObjectName(QString::fromLatin1(nomi[i]));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setGeometry(140, y, 100, 22);
        conteggi_[i] = t;
    }
    const std::array<QString, 3> titoli = {QStringLiteral("Vincita totalizzata:"),
                                           QStringLiteral("Spese sostenute:"),
                                           QStringLiteral("TOTALE:")};
    // The balance stands below a ruled line.
    const std::array<int, 3> righe = {188, 228, 282};
    for (std::size_t i = 0; i < importi_.size(); ++i) {
        const int y = righe[i];
        // The amount captions are named Label7..Label9.
        etichetta(qPrintable(QStringLiteral("Label%1").arg(i + 7)), titoli[i], 16, y, 160);
        // Masked boxes without a mask that discard whatever is typed.
        auto *m = new QLineEdit(this);
        m->setObjectName(QStringLiteral("MaskEdBox%1").arg(i + 1));
        m->setReadOnly(true);
        m->setGeometry(180, y, 120, 22);
        importi_[i] = m;
    }
    auto *riga = new QFrame(this);
    riga->setObjectName(QStringLiteral("Line1"));
    riga->setFrameShape(QFrame::HLine);
    riga->setGeometry(16, 266, 290, 4);

    const CoppiaAComparsa coppiaOk =
        CreaCoppiaAComparsa(this, "Label10", QStringLiteral("     OK"), "Command1",
                            QStringLiteral("OK"), grassetto, QRect(316, 272, 72, 30));
    QLabel *labelOk = coppiaOk.etichetta;
    ok_ = coppiaOk.pulsante;
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(labelOk, {ok_});
    comparsa->AlPassaggio(this, {}, {ok_});
    // OK unloads the window through the same path as closing it.
    connect(ok_, &QPushButton::clicked, this, &Form16::Scarica);

    // Only these six boxes carry the filter that hands the focus to OK.
    for (QLineEdit *t :
         {conteggi_[0], conteggi_[1], conteggi_[2], importi_[0], importi_[1], importi_[2]})
        t->installEventFilter(this);
}

void Form16::Form_Load() {
    try {
        const TestiTotale t = TestiDelTotale(ArchivioDb::LeggiVincite());
        for (std::size_t i = 0; i < conteggi_.size(); ++i)
            conteggi_[i]->setText(QString::fromStdString(t.conteggi[i]));
        importi_[0]->setText(QString::fromStdString(t.vinta));
        importi_[1]->setText(QString::fromStdString(t.spesa));
        importi_[2]->setText(QString::fromStdString(t.saldo));
        // The red colour is set only for a negative balance; any other balance keeps the default
        // palette.
        if (t.saldoNegativo) {
            QPalette p = importi_[2]->palette();
            p.setColor(QPalette::Text, QColor(255, 0, 0));
            importi_[2]->setPalette(p);
        }
    } catch (const ErroreDatabase &e) {
        MsgBox::MostraErrore(
            e.Descrizione() + QStringLiteral("\r\nProvare a reinstallare il software."), this);
    }
}

bool Form16::eventFilter(QObject *oggetto, QEvent *evento) {
    // The counts and amounts pass the focus on to OK while it is shown.
    if (evento->type() == QEvent::FocusIn && ok_->isVisible()) ok_->setFocus();
    // The event still goes on to QDialog, so the box keeps its normal handling.
    return QDialog::eventFilter(oggetto, evento);
}

void Form16::Scarica() {
    // The registry forgets the window only if it still points to this instance, so a newer Form16
    // stays registered.
    if (Finestre::Istanza<Form16>() == this) Finestre::Istanza<Form16>().clear();
    done(QDialog::Rejected);
    // Deleted later rather than at once, because Scarica runs inside this object's own button
    // signal or close event.
    deleteLater();
}

void Form16::closeEvent(QCloseEvent *e) {
    // Closing from the title bar unloads the window the same way as OK.
    Scarica();
    e->accept();
}
