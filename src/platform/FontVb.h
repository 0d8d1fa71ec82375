#pragma once
// The original's fonts by name and point size, mapped to fonts Linux has: Arial and MS Sans
// Serif to Liberation Sans, Arial Narrow to Liberation Sans Narrow, Courier New to
// Liberation Mono, Times New Roman to Liberation Serif (metric-compatible); Comic Sans MS
// and Verdana, which have no metric twin, to a close face when present, else DejaVu Sans.
#include <QFont>
#include <QString>

QFont FontVb(const QString &nome, double punti, bool grassetto = false, bool corsivo = false);
