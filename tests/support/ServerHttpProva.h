/*
 * Serves preset HTTP answers on loopback to the code under test from a background thread. The
 * constructor binds a port chosen by the system and starts the thread running Servi. Servi accepts
 * one connection at a time and hands it to Rispondi, which reads the request head, records it,
 * looks up the answer by target and writes it back. Imposta, Rinvia and Richieste share risposte_
 * and richieste_ with that thread under m_. Every wait checks fermo_, so the destructor's join
 * returns soon after it is set.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, on a thread of its own (the code under test
// blocks the test's thread while it waits for the answer). One connection at a time, every
// answer closes its connection. Answers are set per request target (path and query); an
// unknown target gets 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class ServerHttpProva {
  public:
    struct Risposta {
        int stato = 200;
        std::string corpo;
        std::vector<std::pair<std::string, std::string>> intestazioni;
        int ritardoMs = 0;           // wait before answering
        bool senzaLunghezza = false; // no Content-Length: the body ends with the connection
    };
    struct Richiesta {
        std::string destinazione; // path and query
        std::string intestazioni; // the raw header block, every line ending with CRLF
    };

    ServerHttpProva() {
        ascolto_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int si = 1;
        ::setsockopt(ascolto_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname then reads it back into porta_.
        a.sin_port = 0;
        ::bind(ascolto_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(ascolto_, 8);
        socklen_t l = sizeof a;
        ::getsockname(ascolto_, reinterpret_cast<sockaddr *>(&a), &l);
        porta_ = ntohs(a.sin_port);
        // The thread starts last, once the socket is already listening.
        filo_ = std::thread([this] { Servi(); });
    }
    ~ServerHttpProva() {
        // Setting fermo_ before join ends the thread within one 20 ms poll slice or one 5 ms delay
        // step; the listening socket closes only after the thread is gone.
        fermo_ = true;
        filo_.join();
        ::close(ascolto_);
    }
    ServerHttpProva(const ServerHttpProva &) = delete;
    ServerHttpProva &operator=(const ServerHttpProva &) = delete;

    int Porta() const { return porta_; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(porta_); }
    std::string Base() const { return "http://" + Host(); }

    void Imposta(const std::string &destinazione, Risposta r) {
        std::lock_guard<std::mutex> g(m_);
        risposte_[destinazione] = std::move(r);
    }
    void Rinvia(const std::string &destinazione, const std::string &verso, int stato = 302) {
        // For example, Rinvia("/a", "/b") makes "/a" answer 302 with an empty body and "Location:
        // /b".
        Imposta(destinazione, {stato, {}, {{"Location", verso}}, 0, false});
    }
    std::vector<Richiesta> Richieste() const {
        std::lock_guard<std::mutex> g(m_);
        // Returns a copy taken under the lock, so the server thread can keep appending while the
        // test reads it.
        return richieste_;
    }

  private:
    // True as soon as fd is ready; false on a poll error or once fermo_ is set. A timeout just
    // polls again.
    bool Attendi(int fd, short eventi) const {
        while (!fermo_) {
            pollfd p{fd, eventi, 0};
            const int n = ::poll(&p, 1, 20);
            if (n > 0) return true;
            if (n < 0) return false;
        }
        return false;
    }

    void Servi() {
        while (Attendi(ascolto_, POLLIN)) {
            const int c = ::accept(ascolto_, nullptr, nullptr);
            // A failed accept goes back to waiting.
            if (c < 0) continue;
            Rispondi(c);
            ::close(c);
        }
    }

    void Rispondi(int c) {
        std::string dati;
        char buf[4096];
        // Reads only up to the blank line that ends the head; any request body is left unread.
        while (dati.find("\r\n\r\n") == std::string::npos) {
            if (!Attendi(c, POLLIN)) return;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            dati.append(buf, static_cast<std::size_t>(n));
        }
        // The target lies between the first two spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
        const std::size_t s1 = dati.find(' ');
        const std::size_t s2 = dati.find(' ', s1 + 1);
        // The +2 keeps the CRLF of the last header line but drops the blank line.
        Richiesta q{dati.substr(s1 + 1, s2 - s1 - 1), dati.substr(0, dati.find("\r\n\r\n") + 2)};
        Risposta r{404, "non trovato", {}, 0, false};
        {
            std::lock_guard<std::mutex> g(m_);
            richieste_.push_back(q);
            auto it = risposte_.find(q.destinazione);
            if (it != risposte_.end()) r = it->second;
        }
        // The delay sleeps in 5 ms steps so that a stopping server does not wait it out.
        const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.ritardoMs);
        while (!fermo_ && std::chrono::steady_clock::now() < fine)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string testa = "HTTP/1.1 " + std::to_string(r.stato) + " X\r\n";
        if (!r.senzaLunghezza)
            testa += "Content-Length: " + std::to_string(r.corpo.size()) + "\r\n";
        testa += "Connection: close\r\n";
        for (const auto &[k, v] : r.intestazioni)
            testa += k + ": " + v + "\r\n";
        testa += "\r\n";
        const std::string tutto = testa + r.corpo;
        std::size_t inviati = 0;
        while (inviati < tutto.size() && Attendi(c, POLLOUT)) {
            const ssize_t n =
                ::send(c, tutto.data() + inviati, tutto.size() - inviati, MSG_NOSIGNAL);
            if (n <= 0) return;
            inviati += static_cast<std::size_t>(n);
        }
    }

    int ascolto_ = -1;
    int porta_ = 0;
    // Atomic because the destructor sets it on the test's thread while the server thread reads it.
    std::atomic<bool> fermo_{false};
    std::thread filo_;
    // Mutable so that the const Richieste can lock it.
    mutable std::mutex m_;
    std::map<std::string, Risposta> risposte_;
    std::vector<Richiesta> richieste_;
};
