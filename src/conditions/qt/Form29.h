#pragma once
// "Parametri delle colonne in archivio": the analysis of the archive's draws, run when the
// window loads, shown read-only on ten tabs; its two buttons apply the results to the
// condition sheets or close it.
#include "conditions/AnalisiArchivio.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

class Form29 : public QDialog {
    Q_OBJECT
  public:
    // How a showing ended: "Imposta questi parametri", or closed.
    enum Esito { Chiusa = QDialog::Rejected, ImpostaParametri = 2 };

    Form29();
    // The analysis of the range nEstrazioneDa..nEstrazioneA on the chosen wheel, with its
    // messages, then its results in the controls.
    void Form_Load();

    // Shows the window modally, as "Suggerisci" does; after "Imposta questi parametri" the
    // conditions window holds the results (reloaded, not yet accepted) and true is returned
    // for its caller to show it again. The window is unloaded either way.
    static bool Mostra();

    const RisultatoAnalisi &Risultato() const { return risultato_; }

    void CliccaImposta();
    void CliccaChiudi();

  protected:
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    QWidget *Pagina(const QString &titolo, int etichetta, const char *aiuto);
    QPushButton *Spunta(QWidget *genitore, const QString &nome, int indice, int x, int y,
                        int larghezza);
    QComboBox *Combo(QWidget *genitore, const QString &nome, int primo, int ultimo, int x, int y);
    QLineEdit *Casella(QWidget *genitore, const QString &nome, const QString &testo, int x, int y);
    void MostraRisultato();
    void MostraPosizione();

    RisultatoAnalisi risultato_;
    QTabWidget *sstab1_ = nullptr;
    QComboBox *combo1_ = nullptr, *combo2_ = nullptr, *combo5_ = nullptr, *combo7_ = nullptr,
              *combo10_ = nullptr;
    std::array<QPushButton *, 6> check1_{};
    std::array<QPushButton *, 4> chkGruppiPari_{};
    std::array<QPushButton *, 7> chkGruppiDispari_{};
    std::array<QPushButton *, 6> chkInterruzioniPD_{};
    std::array<QPushButton *, 90> check18_{};
    QListWidget *list3_ = nullptr;
    std::array<QLineEdit *, 2> txtSomma_{};
    QLineEdit *txtPariMin_ = nullptr, *txtPariMax_ = nullptr, *txtPariCons_ = nullptr;
    QLineEdit *txtDispariMin_ = nullptr, *txtDispariMax_ = nullptr, *txtDispariCons_ = nullptr;
    QLineEdit *txtDistanzaMin_ = nullptr;
    QLineEdit *txtPosizioni_ = nullptr;
};
