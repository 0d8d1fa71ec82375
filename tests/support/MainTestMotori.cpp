// Runs every registered test class of an engine test executable, which links no widgets.
#include "RegistroTest.h"
#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return RegistroTest::EseguiTutte(argc, argv);
}
