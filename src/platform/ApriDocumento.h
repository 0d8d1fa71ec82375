#pragma once
// Opens a document with the desktop's associated viewer (no shell, no parameters). The result
// is ignored: a missing document or viewer gives no message. Tests replace the opener so that
// no viewer is launched.
#include <QString>

#include <functional>

namespace ApriDocumento {
void Apri(const QString &percorso);
// An empty function restores the desktop's opener.
void ImpostaPerTest(std::function<void(const QString &)> apri);
} // namespace ApriDocumento
