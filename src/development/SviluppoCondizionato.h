#pragma once
// The conditioned development: every k-combination of the n forecast numbers, in
// lexicographic order of the index tuples, handed to the condition filter, which stores the
// columns that pass.
#include "common/ProgressoMotore.h"
#include "common/Valuta.h"
#include "workspace/StatoEnumerazione.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

// What the filter did with one candidate.
enum class EsitoFiltro : std::uint8_t { Scartata, Memorizzata, TabellaPiena };

enum class FineSviluppo {
    Completato,   // every combination examined
    Interrotto,   // the progress window was gone at a yield point
    TabellaPiena, // the column table refused a passing column
    Errore,       // the filter failed; ends like a full table
};

// What a filter that takes the last position as a whole range did with it.
struct EsitoUltimi {
    int esaminate = 0;   // candidates examined, up to and including a refused one
    int memorizzate = 0; // columns stored
    bool piena = false;  // the table refused the last one examined
};

struct EsitoSviluppo {
    FineSviluppo fine = FineSviluppo::Completato;
    std::int64_t memorizzate = 0;
};

// Runs the development. pronostico holds the forecast in elements 1..n (element 0 unused);
// 1 <= k <= n <= 90, k <= 10. The caller prepares stato (Indice[1] = 0, nEsaminate = 0).
// The filter is called as filtro(const StatoEnumerazione &) -> EsitoFiltro once per
// candidate, after Indice[1..k], aColonna[1..k] and nEsaminate are set. A filter that has
// Prefisso(const StatoEnumerazione &) is told each new prefix (positions 1..k-1) before
// the last position runs over it. A filter that also has
// Ultimi(const StatoEnumerazione &, int da, int a) -> EsitoUltimi takes the last position's
// indexes da..a at once (never for k = 2, whose every combination is a yield point); it
// must examine them in order, storing as the single calls would, and stop at a full table.
//
// Yield points: after every value of the second position (for k = 2 after every
// combination), and in between whenever the progress's interval has passed, so that the
// window answers at once at any size. Extra yields change nothing in the results.
template <class Filtro>
EsitoSviluppo SviluppaCondizionato(const std::uint8_t *pronostico, int n, int k,
                                   StatoEnumerazione &stato, Filtro &&filtro,
                                   ProgressoMotore &progresso) {
    EsitoSviluppo esito;
    if (k < 1 || k > 10 || k > n || n > 90) return esito;
    std::uint8_t *const I = stato.Indice.data();
    std::uint8_t *const col = stato.aColonna.data();
    CadenzaCessione cadenza(progresso.IntervalloMs());
    const auto cedi = [&] {
        cadenza.Riparti();
        return progresso.Cedi(static_cast<double>(stato.nEsaminate), esito.memorizzate,
                              stato.nEsaminate);
    };
    try {
        const int scarto = n - k; // position p runs up to scarto + p
        int p = 1;
        while (p >= 1) {
            if (p == k) {
                // The last position, run whole.
                if constexpr (requires { filtro.Prefisso(std::as_const(stato)); })
                    filtro.Prefisso(std::as_const(stato));
                int i = I[k];
                const std::int64_t primo = stato.nEsaminate;
                if constexpr (requires {
                                  {
                                      filtro.Ultimi(std::as_const(stato), 1, 1)
                                      } -> std::same_as<EsitoUltimi>;
                              }) {
                    if (k > 2 && i < n) {
                        const EsitoUltimi u = filtro.Ultimi(std::as_const(stato), i + 1, n);
                        stato.nEsaminate += u.esaminate;
                        esito.memorizzate += u.memorizzate;
                        i += u.esaminate;
                        I[k] = static_cast<std::uint8_t>(i);
                        col[k] = pronostico[i];
                        if (u.piena) {
                            esito.fine = FineSviluppo::TabellaPiena;
                            return esito;
                        }
                    }
                }
                while (i < n) {
                    ++i;
                    I[k] = static_cast<std::uint8_t>(i);
                    col[k] = pronostico[i];
                    ++stato.nEsaminate;
                    const EsitoFiltro r = filtro(std::as_const(stato));
                    if (r == EsitoFiltro::Memorizzata) {
                        ++esito.memorizzate;
                    } else if (r == EsitoFiltro::TabellaPiena) {
                        esito.fine = FineSviluppo::TabellaPiena;
                        return esito;
                    }
                    if (k == 2 && !cedi()) {
                        esito.fine = FineSviluppo::Interrotto;
                        return esito;
                    }
                }
                --p;
                if (k >= 3 && p == 2) {
                    if (!cedi()) {
                        esito.fine = FineSviluppo::Interrotto;
                        return esito;
                    }
                } else if (cadenza.Scaduta(stato.nEsaminate - primo) && !cedi()) {
                    esito.fine = FineSviluppo::Interrotto;
                    return esito;
                }
                continue;
            }
            if (I[p] < scarto + p) {
                ++I[p];
                col[p] = pronostico[I[p]];
                I[p + 1] = I[p];
                ++p;
            } else {
                --p;
                if (p == 2 && !cedi()) {
                    esito.fine = FineSviluppo::Interrotto;
                    return esito;
                }
            }
        }
    } catch (...) {
        esito.fine = FineSviluppo::Errore;
    }
    return esito;
}

// The closing steps of a development that was not interrupted: panel 1 always, panel 3 only
// when columns were kept, and the message of a full table or a failed filter.
struct ChiusuraSviluppo {
    std::string pannello1;
    bool scriviPannello3 = false;
    std::string pannello3;
    bool mostraMessaggio = false;
    std::string messaggio;
};
ChiusuraSviluppo ChiudiSviluppo(FineSviluppo fine, std::int64_t nCondizionate,
                                Valuta curCostoColonna);

namespace TestiSviluppo {
constexpr const char *TitoloMemoriaEsaurita = "MEMORIA ESAURITA";
// Panel 1: "CONDIZIONATE: " and the count.
std::string PannelloCondizionate(std::int64_t n);
// Panel 3: "COSTO SISTEMA €: " and the exact amount.
std::string PannelloCosto(Valuta costo);
// "Impossibile elaborare oltre " + " " + N + " di colonne, attivare le condizioni!"
std::string MemoriaEsaurita(std::int64_t n);
} // namespace TestiSviluppo
