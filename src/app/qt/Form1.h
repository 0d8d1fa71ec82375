#pragma once
// The main window: start-up object and hub of the program. It carries the number board,
// the grid of columns in memory, the big buttons, the status panels, menus and toolbar.
#include "workspace/GrigliaColonne.h"
#include "workspace/Tabellone.h"
#include "workspace/qt/FinestraPrincipale.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class BarraProgresso;
class Form18;
class ModelloColonne;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class VistaColonne;

class Form1 : public QMainWindow, public FinestraPrincipale {
    Q_OBJECT
  public:
    explicit Form1(QWidget *genitore = nullptr);
    ~Form1() override;

    // The start-up sequence; run by the window registry when the window is first touched.
    void Form_Load();

    // Captions of the window.
    static QString TitoloNonSalvato(); // "BRENNAR 2.0 - sistema non salvato"
    static QString TitoloSenzaNome();  // "BRENNAR 2.0 -  sistema senza nome"
    static QString TitoloSistema(const QString &nomeFile);
    // The program version, major.minor.revision ("2.0.35").
    static QString TestoVersione();

    // Status bar panels 1..3 (developed count, reduced count, system cost). A writer
    // writes the whole text.
    void ImpostaPannello(int pannello, const QString &testo);
    QString Pannello(int pannello) const;
    void ImpostaPannello(PannelloStato pannello, const QString &testo) override;
    QString Pannello(PannelloStato pannello) const override;

    // Caption of Command2: the summary of the play settings.
    void ImpostaRiepilogoGiocata(const QString &testo) override;
    QString RiepilogoGiocata() const override;

    // The number board. A click runs the board's reaction; the other writers set numbers
    // and the count without it and rebuild the forecast themselves.
    void Command1_Click(int indice); // button indice 0..89, number indice + 1
    bool NumeroScelto(int numero) const override { return tabellone_.Scelto(numero); }
    void ImpostaNumeroScelto(int numero, bool scelto) override;
    void SvuotaTabellone() override;
    const Tabellone &TabelloneNumeri() const { return tabellone_; }
    // The forecast (aPronostico, nPronostico) from the board.
    void RicostruisciPronostico() override;
    // The count label Label2. A change of its value unloads the fixed-numbers window.
    void ImpostaLabel2(int n) override;
    int Label2() const override { return label2_; }
    // The file of the system on screen, written on a successful open or save.
    QString NomeFileSistema() const override { return fileSistema_; }
    void ImpostaFileSistema(const QString &percorso) { fileSistema_ = percorso; }
    void ImpostaTitoloSenzaNome() override;
    void AbilitaSalva(bool abilitato) override;
    void OffriSalvataggio(QWidget *genitore) override;

    // The columns grid: rows counted from 1 here.
    qint64 RigheGriglia() const override;
    QString TestoRiga(qint64 riga) const;
    // The rows for engines that read many of them (rows from 0 there).
    const GrigliaColonne &Griglia() const override;
    // No rows.
    void SvuotaGriglia() override;
    // All rows at once (opening a saved system); the views are told once.
    void SostituisciGriglia(GrigliaColonne righe) override;
    std::uint64_t GenerazioneGriglia() const override { return generazioneGriglia_; }
    // Appends a row, its text unchanged; false when memory runs out.
    bool AggiungiRigaGriglia(const QString &testo);
    bool AggiungiRigaGriglia(const std::uint8_t *numeri, int posizioni) override;
    // Sets the row-count label; the cost panel always follows the grid's rows.
    void ImpostaListaCol(qint64 n) override;
    QString ListaCol() const override;
    // "VISUALIZZA": lists the reduced columns, or else the developed ones.
    void VisualizzaGiocate() override;

    // Editing the grid by hand: "Aggiungi" (and the pop-up's), "Elimina" on the selection,
    // the pop-up's "Elimina" on one row, and the row Form17 adds.
    void Command9_Click();
    void Command5_Click();
    void EliminaRigaMenu();
    void AggiungiColonnaAMano(const QString &testo);

    // Exit (menu, toolbar and close box): offers to save an unsaved system, closes the
    // archive and ends the program. It cannot be cancelled. While an engine runs none of the
    // three reaches it: menus and toolbar are disabled and the close box is ignored.
    void Esci();

    // Timers: Timer4 drives the special reduction (stopped at design); Timer6 runs the
    // new-version check once, some seconds after start-up.
    QTimer *Timer4() const override { return Timer4_; }
    QTimer *Timer6() const { return Timer6_; }

    // Long work: the hourglass on the window, the grid, the board frame and the toolbar;
    // afterwards the window and the frame get the default pointer, the grid and the
    // toolbar their own.
    void ImpostaCursoreOccupato(bool occupato);

    // Used by GuardiaMotore: the input of the window (central area, menus, toolbar).
    void ImpostaInputAbilitato(bool abilitato) override;

    // Tests replace the end of the program (which would end every event loop).
    static void ImpostaTerminazionePerTest(std::function<void()> termina);

  protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void CreaControlli();
    void CreaBarre();
    void Timer6_Timer();
    void ColoraNumero(int numero);
    void DopoModificaAMano();

    QWidget *area_;
    QToolBar *Toolbar1_;
    QStatusBar *StatusBar1_;
    std::array<QLabel *, 3> pannelli_{};
    QLabel *lblVersion_;
    QLabel *Label2_;
    int label2_ = 0;
    Tabellone tabellone_;
    QLabel *ListaCol_;
    QFrame *Frame1_;
    QLineEdit *txtNoFocus_;
    std::array<QPushButton *, 90> Command1_{};
    VistaColonne *MSFlexGrid1_;
    ModelloColonne *modello_;
    // Raised by every replacement of the whole grid, never by a hand edit.
    std::uint64_t generazioneGriglia_ = 0;
    // The file of the system on screen; empty while it has no name.
    QString fileSistema_;
    BarraProgresso *ProgressBar1_;
    Form18 *Form18_;
    QPushButton *Command2_;
    QTimer *Timer4_;
    QTimer *Timer6_;
    bool inUscita_ = false;
};
