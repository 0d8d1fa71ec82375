/*
 * Runs the development choice. The user picks the column size k (COPPIE to DECINE, k = 2 to 10),
 * and AVVIA prepares the work area, a fresh progress window and the column table before the dialog
 * closes. EseguiSceltaSviluppo shows the dialog modally and, only when AVVIA succeeded, runs the
 * development through SviluppaCondizionato with the compiled conditions as its filter, then writes
 * the closing message and panels. Test hooks can force a preparation failure or set a smaller
 * table capacity.
 */
#include "Form20.h"

#include "Form12.h"
#include "Form4.h"
#include "common/TabellaColonne.h"
#include "common/Valuta.h"
#include "conditions/FiltroCondizioni.h"
#include "conditions/qt/FinestreCondizioni.h"
#include "development/FiltroSviluppo.h"
#include "development/SviluppoCondizionato.h"
#include "platform/MsgBox.h"
#include "workspace/CombinazioniArea.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"
#include "workspace/qt/GuardiaMotore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <new>
#include <stdexcept>

namespace {
// Test hooks kept as function-local statics: Prepara throws this description only when it is not
// empty, and uses the capacity below only when it is above zero.
QString &GuastoPerTest() {
    static QString guasto;
    return guasto;
}
std::int64_t &CapacitaPerTest() {
    static std::int64_t righe = 0;
    return righe;
}

const QString Rifiuto = QStringLiteral("Non è possibile sviluppare questo sistema, controllare "
                                       "che i numeri in pronostico siano corretti.");
} // namespace

Form20::Form20(QWidget *genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("SCELTA SVILUPPO"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(330, 230);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 128, 0));
    setPalette(tavolozza);

    auto *frame1 = new QGroupBox(QStringLiteral("SVILUPPO IN"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(16, 12, 298, 64);
    combo1_ = new QComboBox(frame1);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems(
        {QStringLiteral("COPPIE"), QStringLiteral("TERZINE"), QStringLiteral("QUARTINE"),
         QStringLiteral("CINQUINE"), QStringLiteral("SESTINE"), QStringLiteral("SETTINE"),
         QStringLiteral("OTTINE"), QStringLiteral("NOVINE"), QStringLiteral("DECINE")});
    combo1_->setGeometry(14, 26, 270, 26);
    combo1_->setCurrentIndex(1); // TERZINE

    auto *condizioni = new QPushButton(QStringLiteral("Imposta le condizioni"), this);
    condizioni->setObjectName(QStringLiteral("Command4"));
    condizioni->setGeometry(16, 88, 298, 30);
    auto *fisse = new QPushButton(QStringLiteral("Impostazioni fisse"), this);
    fisse->setObjectName(QStringLiteral("Command3"));
    fisse->setGeometry(16, 124, 298, 30);
    fisse->hide(); // nothing makes it visible
    auto *label1 = new QLabel(QStringLiteral("DISTANZA MIN UNITA'"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(16, 160, 200, 24);
    label1->hide();
    text1_ = new QLineEdit(QStringLiteral("0"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(2);
    text1_->setGeometry(220, 160, 40, 24);
    // The distance box and its label stay hidden, yet Prepara still reads the box's text.
    text1_->hide();
    auto *avvia = new QPushButton(QStringLiteral("AVVIA"), this);
    avvia->setObjectName(QStringLiteral("Command1"));
    avvia->setGeometry(16, 186, 140, 32);
    auto *annulla = new QPushButton(QStringLiteral("ANNULLA"), this);
    annulla->setObjectName(QStringLiteral("Command2"));
    annulla->setGeometry(174, 186, 140, 32);

    connect(avvia, &QPushButton::clicked, this, &Form20::ClickAvvia);
    connect(annulla, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(condizioni, &QPushButton::clicked, this, &Form20::ClickImpostaCondizioni);
    connect(fisse, &QPushButton::clicked, this, &Form20::ClickImpostazioniFisse);
}

int Form20::NumeriColonna() const {
    // Index 0 (COPPIE) gives k = 2 and index 8 (DECINE) gives k = 10.
    return combo1_->currentIndex() + 2;
}

void Form20::ImpostaGuastoPerTest(const QString &descrizione) {
    GuastoPerTest() = descrizione;
}

void Form20::ImpostaCapacitaPerTest(std::int64_t righe) {
    CapacitaPerTest() = righe;
}

void Form20::closeEvent(QCloseEvent *e) {
    // The flag tells EseguiSceltaSviluppo to unload the window, as it does after AVVIA.
    chiusaDalBordo_ = true;
    done(QDialog::Rejected);
    e->accept();
}

void Form20::Rifiuta() {
    MsgBox::Mostra(Rifiuto, QString(), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, this);
}

void Form20::ClickImpostaCondizioni() {
    // A column cannot have more numbers than the forecast: TERZINE with 2 forecast numbers is
    // refused.
    if (NumeriColonna() > Area().nPronostico) {
        Rifiuta();
        return;
    }
    MostraCondizioni();
}

void Form20::ClickImpostazioniFisse() {
    Finestre::Prendi<Form12>()->exec();
}

void Form20::ClickAvvia() {
    const int k = NumeriColonna();
    if (k > Area().nPronostico) {
        Rifiuta();
        return;
    }
    try {
        // Any std::exception from Prepara keeps the dialog open, and the wait cursor that Prepara
        // set but did not restore is restored here.
        Prepara(k);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        // bad_alloc is reported with a fixed message instead of its what() text.
        const QString descrizione = dynamic_cast<const std::bad_alloc *>(&e)
                                        ? QStringLiteral("Memoria insufficiente")
                                        : QString::fromLocal8Bit(e.what());
        MsgBox::Mostra(QStringLiteral("Errore: ") + descrizione, QString(), MsgBox::Icona::Critico,
                       MsgBox::Pulsanti::Ok, this);
        return;
    }
    // avviato_ is set only after Prepara has finished, so a failed preparation never reaches
    // Sviluppa.
    avviato_ = true;
    done(QDialog::Accepted);
}

void Form20::Prepara(int k) {
    AreaDiLavoro &a = Area();
    FinestraPrincipale *principale = Principale();
    a.nRidotte = 0;
    StatoSviluppo().nEsaminate = 0;
    a.nCondizionate = 0;
    // The count first: its rule would write the cost of the rows still listed.
    principale->ImpostaListaCol(0);
    principale->AzzeraPannelli();
    a.nGaranzia = 0;
    a.nNumeriColonna = k;
    principale->SvuotaGriglia();
    // The hidden distance box always reads "0"; an opened system's distance ends here.
    a.nDistanzaMinUnita = static_cast<int>(ArrotondaPari(text1_->text().toDouble()));
    StatoSviluppo().Indice[1] = 0;
    // A fresh progress window, not shown yet; its bar runs up to C(n, k).
    Finestre::Scarica<Form4>();
    Form4 *progresso = Finestre::Prendi<Form4>();
    a.nIntegrali = 1;
    progresso->ImpostaMinimo(0);
    // nIntegrali starts at 1 and ContaIntegrali builds it from k - 1 and the forecast count; for
    // example, n = 5 and k = 3 would give C(5, 3) = 10 as the bar's maximum.
    ContaIntegrali(a, k - 1, a.nPronostico);
    progresso->ImpostaMassimo(a.nIntegrali);
    // The column table for k numbers: it takes memory only as columns arrive.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The test failure is thrown while the wait cursor is set, so it takes the same path in
    // ClickAvvia as a real allocation failure.
    if (!GuastoPerTest().isEmpty()) throw std::runtime_error(GuastoPerTest().toStdString());
    a.aCondizionate.Crea(
        CapacitaPerTest() > 0 ? CapacitaPerTest() : TabellaColonne::CapacitaSviluppo, k);
    QApplication::restoreOverrideCursor();
}

namespace {
// Runs the prepared development with the progress window shown, then its closing steps.
void Sviluppa(int k) {
    AreaDiLavoro &a = Area();
    // The guard spans the run and all its closing steps, ending when Sviluppa returns.
    GuardiaMotore guardia;
    Form4 *finestra = Finestre::Prendi<Form4>();
    finestra->show();
    EsitoSviluppo esito;
    try {
        FiltroCondizioni compilato(a.Condizioni, a.aPronostico, a.nPronostico, a.aFisse, a.aRitardi,
                                   a.aFrequenze, k);
        // FiltroSviluppo wraps the conditions compiled for this k, together with the column table
        // and its count.
        FiltroSviluppo filtro(compilato, a.aCondizionate, a.nCondizionate);
        ProgressoForm4 progresso(finestra);
        esito = SviluppaCondizionato(a.aPronostico.Dati(), a.nPronostico, k, StatoSviluppo(),
                                     filtro, progresso);
    } catch (const std::exception &) {
        esito.fine = FineSviluppo::Errore; // a filter that cannot be built fails like a filter
    }
    // An interrupted run skips the message, both panels and the unloading of Form4.
    if (esito.fine == FineSviluppo::Interrotto) return;
    const ChiusuraSviluppo chiusura =
        ChiudiSviluppo(esito.fine, a.nCondizionate, a.curCostoColonna);
    if (chiusura.mostraMessaggio)
        MsgBox::Mostra(QString::fromStdString(chiusura.messaggio),
                       QString::fromLatin1(TestiSviluppo::TitoloMemoriaEsaurita),
                       MsgBox::Icona::Critico);
    FinestraPrincipale *principale = Principale();
    principale->ImpostaPannello(PannelloStato::Condizionate,
                                QString::fromStdString(chiusura.pannello1));
    // Panel 1 is always written; panel 3 only when the closing asks for it.
    if (chiusura.scriviPannello3)
        principale->ImpostaPannello(PannelloStato::CostoSistema,
                                    QString::fromStdString(chiusura.pannello3));
    Finestre::Scarica<Form4>();
}
} // namespace

void EseguiSceltaSviluppo() {
    Form20 *scelta = Finestre::Prendi<Form20>();
    scelta->exec();
    const bool avviato = scelta->Avviato();
    // Both values are read before any unloading, because Scarica may destroy the window.
    const int k = scelta->NumeriColonna();
    // ANNULLA keeps the window and its choice; AVVIA and the close box discard it.
    if (avviato || scelta->ChiusaDalBordo()) Finestre::Scarica<Form20>();
    if (!avviato) return;
    Sviluppa(k);
    AreaDiLavoro &a = Area();
    // These flags change after every started run, including an interrupted one.
    a.bPercentualiCalcolate = false;
    a.bSistemaNuovo = false;
    a.bSistemaSalvato = false;
}
