#pragma once
// Form13 "FREQUENZE DEI NUMERI SULLE ESTRAZIONI PRECEDENTI": the 90 numbers of every wheel
// ranked by frequency or by current delay over a chosen range of draws. Every load computes
// the delays over the whole archive. The forecast suggestion Form14 reads its options, range
// and grid.
#include "archive/Estrazione.h"

#include <QDialog>

#include <span>
#include <vector>

class ModelloCelle;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

class Form13 : public QDialog {
    Q_OBJECT
  public:
    explicit Form13(QWidget *genitore = nullptr);

    void Form_Load();
    // Recomputes the grid with the window's options.
    void Elabora();

    // What the forecast suggestion reads.
    bool OrdinaPerFrequenza() const;
    bool Ultime() const;
    QString TestoN() const;
    // The cell at the grid's flat index (columns * row + column, header row 0).
    QString Cella(int faIndice) const;
    // The draws as loaded with the window, oldest first.
    std::span<const Estrazione> Archivio() const { return archivio_; }

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    void Check2_Click(bool spuntato);
    void Check3_Click(bool spuntato);
    void Text1_LostFocus();
    void MSFlexGrid1_DblClick(const QModelIndex &indice);
    void Command1_Click();
    // Column widths, caption and tooltip for the measure and values shown; a cleared grid
    // with the wheel names.
    void PreparaGriglia(bool frequenza, bool vediValori);
    void Riempi(bool frequenza, bool vediValori, bool ultime, long long N);

    std::vector<Estrazione> archivio_;
    long long C_ = 0;
    ModelloCelle *celle_;
    QTableView *MSFlexGrid1_;
    QLabel *Label1_;
    QLabel *Label5_;
    QRadioButton *Option1_;
    QRadioButton *Option2_;
    QCheckBox *Check2_;
    QCheckBox *Check3_;
    QLineEdit *Text1_;
    QPushButton *Check1_;
    QPushButton *Command1_;
    QPushButton *Command2_;
    QPushButton *Command3_;
};
