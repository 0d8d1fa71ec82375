#pragma once
// The winning lines of the last check as a list model: one row per line, its text made when
// the view asks for it, so a list of millions of lines costs only its compact records.
#include "checking/ColonneVincenti.h"

#include <QAbstractListModel>

class ModelloColonneVincenti : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit ModelloColonneVincenti(QObject *genitore = nullptr) : QAbstractListModel(genitore) {}

    const ColonneVincenti &Lista() const { return lista_; }
    void ImpostaLista(ColonneVincenti lista);
    void Svuota();

    // A view shows at most as many rows as an int counts.
    int rowCount(const QModelIndex &genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;

  private:
    ColonneVincenti lista_;
};
