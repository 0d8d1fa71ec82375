// Build tool: turns the user guide's HTML source into guida.pdf.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Takes exactly two arguments, the HTML source and the PDF target, and exits with 2 on a wrong
// count or 1 if the source cannot be opened. Otherwise it lays the UTF-8 HTML into a QTextDocument
// and prints it onto an A4 PDF with 20 mm margins, returning 0 afterwards.
int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: GeneraGuida sorgente.html guida.pdf\n");
        return 2;
    }
    QFile sorgente(QString::fromLocal8Bit(argv[1]));
    if (!sorgente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "impossibile leggere %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(sorgente.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Brennar 2.0 - Guida dell'utente"));
    pdf.setCreator(QStringLiteral("Brennar"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    documento.print(&pdf);
    return 0;
}
