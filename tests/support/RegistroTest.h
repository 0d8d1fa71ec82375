#pragma once
// Every test class of a folder registers itself here; MainTest runs them all in one executable.
#include <QObject>
#include <functional>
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
} // namespace RegistroTest

#define BRENNAR_TEST(Classe)                                                                       \
    static RegistroTest::Registra registra_##Classe(                                               \
        [] { return static_cast<QObject *>(new Classe); })
