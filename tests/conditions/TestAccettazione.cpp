/*
 * Tests how the conditions sheets are accepted, in two ways. Most tests fill a StatoSchede, run
 * AccettaCondizioni through Stato against a source of draws, and compare the resulting
 * CondizioniAccettate, the box texts and the delay and frequency arrays with values rebuilt
 * literally by the helpers below. The sources are either FonteMemoria, whose read counter proves
 * whether the archive was touched, or a database archive built in a temporary folder by
 * ArchivioProva and read through FonteArchivioDb. The window tests drive Form28 with clicks inside
 * PassiModali and check the messages recorded by MsgBox. init and cleanup reset the whole program,
 * so no window or archive state carries over between tests.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "archive/qt/ArchivioDb.h"
#include "common/Ruote.h"
#include "conditions/AccettazioneCondizioni.h"
#include "conditions/qt/AccettazioneSchede.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Preimpostazioni.h"
#include "development/qt/Form2.h"
#include "platform/MsgBox.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form15.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

using Imposta = std::function<void(StatoSchede &)>;
using Verifica = std::function<void(const StatoSchede &, const CondizioniAccettate &)>;
// The two std::function aliases must be registered as metatypes so they can be QTest data columns
// and be read back with QFETCH.
Q_DECLARE_METATYPE(Imposta)
Q_DECLARE_METATYPE(Verifica)

namespace {
// Draw `id`: five different numbers on every wheel, Nazionale only when asked.
Estrazione Esempio(int id, bool nazionale = true) {
    Estrazione e;
    e.id = id;
    // Every draw gets the same date; the tests tell draws apart only by id and position.
    e.data = std::chrono::year(2000) / 1 / 1;
    // Wheel 11 is Nazionale; with nazionale false it stays unset, which is how the tests provoke
    // the "non ha cinque numeri validi sulla ruota di Nazionale" failures. For a fixed id and
    // wheel, p * 17 gives 17, 34, 51, 68 and 85, which stay distinct mod 90, so the five numbers
    // differ: id 1 on wheel 1 starts with (7 + 13 + 17) % 90 + 1 = 38, then 55.
    for (int w = 1; w <= (nazionale ? 11 : 10); ++w)
        for (int p = 1; p <= 5; ++p)
            e.ImpostaNumero(w, p, static_cast<std::uint8_t>((id * 7 + w * 13 + p * 17) % 90 + 1));
    return e;
}

// The draws in memory, counting the reads.
class FonteMemoria : public FonteEstrazioni {
  public:
    // Kept oldest first, so index i holds id i + 1 when built by Fonte.
    std::vector<Estrazione> estrazioni;
    // Incremented only by UltimeEstrazioni; the tests expect 0 when no sheet needs the archive and
    // 1 when the acceptance reads it once.
    int letture = 0;
    std::int64_t NumeroEstrazioni() override {
        return static_cast<std::int64_t>(estrazioni.size());
    }
    std::vector<Estrazione> UltimeEstrazioni(std::int64_t quante) override {
        ++letture;
        // Asking for more than exists yields every draw: with 50 draws a request for 80 returns
        // all 50, still oldest first.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(quante), estrazioni.size());
        return {estrazioni.end() - static_cast<std::ptrdiff_t>(n), estrazioni.end()};
    }
};

FonteMemoria Fonte(int quante, bool nazionale = true) {
    // Ids run 1..quante with no gaps, unlike the database tests that delete draws.
    FonteMemoria f;
    for (int id = 1; id <= quante; ++id)
        f.estrazioni.push_back(Esempio(id, nazionale));
    return f;
}

// A row of "Punti su colonne" as the draw's numbers on wheel w.
std::array<bool, 91> Riga(const Estrazione &e, int w) {
    // Indexed by the number itself, so entry 0 is never set and 91 entries cover 1..90.
    std::array<bool, 91> r{};
    for (int p = 1; p <= 5; ++p)
        r[e.Numero(w, p)] = true;
    return r;
}

// The rows 1..L of the table, sorted (their order does not matter to the filter).
std::vector<std::array<bool, 91>> Righe(const CondizioniAccettate &c) {
    // Rows start at 1; entry 0 of the table is not part of the result.
    std::vector<std::array<bool, 91>> v;
    for (int r = 1; r <= c.aPuntiColonne.LimiteSuperiore(); ++r)
        v.push_back(c.aPuntiColonne.Voce(r));
    // Sorting both this list and RigheAttese makes the comparison ignore the order in which the
    // acceptance filled the rows.
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::array<bool, 91>> RigheAttese(const std::vector<Estrazione> &estrazioni,
                                              std::initializer_list<int> ruote) {
    // One row per draw for each listed wheel, so ten wheels over 10 draws give 100 rows.
    std::vector<std::array<bool, 91>> v;
    for (int w : ruote)
        for (const Estrazione &e : estrazioni)
            v.push_back(Riga(e, w));
    std::sort(v.begin(), v.end());
    return v;
}

// Literal delays and frequencies of one wheel over the last draws of a list: frequencies
// over the latest N + 1 draws, delays over the latest 501 (501 when not drawn there).
void StatisticheLetterali(const std::vector<Estrazione> &tutte, int w, int N,
                          std::array<int, 91> &frequenze, std::array<int, 91> &ritardi) {
    // Precondition: tutte holds at least N + 1 and at least 501 draws, otherwise the start index
    // below underflows and the delay loop reads before the first draw.
    frequenze = {};
    ritardi = {};
    const std::size_t R = tutte.size();
    // Starts N + 1 positions from the end: with 698 draws and N = 90 it covers indices 607..697,
    // 91 draws, whatever ids they carry.
    for (std::size_t i = R - static_cast<std::size_t>(N) - 1; i < R; ++i)
        for (int p = 1; p <= 5; ++p)
            ++frequenze[tutte[i].Numero(w, p)];
    for (int n = 1; n <= 90; ++n) {
        ritardi[static_cast<std::size_t>(n)] = 501;
        // k counts back from the newest draw, so a delay of 0 means the number came out in the
        // latest draw.
        for (std::size_t k = 0; k < 501; ++k) {
            const Estrazione &e = tutte[R - 1 - k];
            bool estratto = false;
            for (int p = 1; p <= 5; ++p)
                estratto = estratto || e.Numero(w, p) == n;
            if (estratto) {
                ritardi[static_cast<std::size_t>(n)] = static_cast<int>(k);
                break;
            }
        }
    }
}

// "Tutte le ruote" by its rule: frequencies summed over Bari..Venezia; a number's delay is its
// delay on the last of those wheels that drew it within the 501 draws, plus 501 for each wheel
// after that one, and 10 x 501 when none drew it.
void StatisticheLetteraliTutte(const std::vector<Estrazione> &tutte, int N,
                               std::array<int, 91> &frequenze, std::array<int, 91> &ritardi) {
    // Indexed by wheel 1..10; entry 0 stays unused.
    std::array<std::array<int, 91>, 11> f{}, r{};
    for (int w = 1; w <= 10; ++w)
        StatisticheLetterali(tutte, w, N, f[static_cast<std::size_t>(w)],
                             r[static_cast<std::size_t>(w)]);
    frequenze = {};
    ritardi = {};
    for (std::size_t n = 1; n <= 90; ++n) {
        for (std::size_t w = 1; w <= 10; ++w)
            frequenze[n] += f[w][n];
        ritardi[n] = 10 * 501;
        // Scans from Venezia (10) back to Bari and stops at the first wheel whose delay is under
        // 501. A number missing on Venezia but drawn 3 draws ago on wheel 9 gets 3 + 1 × 501 =
        // 504.
        for (std::size_t w = 10; w >= 1; --w)
            if (r[w][n] < 501) {
                ritardi[n] = r[w][n] + static_cast<int>(10 - w) * 501;
                break;
            }
    }
}

// Bundles the arguments AccettaCondizioni writes into, so each test starts from one known state.
struct Stato {
    StatoSchede schede;
    CondizioniAccettate condizioni;
    std::array<int, 91> ritardi{}, frequenze{};
    Stato() {
        // The sentinels -1 and -2 show afterwards whether the acceptance wrote the statistics at
        // all.
        ritardi.fill(-1);
        frequenze.fill(-2);
        // A maximum of 4 and a three-row table are non-default starting values, so the tests can
        // tell kept members from rewritten ones: an inactive sheet leaves 4 and zero rows, a stop
        // for want of a wheel leaves the 3 rows.
        condizioni.nPuntiColonneMax = 4;
        condizioni.aPuntiColonne.Dimensiona(3);
    }
    EsitoAccettazione Accetta(int ruota, FonteEstrazioni &fonte) {
        return AccettaCondizioni(schede, ruota, fonte, condizioni, ritardi, frequenze);
    }
};

// Empty text when f returns normally, otherwise the exception's message, so a failure test can
// compare the message directly.
QString Errore(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// An archive in a temporary folder, filled with draws 1..quante.
struct ArchivioProva {
    // Destroyed after the destructor body, so the archive is closed before the folder is removed.
    QTemporaryDir cartella;
    explicit ArchivioProva(int quante, bool nazionale = true) {
        QString errore;
        // Without the archive no test here can run, so the whole run stops.
        if (!ArchivioDb::Apri(cartella.filePath(QStringLiteral("archivio.db")), &errore))
            qFatal("%s", qPrintable(errore));
        QSqlDatabase db = ArchivioDb::Database();
        // One transaction around all the inserts, committed at the end.
        db.transaction();
        for (int id = 1; id <= quante; ++id)
            ArchivioDb::AggiungiEstrazione(Esempio(id, nazionale));
        db.commit();
    }
    ~ArchivioProva() { ArchivioDb::Chiudi(); }
};

Form28 *Finestra() {
    return Finestre::Prendi<Form28>();
}
void ScegliRuota(int ruota) {
    // The option index is the wheel minus one, so TutteLeRuote (12) sets option 11.
    Finestre::Prendi<Form2>()->ImpostaOpzione(ruota - 1, true);
}
} // namespace

class TestAccettazione : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Both reset the program, so windows, the archive and the recorded messages never leak between
    // test functions.
    void init() { AzzeraProgramma(); }
    void cleanup() { AzzeraProgramma(); }

    // What each control becomes in the record, with the box ordering, the shifted encodings
    // and the crossed flags.
    void schedeSemplici_data() {
        QTest::addColumn<Imposta>("imposta");
        QTest::addColumn<Verifica>("verifica");
        // The untouched sheets: the defaults each member takes from the boxes and combos as they
        // open.
        QTest::newRow("apertura") << Imposta([](StatoSchede &) {
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            QCOMPARE(c.aConsecutivita, (std::array<std::int16_t, 4>{0, 0, 4, 1}));
            QCOMPARE(c.aInterruzioni, (std::array<std::int16_t, 12>{5, 1, 1, 1, 1, 1, 1}));
            QCOMPARE(c.aSomma, (std::array<std::int16_t, 3>{0, 15, 265}));
            QCOMPARE(c.aPariDispari, (std::array<std::int16_t, 11>{0, 0, 5, 5, 0, 5, 5}));
            QCOMPARE(c.aDistanza, (std::array<std::int16_t, 4>{0, 1, 51, 0}));
            QCOMPARE(c.aGruppi(1, 4), true);
            QCOMPARE(c.aGruppi(1, 5), false);
            QCOMPARE(c.aGruppi(2, 7), true);
            QCOMPARE(c.aGruppi(2, 8), false);
            QCOMPARE(c.nErroriAmmessi, std::int16_t(0));
            QCOMPARE(c.aSchedeAttive, (std::array<bool, 16>{}));
            // Inactive: no draw rows, the maximum kept.
            QCOMPARE(c.aPuntiColonne.LimiteSuperiore(), 0);
            QCOMPARE(c.nPuntiColonneMax, std::int16_t(4));
        });
        // A minimum above its maximum raises the maximum to it, and the consecutive count is cut
        // to the new maximum. The even boxes 4, 2, 5 become 4, 4, 4 and the odd ones 1, 3, 4
        // become 1, 3, 3, in slots 1..3 and 4..6.
        QTest::newRow("pari ordinati") << Imposta([](StatoSchede &s) {
            s.Testo(Casella::PariMin) = "4";
            s.Testo(Casella::PariMax) = "2";
            s.Testo(Casella::PariCons) = "5";
            s.Testo(Casella::DispariMin) = "1";
            s.Testo(Casella::DispariMax) = "3";
            s.Testo(Casella::DispariCons) = "4";
        }) << Verifica([](const StatoSchede &s, const CondizioniAccettate &c) {
            QCOMPARE(s.Testo(Casella::PariMax), std::string("4"));
            QCOMPARE(s.Testo(Casella::PariCons), std::string("4"));
            QCOMPARE(s.Testo(Casella::DispariCons), std::string("3"));
            QCOMPARE(c.aPariDispari, (std::array<std::int16_t, 11>{0, 4, 4, 4, 1, 3, 3}));
        });
        // The reordering copies the other box's text as it stands, "03" and "07", while the record
        // holds the parsed value; distances are stored one higher, so 7 becomes 8.
        QTest::newRow("testi copiati come sono") << Imposta([](StatoSchede &s) {
            s.Testo(Casella::PariMin) = "03";
            s.Testo(Casella::PariMax) = "";
            s.Testo(Casella::DistanzaMin) = "07";
            s.Testo(Casella::DistanzaMax) = "6";
        }) << Verifica([](const StatoSchede &s, const CondizioniAccettate &c) {
            QCOMPARE(s.Testo(Casella::PariMax), std::string("03"));
            QCOMPARE(s.Testo(Casella::DistanzaMax), std::string("07"));
            QCOMPARE(c.aPariDispari[2], std::int16_t(3));
            QCOMPARE(c.aDistanza[1], std::int16_t(8));
            QCOMPARE(c.aDistanza[2], std::int16_t(8));
        });
        // Distances 3 and 1 become 3 and 3, stored as 4 and 4; combo6's index goes to slot 3
        // unchanged.
        QTest::newRow("distanza piu uno") << Imposta([](StatoSchede &s) {
            s.Testo(Casella::DistanzaMin) = "3";
            s.Testo(Casella::DistanzaMax) = "1";
            s.combo6 = 1;
        }) << Verifica([](const StatoSchede &s, const CondizioniAccettate &c) {
            QCOMPARE(s.Testo(Casella::DistanzaMax), std::string("3"));
            QCOMPARE(c.aDistanza, (std::array<std::int16_t, 4>{0, 4, 4, 1}));
        });
        // The two sums are neither swapped nor made equal, unlike the min and max boxes.
        QTest::newRow("somme non ordinate qui") << Imposta([](StatoSchede &s) {
            s.Testo(Casella::Somma0) = "200";
            s.Testo(Casella::Somma1) = "150";
        }) << Verifica([](const StatoSchede &s, const CondizioniAccettate &c) {
            QCOMPARE(s.Testo(Casella::Somma0), std::string("200"));
            QCOMPARE(c.aSomma, (std::array<std::int16_t, 3>{0, 200, 150}));
        });
        // The combos are stored by their item index, not by the text they show.
        QTest::newRow("consecutivita") << Imposta([](StatoSchede &s) {
            s.combo1 = 1; // "2"
            s.combo2 = 3; // "4"
            s.combo3 = 0; // "Gruppo"
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            QCOMPARE(c.aConsecutivita, (std::array<std::int16_t, 4>{0, 1, 3, 0}));
        });
        // Slot 0 of each interruption table is its combo index plus one (combo5 2 gives 3, combo7
        // 0 gives 1). The six check boxes fill slots 1..6, so the cleared check1[5] gives a 0 in
        // slot 6.
        QTest::newRow("interruzioni") << Imposta([](StatoSchede &s) {
            s.check1[5] = false;
            s.combo5 = 2; // "3"
            s.chkInterruzioniPD = {true, false, true, false, false, false};
            s.combo7 = 0; // "1"
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            QCOMPARE(c.aInterruzioni, (std::array<std::int16_t, 12>{3, 1, 1, 1, 1, 1, 0}));
            QCOMPARE(c.aInterruzioniPD, (std::array<std::int16_t, 12>{1, 1, 0, 1, 0, 0, 0}));
        });
        // The Posizioni box picks row 3; check18[k] marks number k + 1 and check20 marks column
        // 91. Other rows stay zero.
        QTest::newRow("posizione mostrata") << Imposta([](StatoSchede &s) {
            s.Testo(Casella::Posizioni) = "3";
            s.check18[0] = s.check18[1] = s.check18[69] = true;
            s.check20 = true;
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            for (int n = 1; n <= 90; ++n)
                QCOMPARE(c.aPosizioneNumeri(3, n),
                         std::int16_t(n == 1 || n == 2 || n == 70 ? 1 : 0));
            QCOMPARE(c.aPosizioneNumeri(3, 91), std::int16_t(1));
            QCOMPARE(c.aPosizioneNumeri(2, 1), std::int16_t(0));
        });
        // An unreadable Posizioni text falls back to the position already shown, 4; check20 is
        // off, so column 91 is 0.
        QTest::newRow("posizione non valida: quella caricata") << Imposta([](StatoSchede &s) {
            s.posizioneMostrata = 4;
            s.Testo(Casella::Posizioni) = "x";
            s.check18[9] = true;
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            QCOMPARE(c.aPosizioneNumeri(4, 10), std::int16_t(1));
            QCOMPARE(c.aPosizioneNumeri(4, 91), std::int16_t(0));
        });
        // chkGruppiPari[k] and chkGruppiDispari[k] become groups k + 1 of rows 1 and 2.
        QTest::newRow("gruppi") << Imposta([](StatoSchede &s) {
            s.chkGruppiPari = {false, true, false, true};
            s.chkGruppiDispari = {true, false, false, false, false, false, true};
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            for (int g = 1; g <= 11; ++g) {
                QCOMPARE(c.aGruppi(1, g), g == 2 || g == 4);
                QCOMPARE(c.aGruppi(2, g), g == 1 || g == 7);
            }
        });
        // chkAttivo(13) is "RECUPERO" (flag 14), chkAttivo(14) is "Rit/Frq" (flag 15).
        QTest::newRow("recupero e flag incrociati") << Imposta([](StatoSchede &s) {
            // combo10 is ignored here because "Punti su colonne" is off, so the maximum keeps its
            // 4.
            s.chkAttivo[0] = s.chkAttivo[5] = s.chkAttivo[13] = true;
            s.combo9 = 2;
            s.combo10 = 1;
        }) << Verifica([](const StatoSchede &, const CondizioniAccettate &c) {
            std::array<bool, 16> attese{};
            attese[SchedaNumeriFissi] = attese[SchedaSomma] = attese[SchedaRecupero] = true;
            QCOMPARE(c.aSchedeAttive, attese);
            QCOMPARE(c.nErroriAmmessi, std::int16_t(2));
            QCOMPARE(c.nPuntiColonneMax, std::int16_t(4));
        });
    }
    void schedeSemplici() {
        QFETCH(Imposta, imposta);
        QFETCH(Verifica, verifica);
        Stato s;
        // None of the rows ticks a sheet that needs the archive, so the empty source must never be
        // read.
        imposta(s.schede);
        FonteMemoria vuota;
        // Copied to check that the list tables are left exactly as they were.
        const CondizioniAccettate prima = s.condizioni;
        QCOMPARE(s.Accetta(8, vuota), EsitoAccettazione::Accettata);
        verifica(s.schede, s.condizioni);
        // The list tables and the statistics are not touched; nothing was read.
        QCOMPARE(s.condizioni.aSezioni, prima.aSezioni);
        QCOMPARE(s.ritardi[1], -1);
        QCOMPARE(s.frequenze[1], -2);
        QCOMPARE(vuota.letture, 0);
    }

    // "Punti su colonne": the draws before the latest, by position; "Tutte le ruote" gives
    // N rows for each wheel Bari..Venezia; one read of the archive.
    void puntiSuColonne_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QString>("ncolonne");
        QTest::addColumn<QString>("casella");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("ultimo");
        // With 50 draws, 10 columns are ids 40..49, the draws before the latest. A request of 49
        // gives 1..49, while 50 or more gives all 1..50 with the box rewritten to "50". "10x"
        // counts as 10 and "3.6" as four draws (46..49); both texts are kept as typed. For all
        // wheels each draw adds ten rows, one per wheel Bari..Venezia.
        QTest::newRow("Roma 10") << 8 << "10"
                                 << "10" << 40 << 49;
        QTest::newRow("Roma oltre l'archivio") << 8 << "80"
                                               << "50" << 1 << 50;
        QTest::newRow("Roma 50") << 8 << "50"
                                 << "50" << 1 << 50;
        QTest::newRow("Roma 49") << 8 << "49"
                                 << "49" << 1 << 49;
        QTest::newRow("Nazionale 1") << 11 << "1"
                                     << "1" << 49 << 49;
        QTest::newRow("nessuna colonna") << 8 << "0"
                                         << "0" << 1 << 0;
        QTest::newRow("Tutte 10") << 12 << "10x"
                                  << "10x" << 40 << 49;
        QTest::newRow("Tutte 3,6") << 12 << "3.6"
                                   << "3.6" << 46 << 49;
    }
    void puntiSuColonne() {
        QFETCH(int, ruota);
        QFETCH(QString, ncolonne);
        QFETCH(QString, casella);
        QFETCH(int, primo);
        QFETCH(int, ultimo);
        Stato s;
        // chkAttivo[12] is "Punti su colonne"; combo10 = 1 must end up as the maximum of points.
        s.schede.chkAttivo[12] = true;
        s.schede.combo10 = 1;
        s.schede.Testo(Casella::Ncolonne) = ncolonne.toStdString();
        FonteMemoria fonte = Fonte(50);
        QCOMPARE(s.Accetta(ruota, fonte), EsitoAccettazione::Accettata);
        QCOMPARE(QString::fromStdString(s.schede.Testo(Casella::Ncolonne)), casella);
        QCOMPARE(fonte.letture, 1);
        // primo and ultimo are 1-based ids; since Fonte's ids equal index + 1, the slice is [primo
        // - 1, ultimo), which is empty for "nessuna colonna".
        const std::vector<Estrazione> attese(fonte.estrazioni.begin() + primo - 1,
                                             fonte.estrazioni.begin() + ultimo);
        if (ruota == TutteLeRuote)
            QCOMPARE(Righe(s.condizioni), RigheAttese(attese, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        else
            QCOMPARE(Righe(s.condizioni), RigheAttese(attese, {ruota}));
        QCOMPARE(s.condizioni.nPuntiColonneMax, std::int16_t(1));
        QVERIFY(s.condizioni.aSchedeAttive[SchedaPuntiColonne]);
    }

    // With no wheel chosen "Punti su colonne" stops the acceptance silently: the boxes and
    // the simple sheets are written, the flags and the rest are not.
    void puntiSenzaRuota() {
        Stato s;
        // Somma is ticked and combo9 is set, but the acceptance stops at "Punti su colonne". Only
        // the box reordering and the sheet values are written; the flags, the allowed errors and
        // the three starting rows stay as they were.
        s.schede.chkAttivo[12] = s.schede.chkAttivo[5] = true;
        s.schede.Testo(Casella::PariMin) = "4";
        s.schede.Testo(Casella::PariMax) = "2";
        s.schede.combo9 = 3;
        FonteMemoria fonte = Fonte(5);
        QCOMPARE(s.Accetta(0, fonte), EsitoAccettazione::SenzaRuota);
        QCOMPARE(s.schede.Testo(Casella::PariMax), std::string("4"));
        QCOMPARE(s.condizioni.aPariDispari[2], std::int16_t(4));
        QCOMPARE(s.condizioni.aSomma[2], std::int16_t(265));
        QCOMPARE(s.condizioni.aSchedeAttive, (std::array<bool, 16>{}));
        QCOMPARE(s.condizioni.nErroriAmmessi, std::int16_t(0));
        QCOMPARE(s.condizioni.aPuntiColonne.LimiteSuperiore(), 3);
        QCOMPARE(fonte.letture, 0);
    }

    // Failures leave the window state, the record and the statistics as they were.
    void errori_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<Imposta>("imposta");
        QTest::addColumn<QString>("messaggio");
        // Every source in this table lacks Nazionale, so wheel 11 always fails when its draws are
        // read.
        QTest::newRow("Nazionale vuota")
            << 11 << 20 << Imposta([](StatoSchede &s) { s.chkAttivo[12] = true; })
            << "L'estrazione numero 10 non ha cinque numeri validi sulla ruota di Nazionale.";
        QTest::newRow("archivio vuoto")
            << 1 << 0 << Imposta([](StatoSchede &s) { s.chkAttivo[12] = true; })
            << "L'archivio non contiene estrazioni.";
        QTest::newRow("colonne negative") << 1 << 20 << Imposta([](StatoSchede &s) {
            s.chkAttivo[12] = true;
            s.Testo(Casella::Ncolonne) = "-3";
        }) << "Il valore \"-3\" della scheda \"Punti su colonne\" non è utilizzabile.";
        // 40000 and 32768 do not fit in a signed 16-bit value, while "9O" holds a letter O.
        QTest::newRow("somma oltre 16 bit")
            << 1 << 20 << Imposta([](StatoSchede &s) { s.Testo(Casella::Somma1) = "40000"; })
            << "Il valore \"40000\" della scheda \"Somma\" non è utilizzabile.";
        QTest::newRow("ultime estrazioni non numero") << 1 << 600 << Imposta([](StatoSchede &s) {
            s.chkAttivo[14] = true;
            s.Testo(Casella::UltimeEstrazioni) = "9O";
        }) << "Il valore \"9O\" della scheda \"Rit/Frq\" non è utilizzabile.";
        QTest::newRow("ultime estrazioni oltre 16 bit") << 1 << 600 << Imposta([](StatoSchede &s) {
            s.chkAttivo[14] = true;
            s.Testo(Casella::UltimeEstrazioni) = "32768";
        }) << "Il valore \"32768\" della scheda \"Rit/Frq\" non è utilizzabile.";
        QTest::newRow("limite non numero") << 1 << 600 << Imposta([](StatoSchede &s) {
            s.chkAttivo[14] = true;
            s.Testo(Casella::FrequenzaMax) = "";
        }) << "Il valore \"\" della scheda \"Rit/Frq\" non è utilizzabile.";
    }
    void errori() {
        QFETCH(int, ruota);
        QFETCH(int, estrazioni);
        QFETCH(Imposta, imposta);
        QFETCH(QString, messaggio);
        Stato s;
        imposta(s.schede);
        // The crossed even boxes would be reordered on success; the comparison of texts below
        // proves a failure undoes that too.
        s.schede.Testo(Casella::PariMin) = "4";
        s.schede.Testo(Casella::PariMax) = "2";
        const TestiCaselle testi = s.schede.testi;
        const CondizioniAccettate prima = s.condizioni;
        FonteMemoria fonte = Fonte(estrazioni, false);
        QCOMPARE(Errore([&] { s.Accetta(ruota, fonte); }), messaggio);
        QCOMPARE(s.schede.testi, testi);
        QVERIFY(s.condizioni == prima);
        QCOMPARE(s.ritardi[1], -1);
        QCOMPARE(s.frequenze[1], -2);
    }

    // "Rit/Frq" over the archive with a deleted draw: the windows are the latest draws by
    // position; the bounds are read with the decimal comma.
    void ritFrqConBuco() {
        // 700 draws with ids 150 and 650 deleted leave 698, so a window by id would differ from
        // one by position.
        ArchivioProva archivio(700);
        QVERIFY(ArchivioDb::CancellaEstrazione(150));
        QVERIFY(ArchivioDb::CancellaEstrazione(650));
        const std::vector<Estrazione> tutte = ArchivioDb::Estrazioni();
        QCOMPARE(tutte.size(), std::size_t(698));
        for (int ruota : {3, 12}) {
            Stato s;
            s.schede.chkAttivo[14] = true;
            // The decimal comma is accepted, "89,6" counts as 90, and in "1.000,25" the dot groups
            // thousands, giving 1000.25.
            s.schede.Testo(Casella::UltimeEstrazioni) = "89,6"; // 90
            s.schede.Testo(Casella::RitardoMin) = "2,5";
            s.schede.Testo(Casella::RitardoMax) = "1.000,25";
            s.schede.Testo(Casella::FrequenzaMin) = "-1";
            s.schede.Testo(Casella::FrequenzaMax) = "7";
            // Set beforehand so the test can see the accepted record reset slot (0, 0) to 0.
            s.condizioni.aRitFrq(0, 0) = 9;
            FonteArchivioDb fonte;
            QCOMPARE(s.Accetta(ruota, fonte), EsitoAccettazione::Accettata);
            QVERIFY(s.condizioni.aSchedeAttive[SchedaRitFrq]);
            QCOMPARE(s.condizioni.aRitFrq(0, 0), 0.0f);
            QCOMPARE(s.condizioni.aRitFrq(1, 1), 2.5f);
            QCOMPARE(s.condizioni.aRitFrq(1, 2), 1000.25f);
            QCOMPARE(s.condizioni.aRitFrq(2, 1), -1.0f);
            QCOMPARE(s.condizioni.aRitFrq(2, 2), 7.0f);
            std::array<int, 91> frequenze{}, ritardi{};
            // Expected values come from the literal helpers over the 698 remaining draws; wheel 12
            // uses the all-wheels rule.
            if (ruota == 3)
                StatisticheLetterali(tutte, 3, 90, frequenze, ritardi);
            else
                StatisticheLetteraliTutte(tutte, 90, frequenze, ritardi);
            QCOMPARE(s.frequenze, frequenze);
            QCOMPARE(s.ritardi, ritardi);
        }
        // A gap inside the frequency window: still N + 1 draws by position.
        Stato s;
        s.schede.chkAttivo[14] = true;
        // N = 50 takes the latest 51 positions, which reach back to id 649 because 650 is missing;
        // with five numbers each, wheel 1's frequencies sum to 255.
        s.schede.Testo(Casella::UltimeEstrazioni) = "50";
        FonteArchivioDb fonte;
        QCOMPARE(s.Accetta(1, fonte), EsitoAccettazione::Accettata);
        int somma = 0;
        for (int f : s.frequenze)
            somma += f;
        QCOMPARE(somma, 51 * 5);
        std::array<int, 91> frequenze{}, ritardi{};
        StatisticheLetterali(tutte, 1, 50, frequenze, ritardi);
        QCOMPARE(s.frequenze, frequenze);
    }

    // The statistics cannot be computed: nothing is written and the window stays open; no
    // wheel gives all zeros and no failure.
    void ritFrqFallite_data() {
        QTest::addColumn<int>("ruota");
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<QString>("ultime");
        QTest::addColumn<bool>("riuscita");
        // The delays look back 501 draws, so 500 draws fail. A window of N needs N + 1 draws, so
        // 599 fits in 600 while 600 does not.
        QTest::newRow("501 estrazioni") << 1 << 501 << "90" << true;
        QTest::newRow("500 estrazioni") << 1 << 500 << "90" << false;
        QTest::newRow("finestra piu lunga dell'archivio") << 1 << 600 << "600" << false;
        QTest::newRow("finestra uguale all'archivio meno uno") << 1 << 600 << "599" << true;
        QTest::newRow("finestra negativa") << 1 << 600 << "-1" << false;
        QTest::newRow("Nazionale vuota") << 11 << 600 << "90" << false;
        // With no wheel nothing is read, and even a negative window succeeds with all-zero
        // statistics.
        QTest::newRow("nessuna ruota") << 0 << 10 << "-5" << true;
    }
    void ritFrqFallite() {
        QFETCH(int, ruota);
        QFETCH(int, estrazioni);
        QFETCH(QString, ultime);
        QFETCH(bool, riuscita);
        Stato s;
        s.schede.chkAttivo[14] = true;
        s.schede.Testo(Casella::UltimeEstrazioni) = ultime.toStdString();
        // Pre-set so a success is seen resetting it to 0 and a failure keeping the whole record
        // equal.
        s.condizioni.aRitFrq(1, 1) = 3;
        const CondizioniAccettate prima = s.condizioni;
        FonteMemoria fonte = Fonte(estrazioni, false);
        const EsitoAccettazione esito = s.Accetta(ruota, fonte);
        QCOMPARE(esito,
                 riuscita ? EsitoAccettazione::Accettata : EsitoAccettazione::ErroreStatistiche);
        QCOMPARE(fonte.letture, ruota == 0 ? 0 : 1);
        if (riuscita) {
            QVERIFY(s.condizioni.aSchedeAttive[SchedaRitFrq]);
            QCOMPARE(s.condizioni.aRitFrq(1, 1), 0.0f);
            if (ruota == 0) QCOMPARE(s.ritardi, (std::array<int, 91>{}));
        } else {
            QVERIFY(s.condizioni == prima);
            QCOMPARE(s.ritardi[1], -1);
            QCOMPARE(s.frequenze[1], -2);
        }
    }

    // Inactive "Rit/Frq" keeps its members and the statistics.
    void ritFrqInattiva() {
        Stato s;
        // With "Rit/Frq" unticked the member, the statistics and the read count all stay as they
        // were.
        s.condizioni.aRitFrq(1, 2) = 8;
        FonteMemoria fonte = Fonte(600);
        QCOMPARE(s.Accetta(1, fonte), EsitoAccettazione::Accettata);
        QCOMPARE(s.condizioni.aRitFrq(1, 2), 8.0f);
        QCOMPARE(s.ritardi[5], -1);
        QCOMPARE(fonte.letture, 0);
    }

    // "Punti su colonne" over the archive: a deleted draw does not shift the window.
    void puntiConBuco() {
        ArchivioProva archivio(60);
        QVERIFY(ArchivioDb::CancellaEstrazione(20));
        QVERIFY(ArchivioDb::CancellaEstrazione(60)); // the newest: its id is free again
        // The front of the last three draws is 57, since 60 is gone and the newest is 59.
        QCOMPARE(ArchivioDb::UltimeEstrazioni(3).front().id, 57);
        QCOMPARE(ArchivioDb::UltimeEstrazioni(100).size(), std::size_t(58));
        QVERIFY(ArchivioDb::UltimeEstrazioni(0).empty());
        Stato s;
        s.schede.chkAttivo[12] = true;
        s.schede.Testo(Casella::Ncolonne) = "10";
        FonteArchivioDb fonte;
        QCOMPARE(s.Accetta(5, fonte), EsitoAccettazione::Accettata);
        std::vector<Estrazione> attese;
        // The ten draws before the newest, 59, are ids 49..58; the deleted id 20 is outside that
        // window.
        for (int id = 49; id <= 58; ++id)
            attese.push_back(Esempio(id));
        QCOMPARE(Righe(s.condizioni), RigheAttese(attese, {5}));
    }

    // "Accetta" in the window: it hides on success; it stays open with the error message, or
    // with the statistics' own message, and the record as it was.
    void nellaFinestra() {
        // 30 draws without Nazionale: any read of wheel 11 fails.
        ArchivioProva archivio(30, false);
        PreimpostaCondizioni();
        Form28 *f = Finestra();
        f->Stato().chkAttivo[12] = true;
        f->Stato().Testo(Casella::Ncolonne) = "45";
        f->AggiornaVista();
        ScegliRuota(TutteLeRuote);
        QVERIFY(AccettaSchede(*f));
        // 45 columns over 30 draws rewrites the box to 30, and all wheels give 30 × 10 = 300 rows.
        QCOMPARE(Trova<QLineEdit>(f, "txtNcolonne")->text(), QStringLiteral("30"));
        QCOMPARE(Area().Condizioni.aPuntiColonne.LimiteSuperiore(), 300);
        const CondizioniAccettate accettate = Area().Condizioni;

        ScegliRuota(11);
        // The steps act on the window that Form28::Mostra opens; Completati confirms they ran.
        PassiModali<Form28> passi([&](Form28 *) {
            CliccaConMouse(f, "axButton1");
            QVERIFY(f->isVisible());
            QCOMPARE(MsgBox::Mostrati().size(), 1);
            const MsgBox::Mostrato m = MsgBox::Mostrati().last();
            // The archive's error is shown with a fixed prefix, with only an OK button, and the
            // record accepted earlier stays as it was.
            QCOMPARE(m.testo, QStringLiteral("Si è verificato l'errore seguente: L'estrazione "
                                             "numero 1 non ha cinque numeri validi sulla ruota "
                                             "di Nazionale."));
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
            QVERIFY(Area().Condizioni == accettate);

            ScegliRuota(2);
            CliccaConMouse(f, "SSTab1_Tab13");
            // chkAttivo_14 ticks "Rit/Frq"; 30 draws are under the 501 the delays need, so the
            // statistics' own critical message appears.
            CliccaConMouse(f, "chkAttivo_14");
            CliccaConMouse(f, "axButton1");
            QVERIFY(f->isVisible());
            QCOMPARE(MsgBox::Mostrati().size(), 2);
            const MsgBox::Mostrato s = MsgBox::Mostrati().last();
            QCOMPARE(s.testo, QStringLiteral("Si è verificato un errore! Controllare che "
                                             "l'archivio delle colonne sia presente nella "
                                             "directory del progamma e che contenga un numero di "
                                             "colonne sufficiente a garantire l'elaborazione."));
            QCOMPARE(s.titolo, QStringLiteral("ERRORE"));
            QCOMPARE(s.icona, MsgBox::Icona::Critico);
            QCOMPARE(s.pulsanti, MsgBox::Pulsanti::Ok);
            QVERIFY(Area().Condizioni == accettate);

            // Unticking "Rit/Frq" lets wheel 2 be accepted: the window hides and one wheel gives
            // 30 rows.
            CliccaConMouse(f, "chkAttivo_14");
            CliccaConMouse(f, "axButton1");
            QVERIFY(!f->isVisible());
            QCOMPARE(Area().Condizioni.aPuntiColonne.LimiteSuperiore(), 30);
        });
        Form28::Mostra();
        QVERIFY(passi.Completati());

        // Without the archive: the error message, the window open.
        ArchivioDb::Chiudi();
        PassiModali<Form28> senzaArchivio([&](Form28 *) {
            CliccaConMouse(f, "axButton1");
            QVERIFY(f->isVisible());
            QCOMPARE(MsgBox::Mostrati().last().testo,
                     QStringLiteral("Si è verificato l'errore seguente: L'archivio delle "
                                    "estrazioni non è aperto."));
        });
        Form28::Mostra();
        QVERIFY(senzaArchivio.Completati());
    }

    // Accepting with "Rit/Frq" ticked discards the dream book and the number statistics,
    // computed or not: each opens afresh. Without "Rit/Frq", or stopped for want of a wheel
    // before it, they keep what they hold.
    void smorfiaEFrequenzeScaricate_data() {
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<bool>("ritFrq");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<bool>("accettata");
        QTest::addColumn<bool>("scaricate");
        QTest::newRow("Rit/Frq") << 600 << true << 3 << true << true;
        // Even when the statistics fail, ticking "Rit/Frq" still discards both windows.
        QTest::newRow("Rit/Frq senza statistiche") << 30 << true << 3 << false << true;
        QTest::newRow("senza Rit/Frq") << 600 << false << 3 << true << false;
        QTest::newRow("fermata prima, senza ruota") << 600 << true << 0 << false << false;
    }
    void smorfiaEFrequenzeScaricate() {
        QFETCH(int, estrazioni);
        QFETCH(bool, ritFrq);
        QFETCH(int, ruota);
        QFETCH(bool, accettata);
        QFETCH(bool, scaricate);
        ArchivioProva archivio(estrazioni);
        // The dream book used and hidden with OK; the statistics loaded with another N.
        PassiModali<Form15> smorfia([](Form15 *f) {
            Digita(f, "Text1", QStringLiteral("cane"));
            Clicca(f, "Command2");
        });
        MostraSmorfia(nullptr);
        QVERIFY(smorfia.Completati());
        QVERIFY(Finestre::Caricata<Form15>());
        Digita(Finestre::Prendi<Form13>(), "Text1", QStringLiteral("7"));

        Form28 *f = Finestra();
        // Only the no-wheel case ticks "Punti su colonne", which stops the acceptance before
        // "Rit/Frq" is reached.
        f->Stato().chkAttivo[12] = ruota == 0; // "Punti su colonne" stops without a wheel
        f->Stato().chkAttivo[14] = ritFrq;
        f->AggiornaVista();
        if (ruota == 0)
            Finestre::Prendi<Form2>()->ImpostaOpzione(ImpostazioniGioco::OpzioneTutteLeRuote,
                                                      false);
        else
            ScegliRuota(ruota);
        QCOMPARE(AccettaSchede(*f), accettata);
        QCOMPARE(Finestre::Caricata<Form15>(), !scaricate);
        QCOMPARE(Finestre::Caricata<Form13>(), !scaricate);
        // A discarded dream book reopens empty, and a discarded Form13 reopens showing the
        // archive's draw count instead of the typed 7.
        QCOMPARE(Trova<QLineEdit>(Finestre::Prendi<Form15>(), "Text1")->text(),
                 scaricate ? QString() : QStringLiteral("cane"));
        QCOMPARE(Trova<QLineEdit>(Finestre::Prendi<Form13>(), "Text1")->text(),
                 scaricate ? QString::number(estrazioni) : QStringLiteral("7"));
    }
};

BRENNAR_TEST(TestAccettazione);
#include "TestAccettazione.moc"
