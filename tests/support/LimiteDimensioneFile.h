#pragma once
// Writes past a size fail in this process (EFBIG), as they do on a full disk, until the end
// of the scope. SIGXFSZ, which would end the process, is ignored meanwhile.
#include <csignal>
#include <sys/resource.h>

class LimiteDimensioneFile {
  public:
    explicit LimiteDimensioneFile(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = prima_;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteDimensioneFile() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile &) = delete;
    LimiteDimensioneFile &operator=(const LimiteDimensioneFile &) = delete;

  private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};
