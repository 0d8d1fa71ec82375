#include "Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace Http {
namespace {
void InizializzaCurl() {
    static std::once_flag fatto;
    std::call_once(fatto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Ricezione {
    std::string *corpo;
    std::size_t massimo;
    bool troppoGrande = false;
};

std::size_t Scrivi(char *dati, std::size_t dimensione, std::size_t quanti, void *utente) {
    auto *r = static_cast<Ricezione *>(utente);
    const std::size_t n = dimensione * quanti;
    if (r->corpo->size() + n > r->massimo) {
        r->troppoGrande = true;
        return 0; // aborts the transfer
    }
    r->corpo->append(dati, n);
    return n;
}

bool EUnRinvio(long stato) {
    return stato == 301 || stato == 302 || stato == 303 || stato == 307 || stato == 308;
}

struct LiberaUrl {
    void operator()(CURLU *u) const { curl_url_cleanup(u); }
};
struct LiberaEasy {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct LiberaLista {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

std::string Parte(CURLU *u, CURLUPart parte) {
    char *p = nullptr;
    if (curl_url_get(u, parte, &p, 0) != CURLUE_OK || !p) return {};
    std::string s(p);
    curl_free(p);
    return s;
}
} // namespace

bool IndirizzoConsentito(const std::string &url, const Opzioni &opzioni) {
    std::unique_ptr<CURLU, LiberaUrl> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string schema = Parte(u.get(), CURLUPART_SCHEME);
    const std::string host = Parte(u.get(), CURLUPART_HOST);
    if (host.empty()) return false;
    if (schema == "https") return true;
    return opzioni.consentiHttpLoopback && schema == "http" &&
           (host == "127.0.0.1" || host == "[::1]");
}

Risposta Richiedi(const std::string &url, const Opzioni &opzioni) {
    InizializzaCurl();
    Risposta r;
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();

    std::unique_ptr<CURL, LiberaEasy> c(curl_easy_init());
    if (!c) {
        r.errore = "libcurl non disponibile";
        return r;
    }
    std::unique_ptr<curl_slist, LiberaLista> intestazioni;
    if (!opzioni.accept.empty())
        intestazioni.reset(curl_slist_append(nullptr, ("Accept: " + opzioni.accept).c_str()));

    // Redirects are followed here, not by libcurl, so that every hop passes the same
    // scheme and host rule as the first address.
    std::string indirizzo = url;
    for (int rinvii = 0;; ++rinvii) {
        if (!IndirizzoConsentito(indirizzo, opzioni)) {
            r.esito = Esito::IndirizzoRifiutato;
            r.errore = "indirizzo non consentito: " + indirizzo;
            return r;
        }
        const long trascorsi = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Orologio::now() - inizio)
                .count());
        const long rimasti = opzioni.timeoutTotaleMs - trascorsi;
        if (rimasti <= 0) {
            r.esito = Esito::TempoScaduto;
            r.errore = "tempo scaduto";
            return r;
        }

        CURL *e = c.get();
        curl_easy_reset(e);
        std::string corpo;
        Ricezione ricezione{&corpo, opzioni.dimensioneMassima};
        curl_easy_setopt(e, CURLOPT_URL, indirizzo.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR,
                         opzioni.consentiHttpLoopback ? "http,https" : "https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(opzioni.timeoutConnessioneMs, rimasti));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, rimasti);
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(opzioni.dimensioneMassima));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, opzioni.userAgent.c_str());
        if (intestazioni) curl_easy_setopt(e, CURLOPT_HTTPHEADER, intestazioni.get());
        if (opzioni.consentiHttpLoopback)
            curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Scrivi);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &ricezione);

        const CURLcode esito = curl_easy_perform(e);
        if (esito != CURLE_OK) {
            if (ricezione.troppoGrande || esito == CURLE_FILESIZE_EXCEEDED)
                r.esito = Esito::TroppoGrande;
            else if (esito == CURLE_OPERATION_TIMEDOUT)
                r.esito = Esito::TempoScaduto;
            else if (esito == CURLE_UNSUPPORTED_PROTOCOL || esito == CURLE_URL_MALFORMAT)
                r.esito = Esito::IndirizzoRifiutato;
            else
                r.esito = Esito::ErroreRete;
            r.errore = curl_easy_strerror(esito);
            return r;
        }
        long stato = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &stato);
        char *prossimo = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &prossimo);
        if (EUnRinvio(stato) && prossimo) {
            if (rinvii >= opzioni.rinviiMassimi) {
                r.esito = Esito::TroppiRinvii;
                r.errore = "troppi rinvii";
                return r;
            }
            indirizzo = prossimo;
            continue;
        }
        r.esito = Esito::Ok;
        r.stato = stato;
        r.corpo = std::move(corpo);
        r.urlFinale = indirizzo;
        return r;
    }
}
} // namespace Http
