#pragma once
// The original's fonts by name and point size, mapped to the fonts the set-up installs
// (fonts-liberation, fonts-dejavu-core), so that the layout is the same on every machine:
// Arial Narrow to Liberation Sans Narrow, Courier New to Liberation Mono, Times New Roman to
// Liberation Serif (metric twins); Verdana to DejaVu Sans, close in width; MS Sans Serif,
// Arial, Comic Sans MS and any other face to Liberation Sans. Comic Sans MS has no twin: the
// widths of Liberation Sans stay within the room the design gives to its texts, which DejaVu
// Sans in bold overruns.
#include <QFont>
#include <QString>

QFont FontVb(const QString &nome, double punti, bool grassetto = false, bool corsivo = false);

// Every window's default font: the original's 8.25-point MS Sans Serif, mapped.
void ImpostaCarattereProgramma();
