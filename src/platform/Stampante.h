#pragma once
// The default printer driven as the windows expect: lines of text in a stream that turns
// the page by itself, a new page, the end of a document, text and marks at places in
// millimetres from the top-left corner of the printable area. A document begins with its
// first output; ending it with nothing printed prints nothing, and a new page asked for last
// adds no blank page. A missing printer or a printer error is thrown as ErroreStampa with its
// description. Tests send each document to a PDF file of their own, or take the printer away.
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

struct ErroreStampa {
    QString descrizione;
};

class Stampante {
  public:
    Stampante();
    ~Stampante(); // a document still open is abandoned
    Stampante(const Stampante &) = delete;
    Stampante &operator=(const Stampante &) = delete;

    // The original's font names ("Courier new", "Arial", "wingdings").
    void ImpostaCarattere(const QString &nome, double punti, bool grassetto);
    // One line at the left margin in the current font; the page turns when it is full.
    void Riga(const QString &testo);
    void NuovaPagina();
    // Text with the top-left corner of its character cell at (x, y) millimetres.
    void TestoA(double xMm, double yMm, const QString &testo);
    // A mark of the symbol font (a filled square) in the current size at (x, y) millimetres.
    void MarcaA(double xMm, double yMm);
    // Hands the document to the printer; nothing happens when none is open.
    void FineDocumento();
    // Abandons the open document, if any: nothing of it stays queued.
    void Interrompi();
    // The size of the printable area in millimetres, asked before anything is printed (no
    // document is begun by asking).
    QSizeF AreaStampabileMm();

    // The filled square of a mark, in ems of the mark's size: its side and its distance from
    // the top-left corner of the character cell, where the symbol font draws it.
    static constexpr double LatoMarcaEm = 0.6;
    static constexpr double ScartoMarcaXEm = 0.1;
    static constexpr double ScartoMarcaYEm = 0.3;

    // Tests: every document goes to a PDF file of its own in `cartella` (A4, no margins), or
    // no printer is installed; an empty folder and false bring the default printer back.
    static void ImpostaPdfPerTest(const QString &cartella);
    static void ImpostaNessunaStampantePerTest(bool nessuna);
    // The PDF files written since the last setting, in order.
    static QStringList DocumentiPerTest();
    // The description of the failure when no printer is available.
    static QString TestoNessunaStampante();

  private:
    void Prepara();
    void Inizia();
    void PaginaInSospeso();

    std::unique_ptr<QPrinter> stampante_;
    std::unique_ptr<QPainter> pittore_;
    QFont carattere_;
    double y_ = 0;               // next line's top, device pixels
    bool paginaChiesta_ = false; // a new page waits for the next output
    bool paginaUsata_ = false;   // something is printed on the current page
};
