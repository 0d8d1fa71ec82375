#include "AzzeraSistema.h"

#include "conditions/qt/FinestreCondizioni.h"
#include "development/qt/FinestreSviluppo.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"

#include <chrono>

namespace {
std::optional<std::uint32_t> &SemeFisso() {
    static std::optional<std::uint32_t> seme;
    return seme;
}
} // namespace

GeneratoreCasuale &GeneratorePronostico() {
    static GeneratoreCasuale generatore;
    return generatore;
}

void SeminaGeneratorePronostico() {
    const auto orologio = std::chrono::steady_clock::now().time_since_epoch().count();
    GeneratorePronostico().Semina(SemeFisso().value_or(static_cast<std::uint32_t>(orologio)));
}

void FissaSemePronosticoPerTest(std::optional<std::uint32_t> seme) {
    SemeFisso() = seme;
}

void AzzeraSistema() {
    FinestraPrincipale &f = *Principale();
    AreaDiLavoro &a = Area();
    // Still over the old rows: the cost panel briefly shows their cost, rewritten below.
    f.ImpostaListaCol(0);
    f.SvuotaGriglia();
    SeminaGeneratorePronostico();
    f.SvuotaTabellone();
    f.ImpostaLabel2(0);
    a.bSistemaNuovo = true;
    a.bSistemaSalvato = false;
    f.AbilitaSalva(false);
    // The table's memory grows with its rows: re-creating it allocates nothing.
    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, a.nNumeriColonna);
    a.nCondizionate = 0;
    a.nGaranzia = 0;
    a.nFisse = 0;
    a.nEsitiValutati = 0;
    // The reduced columns of the replaced system must not be listed as the new one's.
    a.nRidotte = 0;
    f.AzzeraPannelli();
    // The new system has no file, though "Salva con nome" still offers the old one.
    f.ImpostaTitoloSenzaNome();
}

void MarcaNumeri(const std::vector<std::uint8_t> &numeri) {
    FinestraPrincipale &f = *Principale();
    for (std::uint8_t n : numeri)
        f.ImpostaNumeroScelto(n, true);
}

void ApplicaPronostico(int posizione, const QString &ruota) {
    FinestraPrincipale &f = *Principale();
    AreaDiLavoro &a = Area();
    SelezionaRuotaGioco(posizione);
    f.ImpostaRiepilogoGiocata(ruota);
    a.nIntegrali = 0;
    // One count change per chosen number, as the count label's reaction expects.
    for (int n = 1; n <= 90; ++n)
        if (f.NumeroScelto(n)) f.ImpostaLabel2(f.Label2() + 1);
    const int conto = f.Label2();
    f.ImpostaValorePannello(PannelloStato::Condizionate, QStringLiteral("0"));
    if (conto > 0) {
        a.aPronostico.Dimensiona(conto);
        int j = 0;
        for (int n = 1; n <= 90; ++n)
            if (f.NumeroScelto(n)) a.aPronostico[++j] = static_cast<std::uint8_t>(n);
    } else {
        a.aPronostico.Svuota();
    }
    a.nPronostico = conto;
    // No board click presets the sheets here, yet no fixed number outlives the old forecast.
    PreimpostaFisse();
}
