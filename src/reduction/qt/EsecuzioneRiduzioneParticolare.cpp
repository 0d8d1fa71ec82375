/*
 * Drives a prepared RiduzioneParticolare engine from the main window's Timer4 while the progress
 * window runs its modal loop. Each timeout runs examinations against a time budget, copies the
 * rows of Area().aGiocate that are not yet shown into the grid, and updates the progress. On the
 * tick that exhausts the engine it concludes the engine, rebuilds the integral columns into
 * aCondizionate through SviluppaIntegrale, and writes the status panels. The timer must be
 * connected and started before ProgressoModale::Mostra, because ticks only arrive inside that
 * modal loop. A test-only Prova record can replace the tick size, observe ticks and shrink the
 * table capacities.
 */
#include "EsecuzioneRiduzioneParticolare.h"

#include "development/qt/FinestreProgresso.h"
#include "platform/MsgBox.h"
#include "reduction/SviluppoIntegrale.h"
#include "workspace/CombinazioniArea.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/GuardiaMotore.h"
#include "workspace/qt/StatoSviluppo.h"

#include <QApplication>
#include <QTimer>

#include <chrono>

namespace {
// Test overrides; a zero or empty member means the real behaviour is used.
struct Prova {
    std::int64_t esamiPerTick = 0;
    std::function<void(int)> dopoTick;
    std::int64_t capacitaCandidati = 0;
    std::int64_t capacitaIntegrali = 0;
};
// A function-local static, so the run and every RiduzioneParticolarePerTest function share one
// instance; Azzera resets it by assigning a fresh Prova.
Prova &PerTest() {
    static Prova p;
    return p;
}

// A tick runs slices of 99 examinations until about 30 ms of work have passed.
constexpr std::int64_t EsamiPerPasso = 99;
constexpr auto DurataTick = std::chrono::milliseconds(30);

// Shown when the integral rebuild ends with FineIntegrale::TabellaPiena.
const QString TestoMemoria =
    QStringLiteral("Memoria insufficiente per elaborare le giocate integrali!");
const QString TestoDomanda = QStringLiteral(
    "Attenzione l'elaborazione delle giocate integrali potrebbe richiedere parecchi minuti e non "
    "potrà essere annullata, proseguire ugualmente?");

// Lives on the stack of EseguiRiduzioneParticolare, so the timer lambda that captures this is
// valid only while Esegui runs; that is why Esegui disconnects before returning.
class Esecuzione {
  public:
    // scritte_ starts at the grid's current row count, so the aGiocate rows already in the grid
    // (the first column that Form19 added) are not added a second time.
    explicit Esecuzione(std::unique_ptr<RiduzioneParticolare> motore)
        : motore_(std::move(motore)), timer_(Principale()->Timer4()),
          scritte_(Principale()->RigheGriglia()) {}

    void Esegui() {
        GuardiaMotore guardia;
        const QMetaObject::Connection tick =
            QObject::connect(timer_, &QTimer::timeout, [this] { Timer4_Timer(); });
        // A 1 ms interval lets ticks follow each other as soon as the event loop is free; the work
        // per tick is bounded by DurataTick, not by the interval.
        timer_->setInterval(1);
        timer_->start();
        AreaDiLavoro &a = Area();
        a.bPercentualiCalcolate = false;
        a.bSistemaNuovo = false;
        a.bSistemaSalvato = false;
        // Blocks in the progress window's modal loop, where the timeouts are delivered, until that
        // window closes.
        ProgressoModale::Mostra();
        // Ended, cancelled (ESC + Yes leaves the timer off) or failed: no tick from here on.
        timer_->stop();
        QObject::disconnect(tick);
    }

  private:
    void Timer4_Timer() {
        // Ignores a timeout that was already queued when the run ended.
        if (finita_) return;
        const auto inizio = std::chrono::steady_clock::now();
        // With a fixed count a tick makes exactly one Esamina call; otherwise slices of 99 repeat
        // until the engine is exhausted or failed, or 30 ms have passed, so a tick can overrun by
        // up to one slice.
        const std::int64_t fisso = PerTest().esamiPerTick;
        do {
            motore_->Esamina(fisso > 0 ? fisso : EsamiPerPasso);
        } while (fisso == 0 && !motore_->Esaurita() && !motore_->Fallita() &&
                 std::chrono::steady_clock::now() - inizio < DurataTick);
        // On false the run has already been closed, so nothing more may touch the progress window.
        if (!ScriviColonne()) return;
        const std::int64_t c = motore_->Cursore();
        // The cursor is the progress value, against the maximum of Candidati() + 1 that Form19
        // opened with.
        ProgressoModale::Aggiorna(static_cast<double>(c), motore_->Colonne(), c);
        // The ending tick goes to FaseFinale and never reaches dopoTick, so the observer sees only
        // ticks that leave the run going.
        if (motore_->Esaurita()) {
            FaseFinale();
            return;
        }
        ++tick_;
        if (PerTest().dopoTick) PerTest().dopoTick(tick_);
    }

    // The grid receives the columns finished since the last tick, so its rows are always R.
    // False, with the run ended, when a column found no room.
    bool ScriviColonne() {
        const TabellaColonne &g = Area().aGiocate;
        FinestraPrincipale *principale = Principale();
        bool ok = !motore_->Fallita();
        // Riga is 1-based: scritte_ rows are shown, so the next row to add is scritte_ + 1. An
        // engine that has already failed adds nothing and ends the run.
        for (; ok && scritte_ < g.Righe(); ++scritte_)
            ok = principale->AggiungiRigaGriglia(g.Riga(scritte_ + 1).data(), g.Posizioni());
        if (ok) return true;
        // The run cannot go on: it ends as a cancel does, with the error said.
        finita_ = true;
        timer_->stop();
        // Rows that found no room in the grid are dropped, so aGiocate and the grid keep the same
        // row count.
        Area().aGiocate.Tronca(scritte_);
        MsgBox::MostraErrore(QStringLiteral("Memoria insufficiente"));
        principale->ImpostaValorePannello(PannelloStato::Condizionate,
                                          QString::number(Area().nCondizionate));
        principale->ImpostaListaCol(principale->RigheGriglia());
        ProgressoModale::Chiudi();
        return false;
    }

    // finita_ is set and the timer stopped before any other step, so no tick can run during the
    // blocking rebuild or the message boxes.
    void FaseFinale() {
        finita_ = true;
        timer_->stop();
        AreaDiLavoro &a = Area();
        FinestraPrincipale *principale = Principale();
        // Concludi completes the last column, and ScriviColonne then lists it like any other.
        motore_->Concludi();
        if (!ScriviColonne()) return;
        a.nContatore = 1;

        ProgressoModale::Cursore(true);
        const int k = a.nNumeriColonna;
        const std::int64_t capacita = PerTest().capacitaIntegrali > 0
                                          ? PerTest().capacitaIntegrali
                                          : TabellaColonne::CapacitaSviluppo;
        // Replaces the candidate-sized table that Form19 created with one holding k positions per
        // row, so the rebuilt columns have the column size.
        a.aCondizionate.Crea(capacita, k);
        a.nCondizionate = 0;
        a.nNumeriCombinazione = k;
        StatoEnumerazione &stato = StatoSviluppo();
        // SviluppaIntegrale starts at the index stato.Indice[1] + 1, so 0 enumerates from the
        // first forecast number.
        stato.Indice[1] = 0;
        stato.nEsaminate = 0;
        // The rebuild cannot be cancelled: a large one is asked for first.
        bool ricostruisci = true;
        // The question appears only when Label2() is above 30 and k is above 4, with No as the
        // default. No skips the rebuild, which leaves aCondizionate empty and nCondizionate at 0.
        if (principale->Label2() > 30 && k > 4)
            ricostruisci =
                MsgBox::Mostra(TestoDomanda, QStringLiteral("ATTENZIONE"), MsgBox::Icona::Domanda,
                               MsgBox::Pulsanti::SiNoPredefinitoNo) == MsgBox::Risposta::Si;
        if (ricostruisci) {
            const RegoleIntegrale regole{a.nDistanzaMinUnita, &a.aFisse, a.nFisse};
            // The rebuild blocks the GUI thread with no progress shown, so only the wait cursor
            // signals that work is going on.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const FineIntegrale fine =
                SviluppaIntegrale(a.aPronostico.Dati(), a.nPronostico, k, regole, stato,
                                  a.aCondizionate, a.nCondizionate);
            QApplication::restoreOverrideCursor();
            // After TabellaPiena the rows stored so far remain, and nCondizionate, which counts
            // them, is the value shown below.
            if (fine == FineIntegrale::TabellaPiena)
                MsgBox::Mostra(TestoMemoria, QStringLiteral("Attenzione"), MsgBox::Icona::Critico);
        }
        ProgressoModale::Cursore(false);
        ProgressoModale::Chiudi();

        const std::int64_t r = motore_->Colonne();
        // ListaCol writes the cost panel too: R columns at the cost of one.
        principale->ImpostaListaCol(r);
        principale->ImpostaValorePannello(PannelloStato::Ridotte, QString::number(r));
        principale->ImpostaValorePannello(PannelloStato::Condizionate,
                                          QString::number(a.nCondizionate));
        ContaIntegrali(a, k - 1, a.nPronostico);
    }

    std::unique_ptr<RiduzioneParticolare> motore_;
    QTimer *timer_;
    // Also the count of aGiocate rows already copied into the grid.
    std::int64_t scritte_; // grid rows written: the finished columns listed so far
    int tick_ = 0;
    bool finita_ = false;
};
} // namespace

void EseguiRiduzioneParticolare(std::unique_ptr<RiduzioneParticolare> motore) {
    // No engine is passed when Form19 closed without a successful "Avvia", and then no run takes
    // place.
    if (!motore) return;
    // The temporary Esecuzione lives until Esegui returns, which covers every tick of the run.
    Esecuzione(std::move(motore)).Esegui();
}

namespace RiduzioneParticolarePerTest {
void ImpostaEsamiPerTick(std::int64_t esami) {
    PerTest().esamiPerTick = esami;
}
void ImpostaDopoTick(std::function<void(int)> osservatore) {
    PerTest().dopoTick = std::move(osservatore);
}
void ImpostaCapacita(std::int64_t candidati, std::int64_t integrali) {
    PerTest().capacitaCandidati = candidati;
    PerTest().capacitaIntegrali = integrali;
}
// Form19 reads this value when it builds the engine.
std::int64_t CapacitaCandidati() {
    return PerTest().capacitaCandidati > 0 ? PerTest().capacitaCandidati
                                           : TabellaColonne::CapacitaRiduzioneParticolare;
}
void Azzera() {
    PerTest() = Prova{};
}
} // namespace RiduzioneParticolarePerTest
