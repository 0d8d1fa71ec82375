#pragma once
// The progress and cancel protocol of the long engines. An engine calls Cedi at its yield
// points; the window side lets pending events run, shows the counts and says whether the
// progress window is still shown. Once it is gone the engine stops at once, without its
// closing steps.
#include <chrono>
#include <cstdint>
#include <string>

class ProgressoMotore {
  public:
    virtual ~ProgressoMotore() = default;
    // One yield point: the bar's value and the two counters ("ok" and "examined"). False
    // when the run must stop.
    virtual bool Cedi(double valoreBarra, std::int64_t ok, std::int64_t esaminate) = 0;
    // Milliseconds of work between the extra, time-sized yields that keep the window
    // answering between an engine's own yield points; 0 turns them off.
    virtual int IntervalloMs() const { return 30; }

    // Engines of several phases (the reductions) also change the caption and the bar's
    // maximum between phases, move the bar alone, test the window without yielding, and
    // yield without writing anything (their time-sized yields). They decide a stop only at
    // their own visibility tests, so extra yields change nothing in their results.
    // A phase begins: caption, bar maximum, bar value 0; the window is shown and repainted.
    virtual void Fase(const std::string &didascalia, double massimo) {
        static_cast<void>(didascalia);
        static_cast<void>(massimo);
    }
    // The bar's value, then pending events run; no visibility test.
    virtual void CediValore(double valoreBarra) { static_cast<void>(valoreBarra); }
    // Pending events run; nothing is written.
    virtual void CediEventi() {}
    // Whether the progress window is still shown, without yielding.
    virtual bool Visibile() { return true; }
};

// Decides when the time-sized yield is due. Engines report work in units of their choice
// (candidates); the clock is read only once per block of work so that hot loops pay almost
// nothing for it.
class CadenzaCessione {
  public:
    static constexpr std::int64_t LavoroPerControllo = 1 << 10;

    explicit CadenzaCessione(int intervalloMs)
        : intervallo_(std::chrono::milliseconds(intervalloMs)), attiva_(intervalloMs > 0) {
        Riparti();
    }
    // Adds work done; true when a yield is due.
    bool Scaduta(std::int64_t lavoro) {
        if (!attiva_) return false;
        lavoro_ += lavoro;
        if (lavoro_ < LavoroPerControllo) return false;
        lavoro_ = 0;
        return std::chrono::steady_clock::now() - inizio_ >= intervallo_;
    }
    // Called after every yield, whatever caused it.
    void Riparti() {
        lavoro_ = 0;
        if (attiva_) inizio_ = std::chrono::steady_clock::now();
    }

  private:
    std::chrono::steady_clock::duration intervallo_;
    std::chrono::steady_clock::time_point inizio_{};
    std::int64_t lavoro_ = 0;
    bool attiva_;
};
