#pragma once
// The enumeration state of the development that ran last, shared by the windows that start
// or read an enumeration (development, win percentages, statistics).
#include "workspace/StatoEnumerazione.h"

StatoEnumerazione &StatoSviluppo();
