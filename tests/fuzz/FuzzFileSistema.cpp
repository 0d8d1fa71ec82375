// The saved-system reader over any bytes: a file it accepts must also write back and open
// again, or a user could save a system that no longer opens. Texts may change on the first
// save (a line break or a quote inside one is written as a blank), never after it.
#include "Verifica.h"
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
    return 0;
}
