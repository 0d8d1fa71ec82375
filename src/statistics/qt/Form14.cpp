/*
 * Sets up a forecast for the main window's system from the choices made in a fixed-size dialog.
 * The constructor builds five number boxes, each paired with a spin arrow, plus a wheel list and
 * the mode buttons, and wires their reactions. Form_Load then fits the captions to Form13's
 * ordering and runs the wheel reaction once. The wheel, random and interval reactions enable or
 * disable groups of boxes and keep the random and interval modes from being checked together,
 * while the two percentage boxes are kept summing to 100. OK checks the boxes, reads Form13's
 * grid, seeds and runs the selection, and replaces the system and closes only when the selection
 * succeeds.
 */
#include "Form14.h"

#include "AzzeraSistema.h"
#include "CasellaLimitata.h"
#include "FinestreStatistiche.h"
#include "Form13.h"
#include "common/Ruote.h"
#include "common/TestoNumeri.h"
#include "platform/Clessidra.h"
#include "platform/FontVb.h"
#include "platform/FrecceSpin.h"
#include "platform/MsgBox.h"
#include "platform/PulsanteAComparsa.h"
#include "platform/Vb.h"
#include "statistics/StatisticheNumeri.h"
#include "statistics/SuggerimentoPronostico.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Reads a box through NumeroIniziale. The spin arrows, the percentage mirroring and the interval
// bounds all read this way, while OK reads the count and the percentages strictly through
// LeggiConteggio and LeggiPercentuale.
double Valore(const QLineEdit *casella) {
    return NumeroIniziale(casella->text().toStdString());
}

// Writes a box only when its text really changes, so no change reaction runs for nothing.
void Scrivi(QLineEdit *casella, const QString &testo) {
    // Between the two percentage boxes this ends the echo: typing 30 in Text2 writes 70 in Text3,
    // whose reaction computes 100 - 70 = 30 and writes nothing when Testo gives back the text
    // already shown, so the chain stops.
    if (casella->text() != testo) casella->setText(testo);
}

QString Testo(double x) {
    return QString::fromStdString(TestoSemplice(x));
}

// A cell of the statistics grid read strictly: a whole number and nothing else, else 0.
int NumeroCella(const QString &testo) {
    bool ok = false;
    // toInt fails on a wheel name in the header row or on an empty cell, and those cells become 0.
    // Spaces around the text are trimmed first, so " 7 " gives 7.
    const int n = testo.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

Form14::Form14(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("IMPOSTAZIONE PRONOSTICO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsInPixel(5085), TwipsInPixel(5055));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreVb(0x000080FF));
    setPalette(p);

    const QFont grassetto = FontVb(QStringLiteral("Comic Sans MS"), 10.5, true);
    const QFont normale = FontVb(QStringLiteral("Comic Sans MS"), 10.5, false);
    // Four box outlines group the count and wheel, the two percentages, the interval, and the
    // random and dream-book row. Their tops at 120, 1320, 2640 and 3360 twips sit just above those
    // rows.
    for (const QRect &r :
         {RettangoloTwips(120, 120, 4812, 1092), RettangoloTwips(120, 1320, 4812, 1332),
          RettangoloTwips(120, 2640, 4812, 612), RettangoloTwips(120, 3360, 4812, 612)}) {
        auto *cornice = new QFrame(this);
        cornice->setObjectName(QStringLiteral("Shape"));
        cornice->setFrameShape(QFrame::Box);
        cornice->setGeometry(r);
    }
    // The helpers share the two fonts by reference and parent every widget to the dialog, which
    // deletes them along with itself.
    auto etichetta = [&](const char *nome, const QString &testo, QRect dove, bool bold = true) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(dove);
        l->setFont(bold ? grassetto : normale);
        l->setWordWrap(true); // a caption longer than its label goes on to a second line
        return l;
    };
    auto casella = [&](const char *nome, const QString &testo, int lunghezza, QRect dove) {
        auto *c = new CasellaLimitata(QString::fromLatin1(nome), lunghezza, this);
        c->setText(testo);
        c->setGeometry(dove);
        c->setFont(normale);
        return c;
    };
    auto spin = [&](const char *nome, QRect dove) {
        auto *s = new FrecceSpin(QString::fromLatin1(nome), this);
        s->setGeometry(dove);
        return s;
    };
    auto pulsante = [&](const char *nome, const QString &testo, QRect dove, bool spunta) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(dove);
        b->setFont(grassetto);
        b->setCheckable(spunta);
        b->setAutoDefault(false);
        return b;
    };

    etichetta("Label1", QStringLiteral("Numeri da pronosticare (1/90)"),
              RettangoloTwips(240, 240, 3612, 492));
    Text1_ = casella("Text1", QStringLiteral("20"), 2, RettangoloTwips(3840, 240, 612, 372));
    UpDown1_ = spin("UpDown1", RettangoloTwips(4440, 240, 192, 372));
    etichetta("Label8", QStringLiteral("Ruota su cui giocare"),
              RettangoloTwips(240, 720, 2292, 492));
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setFont(normale);
    // Items are the wheels from index 1 up to TutteLeRuote, so list position 0 holds NomiRuote[1].
    // List positions are what is compared with PosizioneNazionale and PosizioneTutteLeRuote and
    // what is passed on as the wheel.
    for (int w = 1; w <= TutteLeRuote; ++w)
        Combo1_->addItem(QString::fromLatin1(
            NomiRuote[static_cast<std::size_t>(w)].data(),
            static_cast<qsizetype>(NomiRuote[static_cast<std::size_t>(w)].size())));
    Combo1_->setGeometry(RettangoloTwips(2520, 720, 2172, 384));
    Label3_ = etichetta("Label3", QStringLiteral("Percentuale numeri in ritardo"),
                        RettangoloTwips(240, 1440, 3972, 492));
    Text2_ = casella("Text2", QStringLiteral("50"), 3, RettangoloTwips(3840, 1440, 612, 372));
    UpDown2_ = spin("UpDown2", RettangoloTwips(4440, 1440, 192, 372));
    etichetta("Label5", QStringLiteral("%"), RettangoloTwips(4680, 1440, 372, 492), false);
    Label2_ = etichetta("Label2", QStringLiteral("Percentuale numeri + frequenti"),
                        RettangoloTwips(240, 2040, 3612, 492));
    Text3_ = casella("Text3", QStringLiteral("50"), 3, RettangoloTwips(3840, 2040, 612, 372));
    UpDown3_ = spin("UpDown3", RettangoloTwips(4440, 2040, 192, 372));
    etichetta("Label6", QStringLiteral("%"), RettangoloTwips(4680, 2040, 372, 492), false);
    Check2_ = pulsante("Check2", QStringLiteral("Intervallo di frequenza"),
                       RettangoloTwips(240, 2760, 2652, 372), true);
    text4_ = casella("text4", QStringLiteral("0"), 4, RettangoloTwips(3000, 2760, 612, 372));
    UpDown4_ = spin("UpDown4", RettangoloTwips(3600, 2760, 192, 372));
    Text5_ = casella("Text5", QStringLiteral("50"), 4, RettangoloTwips(3840, 2760, 612, 372));
    UpDown5_ = spin("UpDown5", RettangoloTwips(4440, 2760, 192, 372));
    Check1_ =
        pulsante("Check1", QStringLiteral("CASUALE"), RettangoloTwips(240, 3480, 2052, 372), true);
    Command3_ = pulsante("Command3", QStringLiteral("SMORFIA"),
                         RettangoloTwips(2640, 3480, 2052, 372), false);
    // The OK and ANNULLA captions are plain labels. The real buttons sit over them and stay hidden
    // until the mouse passes over a caption.
    QLabel *label4 =
        etichetta("Label4", QStringLiteral("     OK"), RettangoloTwips(360, 4320, 1332, 372));
    QLabel *label7 =
        etichetta("Label7", QStringLiteral(" ANNULLA"), RettangoloTwips(3240, 4320, 1332, 492));
    Command1_ =
        pulsante("Command1", QStringLiteral("OK"), RettangoloTwips(360, 4200, 1332, 492), false);
    Command2_ = pulsante("Command2", QStringLiteral("ANNULLA"),
                         RettangoloTwips(3240, 4200, 1332, 492), false);
    Command1_->hide();
    Command2_->hide();
    Command3_->setEnabled(SmorfiaDisponibile()); // the dream book may not be built in

    // Passing over label4 or label7 brings up the button under it. The dialog itself, Label3 and
    // Text3 list both buttons in the third argument, so moving there puts them back under their
    // captions.
    auto *comparsa = new PulsanteAComparsa(this);
    comparsa->AlPassaggio(label4, {Command1_});
    comparsa->AlPassaggio(label7, {Command2_});
    for (QWidget *w : std::initializer_list<QWidget *>{this, Label3_, Text3_})
        comparsa->AlPassaggio(w, {}, {Command1_, Command2_});

    // activated fires on a user's choice even when the same wheel is chosen again, so the recount
    // runs again each time.
    connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Check1_, &QPushButton::toggled, this, &Form14::Check1_Click);
    connect(Check2_, &QPushButton::toggled, this, &Form14::Check2_Click);
    // textChanged also fires for setText, which is why Scrivi guards the writes between Text2 and
    // Text3.
    connect(Text2_, &QLineEdit::textChanged, this, &Form14::Text2_Change);
    connect(Text3_, &QLineEdit::textChanged, this, &Form14::Text3_Change);
    // i runs from 1 to 5 in the order of this list, matching the box order inside Spin: UpDown1
    // steps Text1, and so on up to UpDown5 and Text5. Reordering either list would pair arrows
    // with the wrong boxes.
    int i = 1;
    for (FrecceSpin *s : {UpDown1_, UpDown2_, UpDown3_, UpDown4_, UpDown5_}) {
        connect(s, &FrecceSpin::premuta, this, [this, i](bool su) { Spin(i, su); });
        ++i;
    }
    connect(Command1_, &QPushButton::clicked, this, &Form14::Command1_Click);
    // ANNULLA closes with Rejected and leaves the system untouched.
    connect(Command2_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(Command3_, &QPushButton::clicked, this, [this] { MostraSmorfia(this); });
}

Form13 *Form14::Statistiche() const {
    // Form13 has to be loaded while this window is open, since its ordering, range, archive and
    // grid drive the captions, the recount and the selection.
    return Finestre::Prendi<Form13>();
}

void Form14::Form_Load() {
    // The interval bounds start disabled, matching Check2, which starts unchecked.
    for (QWidget *w : std::initializer_list<QWidget *>{text4_, UpDown4_, Text5_, UpDown5_})
        w->setEnabled(false);
    // Captions follow Form13's ordering. By frequency, the two shares are the delayed numbers and
    // the most frequent ones; by delay, they are the least and the most delayed ones.
    if (Statistiche()->OrdinaPerFrequenza()) {
        Label3_->setText(QStringLiteral("Percentuale numeri in ritardo"));
        Label2_->setText(QStringLiteral("Percentuale numeri + frequenti"));
    } else {
        Label3_->setText(QStringLiteral("Percentuale numeri - ritardatari"));
        Label2_->setText(QStringLiteral("Percentuale numeri + ritardatari"));
    }
    // The list already stands on Bari, so setting it would raise nothing.
    Combo1_->setCurrentIndex(0);
    Combo1_Click();
}

void Form14::Combo1_Click() {
    const int posizione = Combo1_->currentIndex();
    // The national wheel has no frequency interval. Check2 is turned off, which runs its unchecked
    // reaction if it was on, and the bound boxes and arrows are disabled.
    if (posizione == PosizioneNazionale) {
        Check2_->setChecked(false);
        for (QWidget *w : std::initializer_list<QWidget *>{UpDown4_, text4_, UpDown5_, Text5_})
            w->setEnabled(false);
    }
    Form13 *f = Statistiche();
    // Frequencies are recounted only when Form13 ranks by frequency and a single wheel is chosen.
    // The recount runs over Form13's archive with its Ultime option and the count from its N box,
    // into the shared Area().aFrequenze that OK later hands to the selection. The largest
    // frequency becomes the interval's upper bound in Text5.
    if (f->OrdinaPerFrequenza() && posizione != PosizioneTutteLeRuote) {
        Clessidra clessidra;
        const int massimo = RicontaFrequenze(
            f->Archivio(), posizione, f->Ultime(),
            ConteggioEstrazioni(NumeroIniziale(f->TestoN().toStdString())), Area().aFrequenze);
        Text5_->setText(QString::number(massimo));
    }
}

void Form14::Check1_Click(bool spuntato) {
    // Random choice needs no percentages, so their boxes are disabled while it is on. Turning it
    // on also turns the interval mode off.
    Text2_->setEnabled(!spuntato);
    Text3_->setEnabled(!spuntato);
    if (spuntato) Check2_->setChecked(false);
}

void Form14::Check2_Click(bool spuntato) {
    // Unchecked means back to the percentage mode, with the interval bounds off and the percentage
    // boxes and arrows on.
    if (!spuntato) {
        for (QWidget *w : std::initializer_list<QWidget *>{text4_, UpDown4_, Text5_, UpDown5_})
            w->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{UpDown2_, UpDown3_, Text2_, Text3_})
            w->setEnabled(true);
        return;
    }
    const bool frequenza = Statistiche()->OrdinaPerFrequenza();
    const bool nazionale = Combo1_->currentIndex() == PosizioneNazionale;
    // The interval is offered only for a single wheel under frequency ordering. It then takes the
    // place of the percentages, and the count is set to 90, all the numbers.
    if (!nazionale && frequenza) {
        text4_->setEnabled(true);
        Text5_->setEnabled(true);
        Text3_->setEnabled(false);
        Text2_->setEnabled(false);
        Text1_->setText(QStringLiteral("90"));
        UpDown4_->setEnabled(true);
        UpDown5_->setEnabled(true);
        UpDown3_->setEnabled(false);
        UpDown2_->setEnabled(false);
    }
    if (nazionale || !frequenza) Check2_->setChecked(false); // its unchecked reaction runs
    // Whichever path ran, the random mode is turned off here.
    Check1_->setChecked(false);
}

void Form14::Text2_Change() {
    // Keeps the pair summing to 100: 35 in Text2 writes Testo(65) in Text3.
    Scrivi(Text3_, Testo(100 - Valore(Text2_)));
}

void Form14::Text3_Change() {
    Scrivi(Text2_, Testo(100 - Valore(Text3_)));
}

void Form14::Spin(int quale, bool su) {
    // quale must be 1 to 5, the index the constructor gives each spin.
    CasellaLimitata *caselle[] = {Text1_, Text2_, Text3_, text4_, Text5_};
    CasellaLimitata *c = caselle[quale - 1];
    // The box is stepped by one from what it reads and written before the limits are checked. A
    // limit is checked only in the direction of the step, so a value typed beyond a limit is
    // pulled back only by stepping further past it.
    const double v = Valore(c) + (su ? 1 : -1);
    Scrivi(c, Testo(v));
    switch (quale) {
    case 1:
        if (!su && v < ConteggioMinimo) Scrivi(c, QString::number(ConteggioMinimo));
        if (su && v > ConteggioMassimo) Scrivi(c, QString::number(ConteggioMassimo));
        break;
    case 2:
    case 3:
        if (!su && v < PercentualeMinima) Scrivi(c, QString::number(PercentualeMinima));
        if (su && v > PercentualeMassima) Scrivi(c, QString::number(PercentualeMassima));
        break;
    case 4:
        // The bounds push each other. With both at 50, stepping text4 up writes 51 there, and
        // since 51 is above Text5, 51 is copied into Text5. Stepping Text5 down below text4 copies
        // the new value into text4 in the same way.
        if (!su && v < 0) Scrivi(c, QStringLiteral("0"));
        if (su && v > Valore(Text5_)) Scrivi(Text5_, text4_->text());
        break;
    case 5:
        if (!su && v < Valore(text4_)) Scrivi(text4_, Text5_->text());
        break;
    }
}

void Form14::Command1_Click() {
    // Values the spin buttons could not give are refused before the system is touched, the
    // count first and then each percentage in the window's order: read as numbers, a count
    // that is a fraction, empty, 0 or beyond 90 would mark far too many numbers, or none, and
    // a percentage past 100 (or below 0) would take more numbers than the count.
    auto rifiuta = [this](QLineEdit *casella, const QString &testo) {
        MsgBox::Mostra(testo + QStringLiteral(": il pronostico non è stato impostato."),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok,
                       this);
        casella->setFocus();
        casella->selectAll();
    };
    const std::optional<int> conteggio = LeggiConteggio(Text1_->text().toStdString());
    if (!conteggio) {
        rifiuta(Text1_, QStringLiteral("\"Numeri da pronosticare\" deve essere un numero intero "
                                       "da %1 a %2")
                            .arg(ConteggioMinimo)
                            .arg(ConteggioMassimo));
        return;
    }
    // Each percentage box is named by its caption as the window shows it.
    auto percentuale = [&](CasellaLimitata *casella, const QLabel *didascalia) {
        const std::optional<double> letta = LeggiPercentuale(casella->text().toStdString());
        if (!letta)
            rifiuta(casella, QStringLiteral("\"%1\" deve essere un numero da %2 a %3")
                                 .arg(didascalia->text(), QString::number(PercentualeMinima),
                                      QString::number(PercentualeMassima)));
        return letta;
    };
    // Text2 is checked before Text3, so only the first bad box is reported and focused.
    const std::optional<double> p1 = percentuale(Text2_, Label3_);
    if (!p1) return;
    const std::optional<double> p2 = percentuale(Text3_, Label2_);
    if (!p2) return;
    ParametriPronostico p;
    p.ruota = Combo1_->currentIndex();
    p.conteggio = *conteggio;
    p.percentuale1 = *p1;
    p.percentuale2 = *p2;
    // The bounds are read leniently, unlike the count and the percentages, and are filled in
    // whatever the mode.
    p.minimo = Valore(text4_);
    p.massimo = Valore(Text5_);
    // Interval wins over random if both are checked. With neither checked, modo keeps the value
    // ParametriPronostico starts with.
    if (Check2_->isChecked())
        p.modo = ModoPronostico::Intervallo;
    else if (Check1_->isChecked())
        p.modo = ModoPronostico::Casuale;

    // The whole choice first, on a board of its own: on failure the system stays as it was.
    Form13 *f = Statistiche();
    // Form13's cells are copied by flat index with the header row included. Header cells and any
    // cell that is not a whole number become 0 through NumeroCella.
    GrigliaNumeri griglia;
    for (int i = 0; i < GrigliaNumeri::Righe * GrigliaNumeri::Colonne; ++i)
        griglia.celle[static_cast<std::size_t>(i)] = NumeroCella(f->Cella(i));
    // The generator is seeded anew on every OK, before the selection draws from it.
    SeminaGeneratorePronostico();
    const auto scelti = SelezionaPronostico(p, griglia, Area().aFrequenze, GeneratorePronostico());
    if (!scelti) {
        MsgBox::Mostra(QStringLiteral("Si è verificato un errore! Controllare che l'archivio delle "
                                      "colonne sia presente nella directory del progamma e che "
                                      "contenga un numero di sestine sufficiente a garantire "
                                      "l'elaborazione."),
                       QStringLiteral("ERRORE"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                       this);
        return;
    }
    // The system is replaced, as "Nuovo" replaces it: an unsaved one is offered for saving.
    Principale()->OffriSalvataggio(this);
    // Clearing comes after the save offer, so the old system is still there to be saved.
    // MarcaNumeri and ApplicaPronostico then set the chosen numbers and the wheel, given by its
    // position and by the name shown in the list.
    AzzeraSistema();
    MarcaNumeri(*scelti);
    ApplicaPronostico(p.ruota, Combo1_->currentText());
    MsgBox::Mostra(QStringLiteral("Pronostico impostato con successo."),
                   QStringLiteral("FINE OPERAZIONE"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok,
                   this);
    // Accepted ends exec in MostraSuggerimento, which then unloads the window.
    done(QDialog::Accepted);
}

void Form14::keyPressEvent(QKeyEvent *evento) {
    // ANNULLA is no cancel button: Esc does nothing.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void MostraSuggerimento(QWidget *) {
    // exec blocks in a modal loop until done is called by OK, by ANNULLA or by
    // ScaricaSuggerimento. The window is unloaded whatever the result.
    Finestre::Prendi<Form14>()->exec();
    Finestre::Scarica<Form14>();
}

void ScaricaSuggerimento() {
    // The Caricata test means no window is asked for when none is loaded. done only ends the modal
    // loop; MostraSuggerimento does the unloading once exec returns.
    if (Finestre::Caricata<Form14>()) Finestre::Prendi<Form14>()->done(QDialog::Rejected);
}
