#include "ApriDocumento.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString &)> &Sostituto() {
    static std::function<void(const QString &)> f;
    return f;
}
} // namespace

namespace ApriDocumento {
void Apri(const QString &percorso) {
    if (Sostituto()) {
        Sostituto()(percorso);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

void ImpostaPerTest(std::function<void(const QString &)> apri) {
    Sostituto() = std::move(apri);
}
} // namespace ApriDocumento
