#pragma once
// The archive's tables: Estrazioni, EstrazioniTMP, Vincite.
#include <QStringList>

namespace SchemaArchivio {
// The 55 number fields in order: Bari1..Bari5 .. Nazionale1..Nazionale5.
const QStringList &CampiNumeri();
// Statements that create every table, for an empty file.
QStringList Creazione();
} // namespace SchemaArchivio
