#pragma once
// Reading the small files the program keeps beside its data (settings, slip layout). Only a
// regular file of bounded size is read: a pipe would hang the reader until someone writes
// to it, and a device such as /dev/zero would feed it without end. A link is followed, and
// the file is never opened in a way that could block.
#include <QByteArray>
#include <QString>

namespace FileRegolare {
// The cap for a settings file of a few lines.
inline constexpr qint64 MassimoImpostazioni = 64 * 1024;

struct Lettura {
    enum class Esito { Letto, Assente, NonApribile, NonRegolare, TroppoGrande };
    Esito esito = Esito::Assente;
    QByteArray dati;
    // For the user, when the file exists but was not read.
    QString errore;
    bool Letto() const { return esito == Esito::Letto; }
};

// The whole file, when it is a regular file of at most `massimo` bytes.
Lettura Leggi(const QString &percorso, qint64 massimo);

// Whether the file may be handed to a reader of its own (QSettings): missing, or a regular
// file of at most `massimo` bytes. Nothing is read; `errore` says why not.
bool Consentito(const QString &percorso, qint64 massimo, QString &errore);
} // namespace FileRegolare
