#pragma once
// The dream book smorfia.db, shipped read-only beside the program, and its lookup.
//
// Every lookup opens its own read-only connection on the absolute path of the shipped file
// and releases it at the end. Texts are compared through the tables' `chiave` column, the
// key of RegoleSmorfia (case and accents ignored); the user's texts reach SQL only as bound
// values, and a table name only when it is one of the database's own tables.
#include <QString>
#include <QStringList>

namespace LibroSmorfia {
// "smorfia.db" beside the executable.
QString Percorso();
// The database password, a setting (key Password of [Smorfia] in smorfia.ini in the
// per-user data folder), empty when not set or when the file may not be read (see Cerca).
// Given to the driver only; never logged or shown.
QString Password();
// smorfia.ini in the per-user data folder.
QString FileImpostazioni();

struct Esito {
    enum class Stato {
        NonAperto,       // the book could not be opened: nothing found, no message
        SoggettoAssente, // no subject of that text (names and characters may have matched)
        SenzaOggetti,    // subject found, pointer 0
        OggettoTrovato,  // subject and object found
        OggettoAssente,  // subject found, object not in its block: `elenco` offered
        Errore,          // a damaged book or unreadable settings: `errore` says why
    };
    Stato stato = Stato::NonAperto;
    // Texts for the number boxes from the left: name, character, subject, object, each
    // where found and holding a number.
    QStringList numeri;
    // The subject's objects in alphabetical order (case and accents ignored).
    QStringList elenco;
    QString errore;
};

// Looks `soggetto` up as a proper name, a character and a subject and, for a subject with
// objects, `oggetto` within the subject's block: the exact text first, then, when the text
// holds an apostrophe, the first object beginning with the part before it. A pointer that
// is not an integer of its range ends the lookup as a damaged book, keeping the numbers found
// before it; smorfia.ini that is not a regular file of sane size ends it before the book is
// opened.
Esito Cerca(const QString &soggetto, const QString &oggetto, const QString &percorso = Percorso());
} // namespace LibroSmorfia
