/*
 * Prints text, line by line or at positions in millimetres, on the default printer through
 * QPrinter and QPainter; in test mode it writes numbered A4 PDF files into a folder instead.
 * Prepara creates the printer lazily, and Inizia creates the painter on the first drawing.
 * PaginaInSospeso turns a request from NuovaPagina into a real page break only when something is
 * drawn next. FineDocumento ends the job and releases both objects; Interrompi, also run by the
 * destructor, aborts the job and deletes an unfinished PDF. The test settings live in one static
 * shared by all instances.
 */
#include "Stampante.h"

#include "FontVb.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {
// A non-empty cartellaPdf selects PDF output; nessuna simulates having no printer; documenti lists
// the files started.
struct ModoTest {
    QString cartellaPdf;
    bool nessuna = false;
    QStringList documenti;
};
ModoTest &Modo() {
    static ModoTest m;
    return m;
}
} // namespace

Stampante::Stampante() : carattere_(FontVb(QStringLiteral("Arial"), 10)) {}

Stampante::~Stampante() {
    Interrompi();
}

QString Stampante::TestoNessunaStampante() {
    return QStringLiteral("Nessuna stampante installata.");
}

// Clearing the list restarts the file numbering at 001.
void Stampante::ImpostaPdfPerTest(const QString &cartella) {
    Modo().cartellaPdf = cartella;
    Modo().documenti.clear();
}

void Stampante::ImpostaNessunaStampantePerTest(bool nessuna) {
    Modo().nessuna = nessuna;
}

QStringList Stampante::DocumentiPerTest() {
    return Modo().documenti;
}

// The printer is reused until FineDocumento or Interrompi resets it. Test mode without a printer
// and a missing default printer throw the same message.
void Stampante::Prepara() {
    if (stampante_) return;
    ModoTest &m = Modo();
    if (m.nessuna) throw ErroreStampa{TestoNessunaStampante()};
    std::unique_ptr<QPrinter> p;
    if (!m.cartellaPdf.isEmpty()) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        // Zero margins make the printable area the whole A4 page.
        p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    } else {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull()) throw ErroreStampa{TestoNessunaStampante()};
        p = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    }
    // Places are measured from the printable area, as the printer's own coordinates are.
    p->setFullPage(false);
    stampante_ = std::move(p);
}

QSizeF Stampante::AreaStampabileMm() {
    Prepara();
    return stampante_->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

void Stampante::Inizia() {
    if (pittore_) return;
    Prepara();
    ModoTest &m = Modo();
    if (!m.cartellaPdf.isEmpty()) {
        // Numbered from the file count: after 3 documents, the next is documento-004.pdf. It is
        // listed before painting begins, so a failed begin still leaves it in the list.
        const QString file =
            QDir(m.cartellaPdf)
                .filePath(QStringLiteral("documento-%1.pdf")
                              .arg(m.documenti.size() + 1, 3, 10, QLatin1Char('0')));
        stampante_->setOutputFileName(file);
        m.documenti << file;
    }
    auto pittore = std::make_unique<QPainter>();
    if (!pittore->begin(stampante_.get()))
        throw ErroreStampa{QStringLiteral("La stampante non è pronta.")};
    pittore_ = std::move(pittore);
    // A new document starts at the top, with no page break pending.
    y_ = 0;
    paginaChiesta_ = false;
    paginaUsata_ = false;
}

// A page break is deferred: NuovaPagina calls made before anything is drawn next produce a single
// new page and no blank pages.
void Stampante::PaginaInSospeso() {
    Inizia();
    if (paginaChiesta_) {
        if (!stampante_->newPage()) throw ErroreStampa{QStringLiteral("Errore della stampante.")};
        paginaChiesta_ = false;
        y_ = 0;
    }
    paginaUsata_ = true;
}

void Stampante::ImpostaCarattere(const QString &nome, double punti, bool grassetto) {
    carattere_ = FontVb(nome, punti, grassetto);
}

void Stampante::Riga(const QString &testo) {
    PaginaInSospeso();
    // The metrics are taken for the printer device, so they are in the painter's pixel units.
    const QFontMetricsF metriche(carattere_, stampante_.get());
    const double altezza =
        stampante_->pageLayout().paintRectPixels(stampante_->resolution()).height();
    // Breaks the page when the next line would not fit, but never before a page's first line (y_ >
    // 0), so even a line taller than the page is printed.
    if (y_ > 0 && y_ + metriche.lineSpacing() > altezza) {
        if (!stampante_->newPage()) throw ErroreStampa{QStringLiteral("Errore della stampante.")};
        y_ = 0;
    }
    pittore_->setFont(carattere_);
    // Empty text only moves down by one line.
    if (!testo.isEmpty()) pittore_->drawText(QPointF(0, y_ + metriche.ascent()), testo);
    y_ += metriche.lineSpacing();
}

void Stampante::NuovaPagina() {
    // Does nothing before the document has started or before anything has been drawn.
    if (pittore_ && paginaUsata_) paginaChiesta_ = true;
}

void Stampante::TestoA(double xMm, double yMm, const QString &testo) {
    PaginaInSospeso();
    // Dots per millimetre from dots per inch: at 1200 dpi, about 47.2.
    const double perMm = stampante_->resolution() / 25.4;
    const QFontMetricsF metriche(carattere_, stampante_.get());
    pittore_->setFont(carattere_);
    // yMm gives the top of the text, and drawText takes the baseline, hence the ascent. y_ is then
    // set one line below, so Riga continues underneath.
    pittore_->drawText(QPointF(xMm * perMm, yMm * perMm + metriche.ascent()), testo);
    y_ = yMm * perMm + metriche.lineSpacing();
}

void Stampante::MarcaA(double xMm, double yMm) {
    PaginaInSospeso();
    const double perMm = stampante_->resolution() / 25.4;
    // The font's em in millimetres, so the mark's offset and side scale with the font: 10 pt gives
    // 10 × 25.4 / 72 ≈ 3.53 mm.
    const double emMm = carattere_.pointSizeF() * 25.4 / 72;
    const QRectF quadrato((xMm + ScartoMarcaXEm * emMm) * perMm,
                          (yMm + ScartoMarcaYEm * emMm) * perMm, LatoMarcaEm * emMm * perMm,
                          LatoMarcaEm * emMm * perMm);
    pittore_->fillRect(quadrato, Qt::black);
}

void Stampante::FineDocumento() {
    if (!pittore_) return;
    // The result and the printer state are read first; the exception comes only after both objects
    // are released, so another document can be started.
    const bool finito = pittore_->end();
    pittore_.reset();
    const bool errore = stampante_->printerState() == QPrinter::Error;
    stampante_.reset();
    if (!finito || errore) throw ErroreStampa{QStringLiteral("Errore della stampante.")};
}

void Stampante::Interrompi() {
    if (!pittore_) return;
    // Aborting before end discards the job; the output name is read before the printer is
    // released.
    stampante_->abort();
    pittore_->end();
    pittore_.reset();
    const QString file = stampante_->outputFileName();
    stampante_.reset();
    // A PDF abandoned half-way is not left behind as if it were a finished document.
    if (!file.isEmpty()) QFile::remove(file);
}
