#pragma once
// Rules of the web update of the archive that need no store, network or window: the years
// to walk, the addresses of the two yearly sources, and the merge of the staged draws.
#include "archive/Estrazione.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A failure that ends the update with "Aggiornamento NON effettuato!".
class ErroreAggiornamento : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Years up to this one have no Nazionale wheel in the sources: they never add a draw.
constexpr int UltimoAnnoSenzaNazionale = 2004;
// The first year whose draws the update can add, where an empty archive starts.
constexpr int PrimoAnnoPredefinito = 2005;

struct AnniAggiornamento {
    int primo = 0;
    int ultimo = 0; // the current year
};
// From the year of the newest stored draw (or `primoAnno` for an empty archive) to the
// current year. A newest draw dated after the current year is an error: walking no year
// and reporting success would hide the wrong date on every run.
AnniAggiornamento AnniDaAggiornare(const std::optional<Estrazione> &ultima, int annoCorrente,
                                   int primoAnno);

// The yearly sources after their base address (scheme and host).
std::string IndirizzoPagina(const std::string &base, int anno);
std::string IndirizzoEsportazione(const std::string &base, int anno);

// The id after `ultimoId`; throws ErroreAggiornamento when ultimoId is already the largest
// id a draw may have (or is out of range).
std::int32_t IdSuccessivo(std::int32_t ultimoId);

// What the merge needs of the archive.
class DepositoFusione {
  public:
    virtual ~DepositoFusione() = default;
    virtual bool EsisteData(std::chrono::year_month_day data) = 0;
    // Stores the draw with its id at once (no transaction spans two draws).
    virtual void Aggiungi(const Estrazione &e) = 0;
};

struct EsitoFusione {
    int aggiunte = 0;
    // A year up to UltimoAnnoSenzaNazionale ended the merge at its first new draw; the
    // staging table is then left as it is.
    bool interrotta = false;
};
// Adds to the archive every staged draw whose date is not stored yet, taking them from the
// highest staging id down (so oldest first) and numbering them after `ultimoId`, the
// largest stored id (0 for an empty archive). The date is the only identity: a draw added
// earlier in the same merge counts as stored. `avanza` is called once per staged draw
// handled, added or not. A store failure leaves the draws added before it stored.
EsitoFusione FondiEstrazioni(const std::vector<Estrazione> &stagingDiscendente,
                             std::int32_t ultimoId, int anno, DepositoFusione &deposito,
                             const std::function<void()> &avanza);
