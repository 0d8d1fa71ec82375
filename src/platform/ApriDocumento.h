#pragma once
// Opens a document with the desktop's associated viewer, through xdg-open (no shell, no
// parameters). What cannot open it is told to the caller: a missing document at once; no
// xdg-open at once; xdg-open ending with an error (no viewer for the type, or the viewer
// failed) when it ends, while the program goes on; an opener whose end cannot be waited for
// (SIGCHLD ignored) is taken to have succeeded. xdg-open may wait for the viewer it ran:
// it is never ended by the program, and stays open when the program ends. Tests replace the
// opener so that no viewer is launched.
#include <QString>

#include <functional>

namespace ApriDocumento {
enum class Fallimento { DocumentoMancante, NessunVisualizzatore };

void Apri(const QString &percorso, std::function<void(Fallimento)> seFallisce);
// The program is ending: the viewers opened stay open, and nothing more is told of them.
// Also done when the application's event loop ends.
void CongedaVisualizzatori();
// An empty function restores the desktop's opener.
void ImpostaPerTest(std::function<void(const QString &)> apri);
} // namespace ApriDocumento
