// The saved-system reader over any bytes: a file it accepts must also write back and open
// again, or a user could save a system that no longer opens. Texts may change on the first
// save (a line break or a quote inside one is written as a blank), never after it. Its play
// settings open too: wherever Estratto is restored, from the summary or from the cost, the
// restored settings price a column as the file does.
#include "Verifica.h"
#include "development/ImpostazioniGioco.h"
#include "workspace/FileSistema.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);
    IstantaneaSistema letto;
    const FileSistema::Esito esito = FileSistema::LeggiTesto(testo, letto);
    if (!esito) {
        VERIFICA(!esito.errore.empty());
        return 0;
    }
    const std::string scritto = FileSistema::ScriviTesto(letto);
    IstantaneaSistema riletto;
    VERIFICA(FileSistema::LeggiTesto(scritto, riletto));
    VERIFICA(riletto.nCondizionate == letto.nCondizionate && riletto.nRidotte == letto.nRidotte);
    VERIFICA(FileSistema::ScriviTesto(riletto) == scritto);

    const DatiFinestreSistema &f = letto.finestre;
    const GiocoSalvato salvato{f.OpzioneRuota(), f.aClassi, f.aPuntate, f.sRiepilogo,
                               letto.curCostoColonna};
    ImpostazioniGioco gioco;
    gioco.Ripristina(salvato);
    if (gioco.Classe(0)) VERIFICA(gioco.CostoColonna() == salvato.costoColonna);
    return 0;
}
