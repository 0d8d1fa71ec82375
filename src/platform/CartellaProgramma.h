#pragma once
// Where the program keeps its files. The program folder is the per-user data folder
// (archive, slip layout, downloads); shipped read-only files sit beside the executable.
#include <QString>

namespace CartellaProgramma {
// The program folder, created on first use.
QString Percorso();
// A file in the program folder.
QString File(const QString &nome);
// A file shipped with the program (beside the executable).
QString FileInstallato(const QString &nome);
// Tests point the program folder (and the shipped files) elsewhere.
void ImpostaPerTest(const QString &cartella);
void ImpostaInstallatiPerTest(const QString &cartella);
} // namespace CartellaProgramma
