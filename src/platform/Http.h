#pragma once
// Blocking HTTP GET on libcurl. Only https is spoken, redirects included, so a page can never
// be downgraded on the way; certificates are verified. Every request is bounded by a connect
// time-out, a total time-out and a cap on the body size.
#include <cstddef>
#include <string>

namespace Http {
struct Opzioni {
    long timeoutConnessioneMs = 15000;
    // The whole request, redirects included.
    long timeoutTotaleMs = 60000;
    std::size_t dimensioneMassima = 10 * 1024 * 1024;
    int rinviiMassimi = 10;
    std::string userAgent = "Mozilla/5.0";
    // Empty: no Accept header of ours.
    std::string accept;
    // Tests only: plain http is also allowed, to 127.0.0.1 and [::1] and nowhere else (the
    // start address and every redirect). Production code never sets it.
    bool consentiHttpLoopback = false;
};

enum class Esito {
    Ok,                 // a final response arrived (any status)
    IndirizzoRifiutato, // not https (or the loopback exception), or not a valid address
    ErroreRete,         // no connection, refused certificate, broken transfer
    TempoScaduto,
    TroppoGrande, // body over the cap
    TroppiRinvii
};

struct Risposta {
    Esito esito = Esito::ErroreRete;
    long stato = 0; // HTTP status of the final response
    std::string corpo;
    std::string urlFinale;
    std::string errore; // description when esito != Ok
    bool Riuscita() const { return esito == Esito::Ok; }
};

// GET url, following redirects. Never throws.
Risposta Richiedi(const std::string &url, const Opzioni &opzioni = {});

// Whether the options let a request go to url (scheme and host rules above).
bool IndirizzoConsentito(const std::string &url, const Opzioni &opzioni);
} // namespace Http
