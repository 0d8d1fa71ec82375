// Runs every registered test class; the exit code counts the failed classes.
#include "RegistroTest.h"
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <memory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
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
