#pragma once
// The columns grid: a one-column model over the compact row store, and a view that lays
// its rows out arithmetically (every row the same height). A QTableView's header would keep
// one entry per row, 160 MB and most of a second at 20,000,000 rows; this view keeps none.
#include "workspace/GrigliaColonne.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>

class ModelloColonne : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModelloColonne(QObject *genitore = nullptr) : QAbstractTableModel(genitore) {}

    int rowCount(const QModelIndex &genitore = QModelIndex()) const override;
    int columnCount(const QModelIndex &genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int ruolo) const override;

    const GrigliaColonne &Griglia() const { return griglia_; }

    // Bulk changes: the store is changed between the two calls, the views are told once.
    void IniziaRiscrittura() { beginResetModel(); }
    GrigliaColonne &GrigliaInRiscrittura() { return griglia_; }
    void FinisciRiscrittura() { endResetModel(); }

    void Svuota();
    bool AggiungiTesto(const QString &testo);
    bool AggiungiNumeri(const std::uint8_t *numeri, int posizioni);
    void Elimina(std::int64_t da, std::int64_t a);

  private:
    GrigliaColonne griglia_;
};

class VistaColonne : public QAbstractItemView {
    Q_OBJECT
  public:
    explicit VistaColonne(QWidget *genitore = nullptr);

    void setModel(QAbstractItemModel *modello) override;
    // Width of the only column, in pixels.
    void ImpostaLarghezzaColonna(int larghezza);
    int LarghezzaColonna() const { return larghezza_; }
    int AltezzaRiga() const;
    // The first row shown at the top.
    int PrimaRiga() const;

    QRect visualRect(const QModelIndex &indice) const override;
    void scrollTo(const QModelIndex &indice, ScrollHint suggerimento = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &punto) const override;

  protected:
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &indice) const override;
    void setSelection(const QRect &rettangolo,
                      QItemSelectionModel::SelectionFlags comando) override;
    QRegion visualRegionForSelection(const QItemSelection &selezione) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void rowsInserted(const QModelIndex &genitore, int primo, int ultimo) override;
    void rowsAboutToBeRemoved(const QModelIndex &genitore, int primo, int ultimo) override;

  public Q_SLOTS:
    void reset() override;

  private:
    int Righe() const;
    int RigheVisibili() const;
    // The row under a viewport y (may lie outside 0..Righe()-1).
    qint64 RigaAllaY(int y) const;

    int larghezza_ = 100;
};
