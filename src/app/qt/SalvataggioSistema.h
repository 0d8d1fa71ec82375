#pragma once
// Saved-system files on disk. Saves go through QSaveFile, so the target is replaced only
// after a complete write; opening reads and checks the whole file into a snapshot first.
#include "workspace/FileSistema.h"

#include <QString>
#include <functional>

namespace SalvataggioSistema {
// Writes the snapshot to percorso. False, with the error's description, on failure.
bool Salva(const QString &percorso, const IstantaneaSistema &sistema, QString &errore);
// Writes straight from the workspace, the window values and the grid.
bool Salva(const QString &percorso, const AreaDiLavoro &area, const DatiFinestreSistema &finestre,
           const GrigliaColonne &griglia, QString &errore);

// Reading position and file size in bytes, reported while a file is read.
using Avanzamento = std::function<void(qint64 posizione, qint64 dimensione)>;
// Reads the file at percorso into sistema. False, with the error's description and sistema
// unchanged, when the file cannot be read or is not a valid system.
bool Apri(const QString &percorso, IstantaneaSistema &sistema, QString &errore,
          const Avanzamento &avanzamento = {});
} // namespace SalvataggioSistema
