#pragma once
// The rules a draw typed by hand meets before it is stored, the same in the archive window and
// in the check window's draw panel: such a draw counts in every delay, frequency and analysis,
// so one the Lotto cannot have drawn is kept out of the archive.
#include "archive/Estrazione.h"

#include <chrono>
#include <functional>
#include <string>

// The first year of the unified Lotto: no draw the archive can hold is older.
constexpr std::chrono::year PrimoAnnoLotto{1871};

// Whether a typed draw may carry this date: from the first of January of PrimoAnnoLotto to
// `oggi`, both included.
bool DataEstrazioneAmmessa(std::chrono::year_month_day data, std::chrono::year_month_day oggi);

// Why the typed draw `e` may not be stored, as a message for the user; empty when it may. In
// this order: a wheel whose five numbers are not all different, a date that
// DataEstrazioneAmmessa refuses, a date already in the archive (`esisteData`; the Lotto has
// one draw per date, and the web update takes a stored date for a draw it already has).
std::string
RifiutoEstrazioneDigitata(const Estrazione &e, std::chrono::year_month_day oggi,
                          const std::function<bool(std::chrono::year_month_day)> &esisteData);
