#pragma once
// The condition filter as the development calls it: the compiled filter is told each new
// prefix once, then tests the last position's candidates; a passing column is appended to
// the developed columns and counted.
#include "SviluppoCondizionato.h"
#include "common/TabellaColonne.h"
#include "conditions/FiltroCondizioni.h"

#include <cstdint>

class FiltroSviluppo {
  public:
    FiltroSviluppo(FiltroCondizioni &filtro, TabellaColonne &aCondizionate,
                   std::int64_t &nCondizionate)
        : filtro_(filtro), tabella_(aCondizionate), nCondizionate_(nCondizionate),
          k_(filtro.Posizioni()) {}

    void Prefisso(const StatoEnumerazione &s) { filtro_.ImpostaPrefisso(&s.Indice[1]); }

    // The last position over indexes da..a: rejected candidates cost nothing.
    EsitoUltimi Ultimi(const StatoEnumerazione &, int da, int a) {
        EsitoUltimi e;
        e.esaminate = filtro_.VerificaUltimi(da, a, [&](int) {
            if (!tabella_.Aggiungi(filtro_.Colonna())) {
                e.piena = true;
                return false;
            }
            ++nCondizionate_;
            ++e.memorizzate;
            return true;
        });
        return e;
    }

    EsitoFiltro operator()(const StatoEnumerazione &s) {
        if (!filtro_.VerificaUltimo(s.Indice[static_cast<std::size_t>(k_)]))
            return EsitoFiltro::Scartata;
        if (!tabella_.Aggiungi(filtro_.Colonna())) return EsitoFiltro::TabellaPiena;
        ++nCondizionate_;
        return EsitoFiltro::Memorizzata;
    }

  private:
    FiltroCondizioni &filtro_;
    TabellaColonne &tabella_;
    std::int64_t &nCondizionate_;
    int k_;
};
