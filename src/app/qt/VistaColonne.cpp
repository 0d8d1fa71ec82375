/*
 * Implements a one-column Qt model over a GrigliaColonne row store, and an item view that places
 * rows by arithmetic instead of keeping geometry for each row. The model wraps every store change
 * in Qt's begin/end notifications so that attached views stay in step, and it follows a refused
 * change with a full reset. The view treats the vertical scroll bar value as the first visible row
 * and derives every row rectangle from that value and one fixed row height. updateGeometries
 * recomputes the scroll ranges whenever the model, the size, the column width or the row count
 * changes.
 */
#include "VistaColonne.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

int ModelloColonne::rowCount(const QModelIndex &genitore) const {
    // Only the invisible root has children; a valid parent is a row, and a row has none, as a flat
    // table requires.
    return genitore.isValid() ? 0 : static_cast<int>(griglia_.Righe());
}

int ModelloColonne::columnCount(const QModelIndex &genitore) const {
    return genitore.isValid() ? 0 : 1;
}

QVariant ModelloColonne::data(const QModelIndex &indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.column() != 0) return {};
    return QString::fromStdString(griglia_.Testo(indice.row()));
}

void ModelloColonne::Svuota() {
    beginResetModel();
    griglia_.Svuota();
    endResetModel();
}

bool ModelloColonne::AggiungiTesto(const QString &testo) {
    const int riga = static_cast<int>(griglia_.Righe());
    beginInsertRows(QModelIndex(), riga, riga);
    const bool ok = griglia_.AggiungiTesto(testo.toStdString());
    // A refused row leaves the store as it was; the views then see no new row.
    if (!ok) {
        // The insert bracket must be closed even though nothing was added; the reset that follows
        // makes every view read the row count again.
        endInsertRows();
        beginResetModel();
        endResetModel();
        return false;
    }
    endInsertRows();
    return true;
}

bool ModelloColonne::AggiungiNumeri(const std::uint8_t *numeri, int posizioni) {
    const int riga = static_cast<int>(griglia_.Righe());
    beginInsertRows(QModelIndex(), riga, riga);
    const bool ok = griglia_.AggiungiNumeri(numeri, posizioni);
    // Same recovery as AggiungiTesto: close the announced insert, then reset.
    if (!ok) {
        endInsertRows();
        beginResetModel();
        endResetModel();
        return false;
    }
    endInsertRows();
    return true;
}

void ModelloColonne::Elimina(std::int64_t da, std::int64_t a) {
    // Bounds are accepted in either order and clamped to existing rows. For example, (5, -3) on 4
    // rows becomes 0..3. A range past the end, like (10, 12) on 4 rows, gives da 10 > a 3 and
    // removes nothing. So does any range on an empty store, where a becomes -1.
    if (da > a) std::swap(da, a);
    da = std::max<std::int64_t>(da, 0);
    a = std::min(a, griglia_.Righe() - 1);
    if (da > a) return;
    beginRemoveRows(QModelIndex(), static_cast<int>(da), static_cast<int>(a));
    griglia_.Elimina(da, a);
    endRemoveRows();
}

VistaColonne::VistaColonne(QWidget *genitore) : QAbstractItemView(genitore) {
    // Rows are selected whole and only as one contiguous block; items are never edited in place.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoScroll(true);
}

void VistaColonne::setModel(QAbstractItemModel *modello) {
    QAbstractItemView::setModel(modello);
    // The scroll ranges depend on the new model's row count, so they are recomputed at once.
    updateGeometries();
}

void VistaColonne::ImpostaLarghezzaColonna(int larghezza) {
    // At least one pixel; with zero or less, indexAt could match no point at all.
    larghezza_ = std::max(larghezza, 1);
    updateGeometries();
    viewport()->update();
}

int VistaColonne::AltezzaRiga() const {
    // Font height plus two pixels; every row has this same height, which RigaAllaY, visualRect,
    // verticalOffset and updateGeometries all rely on.
    return fontMetrics().height() + 2;
}

int VistaColonne::Righe() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int VistaColonne::RigheVisibili() const {
    // At least one, so page moves and scrollTo still advance on a viewport shorter than a row.
    return std::max(1, viewport()->height() / AltezzaRiga());
}

int VistaColonne::PrimaRiga() const {
    // The vertical scroll bar counts rows, not pixels (see updateGeometries).
    return verticalScrollBar()->value();
}

qint64 VistaColonne::RigaAllaY(int y) const {
    const int h = AltezzaRiga();
    // Floor division, so a y above the viewport maps to rows before PrimaRiga. With h = 16, y = -1
    // and y = -16 both give -1, and y = -17 gives -2. Plain integer division would turn -1/16 into
    // 0.
    const int sopra = y >= 0 ? y / h : -((-y + h - 1) / h);
    return static_cast<qint64>(PrimaRiga()) + sopra;
}

QRect VistaColonne::visualRect(const QModelIndex &indice) const {
    if (!indice.isValid() || indice.model() != model()) return {};
    // Computed in 64 bits and clamped to ±2^30, so rows far from the top cannot overflow QRect's
    // int coordinates.
    const qint64 y = (static_cast<qint64>(indice.row()) - PrimaRiga()) * AltezzaRiga();
    const qint64 limitato = std::clamp<qint64>(y, -(1LL << 30), 1LL << 30);
    // x moves left by the horizontal scroll; every row is exactly one column wide.
    return QRect(-horizontalOffset(), static_cast<int>(limitato), larghezza_, AltezzaRiga());
}

void VistaColonne::scrollTo(const QModelIndex &indice, ScrollHint suggerimento) {
    if (!indice.isValid()) return;
    const int riga = indice.row();
    const int visibili = RigheVisibili();
    int prima = PrimaRiga();
    // The new first row may fall outside the scroll range (negative for PositionAtBottom near the
    // top, for example); QScrollBar::setValue clamps it to the range set in updateGeometries.
    switch (suggerimento) {
    case PositionAtTop:
        prima = riga;
        break;
    case PositionAtBottom:
        prima = riga - visibili + 1;
        break;
    case PositionAtCenter:
        prima = riga - visibili / 2;
        break;
    // Scrolls only when the row lies outside prima..prima+visibili-1, and then only far enough to
    // bring it to the nearer edge.
    case EnsureVisible:
        if (riga < prima)
            prima = riga;
        else if (riga >= prima + visibili)
            prima = riga - visibili + 1;
        break;
    }
    verticalScrollBar()->setValue(prima);
}

QModelIndex VistaColonne::indexAt(const QPoint &punto) const {
    if (!model()) return {};
    const qint64 riga = RigaAllaY(punto.y());
    // Rejects points above the first row, below the last, or beside the single column, once the
    // horizontal scroll is undone.
    if (riga < 0 || riga >= Righe() || punto.x() + horizontalOffset() >= larghezza_ ||
        punto.x() + horizontalOffset() < 0)
        return {};
    return model()->index(static_cast<int>(riga), 0, rootIndex());
}

QModelIndex VistaColonne::moveCursor(CursorAction azione, Qt::KeyboardModifiers) {
    const int righe = Righe();
    if (righe == 0) return {};
    const QModelIndex attuale = currentIndex();
    // Without a current item, navigation starts from row 0, so MoveDown lands on row 1.
    int riga = attuale.isValid() ? attuale.row() : 0;
    switch (azione) {
    case MoveUp:
    case MovePrevious:
        riga -= 1;
        break;
    case MoveDown:
    case MoveNext:
        riga += 1;
        break;
    case MovePageUp:
        riga -= RigheVisibili();
        break;
    case MovePageDown:
        riga += RigheVisibili();
        break;
    case MoveHome:
        riga = 0;
        break;
    case MoveEnd:
        riga = righe - 1;
        break;
    case MoveLeft:
    // Left and right keep the row, since there is only one column.
    case MoveRight:
        break;
    }
    // Clamping keeps page moves and moves past either end inside 0..righe-1.
    riga = std::clamp(riga, 0, righe - 1);
    return model()->index(riga, 0, rootIndex());
}

int VistaColonne::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int VistaColonne::verticalOffset() const {
    // In pixels, so that the positions Qt keeps between moves (content coordinates) agree
    // with visualRect and indexAt. 20,000,000 rows of 16 pixels stay well inside an int.
    return static_cast<int>(
        std::min<qint64>(static_cast<qint64>(PrimaRiga()) * AltezzaRiga(), 1LL << 30));
}

// No row is ever hidden.
bool VistaColonne::isIndexHidden(const QModelIndex &) const {
    return false;
}

void VistaColonne::setSelection(const QRect &rettangolo,
                                QItemSelectionModel::SelectionFlags comando) {
    const int righe = Righe();
    if (righe == 0) return;
    const QRect r = rettangolo.normalized();
    // The rectangle's top and bottom are mapped to rows and clamped, so a drag above or below the
    // content still selects up to the first or last row. Its x extent is not used.
    const qint64 da = std::clamp<qint64>(RigaAllaY(r.top()), 0, righe - 1);
    const qint64 a = std::clamp<qint64>(RigaAllaY(r.bottom()), 0, righe - 1);
    const QItemSelection selezione(model()->index(static_cast<int>(da), 0, rootIndex()),
                                   model()->index(static_cast<int>(a), 0, rootIndex()));
    selectionModel()->select(selezione, comando);
}

QRegion VistaColonne::visualRegionForSelection(const QItemSelection &selezione) const {
    QRegion regione;
    const int prima = PrimaRiga();
    // Each range is cut to the rows on screen, prima..prima+RigheVisibili (one past the last full
    // row). It then adds the union of its top and bottom row rectangles, and ranges wholly off
    // screen add nothing.
    const int ultima = prima + RigheVisibili();
    for (const QItemSelectionRange &intervallo : selezione) {
        const int da = std::max(intervallo.top(), prima);
        const int a = std::min(intervallo.bottom(), ultima);
        if (da > a) continue;
        const QRect alto = visualRect(model()->index(da, 0, rootIndex()));
        const QRect basso = visualRect(model()->index(a, 0, rootIndex()));
        regione += alto.united(basso);
    }
    return regione;
}

void VistaColonne::updateGeometries() {
    const int righe = Righe();
    const int visibili = RigheVisibili();
    // The vertical bar works in rows: a step is one row and a page is the visible count. Its
    // maximum is the last first row that still fills the viewport, so 100 rows with 20 visible
    // give the range 0..80.
    verticalScrollBar()->setPageStep(visibili);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, righe - visibili));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(8);
    // Horizontal scrolling is in pixels, over the part of the column wider than the viewport.
    horizontalScrollBar()->setRange(0, std::max(0, larghezza_ - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

void VistaColonne::scrollContentsBy(int, int) {
    // Row positions are read from the scroll bar values at paint time, so a scroll only needs a
    // repaint.
    viewport()->update();
}

void VistaColonne::resizeEvent(QResizeEvent *evento) {
    QAbstractItemView::resizeEvent(evento);
    updateGeometries();
}

void VistaColonne::reset() {
    QAbstractItemView::reset();
    updateGeometries();
    viewport()->update();
}

void VistaColonne::rowsInserted(const QModelIndex &genitore, int primo, int ultimo) {
    QAbstractItemView::rowsInserted(genitore, primo, ultimo);
    updateGeometries();
    viewport()->update();
}

void VistaColonne::rowsAboutToBeRemoved(const QModelIndex &genitore, int primo, int ultimo) {
    QAbstractItemView::rowsAboutToBeRemoved(genitore, primo, ultimo);
    // The geometry follows once the rows are gone.
    QMetaObject::invokeMethod(this, &VistaColonne::updateGeometries, Qt::QueuedConnection);
    viewport()->update();
}

void VistaColonne::paintEvent(QPaintEvent *evento) {
    QPainter pittore(viewport());
    const int righe = Righe();
    const int h = AltezzaRiga();
    const int prima = PrimaRiga();
    // Paints from PrimaRiga to one row past the last that fits, capped at the last row. With no
    // rows (or no model) ultima is -1, so the loop never runs and model() is never called.
    const int ultima = std::min(righe - 1, prima + viewport()->height() / h + 1);
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    const QModelIndex attuale = currentIndex();
    const QColor linee = palette().color(QPalette::Mid);
    for (int r = prima; r <= ultima; ++r) {
        const QModelIndex indice = model()->index(r, 0, rootIndex());
        opzione.rect = visualRect(indice);
        // Rows outside the damaged rectangle are skipped.
        if (!opzione.rect.intersects(evento->rect())) continue;
        opzione.state = QStyle::State_Enabled;
        if (isEnabled() && window()->isActiveWindow()) opzione.state |= QStyle::State_Active;
        if (selectionModel() && selectionModel()->isSelected(indice))
            opzione.state |= QStyle::State_Selected;
        if (indice == attuale && hasFocus()) opzione.state |= QStyle::State_HasFocus;
        // The delegate draws text and state; the grid lines along each row's bottom and right
        // edges are drawn over it.
        itemDelegateForIndex(indice)->paint(&pittore, opzione, indice);
        pittore.setPen(linee);
        pittore.drawLine(opzione.rect.left(), opzione.rect.bottom(), opzione.rect.right(),
                         opzione.rect.bottom());
        pittore.drawLine(opzione.rect.right(), opzione.rect.top(), opzione.rect.right(),
                         opzione.rect.bottom());
    }
}
