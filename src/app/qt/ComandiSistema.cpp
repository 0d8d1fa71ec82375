#include "ComandiSistema.h"

#include "BarraProgresso.h"
#include "Form1.h"
#include "VistaColonne.h"
#include "app/qt/SalvataggioSistema.h"
#include "conditions/qt/FinestreCondizioni.h"
#include "development/qt/Form2.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "reduction/qt/Form5.h"
#include "workspace/FileSistema.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

namespace {
// The main window's file dialog; the file name it keeps is the system's.
CommonDialog *CommonDialog1() {
    Form1 *f = Finestre::Prendi<Form1>();
    auto *d = f->findChild<CommonDialog *>(QStringLiteral("CommonDialog1"));
    if (!d) {
        d = new CommonDialog(f);
        d->setObjectName(QStringLiteral("CommonDialog1"));
        d->filtro = QStringLiteral("BRENNAR files|*.brn");
    }
    return d;
}

QAction *VoceSalva() {
    return Finestre::Prendi<Form1>()->findChild<QAction *>(QStringLiteral("Salva"));
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// What the file holds of the windows: the board, the panels, the play settings and summary.
// Reading the play settings loads their window hidden when it is not loaded.
DatiFinestreSistema LeggiFinestre(const Form1 &f) {
    DatiFinestreSistema d;
    for (int numero = 1; numero <= 90; ++numero)
        d.aNumeriScelti[static_cast<std::size_t>(numero - 1)] = f.NumeroScelto(numero);
    for (int p = 1; p <= 3; ++p)
        d.aPannelli[static_cast<std::size_t>(p - 1)] = f.Pannello(p).toStdString();
    const ImpostazioniGioco &gioco = Finestre::Prendi<Form2>()->Impostazioni();
    for (int i = 0; i < 11; ++i)
        d.aRuote[static_cast<std::size_t>(i)] = gioco.Opzione(i);
    for (int c = 1; c <= 4; ++c) {
        d.aClassi[static_cast<std::size_t>(c - 1)] = gioco.Classe(c);
        d.aPuntate[static_cast<std::size_t>(c - 1)] = gioco.TestoPuntata(c);
    }
    d.sRiepilogo = f.RiepilogoGiocata().toStdString();
    return d;
}

// After a successful open or save.
void SistemaSuFile(Form1 &f, const QString &percorso) {
    CommonDialog1()->nomeFile = percorso;
    f.ImpostaFileSistema(percorso);
    f.setWindowTitle(Form1::TitoloSistema(percorso));
    Area().bSistemaSalvato = true;
    if (QAction *salva = VoceSalva()) salva->setEnabled(true);
    Area().bPercentualiCalcolate = false;
}

// Writes the system to percorso; on failure shows why and changes nothing.
bool Scrivi(Form1 &f, const QString &percorso) {
    f.ImpostaCursoreOccupato(true);
    const DatiFinestreSistema finestre = LeggiFinestre(f);
    QString errore;
    const bool riuscito =
        SalvataggioSistema::Salva(percorso, Area(), finestre, f.Griglia(), errore);
    f.ImpostaCursoreOccupato(false);
    if (!riuscito) MsgBox::MostraErrore(errore, &f);
    return riuscito;
}

// Puts an opened system in the windows and the workspace. Nothing here can fail: the file has
// been read and checked whole before.
void Applica(Form1 &f, IstantaneaSistema &s, const QString &percorso) {
    const DatiFinestreSistema &d = s.finestre;
    f.ImpostaLabel2(0);
    for (int numero = 1; numero <= 90; ++numero)
        f.ImpostaNumeroScelto(numero, d.aNumeriScelti[static_cast<std::size_t>(numero - 1)]);
    f.ImpostaLabel2(d.NumeriScelti());
    for (int p = 1; p <= 3; ++p)
        f.ImpostaPannello(p, Q(d.aPannelli[static_cast<std::size_t>(p - 1)]));

    // The counts, tables, guarantee, cost and distance; the forecast from the board;
    // nIntegrali; the flags.
    FileSistema::ApplicaAdArea(s, Area());
    f.SostituisciGriglia(std::move(s.aRighe));

    // The play settings: the window as it stands (loaded hidden if needed) takes the file's
    // wheel, classes and stakes, the boxes that make them, and Estratto from the summary and
    // the cost; an empty stake leaves its label as it is.
    GiocoSalvato gioco;
    gioco.opzioneRuota = d.OpzioneRuota();
    for (std::size_t c = 0; c < gioco.classi.size(); ++c) {
        gioco.classi[c] = d.aClassi[c];
        gioco.puntate[c] = d.aPuntate[c];
    }
    gioco.riepilogo = d.sRiepilogo;
    gioco.costoColonna = s.curCostoColonna;
    Finestre::Prendi<Form2>()->Ripristina(gioco);
    f.ImpostaRiepilogoGiocata(Q(d.sRiepilogo));

    f.ImpostaListaCol(f.RigheGriglia());
    // The reduction window records the class of the reduction. The class follows both stored
    // values: nGaranzia alone would name a class the system does not guarantee.
    const int classe = FileSistema::ClasseGaranzia(s.nGaranzia, s.bGaranzia100);
    if (classe != 0) Finestre::Prendi<Form5>()->RipristinaClasse(classe, s.bGaranzia100);
    SistemaSuFile(f, percorso);
}
} // namespace

QString NomeFileSistema() {
    if (!Finestre::Caricata<Form1>()) return QString();
    return CommonDialog1()->nomeFile;
}

void DimenticaNomeFileSistema() {
    if (!Finestre::Caricata<Form1>()) return;
    CommonDialog1()->nomeFile.clear();
    Finestre::Prendi<Form1>()->ImpostaFileSistema(QString());
}

void OffriSalvataggio(QWidget *genitore) {
    while (!Area().bSistemaSalvato &&
           MsgBox::Mostra(QStringLiteral("Vuoi salvare il sistema ?"), QStringLiteral("ATTENZIONE"),
                          MsgBox::Icona::Avviso, MsgBox::Pulsanti::SiNo,
                          genitore) == MsgBox::Risposta::Si)
        if (SalvaConNome() != EsitoSalvataggio::Fallito) return;
}

void Apri() {
    Form1 &f = *Finestre::Prendi<Form1>();
    AreaDiLavoro &a = Area();
    OffriSalvataggio(&f);

    CommonDialog *dialogo = CommonDialog1();
    const QString nomePrecedente = dialogo->nomeFile;
    if (!dialogo->MostraApri(&f)) return;
    const QString percorso = dialogo->nomeFile;
    // Until the file has been read the system keeps its own name.
    dialogo->nomeFile = nomePrecedente;
    // The forecast is rebuilt from the board at the end, whatever happens.
    a.aPronostico.Svuota();
    f.repaint();

    auto *barra = f.findChild<BarraProgresso *>(QStringLiteral("ProgressBar1"));
    bool aperto = false;
    if (!percorso.isEmpty()) {
        f.ImpostaCursoreOccupato(true);
        IstantaneaSistema sistema;
        QString errore;
        QElapsedTimer ultimoDisegno;
        ultimoDisegno.start();
        if (barra) {
            barra->ImpostaMinimo(0);
            barra->ImpostaMassimo(FileSistema::MassimoAvanzamento(
                static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(percorso).size(), 0))));
        }
        const auto avanzamento = [&](qint64 posizione, qint64) {
            if (!barra) return;
            barra->ImpostaValore(static_cast<double>(
                FileSistema::ValoreAvanzamento(static_cast<std::uint64_t>(posizione))));
            // No event is handled while the file is read; the bar is drawn now and then.
            if (ultimoDisegno.elapsed() >= 50) {
                barra->repaint();
                ultimoDisegno.restart();
            }
        };
        aperto = SalvataggioSistema::Apri(percorso, sistema, errore, avanzamento);
        if (aperto) Applica(f, sistema, percorso);
        f.ImpostaCursoreOccupato(false);
        if (!aperto) MsgBox::MostraErrore(errore, &f);
    }
    if (barra) barra->ImpostaValore(0);
    f.RicostruisciPronostico();
    // No board click presets the sheets here, yet no fixed number outlives the old forecast.
    if (aperto) PreimpostaFisse();
}

void Salva() {
    QAction *voce = VoceSalva();
    const QString percorso = NomeFileSistema();
    if (!voce || !voce->isEnabled() || percorso.isEmpty()) return;
    Form1 &f = *Finestre::Prendi<Form1>();
    if (Scrivi(f, percorso)) SistemaSuFile(f, percorso);
}

EsitoSalvataggio SalvaConNome() {
    Form1 &f = *Finestre::Prendi<Form1>();
    CommonDialog *dialogo = CommonDialog1();
    const QString nomePrecedente = dialogo->nomeFile;
    if (!dialogo->MostraSalva(&f)) return EsitoSalvataggio::Annullato;
    const QString percorso = dialogo->nomeFile;
    dialogo->nomeFile = nomePrecedente;
    f.repaint();
    if (percorso.isEmpty()) return EsitoSalvataggio::Annullato;
    if (!Scrivi(f, percorso)) return EsitoSalvataggio::Fallito;
    SistemaSuFile(f, percorso);
    return EsitoSalvataggio::Salvato;
}
