#pragma once
// The play-settings window "Selezione tipo di giocata/puntata": wheel, bet classes and
// stakes. It is the view of the program's play settings (Gioco()) and their only writer;
// unloading it puts them back to their defaults.
#include "workspace/qt/Gioco.h"

#include <QDialog>

#include <array>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Form2 : public QDialog {
    Q_OBJECT
  public:
    explicit Form2(QWidget *genitore = nullptr);
    ~Form2() override;

    const ImpostazioniGioco &Impostazioni() const { return modello_; }
    int RuotaSelezionata() const { return modello_.RuotaSelezionata(); }

    // Writers from outside (opening a system, forecast suggestions). Class and denomination
    // boxes run their click reaction when their value changes, as a click would.
    void ImpostaOpzione(int i, bool selezionata);
    void ImpostaClasse(int classe, bool spuntata);
    void ImpostaTaglio(int taglio, bool spuntato);
    void ImpostaTestoPuntata(int classe, const QString &testo);

    // The stake label of a class read as a number.
    double Puntata(int classe) const { return modello_.Puntata(classe); }

  public Q_SLOTS:
    void reject() override {} // no way out but OK

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Attivazione();
    void AggiornaVista();
    void ClickOk();
    void ClickVincitePossibili();
    void Scarta();
    // OK's writes on the main window: the play summary and the cost panel.
    void ScriviRiepilogoEPannello(const QString &riepilogo);

    ImpostazioniGioco &modello_;
    // The play summary the settings gave when the window was shown: an OK that gives another
    // one changes the play the saved system carries.
    std::string giocataMostrata_;
    QButtonGroup *gruppoRuote_ = nullptr;
    std::array<QRadioButton *, ImpostazioniGioco::NumeroOpzioniRuota> opzioni_{};
    std::array<QCheckBox *, ImpostazioniGioco::NumeroClassi> classi_{};
    std::array<QLabel *, ImpostazioniGioco::NumeroClassi> etichette_{};
    std::array<QCheckBox *, ImpostazioniGioco::NumeroTagli> tagli_{};
    QLabel *lblCosto_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *vincite_ = nullptr;
};
