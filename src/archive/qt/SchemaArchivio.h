#pragma once
// The archive's tables: Estrazioni, EstrazioniTMP, Vincite.
//
// Estrazioni and EstrazioniTMP: id INTEGER PRIMARY KEY (a row stored without id gets the
// largest id + 1), data as ISO text "yyyy-mm-dd", then Bari1 .. Nazionale5 each 1..90;
// Nazionale may be empty on draws before that wheel existed. Vincite: one row (id 1) of
// counters and two amounts in 1/10,000 euro.
#include <QStringList>

namespace SchemaArchivio {
// Version of the schema written by Creazione (PRAGMA user_version).
constexpr int Versione = 1;
// The 55 number fields in order: Bari1..Bari5 .. Nazionale1..Nazionale5.
const QStringList &CampiNumeri();
// The column names of a table of the schema, in order (none for another table).
QStringList Colonne(const QString &tabella);
// Statements that create every table, for an empty file.
QStringList Creazione();
// The statement of the index on Estrazioni's dates, as Creazione has it.
QString IndiceData();
} // namespace SchemaArchivio
