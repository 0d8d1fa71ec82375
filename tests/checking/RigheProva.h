#pragma once
// A small store of grid rows for the check's tests: rows of numbers kept as bytes, rows of
// any other form kept as text, like the main window's grid.
#include "checking/RigheGriglia.h"
#include "common/TestoColonna.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class RigheProva final : public RigheGriglia {
  public:
    // Rows written as "3 17 45" (numbers, kept as bytes) or "=text" (kept as the text).
    explicit RigheProva(const QStringList &righe = {}) {
        for (const QString &r : righe) {
            if (r.startsWith(u'=')) {
                AggiungiTesto(r.mid(1).toStdString());
                continue;
            }
            std::vector<std::uint8_t> n;
            for (const QString &x : r.split(u' ', Qt::SkipEmptyParts))
                n.push_back(static_cast<std::uint8_t>(x.toInt()));
            AggiungiNumeri(n);
        }
    }
    void AggiungiNumeri(const std::vector<std::uint8_t> &n) {
        if (passo_ == 0) passo_ = static_cast<int>(n.size());
        numeri_.resize(static_cast<std::size_t>(righe_ * passo_));
        numeri_.insert(numeri_.end(), n.begin(), n.end());
        ++righe_;
    }
    void AggiungiTesto(std::string t) {
        testi_.emplace_back(righe_++, std::move(t));
        numeri_.resize(static_cast<std::size_t>(righe_ * passo_));
    }

    std::int64_t Righe() const override { return righe_; }
    int Passo() const override { return passo_; }
    const std::uint8_t *Numeri(std::int64_t riga) const override {
        return Cerca(riga) ? nullptr : numeri_.data() + riga * passo_;
    }
    void Testo(std::int64_t riga, std::string &testo) const override {
        if (const std::string *t = Cerca(riga))
            testo = *t;
        else
            testo = TestoColonna(numeri_.data() + riga * passo_, passo_);
    }

  private:
    const std::string *Cerca(std::int64_t riga) const {
        const auto t = std::lower_bound(testi_.begin(), testi_.end(), riga,
                                        [](const auto &x, std::int64_t r) { return x.first < r; });
        return t != testi_.end() && t->first == riga ? &t->second : nullptr;
    }
    std::vector<std::uint8_t> numeri_;
    std::vector<std::pair<std::int64_t, std::string>> testi_;
    std::int64_t righe_ = 0;
    int passo_ = 0;
};
