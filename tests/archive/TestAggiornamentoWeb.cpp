/*
 * Tests the web update of the draw archive at two levels. FondiEstrazioni, AnniDaAggiornare, the
 * address builders and the settings reader are called directly, and the merge writes into an
 * in-memory DepositoFinto. The whole AggiornaEstrazioni run goes against a local ServerHttpProva
 * that serves the fixture pages and exports. Those runs are judged by the one message box shown,
 * the draws left in ArchivioDb, the requests the server logged, the frmWait2 states the observer
 * recorded and the tmp*.txt files left. init gives each slot a fresh temporary program folder, an
 * open archive, loopback http allowed and the observer, so settings and draws written in a slot
 * land there.
 */
#include "support/AmbienteFinestre.h"
#include "support/RegistroTest.h"
#include "support/ServerHttpProva.h"

#include "EstrazioniWebProva.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/qt/AggiornaEstrazioni.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ImpostazioniAggiornamento.h"
#include "archive/qt/frmWait2.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace EstrazioniWebProva;
using namespace std::chrono;

namespace {
// Sets only the id and the date, read from "yyyy-mm-dd". It serves the merge and year tests, where
// the numbers play no part.
Estrazione ConData(int id, const char *iso) {
    Estrazione e;
    e.id = id;
    LeggiDataIso(iso, e.data);
    return e;
}

// The archive in memory; the n-th store fails when asked.
class DepositoFinto : public DepositoFusione {
  public:
    // Its order is storage order, so fusione reads the added draws as the tail after the preloaded
    // ones.
    std::vector<Estrazione> archivio;
    // Post-decremented on every store. With 2, the first two stores pass (2→1, 1→0) and the third
    // sees 0, throws and stores nothing. A negative start never reaches 0 that way.
    int guastoAlla = -1; // 0-based number of the store that fails
    // A linear scan that matches by date alone; the id plays no part, so a staging draw whose date
    // is stored counts as present.
    bool EsisteData(year_month_day d) override {
        for (const Estrazione &e : archivio)
            if (e.data == d) return true;
        return false;
    }
    void Aggiungi(const Estrazione &e) override {
        if (guastoAlla-- == 0) throw ErroreAggiornamento("guasto");
        archivio.push_back(e);
    }
};

// Written as BannerTesto by ScriviImpostazioni.
const QString Banner = QStringLiteral("www.esempio-lotto.it - archivio");

// Every draw the two-year update adds to an archive ending on 2024-12-24.
const QStringList TutteLeEstrazioni = {"1:2024-12-19", "2:2024-12-21", "3:2024-12-24",
                                       "4:2024-12-27", "5:2024-12-28", "6:2024-12-31",
                                       "7:2025-01-02", "8:2025-01-04", "9:2025-01-07"};

// A 200 reply with an HTML ISO-8859-1 content type. ritardoMs delays it; esiti uses 5000 to
// outlast the 1500 ms total timeout.
ServerHttpProva::Risposta Corpo(const std::string &corpo, int ritardoMs = 0) {
    return {200, corpo, {{"Content-Type", "text/html; charset=iso-8859-1"}}, ritardoMs, false};
}

// One snapshot of the wait window, taken each time frmWait2 calls the test observer.
struct Osservato {
    QString didascalia;
    int minimo, massimo, valore;
    bool visibile;
};
} // namespace

class TestAggiornamentoWeb : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;
    // Cleared and refilled per slot by the observer that init installs.
    QList<Osservato> osservati;

    // The same host serves both pages and exports. The 1500 ms total timeout is what the slow-page
    // row reports as "1,5 secondi". The QSettings object writes the file when it goes out of
    // scope, before the caller starts the update.
    void ScriviImpostazioni(const QString &host, int primoAnno = 2005) {
        QSettings s(ImpostazioniAggiornamento::NomeFile(), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("AggiornaEstrazioni"));
        s.setValue(QStringLiteral("HostPagine"), host);
        s.setValue(QStringLiteral("HostTesto"), host);
        s.setValue(QStringLiteral("BannerTesto"), Banner);
        s.setValue(QStringLiteral("PrimoAnno"), primoAnno);
        s.setValue(QStringLiteral("TimeoutTotaleMs"), 1500);
    }
    // The three fixture draws that open TutteLeEstrazioni; the newest, 2024-12-24, decides which
    // years the update fetches.
    static void ArchivioFinoAl2412() {
        for (const Estrazione &e :
             {Draw(1, 19, 12, 2024), Draw(2, 21, 12, 2024), Draw(3, 24, 12, 2024)})
            ArchivioDb::AggiungiEstrazione(e);
    }
    // The two exports differ on purpose: CR LF for 2024 and bare CR for 2025. The LF row in esiti
    // covers the third kind.
    static void Pubblica(ServerHttpProva &s) {
        s.Imposta("/risultati/archivio-lotto-2024", Corpo(Fixture("pagina-2024.html")));
        s.Imposta("/risultati/archivio-lotto-2025", Corpo(Fixture("pagina-2025.html")));
        s.Imposta("/lotto/archivio-estrazioni/?as=TXT&year=2024",
                  Corpo(Fixture("esportazione-2024-crlf.txt")));
        s.Imposta("/lotto/archivio-estrazioni/?as=TXT&year=2025",
                  Corpo(Fixture("esportazione-2025-cr.txt")));
    }
    // Joins each box as "title: text" so whole expected messages can be compared at once.
    static QStringList Messaggi() {
        QStringList l;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            l << m.titolo + QStringLiteral(": ") + m.testo;
        return l;
    }
    // Sorted by name, so "tmp.txt" < "tmp2025.txt" < "tmpnote.txt" ('.' before '2' before 'n').
    // esiti builds its expected list in that order.
    static QStringList FileTemporanei() {
        return QDir(CartellaProgramma::Percorso())
            .entryList({QStringLiteral("tmp*.txt")}, QDir::Files, QDir::Name);
    }

  private Q_SLOTS:
    // The merge on its own: oldest first, ids after the last, dates as the only identity.
    void fusione_data() {
        QTest::addColumn<QStringList>("staging"); // as the table gives it, highest id first
        QTest::addColumn<QStringList>("archivio");
        QTest::addColumn<int>("ultimoId");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QStringList>("aggiunte");
        QTest::addColumn<int>("passi");
        QTest::addColumn<bool>("interrotta");
        // Staging ids 3,2,1 go to 01-04, 01-07, 01-09. The merge takes the highest id (the oldest
        // date) first and numbers from 10+1.
        QTest::newRow("dalla piu' vecchia, dopo l'ultimo id")
            << QStringList({"2025-01-04", "2025-01-07", "2025-01-09"})
            << QStringList({"2025-01-02"}) << 10 << 2025
            << QStringList({"11:2025-01-04", "12:2025-01-07", "13:2025-01-09"}) << 3 << false;
        // 2025-01-02 is stored already, so it is skipped but still counted as a step. 2025-01-04
        // then gets 7+1 = 8.
        QTest::newRow("gia' in archivio: saltata, il passo conta")
            << QStringList({"2025-01-02", "2025-01-04"})
            << QStringList({"2024-12-31", "2025-01-02"}) << 7 << 2025
            << QStringList({"8:2025-01-04"}) << 2 << false;
        // The second 2025-01-04 finds the first copy just stored through EsisteData. It is
        // skipped, yet all three entries are counted.
        QTest::newRow("doppia nello staging: una sola")
            << QStringList({"2025-01-04", "2025-01-04", "2025-01-07"}) << QStringList() << 0 << 2025
            << QStringList({"1:2025-01-04", "2:2025-01-07"}) << 3 << false;
        // New ids follow ultimoId (40 → 41), not the one draw in the archive.
        QTest::newRow("l'ultimo id non e' il numero di estrazioni")
            << QStringList({"2025-01-04"}) << QStringList({"2025-01-02"}) << 40 << 2025
            << QStringList({"41:2025-01-04"}) << 1 << false;
        // In 2004 the merge stops at the first draw not yet stored. 12-28 is skipped, and at 12-30
        // it stops with nothing added, one step and interrotta set.
        QTest::newRow("2004: si ferma alla prima nuova")
            << QStringList({"2004-12-28", "2004-12-30"}) << QStringList({"2004-12-28"}) << 5 << 2004
            << QStringList() << 1 << true;
        QTest::newRow("staging vuoto")
            << QStringList() << QStringList() << 5 << 2025 << QStringList() << 0 << false;
    }
    // Preloaded draws get id 0. They only give dates for EsisteData and never appear among the
    // compared additions.
    void fusione() {
        QFETCH(QStringList, staging);
        QFETCH(QStringList, archivio);
        QFETCH(int, ultimoId);
        QFETCH(int, anno);
        QFETCH(QStringList, aggiunte);
        QFETCH(int, passi);
        QFETCH(bool, interrotta);
        DepositoFinto d;
        for (const QString &a : archivio)
            d.archivio.push_back(ConData(0, qPrintable(a)));
        std::vector<Estrazione> s;
        for (int i = 0; i < staging.size(); ++i)
            s.push_back(ConData(staging.size() - i, qPrintable(staging[i])));
        int contati = 0;
        // The callback runs once per staging entry looked at, stored or skipped, which is what
        // passi counts.
        const EsitoFusione esito = FondiEstrazioni(s, ultimoId, anno, d, [&] { ++contati; });
        const std::vector<Estrazione> nuove(d.archivio.begin() + archivio.size(), d.archivio.end());
        QCOMPARE(Descrivi(nuove), aggiunte);
        QCOMPARE(esito.aggiunte, aggiunte.size());
        QCOMPARE(contati, passi);
        QCOMPARE(esito.interrotta, interrotta);
    }

    // A store failure ends the merge; the draws stored before it stay.
    void fusioneGuasta() {
        DepositoFinto d;
        // The third store fails. With ultimoId 9, 01-02 and 01-04 are stored as 10 and 11 first.
        d.guastoAlla = 2;
        const std::vector<Estrazione> s = {ConData(3, "2025-01-02"), ConData(2, "2025-01-04"),
                                           ConData(1, "2025-01-07")};
        QVERIFY_THROWS_EXCEPTION(ErroreAggiornamento, FondiEstrazioni(s, 9, 2025, d, {}));
        QCOMPARE(Descrivi(d.archivio), QStringList({"10:2025-01-02", "11:2025-01-04"}));
    }

    // The merge numbers up to the largest id a draw may have, and refuses the next one
    // with the draws before it stored.
    void fusioneAlLimite() {
        // Ids start at ultimoId+1. From IdMassimoEstrazione-1, the first draw takes
        // IdMassimoEstrazione, printed as 2147483646. The second would exceed it and is refused by
        // the throw.
        const std::vector<Estrazione> s = {ConData(2, "2025-01-04"), ConData(1, "2025-01-07")};
        DepositoFinto d;
        QVERIFY_THROWS_EXCEPTION(ErroreAggiornamento,
                                 FondiEstrazioni(s, IdMassimoEstrazione - 1, 2025, d, {}));
        QCOMPARE(Descrivi(d.archivio), QStringList({"2147483646:2025-01-04"}));
        // With ultimoId at INT32_MAX even the first id is out of range. The merge throws before
        // storing anything.
        DepositoFinto vuoto;
        QVERIFY_THROWS_EXCEPTION(ErroreAggiornamento,
                                 FondiEstrazioni(s, INT32_MAX, 2025, vuoto, {}));
        QVERIFY(vuoto.archivio.empty());
    }

    // Every row calls AnniDaAggiornare with 2026 as current year and 2005 as first year.
    void anni_data() {
        QTest::addColumn<QString>("ultima"); // "" for an empty archive
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("ultimo"); // 0: refused
        QTest::newRow("anno in corso") << "2026-03-05" << 2026 << 2026;
        // The range starts at the year of the newest draw, not the next one, since later draws of
        // that year may be missing.
        QTest::newRow("anni prima") << "2023-12-30" << 2023 << 2026;
        QTest::newRow("archivio vuoto") << "" << 2005 << 2026;
        // A newest draw after the current year is refused with ErroreAggiornamento, not given an
        // empty range.
        QTest::newRow("ultima nel futuro") << "2027-01-02" << 0 << 0;
    }
    void anni() {
        QFETCH(QString, ultima);
        QFETCH(int, primo);
        QFETCH(int, ultimo);
        std::optional<Estrazione> e;
        if (!ultima.isEmpty()) e = ConData(50, qPrintable(ultima));
        if (ultimo == 0) {
            QVERIFY_THROWS_EXCEPTION(ErroreAggiornamento, AnniDaAggiornare(e, 2026, 2005));
            return;
        }
        const AnniAggiornamento a = AnniDaAggiornare(e, 2026, 2005);
        QCOMPARE(a.primo, primo);
        QCOMPARE(a.ultimo, ultimo);
    }

    void indirizzi() {
        QCOMPARE(QString::fromStdString(IndirizzoPagina("https://www.esempio.it", 2026)),
                 QStringLiteral("https://www.esempio.it/risultati/archivio-lotto-2026"));
        QCOMPARE(
            QString::fromStdString(IndirizzoEsportazione("https://www.esempio.it", 2026)),
            QStringLiteral("https://www.esempio.it/lotto/archivio-estrazioni/?as=TXT&year=2026"));
    }

    // Uses its own folder in place of the one init set and clears it at the end. Loopback http
    // starts disallowed so the production host rules are checked.
    void impostazioni() {
        QTemporaryDir d;
        CartellaProgramma::ImpostaPerTest(d.path());
        ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(false);
        // A missing file is written with every key.
        ImpostazioniAggiornamento i = ImpostazioniAggiornamento::Leggi();
        QVERIFY(QFile::exists(ImpostazioniAggiornamento::NomeFile()));
        QCOMPARE(i.primoAnno, 2005);
        QSettings s(ImpostazioniAggiornamento::NomeFile(), QSettings::IniFormat);
        QVERIFY(s.contains(QStringLiteral("AggiornaEstrazioni/HostPagine")));
        QVERIFY(s.contains(QStringLiteral("AggiornaEstrazioni/BannerTesto")));
        s.setValue(QStringLiteral("AggiornaEstrazioni/HostPagine"),
                   QStringLiteral("www.esempio.it"));
        s.setValue(QStringLiteral("AggiornaEstrazioni/HostTesto"),
                   QStringLiteral("127.0.0.1:8080"));
        // A non-numeric PrimoAnno must fall back to 2005 rather than fail the read.
        s.setValue(QStringLiteral("AggiornaEstrazioni/PrimoAnno"), QStringLiteral("x"));
        // Flushes the edits so the next Leggi, which opens the file on its own, sees them.
        s.sync();
        i = ImpostazioniAggiornamento::Leggi();
        // A host with no scheme is given https.
        QCOMPARE(i.BasePagine(), std::string("https://www.esempio.it"));
        // Plain http to the loopback only in tests.
        QCOMPARE(i.BaseTesto(), std::string("https://127.0.0.1:8080"));
        QCOMPARE(i.primoAnno, 2005);
        ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(true);
        // The loopback switch is consulted when BaseTesto and OpzioniHttp are called. The object
        // read earlier changes with it, and the non-loopback page host stays https.
        QCOMPARE(i.BaseTesto(), std::string("http://127.0.0.1:8080"));
        QCOMPARE(i.BasePagine(), std::string("https://www.esempio.it"));
        QVERIFY(i.OpzioniHttp().consentiHttpLoopback);
        ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(false);
        QVERIFY(!i.OpzioniHttp().consentiHttpLoopback);
        CartellaProgramma::ImpostaPerTest(QString());
    }

    // Qt Test runs this before every test slot. The fresh folder and archive keep draws, settings
    // and temporary files of one slot away from the next.
    void init() {
        AzzeraProgramma();
        // Replacing the pointer deletes the previous QTemporaryDir, which removes the previous
        // slot's folder.
        cartella = std::make_unique<QTemporaryDir>();
        CartellaProgramma::ImpostaPerTest(cartella->path());
        QString errore;
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(true);
        osservati.clear();
        // Every notification of the wait window appends one Osservato, so a run leaves the
        // window's whole history.
        frmWait2::OsservatorePerTest() = [this](const frmWait2 &w) {
            osservati.append({w.Didascalia(), w.Minimo(), w.Massimo(), w.Valore(), w.isVisible()});
        };
    }
    void cleanup() {
        AzzeraProgramma();
        CartellaProgramma::ImpostaPerTest(QString());
    }

    // Two years from the pages: the draws after the newest stored one, oldest first, with
    // the wait window naming each year.
    void dueAnniDallePagine() {
        ServerHttpProva s;
        Pubblica(s);
        ScriviImpostazioni(QString::fromStdString(s.Host()));
        ArchivioFinoAl2412();
        // The archive ends in 2024, so pages 2024 and 2025 are fetched. Their draws already stored
        // (up to 12-24) are skipped and the rest get ids 4 to 9.
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi(),
                 QStringList({"FINE AGGIORNAMENTO: Aggiornamento completato con successo!"}));
        QCOMPARE(MsgBox::Mostrati().front().icona, MsgBox::Icona::Informazione);
        const std::vector<Estrazione> tutte = ArchivioDb::Estrazioni();
        QCOMPARE(Descrivi(tutte), TutteLeEstrazioni);
        QVERIFY(NumeriDiProva(tutte));
        // The staging table is emptied once the merge is done.
        QCOMPARE(ArchivioDb::NumeroStaging(), 0);
        QVERIFY(!Finestre::Caricata<frmWait2>());
        // Only the pages were asked for; the export is read only when the marker says so.
        QStringList chieste;
        for (const auto &q : s.Richieste()) {
            chieste << QString::fromStdString(q.destinazione);
            // Searching with the surrounding CR LF matches the whole header line, not a substring
            // of another header.
            QVERIFY(q.intestazioni.find("\r\nAccept: text/html\r\n") != std::string::npos);
            QVERIFY(q.intestazioni.find("\r\nUser-Agent: Mozilla/5.0\r\n") != std::string::npos);
        }
        QCOMPARE(chieste,
                 QStringList({"/risultati/archivio-lotto-2024", "/risultati/archivio-lotto-2025"}));
        // The bar of each year goes from 0 to its staged draws.
        QStringList anni;
        for (const Osservato &o : osservati)
            if (!anni.contains(o.didascalia)) anni << o.didascalia;
        QCOMPARE(anni, QStringList({"Aggiornamento in corso...", "Aggiornamento anno 2024",
                                    "Aggiornamento anno 2025"}));
        // The window's first recorded state is the initial caption before it is shown.
        QVERIFY(!osservati.front().visibile);
        // Folds every snapshot of one caption into one: the largest maximum and value, and visible
        // if it ever was.
        auto piuAlto = [this](const QString &didascalia) {
            Osservato u{didascalia, 0, 0, 0, false};
            for (const Osservato &o : osservati)
                if (o.didascalia == didascalia) {
                    u.massimo = std::max(u.massimo, o.massimo);
                    u.valore = std::max(u.valore, o.valore);
                    u.visibile = u.visibile || o.visibile;
                }
            return u;
        };
        QCOMPARE(piuAlto("Aggiornamento anno 2024").valore, 3);
        QCOMPARE(piuAlto("Aggiornamento anno 2024").massimo, 3);
        QCOMPARE(piuAlto("Aggiornamento anno 2025").valore, 3);
        QVERIFY(piuAlto("Aggiornamento anno 2025").visibile);
        // Run again: nothing new, and still success.
        MsgBox::AzzeraTest();
        // A second run finds every date stored, adds nothing and still reports success.
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi(),
                 QStringList({"FINE AGGIORNAMENTO: Aggiornamento completato con successo!"}));
        QCOMPARE(Descrivi(ArchivioDb::Estrazioni()), TutteLeEstrazioni);
    }

    // The same update through the text export, and the ways a run ends.
    void esiti_data() {
        QTest::addColumn<bool>("marcatore");
        QTest::addColumn<QString>(
            "pagina2025"); // a fixture, or "" (404), "lenta", "grande", "rinvio"
        QTest::addColumn<QString>("testo2025"); // a fixture, or "" (404), "vuoto"
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("estrazioni");
        // Why the update failed, after the program's words (%1: the server's address); it
        // must start so, the rest being the readers' own wording.
        QTest::addColumn<QString>("motivo");
        const QString ok =
            QStringLiteral("FINE AGGIORNAMENTO: Aggiornamento completato con successo!");
        const QString no = QStringLiteral("Attenzione: Aggiornamento NON effettuato!");
        const QString gia = QStringLiteral(
            "Attenzione: L' archivio delle estrazioni non ha bisogno di essere aggiornato!");
        const QString p = QStringLiteral("pagina-2025.html"),
                      t = QStringLiteral("esportazione-2025-cr.txt");
        const QString pagina2025 =
            QStringLiteral("La pagina dell'anno 2025 (%1/risultati/archivio-lotto-2025) non è "
                           "stata scaricata: ");
        // A missing 2025 page is taken as a year without draws: success with the six draws up to
        // 2024-12-31.
        QTest::newRow("pagina 2025 assente (404)") << false << "" << t << true << ok << 6 << "";
        // The 301 to /nuova is followed, and all nine draws arrive.
        QTest::newRow("pagina 2025 rinviata") << false << "rinvio" << t << true << ok << 9 << "";
        // The 5000 ms reply outlasts the 1500 ms budget. The 2024 draws merged before the failure
        // remain (6).
        QTest::newRow("pagina 2025 senza risposta in tempo")
            << false << "lenta" << t << true << no << 6
            << pagina2025 + "tempo scaduto: il server 127.0.0.1 non ha risposto per intero entro "
                            "1,5 secondi.";
        // 10·1024·1024+1 = 10485761 bytes, one past the limit the message names.
        QTest::newRow("pagina 2025 troppo grande")
            << false << "grande" << t << true << no << 6
            << pagina2025 + "la risposta supera il limite di 10485760 byte.";
        // Fixture numbers run 1 to 90, so a 0 read from Roma3 is rejected and the run fails.
        QTest::newRow("pagina 2025 malformata")
            << false << "pagina-malformata.html" << t << true << no << 6
            << "Estrazione del 04/01/2025: il numero 0 di Roma3 non è un numero da 1 a 90.";
        QTest::newRow("pagina 2025 senza estrazioni")
            << false << "pagina-vuota.html" << t << true << ok << 6 << "";
        // With no server the first year, 2024, fails and the archive keeps its three draws.
        QTest::newRow("nessuna connessione")
            << false << p << t << false << no << 3
            << "La pagina dell'anno 2024 (%1/risultati/archivio-lotto-2024) non è stata "
               "scaricata: collegamento con 127.0.0.1 rifiutato.";
        // With the marker the draws come from the text exports instead of the pages.
        QTest::newRow("testo") << true << p << t << true << ok << 9 << "";
        // An empty 2025 export reads as nothing to add. The no-update-needed warning is shown,
        // while the 2024 draws stay stored.
        QTest::newRow("testo 2025 vuoto") << true << p << "vuoto" << true << gia << 6 << "";
        // Each draw carries 55 numbers (11 × 5), so a line with 50 is rejected with a reason that
        // starts with "riga ".
        QTest::newRow("testo 2025 con 50 numeri")
            << true << p << "esportazione-2025-corta.txt" << true << no << 6 << "riga ";
        QTest::newRow("testo 2025 assente (404)")
            << true << p << "" << true << no << 6
            << "L'archivio di testo dell'anno 2025 (%1/lotto/archivio-estrazioni/?as=TXT&"
               "year=2025) non è stato scaricato: il server ha risposto con lo stato HTTP 404.";
        QTest::newRow("testo 2025 a capo LF")
            << true << p << "esportazione-2025-lf.txt" << true << ok << 9 << "";
        QTest::newRow("testo 2025 senza estrazioni lette")
            << true << p << "esportazione-2025-riga-vuota.txt" << true << no << 6 << "riga ";
        QTest::newRow("testo senza connessione")
            << true << p << t << false << no << 3
            << "L'archivio di testo dell'anno 2024 (%1/lotto/archivio-estrazioni/?as=TXT&"
               "year=2024) non è stato scaricato: collegamento con 127.0.0.1 rifiutato.";
    }
    void esiti() {
        QFETCH(bool, marcatore);
        QFETCH(QString, pagina2025);
        QFETCH(QString, testo2025);
        QFETCH(bool, server);
        QFETCH(QString, messaggio);
        QFETCH(int, estrazioni);
        QFETCH(QString, motivo);
        // Held by pointer so it can be destroyed after its address is read, which gives a refused
        // connection on a known port.
        auto s = std::make_unique<ServerHttpProva>();
        // Read before the server may be destroyed; it fills %1 in motivo.
        const QString base = QString::fromStdString(s->Base());
        Pubblica(*s);
        const std::string pagina = "/risultati/archivio-lotto-2025";
        if (pagina2025.isEmpty())
            s->Imposta(pagina, {404, "non trovata", {}, 0, false});
        else if (pagina2025 == "lenta")
            s->Imposta(pagina, Corpo(Fixture("pagina-2025.html"), 5000));
        else if (pagina2025 == "grande")
            s->Imposta(pagina, Corpo(std::string(10 * 1024 * 1024 + 1, ' ')));
        else if (pagina2025 == "rinvio") {
            s->Imposta("/nuova", Corpo(Fixture("pagina-2025.html")));
            s->Rinvia(pagina, "/nuova", 301);
        } else
            s->Imposta(pagina, Corpo(Fixture(pagina2025)));
        const std::string testo = "/lotto/archivio-estrazioni/?as=TXT&year=2025";
        if (testo2025.isEmpty())
            s->Imposta(testo, {404, "non trovato", {}, 0, false});
        else
            s->Imposta(testo, Corpo(testo2025 == "vuoto" ? std::string() : Fixture(testo2025)));
        ScriviImpostazioni(QString::fromStdString(s->Host()));
        if (!server) s.reset();

        ArchivioFinoAl2412();
        auto scrivi = [](const QString &nome, const QByteArray &dati) {
            QFile f(CartellaProgramma::File(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(dati);
        };
        // An empty tmp.txt is the marker that makes the run read the exports.
        if (marcatore) scrivi(QStringLiteral("tmp.txt"), QByteArray());
        // A longer leftover of an earlier run must not leave its tail in the new download:
        // past the end of any export it holds a broken draw line.
        QByteArray avanzo = QByteArray(1000, 'x') + "\rT2\r07/01/2025 x\r";
        // Padding to 5000 bytes makes the leftover longer than the export it would be overwritten
        // by, and gives the size checked at the end.
        avanzo += QByteArray(5000 - avanzo.size(), 'x');
        scrivi(QStringLiteral("tmp2025.txt"), avanzo);
        // Files of the user are no business of the clean-up.
        scrivi(QStringLiteral("tmpnote.txt"), "mie note");

        AggiornaEstrazioni(2025);

        // Every run ends with exactly one message box, whatever the outcome.
        QCOMPARE(Messaggi().size(), 1);
        if (motivo.isEmpty())
            QCOMPARE(Messaggi().first(), messaggio);
        else
            QVERIFY2(Messaggi().first().startsWith(messaggio + QStringLiteral("\r\n\r\n") +
                                                   motivo.arg(base)),
                     qPrintable(Messaggi().first()));
        // Only the completion message counts as success. Every other message, the no-update-needed
        // one included, must carry the critical icon.
        const bool riuscito = messaggio.startsWith(QLatin1String("FINE AGGIORNAMENTO"));
        QCOMPARE(MsgBox::Mostrati().front().icona,
                 riuscito ? MsgBox::Icona::Informazione : MsgBox::Icona::Critico);
        const std::vector<Estrazione> tutte = ArchivioDb::Estrazioni();
        // Runs stop in order, so the archive holds a prefix of the nine expected draws: 3, 6 or 9.
        QCOMPARE(Descrivi(tutte), TutteLeEstrazioni.mid(0, estrazioni));
        QVERIFY(NumeriDiProva(tutte));
        QVERIFY(!Finestre::Caricata<frmWait2>());
        // The clean-up deletes what this run wrote, nothing else: the marker stays, and so
        // does a leftover the run never downloaded over.
        const bool scritto = marcatore && server && !testo2025.isEmpty();
        QStringList restano = {QStringLiteral("tmpnote.txt")};
        // Prepending keeps the list in the name order FileTemporanei returns.
        if (!scritto) restano.prepend(QStringLiteral("tmp2025.txt"));
        if (marcatore) restano.prepend(QStringLiteral("tmp.txt"));
        QCOMPARE(FileTemporanei(), restano);
        // A leftover the run did not download over must be left byte for byte, hence its full
        // 5000-byte size.
        if (!scritto) QCOMPARE(QFile(CartellaProgramma::File("tmp2025.txt")).size(), 5000);
    }

    // An empty archive starts from the first year of the settings.
    void archivioVuoto() {
        ServerHttpProva s;
        Pubblica(s);
        // With PrimoAnno 2025 and an empty archive only the 2025 page is fetched. Its three draws
        // get ids from 1.
        ScriviImpostazioni(QString::fromStdString(s.Host()), 2025);
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi(),
                 QStringList({"FINE AGGIORNAMENTO: Aggiornamento completato con successo!"}));
        QCOMPARE(Descrivi(ArchivioDb::Estrazioni()),
                 QStringList({"1:2025-01-02", "2:2025-01-04", "3:2025-01-07"}));
        QCOMPARE(s.Richieste().size(), std::size_t(1));
    }

    // A newest draw dated after the current year is reported, not passed off as success.
    void ultimaNelFuturo() {
        ServerHttpProva s;
        Pubblica(s);
        ScriviImpostazioni(QString::fromStdString(s.Host()));
        ArchivioFinoAl2412();
        // 2026-01-10 is later than the year the run is given, so AnniDaAggiornare refuses and
        // nothing is fetched.
        ArchivioDb::AggiungiEstrazione(Draw(4, 10, 1, 2026));
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi().size(), 1);
        QVERIFY2(Messaggi().first().startsWith(
                     "Attenzione: Aggiornamento NON effettuato!\r\n\r\nL'ultima estrazione "
                     "dell'archivio è del "),
                 qPrintable(Messaggi().first()));
        // The four draws, the 2026 one included, stay as they were.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 4);
        QVERIFY(s.Richieste().empty());
    }

    // The shipped settings name no source: the update says so and where one is set, for the
    // page and for the text export alike; nothing is asked of any server.
    void senzaFonte_data() {
        QTest::addColumn<bool>("marcatore");
        QTest::addColumn<QString>("host"); // the one host set, if any
        // With no host set at all, the run stops before any request.
        QTest::newRow("impostazioni spedite") << false << "";
        // A text host alone does not help when no marker asks for the export; the page host is
        // still missing.
        QTest::newRow("solo la fonte di testo") << false << "testo";
        // With the marker asking for the export, a page host alone is still not enough.
        QTest::newRow("testo, solo la fonte delle pagine") << true << "pagine";
    }
    void senzaFonte() {
        QFETCH(bool, marcatore);
        QFETCH(QString, host);
        ServerHttpProva s;
        Pubblica(s);
        if (!host.isEmpty()) {
            ImpostazioniAggiornamento::Leggi(); // writes the shipped file
            QSettings i(ImpostazioniAggiornamento::NomeFile(), QSettings::IniFormat);
            i.setValue(host == "testo" ? QStringLiteral("AggiornaEstrazioni/HostTesto")
                                       : QStringLiteral("AggiornaEstrazioni/HostPagine"),
                       QString::fromStdString(s.Host()));
        }
        if (marcatore) {
            // Opening for writing is enough to leave an empty marker file.
            QFile f(CartellaProgramma::File(QStringLiteral("tmp.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ArchivioFinoAl2412();
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi(),
                 QStringList({QStringLiteral(
                                  "Attenzione: Aggiornamento NON effettuato!\r\n\r\nNon è "
                                  "impostata alcuna fonte delle estrazioni: la indicano le chiavi "
                                  "HostPagine e HostTesto del file aggiornaestrazioni.ini nella "
                                  "cartella dei dati (%1).")
                                  .arg(CartellaProgramma::Percorso())}));
        QVERIFY(s.Richieste().empty());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
    }

    // A pipe in place of the settings would hang their reader: reported instead.
    void impostazioniNonRegolari() {
        // A named pipe, readable and writable by the owner, sits where the settings file goes.
        QVERIFY(::mkfifo(QFile::encodeName(ImpostazioniAggiornamento::NomeFile()).constData(),
                         0600) == 0);
        ArchivioFinoAl2412();
        AggiornaEstrazioni(2025);
        // Removed straight after the run, before checks that could end the slot early.
        QFile::remove(ImpostazioniAggiornamento::NomeFile());
        QCOMPARE(Messaggi(),
                 QStringList({QStringLiteral("Attenzione: Aggiornamento NON effettuato!\r\n\r\n"
                                             "Il file %1 non è un file regolare.")
                                  .arg(ImpostazioniAggiornamento::NomeFile())}));
    }

    // Production settings: a plain http host is refused before any request.
    void httpRifiutatoFuoriDaiTest() {
        ServerHttpProva s;
        Pubblica(s);
        // Base carries the http scheme of the test server. Once the loopback switch is cleared
        // below, that address is refused before any request.
        ScriviImpostazioni(QString::fromStdString(s.Base()));
        ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(false);
        ArchivioFinoAl2412();
        AggiornaEstrazioni(2025);
        QCOMPARE(Messaggi(),
                 QStringList({QStringLiteral("Attenzione: Aggiornamento NON effettuato!\r\n\r\n"
                                             "La pagina dell'anno 2024 (%1/risultati/archivio-"
                                             "lotto-2024) non è stata scaricata: indirizzo non "
                                             "consentito (solo https): %1/risultati/archivio-"
                                             "lotto-2024.")
                                  .arg(QString::fromStdString(s.Base()))}));
        // The three stored draws are untouched, and the server logged nothing.
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        QVERIFY(s.Richieste().empty());
    }
};

BRENNAR_TEST(TestAggiornamentoWeb);
#include "TestAggiornamentoWeb.moc"
