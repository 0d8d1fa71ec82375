#pragma once
// Every test class of a folder registers itself here; MainTest runs them all in one executable.
#include <QObject>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace RegistroTest {
using Fabbrica = std::function<QObject *()>;
inline std::vector<Fabbrica> &Classi() {
    static std::vector<Fabbrica> classi;
    return classi;
}
struct Registra {
    explicit Registra(Fabbrica f) { Classi().push_back(std::move(f)); }
};

// Runs every registered class and prints the closing line; the exit code says whether any
// class failed.
inline int EseguiTutte(int argc, char **argv) {
    int classiFallite = 0;
    int classiEseguite = 0;
    for (auto &fabbrica : Classi()) {
        std::unique_ptr<QObject> classe(fabbrica());
        if (QTest::qExec(classe.get(), argc, argv) != 0) ++classiFallite;
        ++classiEseguite;
    }
    std::printf("%d passed, %d failed\n", classiEseguite - classiFallite, classiFallite);
    return classiFallite == 0 ? 0 : 1;
}
} // namespace RegistroTest

#define BRENNAR_TEST(Classe)                                                                       \
    static RegistroTest::Registra registra_##Classe(                                               \
        [] { return static_cast<QObject *>(new Classe); })
