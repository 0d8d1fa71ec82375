/*
 * Keeps a grid of texts in one vector and shows it as a table model. Row 0 supplies the horizontal
 * headers, and rows from 1 up are the data rows. Svuota clears the texts without signalling, so
 * Aggiorna must follow it to refresh the views.
 */
#include "ModelloCelle.h"

ModelloCelle::ModelloCelle(int righe, int colonne, QObject *genitore)
    : QAbstractTableModel(genitore), righe_(righe), colonne_(colonne) {
    celle_.resize(righe * colonne);
}

void ModelloCelle::Svuota() {
    for (QString &c : celle_)
        c.clear();
}

void ModelloCelle::Aggiorna() {
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, colonne_ - 1);
    // With a single row there are no data rows to signal. Otherwise righe_ - 2 is the model index
    // of the last data row.
    if (righe_ > 1) Q_EMIT dataChanged(index(0, 0), index(righe_ - 2, colonne_ - 1));
}

int ModelloCelle::rowCount(const QModelIndex &genitore) const {
    // The header row is not counted. For example, 11 rows give 10 data rows.
    return genitore.isValid() ? 0 : righe_ - 1;
}

int ModelloCelle::columnCount(const QModelIndex &genitore) const {
    return genitore.isValid() ? 0 : colonne_;
}

QVariant ModelloCelle::data(const QModelIndex &indice, int ruolo) const {
    if (!indice.isValid() || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)) return {};
    return Cella(indice.row() + 1, indice.column());
}

QVariant ModelloCelle::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    if (orientamento == Qt::Horizontal && sezione >= 0 && sezione < colonne_)
        return Cella(0, sezione);
    return {};
}
