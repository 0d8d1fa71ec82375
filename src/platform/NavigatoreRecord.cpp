/*
 * Lays out four arrow buttons around a sunken caption (first and previous, then the caption taking
 * the spare width, then next and last) and moves the RecordSet member with them. Every move of the
 * set, from a button or from code calling Recordset(), reaches Riposizionato through the callback
 * set on rs_, which raises RecordCambiato. A button press sets silenzio_ around its moves and
 * raises the signal once at its end, so one press gives one signal. After any assignment to rs_
 * the callback must be set again.
 */
#include "NavigatoreRecord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QToolButton>

namespace {
// A triangle pointing left or right, with a bar for the first and last buttons.
QIcon Freccia(bool sinistra, bool barra) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    // A right arrow without a bar has x0 = 2, which gives the tip at (10,6) and the base at x 4.
    // With the bar, x0 = 4 puts the tip at 8, clear of the bar at x 9..10.
    const int x0 = barra ? 4 : 2;
    QPolygon t;
    if (sinistra)
        t << QPoint(x0, 6) << QPoint(x0 + 6, 1) << QPoint(x0 + 6, 11);
    else
        t << QPoint(12 - x0, 6) << QPoint(12 - x0 - 6, 1) << QPoint(12 - x0 - 6, 11);
    g.drawPolygon(t);
    if (barra) g.drawRect(sinistra ? QRect(1, 1, 2, 10) : QRect(9, 1, 2, 10));
    return QIcon(p);
}
} // namespace

NavigatoreRecord::NavigatoreRecord(const QString &didascalia, QWidget *genitore)
    : QWidget(genitore), didascalia_(new QLabel(didascalia, this)), primo_(new QToolButton(this)),
      precedente_(new QToolButton(this)), successivo_(new QToolButton(this)),
      ultimo_(new QToolButton(this)) {
    didascalia_->setObjectName(QStringLiteral("Didascalia"));
    didascalia_->setTextFormat(Qt::PlainText);
    didascalia_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    didascalia_->setAutoFillBackground(true);
    didascalia_->setFrameShape(QFrame::Panel);
    didascalia_->setFrameShadow(QFrame::Sunken);
    didascalia_->setBackgroundRole(QPalette::Base);
    const struct {
        QToolButton *b;
        const char *nome;
        bool sinistra, barra;
        int direzione;
    } pulsanti[] = {{primo_, "Primo", true, true, -2},
                    {precedente_, "Precedente", true, false, -1},
                    {successivo_, "Successivo", false, false, 1},
                    {ultimo_, "Ultimo", false, true, 2}};
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (const auto &p : pulsanti) {
        p.b->setObjectName(QString::fromLatin1(p.nome));
        p.b->setIcon(Freccia(p.sinistra, p.barra));
        p.b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        p.b->setFocusPolicy(Qt::NoFocus);
        const int direzione = p.direzione;
        connect(p.b, &QToolButton::clicked, this, [this, direzione] { Pulsante(direzione); });
        // The caption goes in before the next button with stretch 1, while the fixed-width buttons
        // keep their size.
        if (p.b == successivo_) l->addWidget(didascalia_, 1);
        l->addWidget(p.b);
    }
    rs_.ImpostaAlRiposizionamento([this] { Riposizionato(); });
}

void NavigatoreRecord::Apri(const QString &connessione, const QString &origine) {
    // Emptied and hooked before opening, so when ApriTabella throws, rs_ is the closed, empty set
    // that still calls back.
    rs_ = RecordSet();
    rs_.ImpostaAlRiposizionamento([this] { Riposizionato(); });
    RecordSet nuovo = RecordSet::ApriTabella(connessione, origine);
    rs_ = std::move(nuovo);
    rs_.ImpostaAlRiposizionamento([this] { Riposizionato(); });
    Q_EMIT RecordCambiato();
}

QString NavigatoreRecord::Didascalia() const {
    return didascalia_->text();
}
void NavigatoreRecord::ImpostaDidascalia(const QString &testo) {
    didascalia_->setText(testo);
}

void NavigatoreRecord::Riposizionato() {
    if (!silenzio_) Q_EMIT RecordCambiato();
}

void NavigatoreRecord::Pulsante(int direzione) {
    silenzio_ = true;
    switch (direzione) {
    case -2:
        rs_.SpostaPrimo();
        break;
    case -1:
        rs_.SpostaPrecedente();
        // For example, on record one, previous goes before the first record and then back onto it.
        if (rs_.Bof()) rs_.SpostaPrimo();
        break;
    case 1:
        rs_.SpostaSuccessivo();
        if (rs_.Eof()) rs_.SpostaUltimo();
        break;
    default:
        rs_.SpostaUltimo();
        break;
    }
    silenzio_ = false;
    Q_EMIT RecordCambiato();
}
