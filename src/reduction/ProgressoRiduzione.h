#pragma once
// The progress protocol of the guarantee reductions. Besides the development's yield with
// both counters they change the caption and the bar's maximum between phases, move the bar
// alone, test the window without yielding, and yield without writing anything (the
// time-sized yields that keep the window answering between their own yield points). A stop
// is decided only at the reductions' own visibility tests, so extra yields change nothing in
// the results.
#include "development/ProgressoMotore.h"

#include <string>

class ProgressoRiduzione : public ProgressoMotore {
  public:
    // A phase begins: caption, bar maximum, bar value 0; the window is shown and repainted.
    virtual void Fase(const std::string &didascalia, double massimo) = 0;
    // The bar's value, then pending events run. No visibility test.
    virtual void CediValore(double valoreBarra) = 0;
    // Pending events run; nothing is written.
    virtual void CediEventi() = 0;
    // Whether the progress window is still shown, without yielding.
    virtual bool Visibile() = 0;
};
