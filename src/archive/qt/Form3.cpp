/*
 * The archive window shows a draw panel, a record navigator over the Estrazioni table, and a
 * column of launchers that appear when the pointer passes their labels. Each move of the navigator
 * refreshes the panel, date and position through Data1_RecordCambiato, except while insertNew_ is
 * set during a MEMORIZZA, so the boxes keep what is being stored. Nuova only clears the boxes.
 * Memorizza appends them as a new record, and Cancella deletes the navigator's current record,
 * restoring the previous screen when nothing is deleted. Each activation moves to the newest draw:
 * a show by the program, or the end of a statistics launch. Close requests are ignored, and ESCI
 * unloads the window.
 */
#include "Form3.h"

#include "ArchivioDb.h"
#include "checking/qt/FinestreSpoglio.h"
#include "common/TestoNumeri.h"
#include "common/Valuta.h"
#include "platform/CasellaData.h"
#include "platform/FontVb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/NavigatoreRecord.h"
#include "platform/PannelloEstrazione.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/TestoData.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Goes through double for TestoConSegno; exact for any count up to 2^53.
QString ConSegno(qint64 n) {
    return QString::fromStdString(TestoConSegno(static_cast<double>(n)));
}
} // namespace

// Only builds the widgets: the navigator is bound to the archive in Form_Load.
Form3::Form3(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ARCHIVIO ESTRAZIONI"));
    // Fixed single border, no control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(530, 392);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 128, 0));
    setPalette(p);

    pannello_ = new PannelloEstrazione(
        {QStringLiteral("Label1"), QStringLiteral("Label3"), QStringLiteral("Label9"),
         QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label15"),
         QStringLiteral("Label16"), QStringLiteral("Label17"), QStringLiteral("Label20"),
         QStringLiteral("Label21"), QStringLiteral("Label22")},
        this);
    pannello_->move(8, 8);

    // Bottom row: navigator, "del", date box, position, "Vai al n°.".
    data1_ = new NavigatoreRecord(QStringLiteral("Estrazioni"), this);
    data1_->setObjectName(QStringLiteral("Data1"));
    data1_->setGeometry(8, 352, 196, 26);
    // Each move of the navigator refreshes panel, date and position text.
    connect(data1_, &NavigatoreRecord::RecordCambiato, this, &Form3::Data1_RecordCambiato);
    auto *label2 = new QLabel(QStringLiteral("del"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(206, 352, 28, 26);
    label23_ = new CasellaData(QStringLiteral("dd/MM/yy"), this);
    label23_->setObjectName(QStringLiteral("Label23"));
    label23_->setGeometry(236, 352, 84, 26);
    label19_ = new QLabel(this);
    label19_->setObjectName(QStringLiteral("Label19"));
    label19_->setTextFormat(Qt::PlainText);
    label19_->setGeometry(326, 352, 104, 26);
    auto *command8 = new QPushButton(QStringLiteral("Vai al n°."), this);
    command8->setObjectName(QStringLiteral("Command8"));
    command8->setToolTip(QStringLiteral("Visualizza l'estrazione numero..."));
    command8->setAutoDefault(false);
    command8->setGeometry(434, 350, 88, 30);
    connect(command8, &QPushButton::clicked, this, &Form3::VaiAlNumero);

    // Right-hand column: headings, hover buttons under their labels, separators.
    const QFont intestazione = FontVb(QStringLiteral("MS Sans Serif"), 8.25, true);
    // A heading centred across the 180-pixel right column at height y.
    auto titolo = [&](const char *nome, const QString &testo, int y) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(intestazione);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(pl);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(340, y, 180, 20);
    };
    auto separatore = [&](int y) {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setGeometry(344, y, 172, 4);
    };
    const QFont fontPulsanti = FontVb(QStringLiteral("Comic Sans MS"), 10.5);
    using Coppia = CoppiaAComparsa;
    // Label and button share one 148×28 rectangle at height y; the AlPassaggio calls below decide
    // which one is seen.
    auto coppia = [&](const char *nomeEtichetta, const QString &testoEtichetta,
                      const char *nomePulsante, const QString &testoPulsante, int y) {
        const Coppia c = CreaCoppiaAComparsa(this, nomeEtichetta, testoEtichetta, nomePulsante,
                                             testoPulsante, fontPulsanti, QRect(356, y, 148, 28));
        c.etichetta->setAlignment(Qt::AlignCenter);
        return c;
    };
    titolo("Label14", QStringLiteral("Modifica Estrazioni"), 10);
    const Coppia nuova =
        coppia("Label5", QStringLiteral("NUOVA"), "Command3", QStringLiteral("NUOVA"), 34);
    const Coppia memorizza =
        coppia("Label13", QStringLiteral("MEMORIZZA"), "Command4", QStringLiteral("MEMORIZZA"), 66);
    const Coppia cancella =
        coppia("Label7", QStringLiteral("CANCELLA"), "Command5", QStringLiteral("CANCELLA"), 98);
    separatore(134);
    titolo("Label18", QStringLiteral("Statistiche"), 144);
    const Coppia frequenze = coppia("Label4", QStringLiteral(" Fr./Rit. Num."), "Command1",
                                    QStringLiteral("Fr./Rit. Num."), 168);
    const Coppia ritardiAmbi =
        coppia("Label8", QStringLiteral("Rit. Ambi"), "Command6", QStringLiteral("Rit. Ambi"), 200);
    const Coppia frequenzeAmbi =
        coppia("Label12", QStringLiteral("Fr. Ambi"), "Command7", QStringLiteral("Fr. Ambi"), 232);
    separatore(270);
    const Coppia esci =
        coppia("Label6", QStringLiteral(" ESCI"), "Command2", QStringLiteral("ESCI"), 284);
    frequenze.pulsante->setToolTip(
        QStringLiteral("Elabora le frequenze ed i ritardi dei 90 numeri"));
    ritardiAmbi.pulsante->setToolTip(QStringLiteral("Elabora i ritardi per i 4005 ambi possibili"));
    frequenzeAmbi.pulsante->setToolTip(
        QStringLiteral("Elabora le frequenze per i 4005 ambi possibili"));

    connect(nuova.pulsante, &QPushButton::clicked, this, &Form3::Nuova);
    connect(memorizza.pulsante, &QPushButton::clicked, this, &Form3::Memorizza);
    connect(cancella.pulsante, &QPushButton::clicked, this, &Form3::Cancella);
    connect(esci.pulsante, &QPushButton::clicked, this, &Form3::Esci);
    connect(frequenze.pulsante, &QPushButton::clicked, this,
            [this] { ApriStatistica(&MostraFrequenzeNumeri, true); });
    connect(ritardiAmbi.pulsante, &QPushButton::clicked, this,
            [this] { ApriStatistica(&MostraRitardiAmbi, false); });
    connect(frequenzeAmbi.pulsante, &QPushButton::clicked, this,
            [this] { ApriStatistica(&MostraFrequenzeAmbi, false); });
    // The statistics windows are not part of every build; their launchers stay visible.
    const bool disponibili[] = {FrequenzeNumeriDisponibili(), RitardiAmbiDisponibili(),
                                FrequenzeAmbiDisponibili()};
    const Coppia statistiche[] = {frequenze, ritardiAmbi, frequenzeAmbi};
    // Label and button of each statistics launcher are enabled together, so neither responds in a
    // build without that window.
    for (int i = 0; i < 3; ++i) {
        statistiche[i].etichetta->setEnabled(disponibili[i]);
        statistiche[i].pulsante->setEnabled(disponibili[i]);
    }

    auto *comparsa = new PulsanteAComparsa(this);
    const std::initializer_list<QWidget *> tutti = {
        nuova.pulsante,       memorizza.pulsante,     cancella.pulsante, frequenze.pulsante,
        ritardiAmbi.pulsante, frequenzeAmbi.pulsante, esci.pulsante};
    // FREQUENZE and ESCI also hide the buttons near them, and passing over the window or the panel
    // hides all seven buttons.
    comparsa->AlPassaggio(nuova.etichetta, {nuova.pulsante});
    comparsa->AlPassaggio(memorizza.etichetta, {memorizza.pulsante});
    comparsa->AlPassaggio(cancella.etichetta, {cancella.pulsante});
    comparsa->AlPassaggio(frequenze.etichetta, {frequenze.pulsante},
                          {esci.pulsante, nuova.pulsante, memorizza.pulsante});
    comparsa->AlPassaggio(ritardiAmbi.etichetta, {ritardiAmbi.pulsante});
    comparsa->AlPassaggio(frequenzeAmbi.etichetta, {frequenzeAmbi.pulsante});
    comparsa->AlPassaggio(esci.etichetta, {esci.pulsante},
                          {frequenze.pulsante, nuova.pulsante, memorizza.pulsante});
    comparsa->AlPassaggio(this, {}, tutti);
    comparsa->AlPassaggio(pannello_, {}, tutti);
    // Over a shown button, the other buttons of the column hide.
    for (QWidget *b : tutti) {
        // With seven buttons this registers 42 pairs, one for each ordered pair of different
        // buttons.
        QList<QWidget *> altri;
        for (QWidget *a : tutti)
            if (a != b) altri << a;
        for (QWidget *a : altri)
            comparsa->AlPassaggio(b, {}, {a});
    }

    // Attivata comes from a show by the program and from the end of a statistics launch; both
    // reposition on the newest draw.
    connect(this, &Form3::Attivata, this, &Form3::Form_Activate);
}

// Calls SvuotaColonneVincenti, then binds the navigator to the Estrazioni table on the archive's
// connection.
void Form3::Form_Load() {
    SvuotaColonneVincenti();
    try {
        data1_->Apri(ArchivioDb::NomeConnessione(), QStringLiteral("Estrazioni"));
    } catch (const ErroreDatabase &) {
        // Without the archive the navigator stays empty; start-up has reported why.
    }
}

// Spontaneous shows come from the window system; only a show requested by the program counts as an
// activation.
void Form3::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) Q_EMIT Attivata();
}

void Form3::closeEvent(QCloseEvent *e) {
    // No control box; Alt+F4 must not close the window either.
    e->ignore();
}

// Leaves insertion mode first, so the move to the newest draw refreshes the panel.
void Form3::Form_Activate() {
    insertNew_ = false;
    data1_->Recordset().SpostaUltimo();
}

// Posizione is zero-based: the third of 50 draws reads N° 3 su 50. A null or unreadable date
// leaves the date box as it was.
void Form3::Data1_RecordCambiato() {
    if (insertNew_) return;
    const RecordSet &rs = data1_->Recordset();
    pannello_->MostraRecord(rs);
    try {
        const QVariant data = rs.Campo(QStringLiteral("data"));
        // A null date goes to the same catch as a failed read.
        if (data.isNull()) throw ErroreDatabase(QStringLiteral("Uso non valido di Null."));
        label23_->ImpostaTesto(TestoDataBreve(data.toDate()));
    } catch (const ErroreDatabase &) {
        // Kept as it was.
    }
    label19_->setText(QStringLiteral("N° ") + ConSegno(rs.Posizione() + 1) +
                      QStringLiteral(" su ") + ConSegno(rs.NumeroRecord()));
}

// Only clears the screen and puts today's date in the date box; nothing is added until MEMORIZZA.
void Form3::Nuova() {
    pannello_->Svuota();
    label23_->ImpostaTesto(TestoDataBreve(QDate::currentDate()));
    pannello_->Casella(0)->setFocus();
}

// insertNew_ stays true on every failed or refused path. The navigator's moves then stop
// refreshing the panel until the next activation, Cancella, or a successful store.
void Form3::Memorizza() {
    insertNew_ = true;
    RecordSet &rs = data1_->Recordset();
    try {
        // Start-up has reported why the archive could not be opened; say it again here.
        if (!rs.Aperto())
            throw ErroreDatabase(QStringLiteral("L'archivio delle estrazioni non è aperto."));
        rs.NuovoRecord();
        pannello_->ScriviRecord(rs);
        // The date comes from the date box, not the panel, converted by DataDaMemorizzare.
        rs.ImpostaCampo(QStringLiteral("data"),
                        PannelloEstrazione::DataDaMemorizzare(label23_->Testo()));
        // On refusal the new record stays pending. RifiutaEstrazione is given EsisteData to check
        // for a draw already stored on that date.
        if (PannelloEstrazione::RifiutaEstrazione(rs, &ArchivioDb::EsisteData, this)) return;
        rs.Memorizza();
    } catch (const ErroreDatabase &e) {
        MsgBox::MostraErrore(e.Descrizione(), this);
        return;
    }
    insertNew_ = false;
    // Moving to the first and then the last draw ends on the stored newest draw with insertNew_
    // already cleared, so panel and position are refreshed for it.
    rs.SpostaPrimo();
    rs.SpostaUltimo();
    // The check windows are unloaded before the confirmation and the pair-delay window after it.
    ScaricaSpoglio();
    MsgBox::Mostra(QStringLiteral("L'estrazione è stata memorizzata con successo."),
                   QStringLiteral("FINESTRA INFORMATIVA"), MsgBox::Icona::Avviso,
                   MsgBox::Pulsanti::Ok, this);
    ScaricaRitardiAmbi();
}

void Form3::Cancella() {
    // Yes deletes the navigator's draw: the window shows it before asking, whatever the
    // boxes held (a new entry, or one a refused MEMORIZZA left there). When nothing is
    // deleted, what they held comes back.
    const Schermata prima = SchermataCorrente();
    MostraEstrazioneCorrente();
    bool eliminata = false;
    if (MsgBox::Mostra(QStringLiteral("Eliminare l'estrazione corrente?"),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Domanda, MsgBox::Pulsanti::SiNo,
                       this) == MsgBox::Risposta::Si) {
        RecordSet &rs = data1_->Recordset();
        // With no draw current (an empty archive, the first draw just deleted) there is
        // nothing to delete.
        if (rs.HaRecordCorrente()) {
            try {
                rs.Elimina();
                eliminata = true;
                // Steps back one draw, so deleting the newest draw shows the one before it.
                rs.SpostaPrecedente();
            } catch (const ErroreDatabase &e) {
                // Nothing deleted, nothing moved.
                MsgBox::MostraErrore(e.Descrizione(), this);
            }
        }
    }
    if (!eliminata) RipristinaSchermata(prima);
    // Runs whether or not a draw was deleted or Yes was answered.
    ScaricaRitardiAmbi();
}

// Abandons a pending append, then shows the navigator's current draw, or empty boxes when there is
// none; Data1_RecordCambiato fills panel, date and position.
void Form3::MostraEstrazioneCorrente() {
    insertNew_ = false;
    RecordSet &rs = data1_->Recordset();
    rs.AnnullaAggiunta();
    if (!rs.HaRecordCorrente()) {
        pannello_->Svuota();
        label23_->ImpostaTesto(QString());
    }
    Data1_RecordCambiato();
}

// Captures the boxes, date, position text and insertion flag, which is everything
// RipristinaSchermata puts back.
Form3::Schermata Form3::SchermataCorrente() const {
    Schermata s;
    for (int i = 0; i < PannelloEstrazione::Caselle; ++i)
        s.caselle << pannello_->Testo(i);
    s.data = label23_->Testo();
    s.posizione = label19_->text();
    s.insertNew = insertNew_;
    return s;
}

// An append a refused MEMORIZZA left open stays abandoned: the next MEMORIZZA starts a new
// one and the next move would have abandoned it anyway.
void Form3::RipristinaSchermata(const Schermata &s) {
    for (int i = 0; i < PannelloEstrazione::Caselle; ++i)
        pannello_->Casella(i)->setText(s.caselle[i]);
    label23_->ImpostaTesto(s.data);
    label19_->setText(s.posizione);
    insertNew_ = s.insertNew;
}

// The answer is read as an Italian number and must fall in 1..count; an empty or non-numeric
// answer does nothing. Fractions round half to even: 3.5 gives Sposta(2) from the first draw, so
// the third draw is shown.
void Form3::VaiAlNumero() {
    const qint64 conteggio = data1_->Recordset().NumeroRecord();
    const QString risposta = InputBox::Chiedi(
        QStringLiteral("Inserire l'estrazione che si vuole visualizzare (da 1 a ") +
            ConSegno(conteggio) + QStringLiteral(")"),
        QString(), QString(), this);
    double n = 0;
    if (!LeggiNumeroItaliano(risposta.toStdString(), n)) return;
    if (n > static_cast<double>(conteggio) || n < 1) return;
    RecordSet &rs = data1_->Recordset();
    rs.SpostaPrimo();
    rs.Sposta(static_cast<qint64>(ArrotondaPari(n - 1)));
}

void Form3::Esci() {
    // Unloaded: the registry forgets this window at once; the object goes once the modal
    // loop that shows it has ended.
    if (Finestre::Istanza<Form3>() == this) Finestre::Istanza<Form3>().clear();
    done(QDialog::Rejected);
    deleteLater();
}

// The wait cursor is set only for the number frequencies. Attivata afterwards moves back to the
// newest draw.
void Form3::ApriStatistica(void (*mostra)(QWidget *), bool clessidra) {
    if (clessidra) setCursor(Qt::WaitCursor);
    mostra(this);
    if (clessidra) unsetCursor();
    Q_EMIT Attivata();
}
