#pragma once
// Blocking HTTP GET on libcurl. Only https is spoken, redirects included, so a page can never
// be downgraded on the way; certificates are verified. Every request is bounded by a connect
// time-out, a total time-out and a cap on the body size.
#include <atomic>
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
    // Set from another thread, ends the request within about a second (Esito::Annullato).
    const std::atomic<bool> *annulla = nullptr;
};

enum class Esito {
    Ok,                  // a final response arrived (any status)
    IndirizzoRifiutato,  // not https (or the loopback exception), or not a valid address
    IndirizzoNonTrovato, // the host name does not resolve
    ErroreRete,          // no connection, refused certificate, broken transfer
    TempoScaduto,
    TroppoGrande, // body over the cap
    TroppiRinvii,
    Annullato
};

struct Risposta {
    Esito esito = Esito::ErroreRete;
    long stato = 0; // HTTP status of the final response
    std::string corpo;
    std::string urlFinale;
    std::string errore; // why, for the user (Italian), when esito != Ok
    bool Riuscita() const { return esito == Esito::Ok; }
};

// GET url, following redirects. Never throws.
Risposta Richiedi(const std::string &url, const Opzioni &opzioni = {});

// The same request on a thread of its own, for a command that holds the user until it ends:
// meanwhile the calling (UI) thread goes on painting its windows and running its timers, and
// the user's input waits until the call returns. Off the UI thread it is Richiedi.
Risposta RichiediAttendendo(const std::string &url, const Opzioni &opzioni = {});

// Why a request did not bring the page, for the user: the failure's description, or the
// final status when that is not 200. Empty for a page that arrived.
std::string Motivo(const Risposta &r);

// Whether the options let a request go to url (scheme and host rules above).
bool IndirizzoConsentito(const std::string &url, const Opzioni &opzioni);
} // namespace Http
