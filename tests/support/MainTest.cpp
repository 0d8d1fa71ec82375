// Runs every registered test class of a window test executable.
#include "RegistroTest.h"
#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return RegistroTest::EseguiTutte(argc, argv);
}
