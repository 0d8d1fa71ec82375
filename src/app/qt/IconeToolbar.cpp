/*
 * Draws the toolbar icons in code onto 32-pixel transparent, antialiased pixmaps. IconaToolbar
 * picks one drawing routine for each ChiaveToolbar value and wraps the finished pixmap in a QIcon.
 * The routines share only the painter they are handed and work in pixel coordinates within the
 * Lato square. Each sets its own pen and brush before drawing, so the order of shapes inside a
 * routine decides what covers what.
 */
#include "IconeToolbar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// Side of the square pixmap in pixels; every routine's coordinates assume it, and it matches the
// 32x32 icon size that MenuPrincipale gives the toolbar.
constexpr int Lato = 32;

// A folder: the back panel and its tab come first, then the lighter front flap as a slanted
// quadrilateral from (8,14)-(30,14) down to (25,26)-(3,26), drawn last so it overlaps the back.
void Cartella(QPainter &p) {
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.5));
    p.setBrush(QColor(0xE8, 0xC0, 0x40));
    p.drawRect(QRectF(3, 9, 22, 17));
    p.drawRect(QRectF(3, 6, 9, 4));
    QPainterPath aletta;
    aletta.moveTo(8, 14);
    aletta.lineTo(30, 14);
    aletta.lineTo(25, 26);
    aletta.lineTo(3, 26);
    aletta.closeSubpath();
    p.setBrush(QColor(0xFF, 0xDC, 0x68));
    p.drawPath(aletta);
}

// A floppy disk: a rounded blue body, a grey shutter at the top with a blue slot, and a white
// label with grey lines at y 19, 22 and 25; the loop stops there because 28 is past 25.
void Dischetto(QPainter &p) {
    p.setPen(QPen(QColor(0x10, 0x20, 0x60), 1.5));
    p.setBrush(QColor(0x30, 0x50, 0xB0));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(0xC0, 0xC8, 0xD0));
    p.drawRect(QRectF(9, 4, 14, 8));
    p.setBrush(QColor(0x30, 0x50, 0xB0));
    p.drawRect(QRectF(18, 5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 16, 16, 12));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int y = 19; y <= 25; y += 3)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

// A printer: a white sheet behind, the grey body over it, an output sheet in front with two text
// lines, and a green dot at (25,16) drawn with NoPen so it has no outline.
void Stampante(QPainter &p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0xA0, 0xA0, 0xA8));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0xC0, 0x20));
    p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
}

void Lente(QPainter &p) {
    // A slip of numbers under a magnifying glass.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xFF, 0xF4, 0xD0));
    p.drawRect(QRectF(2, 3, 18, 24));
    p.setPen(QPen(QColor(0xC0, 0x40, 0x00), 1.5));
    // Steps of 5 from 8 give lines at y 8, 13 and 18; the next step, 23, is past 22.
    for (int y = 8; y <= 22; y += 5)
        p.drawLine(QPointF(5, y), QPointF(16, y));
    // The handle is drawn before the lens, so the semi-transparent lens (alpha 0xC0) sits over its
    // inner end.
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 22), QPointF(29, 29));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(QColor(0xB0, 0xE0, 0xFF, 0xC0));
    p.drawEllipse(QPointF(17, 17), 7, 7);
}

void Avvio(QPainter &p) {
    // Columns growing out of a forecast: a green start arrow on a small grid.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 4, 16, 24));
    // Rows at y 10, 16 and 22 split the sheet into four bands; the arrow drawn afterwards starts
    // at x 14 and overlaps the sheet's right edge at x 18.
    for (int y = 10; y < 28; y += 6)
        p.drawLine(QPointF(2, y), QPointF(18, y));
    p.drawLine(QPointF(10, 4), QPointF(10, 28));
    QPainterPath freccia;
    freccia.moveTo(14, 8);
    freccia.lineTo(30, 16);
    freccia.lineTo(14, 24);
    freccia.closeSubpath();
    p.setPen(QPen(QColor(0x00, 0x60, 0x00), 1.5));
    p.setBrush(QColor(0x30, 0xC0, 0x30));
    p.drawPath(freccia);
}

// A light bulb: a yellow globe, a grey base with two ridges, and a pale highlight. drawArc takes
// angles in sixteenths of a degree, so 100*16 and 80*16 give an 80-degree arc that starts at 100
// degrees.
void Lampadina(QPainter &p) {
    p.setPen(QPen(QColor(0x90, 0x70, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawEllipse(QPointF(16, 12), 9, 9);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.drawRect(QRectF(12, 20, 8, 8));
    p.drawLine(QPointF(12, 23), QPointF(20, 23));
    p.drawLine(QPointF(12, 26), QPointF(20, 26));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xC0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(11, 7, 8, 8), 100 * 16, 80 * 16);
}

// An open book: a red cover behind two cream pages whose curved top and bottom edges meet at the
// spine, x 16. Four pairs of grey lines follow at y 12, 15, 18 and 21.
void Libro(QPainter &p) {
    p.setPen(QPen(QColor(0x50, 0x20, 0x10), 1.5));
    p.setBrush(QColor(0xA0, 0x30, 0x20));
    p.drawRect(QRectF(2, 7, 28, 20));
    p.setBrush(QColor(0xFF, 0xF8, 0xE8));
    QPainterPath sinistra;
    sinistra.moveTo(16, 9);
    sinistra.quadTo(10, 5, 4, 7);
    sinistra.lineTo(4, 25);
    sinistra.quadTo(10, 23, 16, 26);
    sinistra.closeSubpath();
    p.drawPath(sinistra);
    QPainterPath destra;
    destra.moveTo(16, 9);
    destra.quadTo(22, 5, 28, 7);
    destra.lineTo(28, 25);
    destra.quadTo(22, 23, 16, 26);
    destra.closeSubpath();
    p.drawPath(destra);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (int y = 12; y <= 21; y += 3) {
        p.drawLine(QPointF(6, y), QPointF(14, y));
        p.drawLine(QPointF(18, y), QPointF(26, y));
    }
}

// A filing cabinet: three drawers 9 pixels apart, with tops at y 4, 13 and 22. Each has a handle
// line across its middle, 3.5 pixels below its top.
void Schedario(QPainter &p) {
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1.5));
    p.setBrush(QColor(0xB0, 0x80, 0x50));
    p.drawRect(QRectF(5, 2, 22, 28));
    p.setBrush(QColor(0xD0, 0xA0, 0x70));
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(7, 4 + 9 * i, 18, 7));
        p.drawLine(QPointF(13, 7.5 + 9 * i), QPointF(19, 7.5 + 9 * i));
    }
}

// A blue circle holding a bold white question mark; the font is sized in pixels so that it fits
// the 32-pixel pixmap whatever the device's resolution.
void Domanda(QPainter &p) {
    p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1.5));
    p.setBrush(QColor(0x30, 0x70, 0xE0));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

// An exit: a door with a knob and a red arrow whose seven points outline a shaft from x 14 to 22
// and a head reaching x 30.
void Porta(QPainter &p) {
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1.5));
    p.setBrush(QColor(0xC0, 0x90, 0x60));
    p.drawRect(QRectF(4, 3, 14, 26));
    p.setBrush(QColor(0x60, 0x40, 0x20));
    p.drawEllipse(QPointF(15, 17), 1.2, 1.2);
    QPainterPath freccia;
    freccia.moveTo(14, 13);
    freccia.lineTo(22, 13);
    freccia.lineTo(22, 8);
    freccia.lineTo(30, 16);
    freccia.lineTo(22, 24);
    freccia.lineTo(22, 19);
    freccia.lineTo(14, 19);
    freccia.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1.2));
    p.setBrush(QColor(0xE0, 0x20, 0x20));
    p.drawPath(freccia);
}
} // namespace

// Each call paints a fresh pixmap, and the transparent fill must come first because a new
// QPixmap's contents are undefined. A key that matches no case leaves the pixmap blank.
QIcon IconaToolbar(ChiaveToolbar chiave) {
    QPixmap immagine(Lato, Lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    switch (chiave) {
    case ChiaveToolbar::Apri:
        Cartella(p);
        break;
    case ChiaveToolbar::Salva:
        Dischetto(p);
        break;
    case ChiaveToolbar::Stampa:
        Stampante(p);
        break;
    case ChiaveToolbar::Spoglio:
        Lente(p);
        break;
    case ChiaveToolbar::Sviluppo:
        Avvio(p);
        break;
    case ChiaveToolbar::Suggerisci:
        Lampadina(p);
        break;
    case ChiaveToolbar::Smorfia:
        Libro(p);
        break;
    case ChiaveToolbar::Archivio:
        Schedario(p);
        break;
    case ChiaveToolbar::Aiuto:
        Domanda(p);
        break;
    case ChiaveToolbar::Uscita:
        Porta(p);
        break;
    }
    // The painter is ended before the pixmap is copied into the icon, so all drawing is complete
    // in it.
    p.end();
    return QIcon(immagine);
}
