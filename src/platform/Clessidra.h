#pragma once
// The hourglass pointer over the whole program for the life of the object, so that it is
// restored on every way out of a long computation.
#include <QApplication>

class Clessidra {
  public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra &) = delete;
    Clessidra &operator=(const Clessidra &) = delete;
};
