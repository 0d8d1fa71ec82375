#pragma once
// The check window "SPOGLIO COLONNE VINCENTI": the draw panel with its own navigator on the
// archive, "resetta" and "memorizza" to type in and store a draw; the "VINCITE" frame with
// the class counters and the total; CERCA checks the listed columns against the panel's
// boxes, "Vedi colonne vincenti" shows the winning lines, ESCI can add the outcome to the
// win tally and hides the window.
#include "archive/Vincite.h"
#include "checking/SpoglioColonne.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class NavigatoreRecord;
class PannelloEstrazione;
class QLabel;
class QProgressBar;
class QTimer;
class RigheGriglia;

class Form6 : public QDialog {
    Q_OBJECT
  public:
    explicit Form6(QWidget *genitore = nullptr);
    ~Form6() override;

    void Form_Load();

    // The run-wide "initialised" flag: the first creation in a run moves the navigator to
    // the newest draw; later creations start on the oldest. Unloading a window never shown
    // counts as its creation.
    static void SegnaInizializzata();
    static void AzzeraInizializzazionePerTest();

    bool InsertNew() const { return insertNew_; }

  public Q_SLOTS:
    void reject() override {} // Esc does nothing

  Q_SIGNALS:
    // The window became the active one: it was shown, or a window it opened has closed.
    void Attivata();

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Form_Activate();
    void Data1_RecordCambiato();
    void Resetta();
    void Memorizza();
    void Cerca();
    void Timer1_Timer();
    // The end of a check: the timer stopped, its work freed, the bar hidden.
    void FineSpoglio();
    void VediColonneVincenti();
    void Esci();
    void Scarica();

    PannelloEstrazione *pannello_;
    NavigatoreRecord *data1_;
    QLabel *label23_;
    std::array<QLabel *, 5> contatori_{}; // punti1..punti5
    QLabel *lblVincitaTotale_;
    QProgressBar *progressBar1_;
    QTimer *timer1_;
    bool insertNew_ = false;

    // The check in progress, sliced over the timer's ticks.
    std::unique_ptr<RigheGriglia> righe_;
    std::unique_ptr<ColonneVincenti> lista_;
    std::unique_ptr<SpoglioColonne> spoglio_;
    DatiSpoglio dati_;

    // What storing the last check adds to the tally, fixed when the check ended: later
    // changes of the play settings or the cost do not reach it.
    Vincite esito_{};
    // The grid's generation the check ran on: once the whole list of columns has been
    // replaced, the outcome belongs to a system that is gone and is no longer offered.
    std::uint64_t generazioneEsito_ = 0;
    // A check has ended since the window was loaded or its outcome last stored: only then
    // does ESCI offer to store, so one check is never counted twice.
    bool esitoDaMemorizzare_ = false;
};
