#include "SviluppoIntegrale.h"

#include <array>
#include <vector>

namespace {
// C(a, b) for a <= 90, b <= 11, exact.
const std::array<std::array<std::uint64_t, 12>, 92> &Binomiali() {
    static const auto tabella = [] {
        std::array<std::array<std::uint64_t, 12>, 92> c{};
        for (std::size_t a = 0; a < c.size(); ++a) {
            c[a][0] = 1;
            for (std::size_t b = 1; b < c[a].size() && b <= a; ++b)
                c[a][b] = c[a - 1][b - 1] + (b < a ? c[a - 1][b] : 0);
        }
        return c;
    }();
    return tabella;
}

std::int64_t C(int a, int b) {
    if (a < 0 || b < 0 || b > a) return 0;
    return static_cast<std::int64_t>(
        Binomiali()[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
}

int Fissa(const RegoleIntegrale &regole, int f) {
    return regole.fisse && f <= regole.fisse->LimiteSuperiore() ? (*regole.fisse)[f] : -1;
}

// The fixed-number test as pairs (fixed number, position), counted literally: with the
// distinct numbers of a column it accepts exactly the columns that hold every fixed number.
bool FisseLetterale(const std::uint8_t *colonna, int s, const RegoleIntegrale &regole) {
    int conta = 0;
    for (int f = 1; f <= regole.nFisse; ++f) {
        const int numero = Fissa(regole, f);
        for (int p = 1; p <= s; ++p)
            conta += colonna[p] == numero;
    }
    return conta >= regole.nFisse;
}
} // namespace

bool VerificaIntegrale(const std::uint8_t *colonna, int s, const RegoleIntegrale &regole) {
    for (int p = 1; p < s; ++p)
        if (colonna[p + 1] - colonna[p] - 1 < regole.distanza) return false;
    return regole.nFisse <= 0 || FisseLetterale(colonna, s, regole);
}

FineIntegrale SviluppaIntegrale(const std::uint8_t *pronostico, int n, int s,
                                const RegoleIntegrale &regole, StatoEnumerazione &stato,
                                TabellaColonne &tabella, std::int64_t &nCondizionate) {
    if (s < 1 || s > 10 || n > 90) return FineIntegrale::Completata;
    const int inizio = stato.Indice[1] + 1;
    if (n < s || inizio > n - s + 1) return FineIntegrale::Completata;
    if (tabella.Posizioni() < s) return FineIntegrale::TabellaPiena;
    if (tabella.Righe() != nCondizionate && !tabella.ImpostaRighe(nCondizionate))
        return FineIntegrale::TabellaPiena;
    const std::uint8_t *const P = pronostico;

    // A strictly ascending forecast of 1..90 (as the board makes it) has distinct numbers:
    // then the fixed numbers can prune whole subtrees. Any other one is enumerated plainly.
    bool ordinato = true;
    for (int i = 1; i <= n; ++i)
        if (P[i] < 1 || P[i] > 90 || (i > 1 && P[i] <= P[i - 1])) ordinato = false;
    const bool fisse = regole.nFisse > 0;
    std::array<bool, 92> richiesto{};
    int richiesti = 0;
    bool impossibile = false;
    if (fisse && ordinato) {
        std::array<bool, 92> nelPronostico{};
        for (int i = 1; i <= n; ++i)
            nelPronostico[P[i]] = true;
        for (int f = 1; f <= regole.nFisse; ++f) {
            const int numero = Fissa(regole, f);
            if (numero < 1 || numero > 90 || !nelPronostico[static_cast<std::size_t>(numero)]) {
                impossibile = true;
            } else if (!richiesto[static_cast<std::size_t>(numero)]) {
                richiesto[static_cast<std::size_t>(numero)] = true;
                ++richiesti;
            }
        }
        impossibile = impossibile || richiesti > s;
    }
    // The least fixed number above each value (91: none).
    std::array<std::uint8_t, 92> prossimo{};
    prossimo[91] = 91;
    for (int v = 90; v >= 0; --v)
        prossimo[static_cast<std::size_t>(v)] = richiesto[static_cast<std::size_t>(v) + 1]
                                                    ? static_cast<std::uint8_t>(v + 1)
                                                    : prossimo[static_cast<std::size_t>(v) + 1];

    std::array<int, 12> I{};
    std::array<std::uint8_t, 12> col{};
    std::array<int, 12> poste{}; // fixed numbers among positions 1..p
    const auto fine = [&](int p) { return n - s + p; };
    const auto concludi = [&](FineIntegrale esito) {
        for (int p = 1; p <= s; ++p) {
            stato.Indice[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(I[p]);
            stato.aColonna[static_cast<std::size_t>(p)] = col[static_cast<std::size_t>(p)];
        }
        return esito;
    };
    if (impossibile) {
        // No combination can hold every fixed number: all are examined and rejected.
        stato.nEsaminate += C(n - inizio + 1, s);
        I[1] = fine(1);
        return concludi(FineIntegrale::Completata);
    }

    std::vector<std::uint8_t> riga(static_cast<std::size_t>(tabella.Posizioni()), 0);
    int p = 1;
    I[1] = inizio - 1;
    while (p >= 1) {
        const int i = ++I[p];
        if (i > fine(p)) {
            if (p == 1) I[1] = fine(1);
            --p;
            continue;
        }
        const std::uint8_t v = P[i];
        // A gap below the distance rejects every combination of this prefix.
        if (p > 1 && v - col[static_cast<std::size_t>(p) - 1] - 1 < regole.distanza) {
            stato.nEsaminate += C(n - i, s - p);
            continue;
        }
        if (fisse && ordinato) {
            // Passing over a fixed number rejects this value and every larger one.
            if (v > prossimo[col[static_cast<std::size_t>(p) - 1]]) {
                stato.nEsaminate += C(n - i + 1, s - p + 1);
                I[p] = fine(p);
                continue;
            }
            poste[p] = poste[p - 1] + (richiesto[v] ? 1 : 0);
        }
        col[static_cast<std::size_t>(p)] = v;
        if (p < s) {
            // Too few positions left for the fixed numbers still missing.
            if (fisse && ordinato && richiesti - poste[p] > s - p) {
                stato.nEsaminate += C(n - i, s - p);
                continue;
            }
            ++p;
            I[p] = i;
            continue;
        }
        ++stato.nEsaminate;
        if (fisse && !(ordinato ? poste[s] == richiesti : FisseLetterale(col.data(), s, regole)))
            continue;
        for (int q = 1; q <= s; ++q)
            riga[static_cast<std::size_t>(q) - 1] = col[static_cast<std::size_t>(q)];
        if (!tabella.Aggiungi(riga.data())) return concludi(FineIntegrale::TabellaPiena);
        ++nCondizionate;
    }
    return concludi(FineIntegrale::Completata);
}
