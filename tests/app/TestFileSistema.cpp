/*
 * Tests the system-file reader and writer in FileSistema against a fixture file, hand-built
 * workspaces and edited copies of the fixture. Most tests split the fixture into lines, replace,
 * cut or insert a line, join them again with CRLF, and read the result with LeggiTesto or with
 * LeggiAPezzi, which feeds bytes in small pieces. Round trips check that ScriviTesto, Scrivi and
 * CreaIstantanea write bytes that read back to the same snapshot. Failing reads must also leave
 * the target snapshot as it was. ApplicaAdArea is checked for how it copies a snapshot into an
 * AreaDiLavoro and which flags and counts it resets.
 */
#include "support/RegistroTest.h"

#include "common/Combinazioni.h"
#include "common/TestoColonna.h"
#include "common/TestoNumeri.h"
#include "workspace/FileSistema.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {
// Returns an empty array when the fixture cannot be opened, so a missing file shows up later as a
// failed read or a wrong line count, not as a crash here.
QByteArray LeggiFixture(const char *nome) {
    QFile f(QStringLiteral(BRENNAR_FIXTURES "/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Wraps the array's bytes without copying, so the view is valid only while the QByteArray it came
// from is alive and unchanged.
std::string_view Vista(const QByteArray &b) {
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}

// Splits on LF and strips a trailing CR, so CRLF and LF files give the same lines. For example
// "a\r\nb\r\n" gives {"a", "b"}.
QList<QByteArray> Righe(const QByteArray &file) {
    QList<QByteArray> righe = file.split('\n');
    // The final line end leaves an empty piece after split; dropping it keeps the count equal to
    // the file's lines (130 for the fixture). It only drops that one trailing piece, so other
    // empty lines stay.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    for (QByteArray &r : righe)
        if (r.endsWith('\r')) r.chop(1);
    return righe;
}

// Inverse of Righe for the CRLF form: every line, the last included, ends with "\r\n", so
// Unisci(Righe(fixture)) gives back the fixture's bytes.
QByteArray Unisci(const QList<QByteArray> &righe) {
    QByteArray b;
    for (const QByteArray &r : righe)
        b += r + "\r\n";
    return b;
}

// Reads from a source that hands out a few bytes at a time, so lines straddle every refill.
FileSistema::Esito LeggiAPezzi(std::string_view testo, IstantaneaSistema &s,
                               std::vector<std::uint64_t> *posizioni = nullptr) {
    // letti and passo are captured by reference and advance across calls, so each refill continues
    // where the last stopped.
    std::size_t letti = 0;
    int passo = 0;
    const FileSistema::LeggiByte sorgente = [&](char *dest, std::int64_t massimo) {
        // Request sizes cycle through 1, 2, ..., 13 bytes and start again at 1, so across a file
        // every line end and quote falls at many different offsets within a refill.
        const std::size_t voluti = static_cast<std::size_t>(1 + passo++ % 13);
        // Clamped to what is left and to the reader's buffer size. Once letti reaches the end, n
        // is 0, which the source returns as end of input.
        const std::size_t n = std::min({voluti, testo.size() - letti, std::size_t(massimo)});
        std::memcpy(dest, testo.data() + letti, n);
        letti += n;
        return static_cast<std::int64_t>(n);
    };
    FileSistema::Avanzamento avanzamento;
    // Progress is collected only when the caller asks for it. Otherwise the default-constructed
    // callback is passed on as it is.
    if (posizioni) avanzamento = [&](std::uint64_t p) { posizioni->push_back(p); };
    return FileSistema::Leggi(sorgente, testo.size(), s, avanzamento);
}

// A developed and reduced system: forecast 1..6, columns of 3, all 20 developed, reduced
// to the first 4, those listed; wheel Roma, Ambo 1,5 and Terno 0,5.
void SistemaSviluppato(AreaDiLavoro &a, DatiFinestreSistema &f, GrigliaColonne &righe) {
    // k = 3 must be set before the table is created with 3 positions. Every later cell count and
    // the line count in giroCompleto depend on it.
    a.nNumeriColonna = 3;
    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 3);
    // Lexicographic order of the 3-subsets of 1..6 gives C(6,3) = 20 rows: 1 2 3, 1 2 4, ..., 4 5
    // 6.
    for (int x = 1; x <= 6; ++x)
        for (int y = x + 1; y <= 6; ++y)
            for (int z = y + 1; z <= 6; ++z) {
                const std::uint8_t c[3] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z)};
                a.aCondizionate.Aggiungi(c);
            }
    a.nCondizionate = a.aCondizionate.Righe();
    a.aRidotte.Crea(4, 3);
    // Rows 5, 10, 15 and 20 of that order are 1 3 4, 1 5 6, 2 4 6 and 4 5 6. This is why
    // giroCompleto expects grid row 3 to read " 4  5  6 ".
    for (int r = 1; r <= 4; ++r)
        a.aRidotte.Aggiungi(a.aCondizionate.Riga(r * 5));
    a.nRidotte = 4;
    a.nGaranzia = 2;
    a.bGaranzia100 = true;
    a.curCostoColonna = Valuta::DaDouble(2);
    a.nDistanzaMinUnita = 1;
    for (int i = 0; i < 6; ++i)
        f.aNumeriScelti[static_cast<std::size_t>(i)] = true;
    // The panels agree with the data: 20 developed, 4 reduced, and 4 columns at a cost of 2 make
    // 8.
    f.aPannelli = {"CONDIZIONATE: 20", "RIDOTTE:  4", "COSTO SISTEMA €: 8"};
    f.aRuote[7] = true;
    f.aClassi = {true, true, false, false};
    f.aPuntate = {"1,5", "0,5", "0,00", "0,00"};
    f.sRiepilogo = "Roma, , Ambo €  1.5, Terno €  0.5, , ";
    for (int r = 1; r <= 4; ++r)
        righe.AggiungiTesto(TestoColonna(a.aRidotte.Riga(r).data(), 3));
    // A row added by hand: the full text of the entry mask, blank fields included.
    righe.AggiungiTesto(" 7  45 90                     ");
}

// Compares only the first k positions of rows 1..righe, so any capacity or wider storage beyond
// them does not matter.
bool TabelleUguali(const TabellaColonne &x, const TabellaColonne &y, std::int64_t righe, int k) {
    for (std::int64_t r = 1; r <= righe; ++r)
        if (!std::ranges::equal(x.Riga(r).first(k), y.Riga(r).first(k))) return false;
    return true;
}
} // namespace

// Each private slot is a Qt Test case. Slots ending in _data supply the rows for the slot of the
// same name.
class TestFileSistema : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The fixture is a three-number system: 5, 12 and 33 chosen, columns of 2, three developed
    // columns, nothing reduced, wheel Bari and only Ambo staked.
    void esempio() {
        const QByteArray file = LeggiFixture("SistemaEsempio.brn");
        // Pins the fixture's size, so the line positions edited by the other tests still point at
        // the same entries.
        QCOMPARE(Righe(file).size(), 130);
        IstantaneaSistema s;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(file), s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());

        const DatiFinestreSistema &f = s.finestre;
        QCOMPARE(f.NumeriScelti(), 3);
        // Chosen numbers are stored 0-based: index 4 is number 5, 11 is 12, and 32 is 33.
        QVERIFY(f.aNumeriScelti[4] && f.aNumeriScelti[11] && f.aNumeriScelti[32]);
        QCOMPARE(s.nGaranzia, 0);
        QCOMPARE(f.aPannelli[2], std::string("COSTO SISTEMA €: 3"));
        QCOMPARE(s.nNumeriColonna, 2);
        QCOMPARE(s.nCondizionate, 3);
        QCOMPARE(s.aCondizionate.Capacita(), TabellaColonne::CapacitaSviluppo);
        QCOMPARE(s.aCondizionate.Posizioni(), 2);
        // With k = 2 the developed columns are all pairs of the three chosen numbers, in order.
        // Each grid row's text must be exactly what TestoColonna makes of that pair.
        const int attese[3][2] = {{5, 12}, {5, 33}, {12, 33}};
        QCOMPARE(s.aRighe.Righe(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(int(s.aCondizionate(r + 1, 1)), attese[r][0]);
            QCOMPARE(int(s.aCondizionate(r + 1, 2)), attese[r][1]);
            QCOMPARE(s.aRighe.Testo(r), TestoColonna(s.aCondizionate.Riga(r + 1).data(), 2));
        }
        QCOMPARE(s.nRidotte, 0);
        QCOMPARE(f.OpzioneRuota(), 0);
        QCOMPARE(f.aClassi, (std::array<bool, 4>{true, false, false, false}));
        QCOMPARE(f.aPuntate[0], std::string("1"));
        QCOMPARE(f.aPuntate[3], std::string("0,00"));
        QCOMPARE(f.sRiepilogo, std::string("Bari, , Ambo €  1, , , "));
        QCOMPARE(s.curCostoColonna, Valuta::DaDouble(1));
        QVERIFY(!s.bGaranzia100);
        QCOMPARE(s.nDistanzaMinUnita, 0);

        // Written again byte for byte, the euro sign as 0x80 and CRLF line ends included.
        QCOMPARE(QByteArray::fromStdString(FileSistema::ScriviTesto(s)), file);

        // The same file with LF line ends, read a few bytes at a time, is the same system.
        QByteArray soloLf = file;
        // Replacing every CRLF with LF leaves the content as it was, so writing again must produce
        // the original CRLF bytes. This shows the writer always uses CRLF whatever line ends were
        // read.
        soloLf.replace("\r\n", "\n");
        IstantaneaSistema s2;
        QVERIFY(LeggiAPezzi(Vista(soloLf), s2).riuscito);
        QCOMPARE(QByteArray::fromStdString(FileSistema::ScriviTesto(s2)), file);
    }

    // Writes through the streaming Scrivi with a sink that appends everything and never fails,
    // rather than through ScriviTesto.
    void sistemaVuoto() {
        // The program just started: nothing developed, k still 0.
        AreaDiLavoro a;
        DatiFinestreSistema f;
        f.aPannelli = {"CONDIZIONATE: 0", "RIDOTTE: 0", "COSTO SISTEMA €: 0"};
        f.aPuntate = {"0,00", "0,00", "0,00", "0,00"};
        f.sRiepilogo = "Non selezionata";
        std::string testo;
        const FileSistema::ScriviByte destinazione = [&](const char *d, std::int64_t n) {
            testo.append(d, static_cast<std::size_t>(n));
            return true;
        };
        QVERIFY(FileSistema::Scrivi(a, f, GrigliaColonne(), destinazione).riuscito);
        // 121 lines is the fixed part of a file with no cells and no grid rows. giroCompleto adds
        // to this base.
        QCOMPARE(Righe(QByteArray::fromStdString(testo)).size(), 121);

        // A reader must read what the writer produced, k = 0 included.
        IstantaneaSistema s;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(testo, s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        QCOMPARE(s.finestre, f);
        QCOMPARE(s.nNumeriColonna, 0);
        // With no wheel flag set, OpzioneRuota gives 11, the same value "nessuna ruota" expects in
        // voceLetta.
        QCOMPARE(s.finestre.OpzioneRuota(), 11);
    }

    // Each row edits one fixture line, or cuts the file, and names the error prefix the reader
    // must report.
    void fileMalformati_data() {
        QTest::addColumn<int>("riga"); // 1-based line to replace; 0: cut the file instead
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("errore");
        const QString fine = "Input oltre la fine del file";
        const QString tipo = "Tipo non corrispondente";
        const QString indice = "Indice non compreso nell'intervallo";
        const QString valore = "Valore non valido";
        // Truncations: keep the first n lines.
        QTest::newRow("vuoto") << 0 << QByteArray("0") << fine;
        QTest::newRow("solo tabellone") << 0 << QByteArray("90") << fine;
        QTest::newRow("tra le celle") << 0 << QByteArray("99") << fine;
        QTest::newRow("tra le righe") << 0 << QByteArray("106") << fine;
        QTest::newRow("senza ultima") << 0 << QByteArray("129") << fine;
        // Counts.
        QTest::newRow("N non numerico") << 96 << QByteArray("tre") << tipo;
        QTest::newRow("N con decimali") << 96 << QByteArray("3.5") << tipo;
        QTest::newRow("k 0 con colonne") << 95 << QByteArray("0") << indice;
        QTest::newRow("k 1") << 95 << QByteArray("1") << indice;
        QTest::newRow("k 11") << 95 << QByteArray("11") << indice;
        QTest::newRow("k enorme") << 95 << QByteArray("32767") << indice;
        QTest::newRow("N negativo") << 96 << QByteArray("-1") << indice;
        // 20000001 is refused as out of range while "N oltre il file" (1000) is accepted as a
        // count and then fails on missing lines. So range checks come before any attempt to read
        // the rows.
        QTest::newRow("N oltre la capacita") << 96 << QByteArray("20000001") << indice;
        QTest::newRow("N oltre il file") << 96 << QByteArray("1000") << fine;
        QTest::newRow("R oltre il file") << 103 << QByteArray("20000000") << fine;
        // M at most the development capacity plus a million rows typed by hand: at the limit
        // the count is taken (and found beyond the file), one more is refused as such.
        QTest::newRow("M al massimo oltre il file") << 104 << QByteArray("21000000") << fine;
        QTest::newRow("M oltre il massimo") << 104 << QByteArray("21000001") << indice;
        // 2147483648 is one past the largest 32-bit signed value. It must be refused as out of
        // range, not wrap around to a negative count.
        QTest::newRow("M oltre un Long") << 104 << QByteArray("2147483648") << indice;
        // Items of the wrong type or out of range.
        QTest::newRow("riga troppo lunga") << 7 << QByteArray(70000, '0') << "Riga troppo lunga";
        // Cells accept 0..90 (see "cella 0" and "cella 90" in voceLetta). 91 or a negative number
        // is a bad value, while a quoted or empty cell is a type error.
        QTest::newRow("cella 91") << 98 << QByteArray("91") << valore;
        QTest::newRow("cella negativa") << 98 << QByteArray("-5") << valore;
        QTest::newRow("cella testo") << 98 << QByteArray("\"12\"") << tipo;
        QTest::newRow("cella vuota") << 98 << QByteArray("") << tipo;
        QTest::newRow("garanzia 6") << 91 << QByteArray("6") << valore;
        QTest::newRow("pannello senza virgolette") << 92 << QByteArray("CONDIZIONATE: 3") << tipo;
        QTest::newRow("testo non chiuso") << 105 << QByteArray("\" 5  12") << tipo;
        QTest::newRow("testo e altro") << 105 << QByteArray("\" 5\",\"12\"") << tipo;
        QTest::newRow("ruota minuscola") << 108 << QByteArray("#true#") << tipo;
        QTest::newRow("ruota numero") << 108 << QByteArray("1") << tipo;
        QTest::newRow("casella 2") << 119 << QByteArray("2") << valore;
        QTest::newRow("costo testo") << 128 << QByteArray("uno") << tipo;
        QTest::newRow("costo virgola") << 128 << QByteArray("1,5") << tipo;
        QTest::newRow("costo negativo") << 128 << QByteArray("-1") << valore;
        QTest::newRow("garanzia100 numero") << 129 << QByteArray("0") << tipo;
        QTest::newRow("distanza 100") << 130 << QByteArray("100") << valore;
        // A count that disagrees with the content is caught where it can be.
        QTest::newRow("righe in piu") << 131 << QByteArray("0") << "Contenuto oltre l'ultima voce";
        // With M set to 2 in place of 3, the reader meets the third text row where the next entry
        // is expected, and reports a type mismatch there.
        QTest::newRow("M uno in meno") << 104 << QByteArray("2") << tipo;
    }
    // Each row is read twice: in one piece, with the exact error prefix checked, and piecemeal,
    // where only failure is checked.
    void fileMalformati() {
        QFETCH(int, riga);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, errore);
        QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        // 0 cuts to the first contenuto lines. A position past the end appends one line. Any other
        // position replaces that line.
        if (riga == 0)
            righe = righe.mid(0, contenuto.toInt());
        else if (riga > righe.size())
            righe.append(contenuto);
        else
            righe[riga - 1] = contenuto;
        // Cutting to zero lines must give a truly empty file, with no stray CRLF.
        const QByteArray file = riga == 0 && righe.isEmpty() ? QByteArray() : Unisci(righe);

        // The target keeps what it held: a bad file changes nothing.
        IstantaneaSistema s;
        // The target first holds the fixture as read. Its written form is kept so the failed read
        // can be shown to have left every field unchanged.
        QVERIFY(FileSistema::LeggiTesto(Vista(LeggiFixture("SistemaEsempio.brn")), s).riuscito);
        const std::string prima = FileSistema::ScriviTesto(s);

        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(file), s);
        QVERIFY(!esito.riuscito);
        QVERIFY2(QString::fromStdString(esito.errore).startsWith(errore), esito.errore.c_str());
        QCOMPARE(FileSistema::ScriviTesto(s), prima);
        // Also when the bytes arrive piecemeal.
        IstantaneaSistema s2;
        // s2 starts empty. This checks only that chunked input fails too, not what the message
        // says.
        QVERIFY(!LeggiAPezzi(Vista(file), s2).riuscito);
    }

    // Each row edits one fixture line that must still read, and gives the expected value of one
    // field after reading.
    void voceLetta_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("atteso");
        // Board lines: only the number 1 chooses.
        QTest::newRow("tabellone 1 con blank") << 1 << QByteArray(" 1 ") << "scelti"
                                               << "4";
        QTest::newRow("tabellone 1.0") << 1 << QByteArray("1.0") << "scelti"
                                       << "4";
        QTest::newRow("tabellone -1") << 5 << QByteArray("-1") << "scelti"
                                      << "2";
        QTest::newRow("tabellone TRUE") << 5 << QByteArray("#TRUE#") << "scelti"
                                        << "2";
        QTest::newRow("tabellone testo") << 5 << QByteArray("\"1\"") << "scelti"
                                         << "2";
        QTest::newRow("tabellone vuoto") << 5 << QByteArray("") << "scelti"
                                         << "2";
        // Money: point separator, with or without the leading zero.
        QTest::newRow("costo .5") << 128 << QByteArray(".5") << "costo"
                                  << "0.5";
        QTest::newRow("costo 0.05") << 128 << QByteArray("0.05") << "costo"
                                    << "0.05";
        QTest::newRow("costo 2.50") << 128 << QByteArray("2.50") << "costo"
                                    << "2.5";
        // Money is kept to four decimals with halves rounded to even: 0.00005 becomes 0 and
        // 0.00015 becomes 0.0002.
        QTest::newRow("costo 5 decimali pari") << 128 << QByteArray("0.00005") << "costo"
                                               << "0";
        QTest::newRow("costo 5 decimali dispari") << 128 << QByteArray("0.00015") << "costo"
                                                  << "0.0002";
        // Wheels: none true selects "Tutte le ruote"; of two, the last read wins.
        QTest::newRow("nessuna ruota") << 108 << QByteArray("#FALSE#") << "ruota"
                                       << "11";
        // The fixture's wheel (Bari, option 0) stays true, and setting a later wheel true makes
        // that one the selection (option 10).
        QTest::newRow("due ruote") << 118 << QByteArray("#TRUE#") << "ruota"
                                   << "10";
        // Texts keep their blanks; an empty stake is kept as empty.
        QTest::newRow("puntata vuota") << 123 << QByteArray("\"\"") << "puntata"
                                       << "";
        QTest::newRow("riga con blank") << 105 << QByteArray("  \"  5 12  \"  ") << "riga"
                                        << "  5 12  ";
        QTest::newRow("riga con virgola") << 105 << QByteArray("\"a, b\"") << "riga"
                                          << "a, b";
        QTest::newRow("cella con zeri") << 97 << QByteArray("005") << "cella"
                                        << "5";
        QTest::newRow("cella con blank") << 97 << QByteArray(" 7") << "cella"
                                         << "7";
        QTest::newRow("cella 0") << 97 << QByteArray("0") << "cella"
                                 << "0";
        // Ranges at their limits (one more is refused, see fileMalformati).
        QTest::newRow("cella 90") << 97 << QByteArray("90") << "cella"
                                  << "90";
        QTest::newRow("garanzia 5") << 91 << QByteArray("5") << "garanzia"
                                    << "5";
        QTest::newRow("distanza 99") << 130 << QByteArray("99") << "distanza"
                                     << "99";
    }
    // Reads the edited file once, then turns the named field into text so all rows share one
    // comparison. A campo that matches nothing leaves letto empty.
    void voceLetta() {
        QFETCH(int, riga);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, campo);
        QFETCH(QString, atteso);
        QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        righe[riga - 1] = contenuto;
        IstantaneaSistema s;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(Unisci(righe)), s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        QString letto;
        // "scelti" counts chosen numbers, while "ruota" gives the selected wheel option rather
        // than flags.
        if (campo == "scelti") letto = QString::number(s.finestre.NumeriScelti());
        if (campo == "costo") letto = QString::fromStdString(TestoSemplice(s.curCostoColonna));
        if (campo == "ruota") letto = QString::number(s.finestre.OpzioneRuota());
        if (campo == "puntata") letto = QString::fromStdString(s.finestre.aPuntate[0]);
        if (campo == "riga") letto = QString::fromStdString(s.aRighe.Testo(0));
        if (campo == "cella") letto = QString::number(s.aCondizionate(1, 1));
        if (campo == "garanzia") letto = QString::number(s.nGaranzia);
        if (campo == "distanza") letto = QString::number(s.nDistanzaMinUnita);
        QCOMPARE(letto, atteso);
    }

    // Stakes (lines 123..126) and the column cost (line 128) go into the money arithmetic:
    // only what the play settings can make opens, 0 to 391,85 a class in the labels' own
    // form and 0 to 5 x 391,85 a column; anything else is refused with its line and changes
    // nothing.
    void puntateECosto_data() {
        // Stakes are quoted texts in the labels' form, with a comma and at most two decimals. The
        // cost is a bare number with a point.
        QTest::addColumn<int>("riga");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("letto"); // as read; empty: refused
        QTest::newRow("puntata 0,00") << 124 << QByteArray("\"0,00\"") << "0,00";
        QTest::newRow("puntata 391,85") << 123 << QByteArray("\"391,85\"") << "391,85";
        QTest::newRow("puntata 0,05") << 126 << QByteArray("\"0,05\"") << "0,05";
        QTest::newRow("puntata 1,5") << 125 << QByteArray("\"1,5\"") << "1,5";
        QTest::newRow("costo 0") << 128 << QByteArray("0") << "0";
        // 1959.25 is 5 × 391.85, the largest column cost accepted. "costo 1959.2501" is refused.
        QTest::newRow("costo 1959.25") << 128 << QByteArray("1959.25") << "1959.25";
        QTest::newRow("puntata -5") << 123 << QByteArray("\"-5\"") << "";
        QTest::newRow("puntata 391,86") << 126 << QByteArray("\"391,86\"") << "";
        QTest::newRow("puntata 1e3") << 125 << QByteArray("\"1e3\"") << "";
        QTest::newRow("puntata di 23 cifre")
            << 124 << QByteArray("\"99999999999999999999999\"") << "";
        QTest::newRow("puntata col punto") << 123 << QByteArray("\"1.5\"") << "";
        QTest::newRow("puntata a tre decimali") << 123 << QByteArray("\"1,505\"") << "";
        QTest::newRow("puntata con blank") << 123 << QByteArray("\" 1\"") << "";
        QTest::newRow("puntata senza cifre") << 123 << QByteArray("\",5\"") << "";
        QTest::newRow("costo 1959.2501") << 128 << QByteArray("1959.2501") << "";
        QTest::newRow("costo 99999999999999.9999")
            << 128 << QByteArray("99999999999999.9999") << "";
    }
    // The target is preloaded from the fixture, as in fileMalformati, so a refused value can be
    // shown to change nothing.
    void puntateECosto() {
        QFETCH(int, riga);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, letto);
        QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        righe[riga - 1] = contenuto;
        IstantaneaSistema s;
        QVERIFY(FileSistema::LeggiTesto(Vista(LeggiFixture("SistemaEsempio.brn")), s).riuscito);
        const std::string prima = FileSistema::ScriviTesto(s);

        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(Unisci(righe)), s);
        if (letto.isEmpty()) {
            QVERIFY(!esito.riuscito);
            QCOMPARE(QString::fromStdString(esito.errore),
                     QStringLiteral("Valore non valido (riga %1)").arg(riga));
            QCOMPARE(FileSistema::ScriviTesto(s), prima);
            return;
        }
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        const std::string &valore = riga == 128 ? TestoSemplice(s.curCostoColonna)
                                                : s.finestre.aPuntate[std::size_t(riga - 123)];
        QCOMPARE(QString::fromStdString(valore), letto);
    }

    void colonneDiDieci() {
        // k at its limit: one column of ten numbers in place of the three columns of two.
        QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        QList<QByteArray> nuove{"10", "1"};
        for (int n : {1, 2, 9, 10, 11, 33, 50, 77, 89, 90})
            nuove << QByteArray::number(n);
        righe = righe.mid(0, 94) + nuove + righe.mid(102);
        IstantaneaSistema s;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(Unisci(righe)), s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        QCOMPARE(s.nNumeriColonna, 10);
        QCOMPARE(s.nCondizionate, 1);
        QCOMPARE(s.aCondizionate.Posizioni(), 10);
        QCOMPARE(int(s.aCondizionate(1, 1)), 1);
        QCOMPARE(int(s.aCondizionate(1, 10)), 90);
    }

    void marcaDiOrdineIniziale() {
        // A UTF-8 byte-order mark before line 1, as some editors write it, is not part of the
        // line: number 1 stays chosen, however the bytes arrive.
        QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        righe[0] = "1";
        const QByteArray file = "\xEF\xBB\xBF" + Unisci(righe);
        IstantaneaSistema s, s2;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(file), s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        QVERIFY(s.finestre.aNumeriScelti[0]);
        // Number 1 joins the fixture's 5, 12 and 33, giving 4.
        QCOMPARE(s.finestre.NumeriScelti(), 4);
        QVERIFY(LeggiAPezzi(Vista(file), s2).riuscito);
        QCOMPARE(s2.finestre, s.finestre);
    }

    void lunghezzaMassima() {
        // The longest line taken holds 64 KiB, quotes included; one byte more is refused.
        for (const int lunghezza : {65534, 65535}) {
            QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
            righe[104] = '"' + QByteArray(lunghezza, 'x') + '"';
            const QByteArray file = Unisci(righe);
            IstantaneaSistema s, s2;
            const bool letto = FileSistema::LeggiTesto(Vista(file), s).riuscito;
            // Chunked reading must accept and refuse exactly the same lengths as the one-piece
            // read.
            QCOMPARE(letto, lunghezza == 65534);
            QCOMPARE(LeggiAPezzi(Vista(file), s2).riuscito, letto);
            if (letto) QCOMPARE(s.aRighe.Testo(0).size(), std::size_t(65534));
        }
    }

    // A crafted file: a first grid row of 255 numbers, then a great many empty text rows.
    // It is read, and its rows take a small multiple of the file's size.
    void righeDiTestoCompatte_data() {
        // Run with both line ends, since LF files have fewer bytes for the same rows and so give a
        // tighter memory bound.
        QTest::addColumn<QByteArray>("aCapo");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
    }
    void righeDiTestoCompatte() {
        QFETCH(QByteArray, aCapo);
        const QList<QByteArray> righe = Righe(LeggiFixture("SistemaEsempio.brn"));
        const std::int64_t vuote = 1'000'000;
        QByteArray file = Unisci(righe.mid(0, 103));
        // The first row is " 1 " 255 times, 765 characters. Each following row is just "" and a
        // line end, 3 or 4 bytes.
        file += QByteArray::number(vuote + 1) + aCapo + '"' + QByteArray(" 1 ").repeated(255) +
                '"' + aCapo + ('"' + QByteArray("\"") + aCapo).repeated(vuote);
        file += Unisci(righe.mid(107));
        IstantaneaSistema s;
        const FileSistema::Esito esito = FileSistema::LeggiTesto(Vista(file), s);
        QVERIFY2(esito.riuscito, esito.errore.c_str());
        QCOMPARE(s.aRighe.Righe(), vuote + 1);
        QCOMPARE(s.aRighe.Testo(0).size(), std::size_t(765));
        // Only the first row carries parsed numbers. Empty rows give a null Numeri pointer, which
        // is what keeps a million of them small.
        QVERIFY(s.aRighe.Numeri(0) != nullptr);
        QCOMPARE(s.aRighe.Testo(vuote), std::string());
        QVERIFY(s.aRighe.Numeri(vuote) == nullptr);
        const auto byte = static_cast<std::size_t>(file.size());
        // The bound is 6 bytes of row storage per byte of file.
        QVERIFY2(s.aRighe.MemoriaUsata() <= 6 * byte,
                 qPrintable(
                     QString("%1 byte per un file di %2").arg(s.aRighe.MemoriaUsata()).arg(byte)));
    }

    // Writes a developed and reduced system, reads it back piecemeal with progress, then applies
    // it over a different workspace.
    void giroCompleto() {
        AreaDiLavoro a;
        DatiFinestreSistema f;
        GrigliaColonne righe;
        SistemaSviluppato(a, f, righe);
        std::string testo;
        const FileSistema::ScriviByte destinazione = [&](const char *d, std::int64_t n) {
            testo.append(d, static_cast<std::size_t>(n));
            return true;
        };
        QVERIFY(FileSistema::Scrivi(a, f, righe, destinazione).riuscito);
        // 121 base lines, plus one line per cell of the 20 developed and 4 reduced columns of 3
        // (72), plus the 5 grid rows: 198.
        QCOMPARE(Righe(QByteArray::fromStdString(testo)).size(), 121 + (20 + 4) * 3 + 5);
        // The snapshot of the same workspace writes the same bytes.
        QCOMPARE(FileSistema::ScriviTesto(FileSistema::CreaIstantanea(a, f, righe)), testo);

        IstantaneaSistema s;
        std::vector<std::uint64_t> posizioni;
        QVERIFY(LeggiAPezzi(testo, s, &posizioni).riuscito);
        // Progress positions never go back, and the last one reported is the full byte count, so a
        // progress bar ends at 100%.
        QVERIFY(std::is_sorted(posizioni.begin(), posizioni.end()));
        QCOMPARE(posizioni.back(), std::uint64_t(testo.size()));
        QCOMPARE(s.finestre, f);
        QCOMPARE(s.aRighe.Righe(), righe.Righe());
        for (std::int64_t r = 0; r < righe.Righe(); ++r)
            QCOMPARE(s.aRighe.Testo(r), righe.Testo(r));
        QCOMPARE(s.aRighe.Testo(3), std::string(" 4  5  6 "));
        QCOMPARE(s.aRighe.Testo(4), std::string(" 7  45 90                     "));

        // Opened over a workspace holding something else, with columns of 5.
        AreaDiLavoro b;
        b.nNumeriColonna = 5;
        b.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 5);
        b.bSistemaNuovo = true;
        b.bPercentualiCalcolate = true;
        // The target deliberately differs: 9 forecast numbers, columns of 5 and both flags set.
        // This shows ApplicaAdArea replaces these values rather than keeping them.
        b.aPronostico.Dimensiona(9);
        b.nPronostico = 9;
        FileSistema::ApplicaAdArea(s, b);
        // The forecast is rebuilt from the 6 chosen numbers, in ascending order, and resized from
        // 9 to 6 entries.
        QCOMPARE(b.nPronostico, 6);
        QCOMPARE(b.aPronostico.LimiteSuperiore(), 6);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(int(b.aPronostico[i]), i);
        QCOMPARE(b.nNumeriColonna, 3);
        QCOMPARE(b.nCondizionate, 20);
        QCOMPARE(b.aCondizionate.Capacita(), TabellaColonne::CapacitaSviluppo);
        QCOMPARE(b.aCondizionate.Posizioni(), 3);
        QVERIFY(TabelleUguali(b.aCondizionate, a.aCondizionate, 20, 3));
        QCOMPARE(b.nRidotte, 4);
        QCOMPARE(b.aRidotte.Posizioni(), 3);
        QVERIFY(TabelleUguali(b.aRidotte, a.aRidotte, 4, 3));
        QCOMPARE(b.nGaranzia, 2);
        QVERIFY(b.bGaranzia100);
        QCOMPARE(b.curCostoColonna, Valuta::DaDouble(2));
        QCOMPARE(b.nDistanzaMinUnita, 1);
        // nIntegrali is C(6,3) = 20, the number of full columns of 3 from 6 numbers. After
        // loading, the system counts as saved and not new, with percentages to be computed again.
        QCOMPARE(b.nIntegrali, 20.0);
        QVERIFY(b.bSistemaSalvato);
        QVERIFY(!b.bSistemaNuovo);
        QVERIFY(!b.bPercentualiCalcolate);
    }

    // The snapshot always chooses 10 numbers. integrali is C(10,k): C(10,6) = 210, C(10,2) = 45
    // and C(10,5) = 252.
    void applicaAdArea_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("integrali");
        QTest::newRow("10 numeri, colonne di 6") << 6 << 3 << 210.0;
        QTest::newRow("10 numeri, colonne di 2") << 2 << 3 << 45.0;
        QTest::newRow("nessuna colonna") << 5 << 0 << 252.0;
    }
    void applicaAdArea() {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(double, integrali);
        IstantaneaSistema s;
        // Indices 0, 9, ..., 81 choose the numbers 1, 10, ..., 82, so the tenth forecast entry is
        // 82.
        for (int i = 0; i < 10; ++i)
            s.finestre.aNumeriScelti[static_cast<std::size_t>(i * 9)] = true;
        s.nNumeriColonna = k;
        // ImpostaRighe sets n rows without filling them. Only the counts and positions are
        // checked, not the cells.
        s.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, k);
        s.aCondizionate.ImpostaRighe(n);
        s.nCondizionate = n;

        // The workspace held reduced columns of 3 and a new system.
        AreaDiLavoro a;
        a.aRidotte.Crea(2, 3);
        const std::uint8_t c[3] = {1, 2, 3};
        a.aRidotte.Aggiungi(c);
        a.nRidotte = 1;
        a.bSistemaNuovo = true;
        FileSistema::ApplicaAdArea(s, a);
        QCOMPARE(a.nIntegrali, integrali);
        QCOMPARE(a.nNumeriColonna, k);
        QCOMPARE(a.aCondizionate.Posizioni(), k);
        // Without developed columns the system stays "new"; R = 0 keeps the reduced rows.
        QCOMPARE(a.bSistemaNuovo, n == 0);
        QCOMPARE(a.nRidotte, 0);
        QCOMPARE(a.aRidotte.Righe(), 1);
        QCOMPARE(a.aRidotte.Posizioni(), 3);
        // aPronostico is indexed from 1 here, as in giroCompleto, so [10] is the last of the ten.
        QCOMPARE(int(a.aPronostico[10]), 82);
    }

    void classeGaranzia_data() {
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<bool>("piena");
        QTest::addColumn<int>("classe");
        // Read from the rows: a full guarantee g in 2..5 gives class g, a non-full g in 1..4 gives
        // class g + 1, and everything else gives 0. For example, non-full 2 gives 3, while full 1
        // and non-full 5 give 0.
        QTest::newRow("non ridotto") << 0 << false << 0;
        QTest::newRow("cinquina 100%") << 5 << true << 5;
        QTest::newRow("cinquina non 100%") << 4 << false << 5;
        QTest::newRow("quaterna 100%") << 4 << true << 4;
        QTest::newRow("terno 100%") << 3 << true << 3;
        QTest::newRow("terno non 100%") << 2 << false << 3;
        QTest::newRow("ambo 100%") << 2 << true << 2;
        QTest::newRow("ambo non 100%") << 1 << false << 2;
        QTest::newRow("livello 1 pieno") << 1 << true << 0;
        QTest::newRow("livello 5 non pieno") << 5 << false << 0;
    }
    void classeGaranzia() {
        QFETCH(int, garanzia);
        QFETCH(bool, piena);
        QFETCH(int, classe);
        QCOMPARE(FileSistema::ClasseGaranzia(garanzia, piena), classe);
    }

    void avanzamento() {
        // Pins the progress scale: 1000 bytes map to a maximum of 7.8125, and the positions 0, 255
        // and 1000 map to the values shown.
        QCOMPARE(FileSistema::MassimoAvanzamento(1000), 7.8125);
        QCOMPARE(FileSistema::ValoreAvanzamento(0), std::int64_t(0));
        QCOMPARE(FileSistema::ValoreAvanzamento(255), std::int64_t(0));
        QCOMPARE(FileSistema::ValoreAvanzamento(1000), std::int64_t(6));
    }

    void testiNonScrivibili() {
        // A quote or a line break in a text would break the file: they are written as blanks.
        AreaDiLavoro a;
        DatiFinestreSistema f;
        f.sRiepilogo = "a\"b\r\nc";
        GrigliaColonne righe;
        righe.AggiungiTesto("x\"y");
        IstantaneaSistema s = FileSistema::CreaIstantanea(a, f, righe);
        IstantaneaSistema letto;
        QVERIFY(FileSistema::LeggiTesto(FileSistema::ScriviTesto(s), letto).riuscito);
        // Each of the quote, CR and LF becomes one blank, so "a\"b\r\nc" reads back as "a b  c"
        // with two blanks.
        QCOMPARE(letto.finestre.sRiepilogo, std::string("a b  c"));
        QCOMPARE(letto.aRighe.Testo(0), std::string("x y"));
    }

    // A sink returning false must turn into an I/O error result.
    void scritturaFallita() {
        AreaDiLavoro a;
        DatiFinestreSistema f;
        GrigliaColonne righe;
        SistemaSviluppato(a, f, righe);
        const FileSistema::Esito esito =
            FileSistema::Scrivi(a, f, righe, [](const char *, std::int64_t) { return false; });
        QVERIFY(!esito.riuscito);
        QCOMPARE(esito.errore, std::string("Errore di I/O sul file"));
        // A count beyond the table is refused rather than read past its end.
        a.nCondizionate = 21;
        // With nCondizionate set to 21 but only 20 rows in the table, writing must fail before any
        // row past the end is read.
        QVERIFY(!FileSistema::Scrivi(a, f, righe, [](const char *, std::int64_t) {
                     return true;
                 }).riuscito);
    }
};

BRENNAR_TEST(TestFileSistema);
#include "TestFileSistema.moc"
