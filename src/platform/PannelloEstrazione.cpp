/*
 * Builds a frame of fixed size 316×334 with background Oro, one row per wheel holding a label and
 * five two-character boxes, and carries numbers between the boxes and a RecordSet. Box i always
 * pairs with field NomeCampo(i), so MostraRecord and ScriviRecord read and write the same field
 * through it. RifiutaEstrazione rereads the appended record's numbers and date into an Estrazione
 * and asks RifiutoEstrazioneDigitata; a refusal abandons the append and is shown as a warning.
 * DataDaMemorizzare turns a day-first text into a date or throws.
 */
#include "PannelloEstrazione.h"

#include "archive/EstrazioneDigitata.h"
#include "common/Ruote.h"
#include "platform/FontVb.h"
#include "platform/MsgBox.h"
#include "platform/RecordSet.h"
#include "platform/TestoData.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor Oro(239, 177, 48);

// The value of a number field as decimal text; throws when it cannot be read.
QString TestoCampo(const RecordSet &rs, const QString &campo) {
    const QVariant v = rs.Campo(campo);
    // A Null field throws, so MostraRecord leaves that box untouched; any other value prints as a
    // plain integer, 7 as "7".
    if (v.isNull()) throw ErroreDatabase(QStringLiteral("Uso non valido di Null."));
    return QString::number(v.toLongLong());
}

std::chrono::year_month_day Giorno(const QDate &d) {
    return std::chrono::year_month_day{std::chrono::year(d.year()),
                                       std::chrono::month(static_cast<unsigned>(d.month())),
                                       std::chrono::day(static_cast<unsigned>(d.day()))};
}
} // namespace

PannelloEstrazione::PannelloEstrazione(const std::array<QString, 11> &nomiEtichette,
                                       QWidget *genitore)
    : QGroupBox(QStringLiteral("ESTRAZIONI"), genitore) {
    setObjectName(QStringLiteral("Frame1"));
    setFont(FontVb(QStringLiteral("Comic Sans MS"), 10.5, false, true));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Oro);
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setFixedSize(316, 334);

    const QFont fontEtichette = FontVb(QStringLiteral("Comic Sans MS"), 9, true, true);
    const QFont fontCaselle = FontVb(QStringLiteral("Arial"), 9, true);
    for (int w = 0; w < NumeroRuote; ++w) {
        // Rows are 27 pixels apart starting at y = 28, so wheel 10 sits at y = 298 and ends at
        // 320.
        const int y = 28 + w * 27;
        const std::string_view nome = NomiRuote[static_cast<std::size_t>(w + 1)];
        auto *etichetta = new QLabel(
            QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())).toUpper(), this);
        etichetta->setObjectName(nomiEtichette[static_cast<std::size_t>(w)]);
        etichetta->setFont(fontEtichette);
        QPalette pe = etichetta->palette();
        pe.setColor(QPalette::WindowText, Qt::black);
        etichetta->setPalette(pe);
        etichetta->setGeometry(10, y, 100, 22);
        for (int pos = 1; pos <= 5; ++pos) {
            // For example, wheel 2, position 4 gives i = 5·2 + 4 − 1 = 13. Boxes start at x 116
            // and step by 38, so the fifth ends at 300.
            const int i = 5 * w + pos - 1;
            auto *c = new QLineEdit(this);
            c->setObjectName(QStringLiteral("Text1_%1").arg(i));
            c->setMaxLength(2);
            c->setFont(fontCaselle);
            c->setAlignment(Qt::AlignCenter);
            c->setGeometry(116 + (pos - 1) * 38, y, 32, 22);
            caselle_[static_cast<std::size_t>(i)] = c;
        }
    }
}

QString PannelloEstrazione::Testo(int i) const {
    return Casella(i)->text();
}

void PannelloEstrazione::Svuota() {
    for (QLineEdit *c : caselle_)
        c->clear();
}

QString PannelloEstrazione::NomeCampo(int i) {
    // For example, i = 13 gives the name at NomiRuote[3] followed by "4".
    const std::string_view ruota = NomiRuote[static_cast<std::size_t>(i / 5 + 1)];
    return QString::fromLatin1(ruota.data(), static_cast<qsizetype>(ruota.size())) +
           QString::number(i % 5 + 1);
}

void PannelloEstrazione::MostraRecord(const RecordSet &rs) {
    for (int i = 0; i < Caselle; ++i) {
        QLineEdit *c = caselle_[static_cast<std::size_t>(i)];
        // Boxes 50..54, the last row, are emptied first, so an unreadable field there leaves them
        // blank.
        if (i >= 50) c->clear();
        try {
            c->setText(TestoCampo(rs, NomeCampo(i)));
        } catch (const ErroreDatabase &) {
            // Kept as it was.
        }
    }
}

void PannelloEstrazione::ScriviRecord(RecordSet &rs) const {
    // The first refused box throws out of the loop, and the boxes after it are then not assigned.
    for (int i = 0; i < Caselle; ++i)
        rs.ImpostaCampo(NomeCampo(i), Testo(i));
}

QDate PannelloEstrazione::DataDaMemorizzare(const QString &testo) {
    const QDate data = LeggiDataGiornoPrima(testo);
    // Text made only of blanks gets the empty-field message; any other unreadable text is quoted
    // in the message.
    if (!data.isValid())
        throw ErroreDatabase(
            testo.trimmed().isEmpty()
                ? QStringLiteral("Il campo data è vuoto.")
                : QStringLiteral("Il valore \"%1\" del campo data non è una data.").arg(testo));
    return data;
}

bool PannelloEstrazione::RifiutaEstrazione(
    RecordSet &rs, const std::function<bool(std::chrono::year_month_day)> &esisteData,
    QWidget *finestra) {
    Estrazione e;
    for (int i = 0; i < Caselle; ++i) {
        // The store has converted each box and kept it in 1..90; anything else is not compared.
        const qint64 n = rs.Campo(NomeCampo(i)).toLongLong();
        e.numeri[static_cast<std::size_t>(i)] =
            n >= 1 && n <= 90 ? static_cast<std::uint8_t>(n) : 0;
    }
    e.data = Giorno(rs.Campo(QStringLiteral("data")).toDate());
    // Today's date is passed in. An empty string means the draw is accepted, and the append stays
    // pending for the caller.
    const std::string rifiuto =
        RifiutoEstrazioneDigitata(e, Giorno(QDate::currentDate()), esisteData);
    if (rifiuto.empty()) return false;
    rs.AnnullaAggiunta();
    MsgBox::Mostra(QString::fromStdString(rifiuto), QStringLiteral("ATTENZIONE"),
                   MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok, finestra);
    return true;
}
