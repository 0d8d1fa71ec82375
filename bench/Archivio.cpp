// The archive's start and the web update: the shipped draws read and loaded into a new archive
// (first start), a year of new draws merged, and a large page of nested draw elements read.
#include "archive/AggiornamentoArchivio.h"
#include "archive/EstrazioniIniziali.h"
#include "archive/PaginaEstrazioni.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/LettorePagina.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
QByteArray FileSpedito() {
    QFile f(QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void LetturaFileSpedito(benchmark::State &stato) {
    const QByteArray dati = FileSpedito();
    const std::string_view testo(dati.constData(), static_cast<std::size_t>(dati.size()));
    for (auto _ : stato) {
        EstrazioniIniziali r = LeggiEstrazioniIniziali(testo);
        if (r.estrazioni.size() != 7247) stato.SkipWithError("the shipped file did not read");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(LetturaFileSpedito)->Unit(benchmark::kMillisecond);

// What the first start does: the file read, the archive created with every draw.
void PrimoAvvio(benchmark::State &stato) {
    const QByteArray dati = FileSpedito();
    QTemporaryDir cartella;
    const QString archivio = cartella.filePath(QStringLiteral("archivio.db"));
    for (auto _ : stato) {
        const EstrazioniIniziali r = LeggiEstrazioniIniziali(
            std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        QString errore, avviso;
        if (!ArchivioDb::Apri(archivio, &errore, r.estrazioni, &avviso) || !avviso.isEmpty() ||
            ArchivioDb::NumeroEstrazioni() != 7247)
            stato.SkipWithError("the archive was not created");
        stato.PauseTiming();
        ArchivioDb::Chiudi();
        for (const char *fine : {"", "-wal", "-shm"})
            QFile::remove(archivio + QLatin1String(fine));
        stato.ResumeTiming();
    }
}
BENCHMARK(PrimoAvvio)->Unit(benchmark::kMillisecond);

// The web update of a whole year, network aside: a page of 156 new draws read and staged,
// merged into an archive holding the shipped draws (one commit per draw added), the staging
// table emptied.
void AggiornamentoAnno(benchmark::State &stato) {
    const QByteArray dati = FileSpedito();
    QTemporaryDir cartella;
    const EstrazioniIniziali iniziali = LeggiEstrazioniIniziali(
        std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
    QString errore, avviso;
    if (!ArchivioDb::Apri(cartella.filePath(QStringLiteral("archivio.db")), &errore,
                          iniziali.estrazioni, &avviso)) {
        stato.SkipWithError("the archive was not created");
        return;
    }
    const std::int32_t ultimoId = ArchivioDb::UltimaEstrazione()->id;
    constexpr int anno = 2030;
    constexpr int estrazioni = 156;
    std::string html;
    for (int d = estrazioni - 1; d >= 0; --d) { // newest first, every other day
        const QDate data = QDate(anno, 1, 1).addDays(2 * d);
        html += "<div class=\"lottoDraws\"><strong>del " +
                data.toString(QStringLiteral("dd/MM/yyyy")).toStdString() + "</strong>";
        for (int w = 0; w < 11; ++w) {
            html += "<ul class=\"ballRow\">";
            for (int p = 1; p <= 5; ++p)
                html += "<li class=\"ball\">" + std::to_string((d + 7 * w + p) % 90 + 1) + "</li>";
            html += "</ul>";
        }
        html += "</div>";
    }
    class Deposito : public DepositoFusione {
      public:
        bool EsisteData(std::chrono::year_month_day data) override {
            return ArchivioDb::EsisteData(data);
        }
        void Aggiungi(const Estrazione &e) override { ArchivioDb::AggiungiEstrazione(e); }
    } deposito;
    for (auto _ : stato) {
        ArchivioDb::SvuotaStaging();
        ParseLottoHTML(html);
        const EsitoFusione esito = FondiEstrazioni(ArchivioDb::EstrazioniStagingDiscendenti(),
                                                   ultimoId, anno, deposito, {});
        ArchivioDb::SvuotaStaging();
        if (esito.aggiunte != estrazioni) stato.SkipWithError("the year was not merged");
        stato.PauseTiming();
        QSqlQuery q(ArchivioDb::Database());
        q.prepare(QStringLiteral("DELETE FROM Estrazioni WHERE id > ?"));
        q.addBindValue(ultimoId);
        q.exec();
        stato.ResumeTiming();
    }
    ArchivioDb::Chiudi();
}
BENCHMARK(AggiornamentoAnno)->Unit(benchmark::kMillisecond);

// 499 draw elements nested in one another, 9 MB in all.
void PaginaAnnidata(benchmark::State &stato) {
    std::string html;
    std::string righe;
    for (int w = 0; w < 11; ++w) {
        righe += "<ul class=\"ballRow\">";
        for (int p = 1; p <= 5; ++p)
            righe += "<li class=\"ball\">" + std::to_string(5 * w + p) + "</li>";
        righe += "</ul>";
    }
    const std::string pieno = "<p>" + std::string(18000, 'x') + "</p>";
    for (int l = 0; l < 499; ++l)
        html += "<div class=\"lottoDraws\"><strong>del 07/01/2025</strong>" + righe + pieno;
    for (int l = 0; l < 499; ++l)
        html += "</div>";
    const bool soloAnalisi = stato.range(0) == 0;
    for (auto _ : stato) {
        const auto documento = DocumentoPaginaHtml(html);
        if (soloAnalisi) continue;
        const auto lette = LeggiPaginaEstrazioni(*documento, 0, [](auto) { return false; });
        if (lette.size() != 499) stato.SkipWithError("the page did not read");
    }
    stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations() * html.size()));
}
// Argument 0: the HTML parse alone, for comparison; 1: parse and reading.
BENCHMARK(PaginaAnnidata)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
