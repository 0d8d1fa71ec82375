#pragma once
class Form28;

// Connects the list editors of "Colonne Filtro", "Sezioni" and "SequelePD" (their add, modify,
// delete, reset and clear buttons) and the sign buttons of "SequelePD" to the window.
void CollegaEditoriListe(Form28 &finestra);
