#pragma once
// Dates as the Italian user reads and writes them.
#include <QDate>
#include <QString>

// The system's short date format: "21/08/2026".
QString TestoDataBreve(const QDate &d);
// A day-first date text: d/M/yyyy, or d/M/yy with years 30..99 in the 1900s and 00..29 in
// the 2000s ("/", "-" or "." between the parts); an invalid QDate for anything else.
QDate LeggiDataGiornoPrima(const QString &testo);
