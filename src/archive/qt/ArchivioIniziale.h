#pragma once
// The archive at start-up: opened, or on first start created with the draws shipped with
// the program (estrazioni.csv beside it).
#include <QString>
#include <optional>

class QWidget;

// Opens archivio.db of the program folder. When it does not exist yet (or is empty), it is
// created and filled with the shipped draws in one transaction, under the busy pointer; when
// the shipped file is missing or does not read cleanly, it is created empty and a message
// says why. An existing archive is opened as it is. False, after the error message, when
// the archive cannot be opened or created.
bool ApriArchivioAllAvvio(QWidget *genitore);

// The shipped draws' file: beside the program, unless a test set another (an empty text: no
// draws are loaded and nothing is said; std::nullopt: the shipped file again).
QString FileEstrazioniIniziali();
void ImpostaEstrazioniInizialiPerTest(std::optional<QString> file);
