/*
 * Performs HTTP requests with libcurl's easy interface, following redirects by hand so that each
 * hop is checked by IndirizzoConsentito and shares one total time budget measured from the start.
 * Failures are mapped to an Esito and to an Italian message for the user by Descrivi.
 * RichiediAttendendo runs Richiedi on a worker thread while the main thread keeps handling
 * non-input events. Motivo turns a response into the reason it cannot be used, which is empty for
 * status 200.
 */
#include "Http.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace Http {
namespace {
void InizializzaCurl() {
    static std::once_flag fatto;
    // curl_global_init is not thread-safe, so call_once runs it once for every thread that makes
    // requests.
    std::call_once(fatto, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Ricezione {
    std::string *corpo;
    std::size_t massimo;
    bool troppoGrande = false;
};

// Bytes are counted against massimo before they are appended, so the body never exceeds the cap.
// Returning 0 makes libcurl fail with a write error, which Richiedi recognises through
// troppoGrande.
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

int Progresso(void *utente, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Polled during the transfer; a nonzero return stops it with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<const std::atomic<bool> *>(utente)->load() ? 1 : 0; // 1 aborts
}

// Milliseconds as seconds in the user's form: 15000 -> "15", 1500 -> "1,5".
std::string Secondi(long ms) {
    std::string s = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 pads the remainder to three digits: for 1050, "1050" becomes "050", trimmed
        // to "05", giving "1,05".
        std::string frazione = std::to_string(1000 + ms % 1000).substr(1);
        while (frazione.back() == '0')
            frazione.pop_back();
        s += "," + frazione;
    }
    return s;
}

// The user's description of a transfer that failed.
std::string Descrivi(Esito esito, CURLcode codice, CURL *e, const std::string &host,
                     const Opzioni &opzioni, long rimastiMs) {
    switch (esito) {
    case Esito::IndirizzoNonTrovato:
        return "indirizzo non trovato (" + host + ")";
    case Esito::TempoScaduto: {
        curl_off_t connesso = 0;
        curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connesso);
        // A connect time of zero means no connection was made, so the connect limit, cut to the
        // time that was left, is reported; otherwise it is the total limit.
        if (connesso == 0)
            return "tempo scaduto: nessun collegamento con " + host + " entro " +
                   Secondi(std::min(opzioni.timeoutConnessioneMs, rimastiMs)) + " secondi";
        return "tempo scaduto: il server " + host + " non ha risposto per intero entro " +
               Secondi(opzioni.timeoutTotaleMs) + " secondi";
    }
    case Esito::TroppoGrande:
        return "la risposta supera il limite di " + std::to_string(opzioni.dimensioneMassima) +
               " byte";
    case Esito::Annullato:
        return "scaricamento interrotto";
    default:
        break;
    }
    if (codice == CURLE_COULDNT_CONNECT) return "collegamento con " + host + " rifiutato";
    if (codice == CURLE_PEER_FAILED_VERIFICATION)
        return "il certificato del server " + host + " non è valido";
    return std::string("errore di rete (") + curl_easy_strerror(codice) + ")";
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

// Returns "" for a null handle or a missing part, so an unparsable address gives an empty host.
std::string Parte(CURLU *u, CURLUPart parte) {
    if (!u) return {};
    char *p = nullptr;
    if (curl_url_get(u, parte, &p, 0) != CURLUE_OK || !p) return {};
    std::string s(p);
    curl_free(p);
    return s;
}

// The parsed address; null when it is not one.
std::unique_ptr<CURLU, LiberaUrl> UrlDi(const std::string &url) {
    std::unique_ptr<CURLU, LiberaUrl> u(curl_url());
    if (u && curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) u.reset();
    return u;
}
} // namespace

bool IndirizzoConsentito(const std::string &url, const Opzioni &opzioni) {
    const std::unique_ptr<CURLU, LiberaUrl> u = UrlDi(url);
    if (!u) return false;
    const std::string schema = Parte(u.get(), CURLUPART_SCHEME);
    const std::string host = Parte(u.get(), CURLUPART_HOST);
    if (host.empty()) return false;
    if (schema == "https") return true;
    // Plain http reaches only the loopback literals, and only when the option allows it;
    // "localhost" by name is refused.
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
    // rinvii counts the redirects already followed.
    for (int rinvii = 0;; ++rinvii) {
        if (!IndirizzoConsentito(indirizzo, opzioni)) {
            r.esito = Esito::IndirizzoRifiutato;
            r.errore = "indirizzo non consentito (solo https): " + indirizzo;
            return r;
        }
        if (opzioni.annulla && opzioni.annulla->load()) {
            r.esito = Esito::Annullato;
            r.errore = "scaricamento interrotto";
            return r;
        }
        const long trascorsi = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Orologio::now() - inizio)
                .count());
        // Each hop gets only what is left of timeoutTotaleMs: with 15000 in total and 12000 spent,
        // the next request has 3000 ms.
        const long rimasti = opzioni.timeoutTotaleMs - trascorsi;
        if (rimasti <= 0) {
            r.esito = Esito::TempoScaduto;
            r.errore = "tempo scaduto: nessuna risposta finale entro " +
                       Secondi(opzioni.timeoutTotaleMs) + " secondi";
            return r;
        }

        CURL *e = c.get();
        // The handle is reused across hops; the reset clears the previous hop's options, so each
        // one is set again below.
        curl_easy_reset(e);
        std::string corpo;
        Ricezione ricezione{&corpo, opzioni.dimensioneMassima};
        curl_easy_setopt(e, CURLOPT_URL, indirizzo.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR,
                         opzioni.consentiHttpLoopback ? "http,https" : "https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals, which a request made from any thread needs.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A name lookup runs on a thread of libcurl's, and ending a request would wait for it:
        // for as long as the name server takes (tens of seconds when it does not answer). The
        // thread is left to end by itself, so a cancel or a time-out ends the request at once.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(opzioni.timeoutConnessioneMs, rimasti));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, rimasti);
        // Lets libcurl refuse a response whose declared size exceeds the cap before its body
        // arrives; Scrivi covers the bytes actually received.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(opzioni.dimensioneMassima));
        // An empty string enables every encoding libcurl supports; Scrivi then counts the decoded
        // bytes against the cap.
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, opzioni.userAgent.c_str());
        if (intestazioni) curl_easy_setopt(e, CURLOPT_HTTPHEADER, intestazioni.get());
        if (opzioni.consentiHttpLoopback)
            curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Scrivi);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &ricezione);
        if (opzioni.annulla) {
            curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Progresso);
            curl_easy_setopt(e, CURLOPT_XFERINFODATA, opzioni.annulla);
        }

        const CURLcode esito = curl_easy_perform(e);
        if (esito != CURLE_OK) {
            // troppoGrande is tested first, because an abort from Scrivi comes back as a write
            // error.
            if (ricezione.troppoGrande || esito == CURLE_FILESIZE_EXCEEDED)
                r.esito = Esito::TroppoGrande;
            else if (esito == CURLE_OPERATION_TIMEDOUT)
                r.esito = Esito::TempoScaduto;
            else if (esito == CURLE_UNSUPPORTED_PROTOCOL || esito == CURLE_URL_MALFORMAT)
                r.esito = Esito::IndirizzoRifiutato;
            else if (esito == CURLE_COULDNT_RESOLVE_HOST)
                r.esito = Esito::IndirizzoNonTrovato;
            else if (esito == CURLE_ABORTED_BY_CALLBACK)
                r.esito = Esito::Annullato;
            else
                r.esito = Esito::ErroreRete;
            r.errore =
                r.esito == Esito::IndirizzoRifiutato
                    ? "indirizzo non consentito (solo https): " + indirizzo
                    : Descrivi(r.esito, esito, e, Parte(UrlDi(indirizzo).get(), CURLUPART_HOST),
                               opzioni, rimasti);
            return r;
        }
        long stato = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &stato);
        char *prossimo = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &prossimo);
        // A redirect status without a Location leaves prossimo null and is returned as the final
        // response.
        if (EUnRinvio(stato) && prossimo) {
            // With rinviiMassimi 5, the sixth redirect is refused.
            if (rinvii >= opzioni.rinviiMassimi) {
                r.esito = Esito::TroppiRinvii;
                r.errore = "troppi rinvii (più di " + std::to_string(opzioni.rinviiMassimi) + ")";
                return r;
            }
            // The string belongs to the handle, so it is copied before the next reset.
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

Risposta RichiediAttendendo(const std::string &url, const Opzioni &opzioni) {
    const QCoreApplication *app = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // Outside the main thread, or with no application or dispatcher, the call simply blocks.
    if (!app || !dispatcher || QThread::currentThread() != app->thread())
        return Richiedi(url, opzioni);
    Risposta r;
    std::atomic<bool> finita{false};
    // The worker writes r and finita by reference; the join below keeps both alive until it ends.
    std::thread lavoro([&] {
        r = Richiedi(url, opzioni);
        finita.store(true);
        dispatcher->wakeUp(); // thread-safe; a wake-up before the wait is not lost
    });
    // Paint, expose and timer events run; input stays queued for after the command, as the
    // command would otherwise be entered again, or the program closed, half-way.
    while (!finita.load())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    lavoro.join();
    return r;
}

std::string Motivo(const Risposta &r) {
    // A transport failure gives its own message; any completed status other than 200 is a failure
    // too.
    if (!r.Riuscita()) return r.errore;
    if (r.stato != 200) return "il server ha risposto con lo stato HTTP " + std::to_string(r.stato);
    return {};
}
} // namespace Http
