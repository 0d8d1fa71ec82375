#pragma once
// The play-settings window "Selezione tipo di giocata/puntata": wheel, bet classes and
// stakes. It is the view of the program's play settings (Gioco()) and their only writer;
// unloading it puts them back to their defaults.
#include "workspace/qt/Gioco.h"

#include <QDialog>

#include <array>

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

    // Writers from outside (forecast suggestions). Class and denomination boxes run their
    // click reaction when their value changes, as a click would.
    void ImpostaOpzione(int i, bool selezionata);
    void ImpostaClasse(int classe, bool spuntata);
    void ImpostaTaglio(int taglio, bool spuntato);
    // Opening a saved system: its play settings, with the boxes that make its stakes.
    void Ripristina(const GiocoSalvato &salvato);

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
    // OK's writes on the main window: the play summary and the cost panel.
    void ScriviRiepilogoEPannello(const QString &riepilogo);

    ImpostazioniGioco &modello_;
    // The settings as the window was shown: the ones last accepted or opened, which the main
    // window's summary and cost show. A refused OK goes back to them, and an OK whose summary
    // differs from theirs changes the play the saved system carries.
    ImpostazioniGioco mostrate_;
    QButtonGroup *gruppoRuote_ = nullptr;
    std::array<QRadioButton *, ImpostazioniGioco::NumeroOpzioniRuota> opzioni_{};
    std::array<QCheckBox *, ImpostazioniGioco::NumeroClassi> classi_{};
    std::array<QLabel *, ImpostazioniGioco::NumeroClassi> etichette_{};
    std::array<QCheckBox *, ImpostazioniGioco::NumeroTagli> tagli_{};
    QLabel *lblCosto_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *vincite_ = nullptr;
};
