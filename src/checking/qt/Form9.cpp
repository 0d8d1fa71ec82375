/*
 * Builds a fixed-size dialog with three framed groups of labels and fills the labels each time
 * code shows it. The values come from the workspace (Area), the main window (Principale) and, for
 * the system type, the reduction window's guarantee option. OK only hides the dialog, so its
 * instance stays registered in Finestre and the next show fills it again. The close box instead
 * clears that registration and deletes the dialog.
 */
#include "Form9.h"

#include "checking/InformazioniSistema.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "reduction/qt/FinestreRiduzione.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <exception>

namespace {
// fromStdString reads the engine's std::string as UTF-8.
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}
} // namespace

Form9::Form9(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("INFORMAZIONI SUL SISTEMA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Sizes in twips become pixels through TwipsInPixel: 5400 gives (5400 + 7) / 15 = 360 px wide,
    // and 5160 gives 344 px high.
    setFixedSize(TwipsInPixel(5400), TwipsInPixel(5160));

    const QFont titolo = FontVb(QStringLiteral("MS Sans Serif"), 8, true);
    // Makes a boxed frame and a bold blue caption label 8 px right of its left edge and 8 px above
    // its top, 16 px tall. The label is created after the frame, so it sits above it among the
    // siblings. Returns the frame, which no caller keeps.
    auto cornice = [this, &titolo](const char *nome, const QString &testo, QRect dove) {
        auto *f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(nome));
        f->setFrameShape(QFrame::Box);
        f->setGeometry(dove);
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome) + QStringLiteral("_titolo"));
        l->setFont(titolo);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
        l->setPalette(p);
        // On the window's colour and as wide as its text, it breaks the frame's top edge
        // as a frame's caption does.
        l->setAutoFillBackground(true);
        l->setGeometry(dove.x() + 8, dove.y() - 8, l->sizeHint().width(), 16);
        return f;
    };
    // Plain-text format keeps texts from the engine and the main window from being read as rich
    // text.
    auto etichetta = [this](const char *nome, const QString &testo, QRect dove) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(dove);
        return l;
    };
    cornice("Frame1", QStringLiteral("Tipo sistema"), RettangoloTwips(120, 240, 5160, 1335));
    TipoSistema_ = etichetta("TipoSistema", QString(), RettangoloTwips(240, 480, 4920, 975));
    TipoSistema_->setWordWrap(true);
    cornice("Frame2", QStringLiteral("Tipo di giocata"), RettangoloTwips(120, 1800, 5160, 855));
    Tipogiocata_ = etichetta("Tipogiocata", QString(), RettangoloTwips(240, 2040, 4920, 495));
    Tipogiocata_->setWordWrap(true);
    cornice("Frame3", QStringLiteral("Rapporti di riduzione"),
            RettangoloTwips(120, 2880, 5160, 1455));
    // Three ratio rows, each a caption on the left and a boxed, right-aligned value label on the
    // right. Row i is at y = 3120 + 390 × i twips (3120, 3510, 3900), and its caption is named
    // Label1..Label3.
    const std::array<const char *, 3> nomi{"CondInt", "RidInt", "RidCond"};
    const std::array<QString, 3> testi{QStringLiteral("Condizionate/Integrali"),
                                       QStringLiteral("Ridotte/Integrali"),
                                       QStringLiteral("Ridotte/Condizionate")};
    std::array<QLabel *, 3> valori{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int y = 3120 + 390 * static_cast<int>(i);
        etichetta(("Label" + std::to_string(i + 1)).c_str(), testi[i],
                  RettangoloTwips(240, y, 2535, 315));
        valori[i] = etichetta(nomi[i], QString(), RettangoloTwips(3000, y, 2055, 315));
        valori[i]->setFrameShape(QFrame::Box);
        valori[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    CondInt_ = valori[0];
    RidInt_ = valori[1];
    RidCond_ = valori[2];

    // The real OK button starts hidden in the same rectangle as Label5. PulsanteAComparsa is given
    // the label and the window as the places that show and hide it.
    Command1_ = new QPushButton(QStringLiteral("OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(RettangoloTwips(2040, 4500, 1335, 495));
    Command1_->setAutoDefault(false);
    Command1_->hide();
    QLabel *label5 =
        etichetta("Label5", QStringLiteral("      OK"), RettangoloTwips(2040, 4500, 1335, 495));
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label5, {Command1_});
    comparsa->AlPassaggio(this, {}, {Command1_});
    // Hiding keeps the object and its registration, so the results of this activation stay until
    // the next show.
    connect(Command1_, &QPushButton::clicked, this, [this] { hide(); });

    // Centres the dialog on the primary screen's available area. Without a primary screen it keeps
    // Qt's default position.
    if (QScreen *schermo = QApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

void Form9::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show() made by code refills the labels.
    if (!e->spontaneous()) Attivazione();
}

void Form9::Attivazione() {
    try {
        const AreaDiLavoro &a = Area();
        FinestraPrincipale *principale = Principale();
        const std::int64_t righe = principale->RigheGriglia();
        Tipogiocata_->setText(principale->RiepilogoGiocata());
        // The class is the reduction window's option of this moment, not nGaranzia.
        const int opzione = righe == 0 || a.nGaranzia == 0 ? 1 : OpzioneRiduzioneSelezionata();
        TipoSistema_->setText(Q(TestoTipoSistema(righe, a.nGaranzia, opzione, a.bGaranzia100)));
        // Filled in every case, also when the grid has no rows.
        CondInt_->setText(Q(TestoRapporto(a.nIntegrali, static_cast<double>(a.nCondizionate))));
        // Both remaining ratios use the row count as their second argument, which is zero here, so
        // they show "-" instead.
        if (righe == 0) {
            RidInt_->setText(QStringLiteral("-"));
            RidCond_->setText(QStringLiteral("-"));
            return;
        }
        RidInt_->setText(Q(TestoRapporto(a.nIntegrali, static_cast<double>(righe))));
        RidCond_->setText(
            Q(TestoRapporto(static_cast<double>(a.nCondizionate), static_cast<double>(righe))));
    } catch (const std::exception &errore) {
        MsgBox::MostraErrore(QString::fromLocal8Bit(errore.what()), this);
    }
}

void Form9::closeEvent(QCloseEvent *e) {
    // The close box unloads the window; the next opening loads it again.
    e->accept();
    // The Finestre slot is cleared only while it still refers to this dialog, so a newer instance
    // registered there is kept. deleteLater defers the deletion until the event loop runs again,
    // because this call is inside the dialog's own event handler.
    if (Finestre::Istanza<Form9>() == this) Finestre::Istanza<Form9>().clear();
    deleteLater();
}
