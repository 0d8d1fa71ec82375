/*
 * Exposes a ColonneVincenti as a flat list model. Each replacement or emptying is wrapped in a
 * model reset, so views drop all cached rows at once.
 */
#include "ModelloColonneVincenti.h"

#include <limits>

void ModelloColonneVincenti::ImpostaLista(ColonneVincenti lista) {
    beginResetModel();
    lista_ = std::move(lista);
    endResetModel();
}

void ModelloColonneVincenti::Svuota() {
    beginResetModel();
    lista_.Svuota();
    endResetModel();
}

int ModelloColonneVincenti::rowCount(const QModelIndex &genitore) const {
    if (genitore.isValid()) return 0;
    // Lists longer than INT_MAX lines are cut to INT_MAX rows.
    return static_cast<int>(
        std::min<std::int64_t>(lista_.Linee(), std::numeric_limits<int>::max()));
}

QVariant ModelloColonneVincenti::data(const QModelIndex &indice, int ruolo) const {
    // Any role other than display, and any row past the count, gives an empty QVariant.
    if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
    return QString::fromStdString(lista_.Linea(indice.row()));
}
