#pragma once
// "Impostazione delle condizioni": the fifteen condition sheets. The window lives hidden for
// the whole run once loaded (the first board click loads it through the presets); its
// controls show the plain state StatoSchede, which every reaction works on.
#include "conditions/StatoSchede.h"

#include <QDialog>
#include <array>
#include <vector>

class CasellaNumero;
class FrecceSpin;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

class Form28 : public QDialog {
    Q_OBJECT
  public:
    // How a showing ended: the two commands that rebuild the window end it from inside, and
    // the caller then unloads and reloads it (a dialog cannot be destroyed in its own exec).
    enum Esito { Accettata = QDialog::Accepted, RichiestaReset = 2, RichiestaSuggerimento = 3 };

    Form28();
    void Form_Load();

    // Shows the window modally, as "Imposta le condizioni" and the archive analysis do,
    // following "Resetta" and "Suggerisci" until the window is left.
    static void Mostra();

    StatoSchede &Stato() { return stato_; }
    const StatoSchede &Stato() const { return stato_; }
    // Shows the state in the controls; every change of the state made by code ends here.
    void AggiornaVista();
    // The same after the presets emptied the fixed numbers: the list is built anew, so no row
    // of the forecast before stays current, even where the new forecast has its numbers.
    void AggiornaVistaPreimpostata();
    // The leave rule of the number box that holds the focus, as a click elsewhere runs it.
    void LasciaCasellaCorrente();

    // The three buttons.
    void CliccaAccetta();
    void CliccaResetta();
    void CliccaSuggerisci();

  public Q_SLOTS:
    void reject() override;

  protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    // What each showing does: the sheets follow the forecast on the board (the number boxes
    // and the fixed-number list, see AttivaSchede).
    void SeguiPronostico();
    struct LegameSpunta {
        QPushButton *pulsante;
        bool *valore;
        bool numero; // a number box of the 90: coloured when ticked, enabled by the forecast
        bool fuoco;  // the focus goes to Text1 after a click
    };
    struct LegameCombo {
        QComboBox *combo;
        int *valore;
        void (*scelta)(StatoSchede &, int);
    };

    QWidget *CreaPagina(int scheda);
    void CostruisciNumeriFissi(QWidget *p);
    void CostruisciConsecutivita(QWidget *p);
    void CostruisciInterruzioni(QWidget *p);
    void CostruisciColonneFiltro(QWidget *p);
    void CostruisciSezioni(QWidget *p);
    void CostruisciSomma(QWidget *p);
    void CostruisciPariDispari(QWidget *p);
    void CostruisciDistanza(QWidget *p);
    void CostruisciGruppi(QWidget *p);
    void CostruisciInterruzioniPD(QWidget *p);
    void CostruisciPosizione(QWidget *p);
    void CostruisciSequelePD(QWidget *p);
    void CostruisciPuntiColonne(QWidget *p);
    void CostruisciRitFrq(QWidget *p);
    void CostruisciRecupero(QWidget *p);

    QPushButton *Spunta(QWidget *genitore, const QString &nome, const QString &testo, bool *valore,
                        bool fuoco, bool numero = false);
    void Spunte(QWidget *genitore, const QString &nome, bool *valori, int quante, int x, int y,
                int passo, bool fuoco);
    void GrigliaNumeri(QWidget *genitore, const QString &nome, std::array<bool, 90> &valori, int x,
                       int y);
    QComboBox *Combo(QWidget *genitore, const QString &nome, const std::string_view *voci,
                     int quante, int *valore, void (*scelta)(StatoSchede &, int) = nullptr);
    void CasellaConSpin(QWidget *genitore, Casella c, int x, int y, int larghezza);
    QListWidget *Lista(QWidget *genitore, const QString &nome, int *selezionata);
    void PulsantiEditore(QWidget *genitore, const std::array<const char *, 5> &nomi, int x, int y);
    void SpostaFuoco();
    void AggiornaLista(QListWidget *lista, const std::vector<std::string> &righe, int selezionata);

    StatoSchede stato_;

    std::array<QPushButton *, NumeroSchede> schede_{};
    QButtonGroup *gruppoSchede_ = nullptr;
    QStackedWidget *pagine_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QListWidget *list1_ = nullptr;
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    QListWidget *list4_ = nullptr;
    std::array<QPushButton *, 3> command11_{};
    std::array<CasellaNumero *, NumeroCaselle> caselle_{};
    std::vector<LegameSpunta> spunte_;
    std::vector<LegameCombo> combo_;
    bool aggiornando_ = false;
};
