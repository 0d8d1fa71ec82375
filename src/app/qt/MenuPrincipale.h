#pragma once
// The main window's commands: the menu bar, the keyed toolbar Toolbar1 and the big buttons,
// with the launchers that first look at the workspace and may refuse. A command whose window
// is not part of the program yet stays in its place, disabled.
#include <QObject>
#include <QString>

#include <optional>

class Form1;
class QAction;
class QMenu;
class QPushButton;
class QToolBar;
struct RifiutoComando;

class MenuPrincipale : public QObject {
    Q_OBJECT
  public:
    // Builds the menus and the toolbar's buttons and connects the big buttons of finestra.
    MenuPrincipale(Form1 *finestra, QToolBar *toolbar);

    // The launchers, as the menu items, buttons and toolbar run them.
    void Command2_Click(); // play settings
    void Command3_Click(); // "SVILUPPA"
    void Command6_Click(); // "SPOGLIO"
    void Command8_Click(); // "RIDUCI"
    // Garanzia5 .. Garanzia2: the reduction window with the class preselected.
    void Garanzia_Click(int classe);
    void stampa_Click();
    void Informazioni_Click();
    void SviluppoRidotto_Click();
    void PronosticoStatistico_Click();
    void Smorfia_Click();
    void VisualizzaPercentuali_Click();
    void ColonneVincenti_Click();
    void AggiornaEstrazioni_Click();
    void Vincite_Click();
    void sommario_Click();
    void AiutoInformazioni_Click();
    // A toolbar button by its key; keys are compared exactly and an unknown one does nothing.
    void Toolbar1_ButtonClick(const QString &chiave);

    // Enables the commands whose windows are present.
    void AggiornaDisponibilita();

  private:
    QAction *Voce(QMenu *menu, const char *nome, const QString &testo);
    // Shows the refusal, if any; true when the command was refused.
    bool Rifiutato(const std::optional<RifiutoComando> &rifiuto);

    Form1 *form_;
    QToolBar *toolbar_;
    QPushButton *Command3_ = nullptr;
    QPushButton *Command6_ = nullptr;
    QPushButton *Command8_ = nullptr;
};
