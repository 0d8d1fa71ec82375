#pragma once
// Reading the printed PDFs back: text by pdftotext, page counts by pdfinfo, and the filled
// squares of slip marks found on a page rendered by pdftoppm, in millimetres.
#include "app/qt/Form1.h"
#include "platform/Stampante.h"
#include "printing/qt/Form10.h"
#include "printing/qt/Form11.h"
#include "printing/qt/Form24.h"
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace SupportoStampa {
// The reset of a print test (in init()): the program at its start, the printer writing every
// document to a new folder of PDF files inside `cartella`, no layout file.
inline QString AzzeraStampa(const QTemporaryDir &cartella) {
    AzzeraProgramma();
    static int n = 0;
    const QString pdf = cartella.filePath(QStringLiteral("pdf-%1").arg(++n));
    QDir().mkpath(pdf);
    Stampante::ImpostaPdfPerTest(pdf);
    Stampante::ImpostaNessunaStampantePerTest(false);
    QFile::remove(Form11::FileImpostazioni());
    return pdf;
}

// A listed system of `righe` columns of `k` numbers, column r (from 0) holding r + 1, r + 8,
// ... (mod 90), with a cost of 12 euro on the cost panel.
inline void PreparaSistema(int righe, int k = 2) {
    Form1 *f = Finestre::Prendi<Form1>();
    GrigliaColonne g;
    std::vector<std::uint8_t> numeri(static_cast<std::size_t>(k));
    for (int r = 0; r < righe; ++r) {
        for (int p = 0; p < k; ++p)
            numeri[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((r + p * 7) % 90 + 1);
        QVERIFY(g.AggiungiNumeri(numeri.data(), k));
    }
    f->SostituisciGriglia(std::move(g));
    f->ImpostaListaCol(righe);
    f->ImpostaPannello(PannelloStato::CostoSistema, QStringLiteral("COSTO SISTEMA €: 12"));
    Area().nNumeriColonna = k;
}

inline QByteArray Esegui(const QString &programma, const QStringList &argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QByteArray();
    return p.readAllStandardOutput();
}

// The listing run from the print dialog with the sections given, the options dialog
// confirming with OK. True when the options dialog was shown and its steps ran.
inline bool StampaListato(bool pronostico = true, bool condizioni = true, bool giocate = true) {
    Form10 *f = Finestre::Prendi<Form10>();
    Clicca(f, QStringLiteral("Option1"));
    PassiModali<Form24> passi([&](Form24 *o) {
        for (auto [nome, valore] :
             {std::pair{"Check1", pronostico}, std::pair{"Check2", condizioni},
              std::pair{"Check3", giocate}}) {
            auto *c = Trova<QAbstractButton>(o, QString::fromLatin1(nome));
            if (c->isChecked() != valore) Clicca(o, QString::fromLatin1(nome));
        }
        Clicca(o, QStringLiteral("Command1"));
    });
    Clicca(f, QStringLiteral("Command1"));
    return passi.Completati();
}

// The text of a PDF with the page layout kept; pages end with a form feed.
inline QString Testo(const QString &pdf) {
    return QString::fromUtf8(
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

inline int Pagine(const QString &pdf) {
    const QString info = QString::fromUtf8(Esegui(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString &r : info.split(QLatin1Char('\n')))
        if (r.startsWith(QStringLiteral("Pages:"))) return r.mid(6).trimmed().toInt();
    return -1;
}

// The non-empty lines of a text with their blanks collapsed.
inline QStringList Righe(const QString &testo) {
    QStringList righe;
    for (const QString &r : testo.split(QLatin1Char('\n'))) {
        const QString s = r.simplified();
        if (!s.isEmpty()) righe << s;
    }
    return righe;
}

// The filled squares on page `pagina` (from 1), as rectangles in millimetres from the page's
// top-left corner. The page is rendered at 10 pixels to the millimetre.
inline QList<QRectF> Quadrati(const QString &pdf, int pagina) {
    QTemporaryDir cartella;
    const QString prefisso = cartella.filePath(QStringLiteral("p"));
    Esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
            QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
            QStringLiteral("-l"), QString::number(pagina), pdf, prefisso});
    QFile f(prefisso + QStringLiteral(".pgm"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray dati = f.readAll();
    // P5 header: magic, width, height, maximum, each after white space.
    QList<QByteArray> campi;
    int i = 0;
    while (campi.size() < 4) {
        while (i < dati.size() && QChar::isSpace(dati[i]))
            ++i;
        const int inizio = i;
        while (i < dati.size() && !QChar::isSpace(dati[i]))
            ++i;
        campi << dati.mid(inizio, i - inizio);
    }
    ++i;
    const int w = campi[1].toInt(), h = campi[2].toInt();
    const unsigned char *px = reinterpret_cast<const unsigned char *>(dati.constData() + i);
    std::vector<int> visto(static_cast<std::size_t>(w) * h, 0);
    QList<QRectF> quadrati;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t k = static_cast<std::size_t>(y) * w + x;
            if (px[k] >= 128 || visto[k]) continue;
            // Flood fill of one dark component.
            std::vector<std::pair<int, int>> pila{{x, y}};
            visto[k] = 1;
            int x0 = x, x1 = x, y0 = y, y1 = y, n = 0;
            while (!pila.empty()) {
                const auto [cx, cy] = pila.back();
                pila.pop_back();
                ++n;
                x0 = std::min(x0, cx);
                x1 = std::max(x1, cx);
                y0 = std::min(y0, cy);
                y1 = std::max(y1, cy);
                const int vicini[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto &d : vicini) {
                    const int nx = cx + d[0], ny = cy + d[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t nk = static_cast<std::size_t>(ny) * w + nx;
                    if (px[nk] < 128 && !visto[nk]) {
                        visto[nk] = 1;
                        pila.push_back({nx, ny});
                    }
                }
            }
            const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
            // A mark: square and filled (glyphs of text are neither).
            if (bw >= 8 && std::abs(bw - bh) <= 2 && n >= bw * bh * 9 / 10)
                quadrati << QRectF(x0 / 10.0, y0 / 10.0, bw / 10.0, bh / 10.0);
        }
    return quadrati;
}
} // namespace SupportoStampa
