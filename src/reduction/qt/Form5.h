#pragma once
// The reduction settings "IMPOSTAZIONE RIDUZIONE": guarantee class, "100%" and "ACCURATO".
// Its selected option is also the workspace's record of the class of the current reduction:
// opening a saved system writes it, the system information and the listing read it. It is
// hidden, not unloaded, by ANNULLA and AVVIA, so the choices last for the run; its close box
// unloads it. AVVIA sets the guarantee and closes the modal showing; the reduction itself runs
// once the showing has ended (EseguiRiduzione).
#include <QDialog>

#include <array>

class QButtonGroup;
class QPushButton;

class Form5 : public QDialog {
    Q_OBJECT
  public:
    explicit Form5(QWidget *genitore = nullptr);

    // Option1..Option4 (cinquina, quaterna, terno, ambo). Selecting from code is the same as a
    // click: the class rule runs with the column size of the moment.
    void SelezionaOpzione(int opzione);
    // Opening a saved reduced system: the option of the class its file names stays selected
    // where a reduction at that class makes the file's cover level (RegolaApertura).
    void RipristinaClasse(int classe, bool garanzia100);
    int OpzioneSelezionata() const;
    // The class of the selected option: 5 cinquina .. 2 ambo.
    int ClasseSelezionata() const;
    bool Garanzia100() const;
    bool Accurato() const;

    // What the last showing's AVVIA started: whether a reduction is to run, and which one.
    // Reading it clears it.
    struct Avvio {
        bool avviata = false;
        bool accurata = false;
    };
    Avvio PrendiAvvio();

  public Q_SLOTS:
    void reject() override {} // ANNULLA and the close box are the ways out

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Option_Click(int opzione);
    void ApplicaRegola(int classe, bool spunta100);
    void Check1_Click();
    void Check2_Click();
    void Annulla();
    void Command1_Click();

    QButtonGroup *opzioni_;
    std::array<QPushButton *, 4> Option_{};
    QPushButton *Check1_;
    QPushButton *Check2_;
    QPushButton *Command1_;
    QPushButton *Command2_;
    Avvio avvio_;
};
