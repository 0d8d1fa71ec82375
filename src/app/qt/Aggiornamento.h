#pragma once
// The new-version check, run once by the main window's Timer6 a few seconds after start-up.
void ControllaAggiornamento();
