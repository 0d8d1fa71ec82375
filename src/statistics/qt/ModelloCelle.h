#pragma once
// A text grid kept as the flat list of its cells (index = columns * row + column), as the
// statistics windows address them. Row 0 is the fixed header row: the view shows it as the
// horizontal header and rows 1.. as its rows.
#include <QAbstractTableModel>
#include <QStringList>

class ModelloCelle : public QAbstractTableModel {
    Q_OBJECT
  public:
    ModelloCelle(int righe, int colonne, QObject *genitore = nullptr);

    int Righe() const { return righe_; }
    int Colonne() const { return colonne_; }
    int faIndex(int riga, int colonna) const { return colonne_ * riga + colonna; }
    const QString &Cella(int riga, int colonna) const { return celle_[faIndex(riga, colonna)]; }
    // Writers change the cells silently; Aggiorna tells the views once.
    void ImpostaCella(int riga, int colonna, const QString &testo) {
        celle_[faIndex(riga, colonna)] = testo;
    }
    void Svuota();
    void Aggiorna();

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

  private:
    int righe_;
    int colonne_;
    QStringList celle_;
};
