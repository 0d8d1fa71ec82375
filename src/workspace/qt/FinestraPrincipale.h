#pragma once
// What the subsystem windows may do to the main window: its status panels, the columns grid
// and its row-count label ListaCol, the play summary, the count of forecast numbers, its input
// and the timer of the special reduction. The main window implements it; the windows reach it
// through Principale(), which loads the main window on first touch as the registry does.
#include "workspace/GrigliaColonne.h"

#include <QString>

#include <cstdint>

class QTimer;
class QWidget;

// Status panels 1..3 of the main window.
enum class PannelloStato { Condizionate = 1, Ridotte = 2, CostoSistema = 3 };

class FinestraPrincipale {
  public:
    virtual ~FinestraPrincipale() = default;

    // A writer writes the whole text.
    virtual void ImpostaPannello(PannelloStato pannello, const QString &testo) = 0;
    virtual QString Pannello(PannelloStato pannello) const = 0;
    // Writes a panel's caption ("CONDIZIONATE: ", "RIDOTTE: ", "COSTO SISTEMA €: ") followed
    // by the value.
    void ImpostaValorePannello(PannelloStato pannello, const QString &valore);
    // The three panels to their start texts ("CONDIZIONATE: 0", "RIDOTTE: 0",
    // "COSTO SISTEMA €: 0").
    void AzzeraPannelli();
    // The cost panel by the row-count rule: the grid's rows times curCostoColonna.
    void AggiornaPannelloCosto();

    // The columns grid: its rows, emptying and replacing them all at once.
    virtual qint64 RigheGriglia() const = 0;
    virtual const GrigliaColonne &Griglia() const = 0;
    virtual void SvuotaGriglia() = 0;
    virtual void SostituisciGriglia(GrigliaColonne righe) = 0;
    // Grows each time the whole list of rows goes: emptied, replaced or listed anew (every new
    // system, opened system, development and reduction passes here). Editing single rows by
    // hand leaves it. A result of the listed columns holds while it stays the same.
    virtual std::uint64_t GenerazioneGriglia() const = 0;
    // Appends a row of numbers in the column text; false when memory runs out.
    virtual bool AggiungiRigaGriglia(const std::uint8_t *numeri, int posizioni) = 0;
    // The row-count label; setting it rewrites the cost panel from the grid's rows.
    virtual void ImpostaListaCol(qint64 n) = 0;
    virtual QString ListaCol() const = 0;
    // "VISUALIZZA": lists the reduced columns, or else the developed ones.
    virtual void VisualizzaGiocate() = 0;

    // Caption of Command2: the summary of the play settings.
    virtual void ImpostaRiepilogoGiocata(const QString &testo) = 0;
    virtual QString RiepilogoGiocata() const = 0;

    // The count label Label2: how many numbers the board holds. Setting it runs its change
    // reaction (the fixed numbers go when the value changes).
    virtual int Label2() const = 0;
    virtual void ImpostaLabel2(int n) = 0;

    // The number board, written without the board's click reaction: the writer sets the count
    // and rebuilds the forecast itself.
    virtual bool NumeroScelto(int numero) const = 0;
    virtual void ImpostaNumeroScelto(int numero, bool scelto) = 0;
    virtual void SvuotaTabellone() = 0;
    // The forecast (aPronostico, nPronostico) from the board.
    virtual void RicostruisciPronostico() = 0;

    // A system without a name: the caption "BRENNAR 2.0 -  sistema senza nome", and no file
    // named for it (the file dialog still offers the last one).
    virtual void ImpostaTitoloSenzaNome() = 0;
    // The menu item "Salva".
    virtual void AbilitaSalva(bool abilitato) = 0;
    // "Vuoi salvare il sistema ?" while the system is unsaved, before it is given up; Yes
    // saves it under a name, a failed save asks again.
    virtual void OffriSalvataggio(QWidget *genitore) = 0;

    // The file of the system on screen, as the caption names it: the one it was last opened
    // from or saved to; empty for a system without a name.
    virtual QString NomeFileSistema() const = 0;

    // The input of the window (central area, menus, toolbar); the engines' guard uses it.
    virtual void ImpostaInputAbilitato(bool abilitato) = 0;

    // Timer4 drives the special reduction.
    virtual QTimer *Timer4() const = 0;
};

// How the main window is found and loaded; given once by the main window's own file.
struct AccessoPrincipale {
    FinestraPrincipale *(*prendi)() = nullptr;
    bool (*caricata)() = nullptr;
};
bool RegistraPrincipale(AccessoPrincipale accesso);

// The main window, loaded when it is not.
FinestraPrincipale *Principale();
// Whether the main window is loaded.
bool PrincipaleCaricata();
