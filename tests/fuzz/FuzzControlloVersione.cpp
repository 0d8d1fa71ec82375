// The update descriptor, the release manifest and version texts over any bytes. What the
// descriptor yields may name a local file and an address: the checks that guard them must
// let nothing through that escapes the program folder or leaves https.
#include "Verifica.h"
#include "app/ControlloVersioneRegole.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t quanti) {
    const std::string_view testo(reinterpret_cast<const char *>(dati), quanti);
    if (const auto d = LeggiDescrittore(testo)) {
        if (NomeBaseValido(d->nomeBase)) {
            VERIFICA(d->nomeBase.find("..") == std::string::npos);
            VERIFICA(d->nomeBase.find_first_of("/\\:") == std::string::npos);
        }
        if (IndirizzoValido(d->indirizzo)) {
            // The scheme in any case, as URLs allow.
            std::string schema = d->indirizzo.substr(0, 8);
            for (char &c : schema)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            VERIFICA(schema == "https://");
            for (const char c : d->indirizzo)
                VERIFICA(static_cast<unsigned char>(c) > ' ' && c != 0x7f);
        }
    }
    if (const auto m = LeggiManifesto(testo)) {
        VERIFICA(m->sha256.size() == 64);
        VERIFICA(m->sha256.find_first_not_of("0123456789abcdef") == std::string::npos);
        (void)LeggiVersione(m->versione);
    }
    // Versions: the text split at its first newline is compared both ways.
    const std::size_t a = testo.find('\n');
    const std::string_view v1 = testo.substr(0, a);
    const std::string_view v2 = a == std::string_view::npos ? "" : testo.substr(a + 1);
    VERIFICA(!(VersionePiuAlta(v1, v2) && VersionePiuAlta(v2, v1)));
    VERIFICA(!VersionePiuAlta(v1, v1));
    return 0;
}
