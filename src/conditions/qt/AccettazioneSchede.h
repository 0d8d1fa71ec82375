#pragma once
#include "conditions/AccettazioneCondizioni.h"

class Form28;

// The draws of the open archive, by position in id order.
class FonteArchivioDb : public FonteEstrazioni {
  public:
    std::int64_t NumeroEstrazioni() override;
    std::vector<Estrazione> UltimeEstrazioni(std::int64_t quante) override;
};

// "Accetta": turns the sheets of the window into the accepted conditions, reading the archive
// for "Punti su colonne" and "Rit/Frq". False when the acceptance stops and the window must
// stay open: no wheel chosen for "Punti su colonne" (silently), the statistics of "Rit/Frq"
// not computable (their own message), or any other failure (the error message); the accepted
// conditions are then as they were, but for the silent stop, which writes the simple sheets.
bool AccettaSchede(Form28 &finestra);
