// Runs every registered test class of a window test executable.
#include "RegistroTest.h"
#include "platform/FontVb.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The windows' default font, as the program sets it at start.
    ImpostaCarattereProgramma();
    return RegistroTest::EseguiTutte(argc, argv);
}
