#pragma once
// The columns grid's rows as a saved-system writer takes them.
#include "FileSistema.h"
#include "GrigliaColonne.h"

class SorgenteGriglia : public SorgenteRighe {
  public:
    explicit SorgenteGriglia(const GrigliaColonne &griglia) : griglia_(griglia) {}
    std::int64_t NumeroRighe() const override { return griglia_.Righe(); }
    std::string_view TestoRiga(std::int64_t riga, std::string &appoggio) const override {
        griglia_.Testo(riga, appoggio);
        return appoggio;
    }

  private:
    const GrigliaColonne &griglia_;
};
