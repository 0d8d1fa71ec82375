// Runs every registered test class of an engine test executable, which links no widgets;
// the exit code counts the failed classes.
#include "RegistroTest.h"
#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <memory>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int classiFallite = 0;
    int classiEseguite = 0;
    for (auto &fabbrica : RegistroTest::Classi()) {
        std::unique_ptr<QObject> classe(fabbrica());
        if (QTest::qExec(classe.get(), argc, argv) != 0) ++classiFallite;
        ++classiEseguite;
    }
    std::printf("%d passed, %d failed\n", classiEseguite - classiFallite, classiFallite);
    return classiFallite == 0 ? 0 : 1;
}
