// The plain and accurate reductions: the worked examples, the progress calls and stops, the
// reading of tables of several blocks, and the fast engines against the step-by-step ones on
// random systems, with every completed result checked to keep its guarantee.
#include "support/RegistroTest.h"

#include "common/TabellaColonne.h"
#include "reduction/RiduzioneGaranzia.h"
#include "reduction/RiduzioneLetterale.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
using Colonna = std::vector<int>;
using Colonne = std::vector<Colonna>;

// A scripted progress window: records every call, and is closed (the user's ESC, confirmed)
// during the yield numbered chiudiAllaCessione (from 1), as the real window can only be.
struct ProgressoFinto : ProgressoMotore {
    std::vector<std::string> traccia;
    int chiudiAllaCessione = 0;
    int cessioni = 0;
    bool visibile = true;

    void Cessione() {
        if (++cessioni == chiudiAllaCessione) visibile = false;
    }
    static std::string N(double x) { return std::to_string(static_cast<long long>(x)); }

    void Fase(const std::string &didascalia, double massimo) override {
        traccia.push_back("Fase " + didascalia + " " + N(massimo));
    }
    bool Cedi(double valore, std::int64_t ok, std::int64_t esaminate) override {
        traccia.push_back("Cedi " + N(valore) + " " + N(ok) + " " + N(esaminate));
        Cessione();
        return visibile;
    }
    void CediValore(double valore) override {
        traccia.push_back("Valore " + N(valore));
        Cessione();
    }
    void CediEventi() override {
        traccia.push_back("Eventi");
        Cessione();
    }
    bool Visibile() override {
        traccia.push_back("Visibile");
        return visibile;
    }
    int IntervalloMs() const override { return 0; }
};

TabellaColonne Tabella(const Colonne &colonne, int k, std::int64_t capacita = 0) {
    TabellaColonne t(capacita > 0 ? capacita : std::max<std::int64_t>(1, std::ssize(colonne)), k);
    std::vector<std::uint8_t> riga(static_cast<std::size_t>(k));
    for (const Colonna &c : colonne) {
        for (int p = 0; p < k; ++p)
            riga[static_cast<std::size_t>(p)] =
                static_cast<std::uint8_t>(c[static_cast<std::size_t>(p)]);
        if (!t.Aggiungi(riga)) throw std::logic_error("tabella piena");
    }
    return t;
}

Colonne Righe(const TabellaColonne &t, std::int64_t n) {
    Colonne c;
    for (std::int64_t r = 1; r <= n; ++r)
        c.emplace_back(t.Riga(r).begin(), t.Riga(r).end());
    return c;
}

// Every k-combination of 1..n in lexicographic order.
Colonne Integrale(int n, int k) {
    Colonne tutte;
    Colonna c(static_cast<std::size_t>(k));
    std::function<void(int, int)> passo = [&](int p, int da) {
        if (p == k) {
            tutte.push_back(c);
            return;
        }
        for (int x = da; x <= n - (k - p) + 1; ++x) {
            c[static_cast<std::size_t>(p)] = x;
            passo(p + 1, x + 1);
        }
    };
    passo(0, 1);
    return tutte;
}

// Numbers of counted that marked holds, each position of counted on its own.
int Condivisi(const Colonna &marcata, const Colonna &contata) {
    const std::set<int> s(marcata.begin(), marcata.end());
    return static_cast<int>(
        std::count_if(contata.begin(), contata.end(), [&](int x) { return s.count(x) > 0; }));
}

// The guarantee: every developed column shares at least q numbers with a kept one, counted
// as each reduction counts (the plain one counts the kept column's numbers, the accurate one
// the covered column's).
bool Garantita(const Colonne &sviluppate, const Colonne &tenute, int q, bool accurata = false) {
    return std::all_of(sviluppate.begin(), sviluppate.end(), [&](const Colonna &c) {
        return std::any_of(tenute.begin(), tenute.end(), [&](const Colonna &t) {
            return (accurata ? Condivisi(t, c) : Condivisi(c, t)) >= q;
        });
    });
}

using Motore = EsitoRiduzione (*)(const TabellaColonne &, std::int64_t, int, int, TabellaColonne &,
                                  ProgressoMotore &);
EsitoRiduzione AccuratoConIndice(const TabellaColonne &t, std::int64_t n, int k, int q,
                                 TabellaColonne &r, ProgressoMotore &p) {
    return RiduciAccurato(t, n, k, q, r, p);
}
EsitoRiduzione AccuratoSenzaIndice(const TabellaColonne &t, std::int64_t n, int k, int q,
                                   TabellaColonne &r, ProgressoMotore &p) {
    return RiduciAccurato(t, n, k, q, r, p, OpzioniAccurato{0});
}

struct Prova {
    EsitoRiduzione esito;
    Colonne ridotte;
    std::vector<std::string> traccia;
};
Prova Esegui(Motore m, const TabellaColonne &t, std::int64_t n, int k, int q,
             int chiudiAllaCessione = 0) {
    ProgressoFinto p;
    p.chiudiAllaCessione = chiudiAllaCessione;
    TabellaColonne ridotte;
    Prova prova;
    prova.esito = m(t, n, k, q, ridotte, p);
    prova.ridotte = Righe(ridotte, prova.esito.nRidotte);
    prova.traccia = std::move(p.traccia);
    return prova;
}
Prova Esegui(Motore m, const Colonne &c, int k, int q, int chiudiAllaCessione = 0) {
    return Esegui(m, Tabella(c, k), std::ssize(c), k, q, chiudiAllaCessione);
}

std::string Testo(const Colonne &c) {
    std::string s;
    for (const Colonna &x : c) {
        s += '[';
        for (int n : x)
            s += ' ' + std::to_string(n);
        s += " ]";
    }
    return s;
}

const char *const Fase1 = "Fase Calcolo in corso...(fase 1 di 2) ";
const char *const Fase2 = "Fase Calcolo in corso...(fase 2 di 2) ";
} // namespace

Q_DECLARE_METATYPE(Colonne)

class TestRiduzioni : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Small systems with the kept rows worked out by hand, for both engines and their
    // step-by-step references.
    void esempi_data() {
        QTest::addColumn<bool>("accurata");
        QTest::addColumn<Colonne>("colonne");
        QTest::addColumn<int>("q");
        QTest::addColumn<Colonne>("attese");
        const Colonne due = {{1, 2, 3}, {1, 2, 4}};
        QTest::newRow("semplice, condividono q") << false << due << 2 << Colonne{{1, 2, 3}};
        QTest::newRow("semplice, meno di q") << false << due << 3 << due;
        QTest::newRow("semplice, identiche") << false << Colonne{{5, 6, 7}, {1, 2, 3}, {5, 6, 7}}
                                             << 3 << Colonne{{5, 6, 7}, {1, 2, 3}};
        QTest::newRow("semplice, primo adatto nell'ordine")
            << false << Colonne{{1, 2, 9}, {1, 2, 3}, {3, 4, 5}, {2, 3, 4}} << 2
            << Colonne{{1, 2, 9}, {3, 4, 5}};
        // Column 1 covers none; column 3 covers 2 and 4, which do not cover each other.
        const Colonne quattro = {{10, 11, 12}, {1, 2, 3}, {1, 2, 5}, {1, 5, 7}};
        QTest::newRow("accurata, quattro colonne")
            << true << quattro << 2 << Colonne{{10, 11, 12}, {1, 2, 5}};
        QTest::newRow("accurata, la prima copre tutto")
            << true << Colonne{{1, 2, 3}, {1, 2, 4}, {2, 3, 9}} << 2 << Colonne{{1, 2, 3}};
        // Columns 2 and 3 both cover two open entries: the lower row wins.
        QTest::newRow("accurata, parità alla riga più bassa")
            << true << Colonne{{20, 21, 22}, {1, 2, 3}, {4, 5, 6}, {1, 2, 9}, {4, 5, 9}} << 2
            << Colonne{{20, 21, 22}, {1, 2, 3}, {4, 5, 6}};
        // Column 2 scores the entry {5, 5, 9} (its 5 counted twice) and covers it the same
        // way in the re-test; counted the other way round that entry would stay open and
        // column 2 would be chosen again without end.
        QTest::newRow("accurata, numero ripetuto")
            << true << Colonne{{30, 31, 32}, {5, 7, 8}, {5, 5, 9}, {7, 8, 40}, {7, 8, 41}} << 2
            << Colonne{{30, 31, 32}, {5, 7, 8}};
    }
    void esempi() {
        QFETCH(bool, accurata);
        QFETCH(Colonne, colonne);
        QFETCH(int, q);
        QFETCH(Colonne, attese);
        const int k = static_cast<int>(colonne[0].size());
        for (Motore m : accurata ? std::vector<Motore>{AccuratoConIndice, AccuratoSenzaIndice,
                                                       RiduciAccuratoLetterale}
                                 : std::vector<Motore>{RiduciSemplice, RiduciSempliceLetterale}) {
            const Prova p = Esegui(m, colonne, k, q);
            QCOMPARE(p.esito.fine, FineRiduzione::Completata);
            QCOMPARE(Testo(p.ridotte), Testo(attese));
            QCOMPARE(p.esito.nRidotte, std::ssize(attese));
            QCOMPARE(p.esito.impostata, accurata);
        }
    }

    // q = 1: the kept columns share no number, and every column shares one with a kept one.
    void sempliceALivelloUno() {
        const Colonne c = Integrale(9, 3);
        const Prova p = Esegui(RiduciSemplice, c, 3, 1);
        QCOMPARE(Testo(p.ridotte), Testo(Colonne{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
        QVERIFY(Garantita(c, p.ridotte, 1));
    }

    // The progress calls as the reductions make them: the plain one every 500 columns with
    // bar, kept and examined; the accurate one with its two phases, the bar every 100
    // columns of phase 1, and after a choice the counts before its re-test.
    void progresso() {
        // 700 different columns, then the first 300 again; at q = 3 only equal ones cover.
        Colonne mille = Integrale(20, 3);
        mille.resize(700);
        mille.insert(mille.end(), mille.begin(), mille.begin() + 300);
        const Prova s = Esegui(RiduciSemplice, mille, 3, 3);
        QCOMPARE(s.traccia, (std::vector<std::string>{"Fase Riduzione in corso... 1000", "Eventi",
                                                      "Cedi 500 499 500", "Cedi 1000 700 1000"}));
        QCOMPARE(Esegui(RiduciSempliceLetterale, mille, 3, 3).traccia, s.traccia);
        QCOMPARE(Esegui(RiduciSemplice, Colonne(mille.begin(), mille.begin() + 499), 3, 3).traccia,
                 (std::vector<std::string>{"Fase Riduzione in corso... 499", "Eventi"}));

        const Colonne quattro = {{10, 11, 12}, {1, 2, 3}, {1, 2, 5}, {1, 5, 7}};
        const std::vector<std::string> attesa = {Fase1 + std::string("4"), "Eventi",
                                                 Fase2 + std::string("3"), "Eventi", "Cedi 0 2 0"};
        QCOMPARE(Esegui(AccuratoConIndice, quattro, 3, 2).traccia, attesa);
        QCOMPARE(Esegui(RiduciAccuratoLetterale, quattro, 3, 2).traccia, attesa);

        // 450 columns, column 1 covering the first 250: phase 1 moves the bar at 100..400;
        // phase 2 has M = 200 and tests at candidates 200 and 400 of each pass. The open
        // entries {x, 85 + j, 90} cover each other when x or j agree: the first choice is
        // row 251 (j = 0 for 80 entries, x = 4 for 3), covering 82.
        Colonne c;
        for (int i = 0; i < 250; ++i)
            c.push_back({1, 2, 3 + i % 80});
        for (int i = 0; i < 200; ++i)
            c.push_back({4 + i % 80, 85 + i / 80, 90});
        const Prova a = Esegui(AccuratoConIndice, c, 3, 2);
        const std::vector<std::string> inizio = {Fase1 + std::string("450"),
                                                 "Eventi",
                                                 "Valore 100",
                                                 "Valore 200",
                                                 "Valore 300",
                                                 "Valore 400",
                                                 Fase2 + std::string("200"),
                                                 "Eventi",
                                                 "Visibile",
                                                 "Cedi 0 1 0",
                                                 "Visibile",
                                                 "Cedi 0 1 0",
                                                 "Cedi 0 2 0",
                                                 "Visibile",
                                                 "Cedi 82 2 82"};
        QCOMPARE(std::vector<std::string>(a.traccia.begin(), a.traccia.begin() + 15), inizio);
        QCOMPARE(Esegui(RiduciAccuratoLetterale, c, 3, 2).traccia, a.traccia);
        QVERIFY(Garantita(c, a.ridotte, 2, true));
    }

    // ESC confirmed at a yield: the plain pass ends at the next multiple of 500 before
    // examining it; the accurate one keeps column 1 and the columns chosen before the test
    // that finds the window gone. A stop in phase 1 is found only in phase 2.
    void interruzioni() {
        std::mt19937 gen(7);
        Colonne c = Integrale(15, 5);
        std::shuffle(c.begin(), c.end(), gen);
        c.resize(1999);
        // The third yield of the plain pass (after "Eventi" and column 500) is column 1,000.
        const Prova s = Esegui(RiduciSemplice, c, 5, 2, 3);
        QCOMPARE(s.esito.fine, FineRiduzione::Interrotta);
        const Prova primi999 =
            Esegui(RiduciSempliceLetterale, Colonne(c.begin(), c.begin() + 999), 5, 2);
        QCOMPARE(Testo(s.ridotte), Testo(primi999.ridotte));

        // ESC during phase 1 (N >= 200): column 1 alone.
        const Prova f1 = Esegui(AccuratoConIndice, c, 5, 3, 4);
        QCOMPARE(f1.esito.fine, FineRiduzione::Interrotta);
        QCOMPARE(Testo(f1.ridotte), Testo(Colonne{c[0]}));
        QVERIFY(f1.esito.impostata);
        // Fewer than 200 columns: the stop is found after the first choice.
        const Colonne pochi(c.begin(), c.begin() + 150);
        const Prova f2 = Esegui(AccuratoConIndice, pochi, 5, 3, 1);
        QCOMPARE(f2.esito.nRidotte, 2);
        QCOMPARE(Testo(f2.ridotte), Testo(Esegui(RiduciAccuratoLetterale, pochi, 5, 3, 1).ridotte));

        // A stop at every yield of a whole run gives the reference's result and calls.
        const Colonne medi(c.begin(), c.begin() + 230);
        const std::vector<std::string> intera = Esegui(RiduciAccuratoLetterale, medi, 5, 3).traccia;
        const int cessioni =
            static_cast<int>(std::count_if(intera.begin(), intera.end(), [](const std::string &t) {
                return t.rfind("Visibile", 0) != 0 && t.rfind("Fase", 0) != 0;
            }));
        for (int j = 1; j <= cessioni; j += j < 12 ? 1 : 5) {
            const Prova l = Esegui(RiduciAccuratoLetterale, medi, 5, 3, j);
            for (Motore m : {AccuratoConIndice, AccuratoSenzaIndice}) {
                const Prova v = Esegui(m, medi, 5, 3, j);
                QCOMPARE(v.esito, l.esito);
                QCOMPARE(Testo(v.ridotte), Testo(l.ridotte));
                QCOMPARE(v.traccia, l.traccia);
            }
        }
    }

    // Inputs no engine can read: nothing is claimed and nothing is kept.
    void ingressoNonValido_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("numero");
        QTest::newRow("k oltre le posizioni") << 4 << 2 << 5;
        QTest::newRow("più righe di quelle memorizzate") << 3 << 3 << 5;
        QTest::newRow("nessuna riga") << 3 << 0 << 5;
        QTest::newRow("numero oltre 90") << 3 << 2 << 91;
    }
    void ingressoNonValido() {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(int, numero);
        const TabellaColonne t = Tabella({{1, 2, numero}, {1, 2, 3}}, 3);
        for (Motore m : {RiduciSemplice, RiduciSempliceLetterale, AccuratoConIndice,
                         RiduciAccuratoLetterale}) {
            const Prova p = Esegui(m, t, n, k, 2);
            QCOMPARE(p.esito.fine, FineRiduzione::Errore);
            QCOMPARE(p.esito.errore, std::string(TestiRiduzione::FuoriIntervallo));
            QCOMPARE(p.esito.nRidotte, 0);
            QVERIFY(!p.esito.impostata);
            QVERIFY(p.traccia.empty());
        }
    }

    // Rows beyond the first storage block of 65,536 rows: the distinct columns sit at rows
    // 65,536..65,538, the rest are copies of column 1.
    void oltreUnBlocco() {
        const Colonna a = {1, 2, 3, 4, 5, 6}, b = {10, 11, 12, 13, 14, 15},
                      c = {20, 21, 22, 23, 24, 25}, d = {10, 11, 12, 20, 21, 22};
        Colonne colonne(65'535, a);
        colonne.insert(colonne.end(), {b, c, d, a, a});
        const TabellaColonne t = Tabella(colonne, 6, TabellaColonne::CapacitaSviluppo);
        const std::int64_t n = std::ssize(colonne);
        for (Motore m : {RiduciSemplice, RiduciSempliceLetterale})
            QCOMPARE(Testo(Esegui(m, t, n, 6, 3).ridotte), Testo(Colonne{a, b, c}));
        // D covers B, C and itself: one choice covers everything.
        for (Motore m : {AccuratoConIndice, AccuratoSenzaIndice, RiduciAccuratoLetterale})
            QCOMPARE(Testo(Esegui(m, t, n, 6, 3).ridotte), Testo(Colonne{a, d}));
    }

    // Random systems: a part of the integral system of 8..14 numbers in a random order, at
    // times with a row holding 0 or a repeated number; every column size 2..7 with every
    // class, with and without the full guarantee. The fast engines give the reference's rows
    // and calls, and a completed reduction keeps its guarantee.
    void casualeControRiferimento() {
        std::mt19937 gen(20261214);
        for (int n = 8; n <= 14; ++n)
            for (int k = 2; k <= std::min(7, n - 1); ++k)
                for (int classe = 2; classe <= std::min(5, k); ++classe)
                    for (bool pieno : {true, false}) {
                        const int q = pieno ? classe : classe - 1;
                        if (q == k) continue; // refused by the settings window
                        Colonne c = Integrale(n, k);
                        std::shuffle(c.begin(), c.end(), gen);
                        const auto massimo = std::uniform_int_distribution<std::size_t>(
                            2, std::min<std::size_t>(c.size(), 250))(gen);
                        c.resize(massimo);
                        if (std::uniform_int_distribution<int>(0, 2)(gen) == 0) {
                            // A hand-typed row: a 0, or a number repeated.
                            Colonna &x =
                                c[std::uniform_int_distribution<std::size_t>(0, c.size() - 1)(gen)];
                            x[0] = std::uniform_int_distribution<int>(0, 1)(gen) == 0 ? 0 : x[1];
                        }
                        const TabellaColonne t = Tabella(c, k);
                        const std::int64_t N = std::ssize(c);
                        const QByteArray caso = QByteArray::number(n) + "/" +
                                                QByteArray::number(k) + " q " +
                                                QByteArray::number(q);

                        const Prova ls = Esegui(RiduciSempliceLetterale, t, N, k, q);
                        const Prova fs = Esegui(RiduciSemplice, t, N, k, q);
                        QVERIFY2(Testo(fs.ridotte) == Testo(ls.ridotte), caso.constData());
                        QVERIFY2(fs.traccia == ls.traccia, caso.constData());
                        QVERIFY2(Garantita(c, fs.ridotte, q), caso.constData());
                        if (!pieno) continue;
                        const Prova la = Esegui(RiduciAccuratoLetterale, t, N, k, q);
                        QVERIFY2(la.esito.fine == FineRiduzione::Completata, caso.constData());
                        QVERIFY2(Garantita(c, la.ridotte, q, true), caso.constData());
                        for (Motore m : {AccuratoConIndice, AccuratoSenzaIndice}) {
                            const Prova fa = Esegui(m, t, N, k, q);
                            QVERIFY2(fa.esito == la.esito, caso.constData());
                            QVERIFY2(Testo(fa.ridotte) == Testo(la.ridotte), caso.constData());
                            QVERIFY2(fa.traccia == la.traccia, caso.constData());
                        }
                    }
    }
};

BRENNAR_TEST(TestRiduzioni);
#include "TestRiduzioni.moc"
