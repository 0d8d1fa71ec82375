#pragma once
// The pair windows: Form25 "AMBI RITARDATARI" (delays over the first N draws as of draw N) and
// Form27 "FREQUENZE AMBI" (frequencies over the latest N draws) share this window, which
// holds a copy of the archive taken at its load, the pair table of its kind and a grid of
// 4005 pairs by 11 wheels listed by value or in pair order. Counts never run past the copy.
#include "archive/Estrazione.h"
#include "statistics/TabellaCoppie.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

// The grid: rows are the 4005 pairs of each wheel's column in the order its last listing
// chose; the text of a cell is made when it is shown. A column not listed since the load is
// empty.
class ModelloAmbi : public QAbstractTableModel {
    Q_OBJECT
  public:
    ModelloAmbi(const TabellaCoppie &tabella, const char *etichetta, QObject *genitore);

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

    // Lists wheel `ruota` (1..11) in `ordine`.
    void ScriviColonna(int ruota, std::vector<std::uint16_t> ordine);
    bool ColonnaScritta(int colonna) const;
    // The text of a cell, rows from 1 as in the window's grid (row 0 the header).
    QString Cella(int riga, int colonna) const;

  private:
    const TabellaCoppie &tabella_;
    const char *etichetta_;
    std::array<std::vector<std::uint16_t>, 11> ordini_;
};

class FinestraAmbi : public QDialog {
    Q_OBJECT
  public:
    enum class Tipo { Ritardi, Frequenze };

    void Form_Load();

    Tipo TipoAmbi() const { return tipo_; }
    const TabellaCoppie &Tabella() const { return tabella_; }
    const ModelloAmbi &Griglia() const { return *modello_; }
    // What the forecast from pairs reads: the wheel list's position and the box of N.
    int PosizioneRuota() const;
    QString TestoEstrazioni() const;
    // The draws the window holds (its copy of the archive).
    std::int64_t EstrazioniInCopia() const { return static_cast<std::int64_t>(estrazioni_.size()); }

  public Q_SLOTS:
    void reject() override {} // only OK closes the window

  protected:
    FinestraAmbi(Tipo tipo, QWidget *genitore);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

  private:
    void Elabora(int citta);
    void Riordina(int citta);
    void Option1_Click();
    void Option2_Click();
    void RiordinaColonneCalcolate(int colonneTutte);
    void Combo1_Click();
    void Text1_LostFocus();
    void Pronostico();
    void ScriviStato(const QString &testo);

    Tipo tipo_;
    TabellaCoppie tabella_;
    std::vector<Estrazione> estrazioni_;
    ModelloAmbi *modello_;
    QTableView *griglia_;
    QRadioButton *option1_;
    QRadioButton *option2_;
    QComboBox *combo1_;
    QLineEdit *text1_;
    QLabel *label4_;
    QLabel *stato_;
    QProgressBar *progressBar1_;
};

class Form25 : public FinestraAmbi {
    Q_OBJECT
  public:
    explicit Form25(QWidget *genitore = nullptr) : FinestraAmbi(Tipo::Ritardi, genitore) {}
};

class Form27 : public FinestraAmbi {
    Q_OBJECT
  public:
    explicit Form27(QWidget *genitore = nullptr) : FinestraAmbi(Tipo::Frequenze, genitore) {}
};
