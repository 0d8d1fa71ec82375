/*
 * Implements the add, delete, modify, clear and reset operations of the list editors, keeping list
 * line s and table entry s + 1 together. Adding pushes the line first and then resizes the tables
 * to the new line count L, so the new entry is L. Deleting removes the table entry through
 * TogliVoce before it erases the line. Modify runs delete and then add, so the edited entry is
 * placed last. Reset empties the list and shrinks the tables back to entry 0.
 */
#include "EditoriListe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The selected line, when it is one of the list's lines.
int Selezionata(const std::vector<std::string> &lista, int selezionata) {
    // Any index outside the list becomes -1, including -1 itself and any index at or past the
    // size, so the delete operations return without doing anything.
    return selezionata >= 0 && selezionata < static_cast<int>(lista.size()) ? selezionata : -1;
}

// Removes entry s + 1 of each table: the later entries move down one place, copying only the
// elements the editor writes (primo..ultimo of each table), then the last entry goes.
template <typename T, std::size_t N>
void TogliVoce(TabellaVoci<T, N> &tabella, int s, int primo, int ultimo) {
    // With L < 1 only entry 0 exists, so there is nothing to remove.
    const int L = tabella.LimiteSuperiore();
    if (L < 1) return;
    // Elements outside primo..ultimo are not moved, so each entry keeps its own old values there.
    // Example: with L = 3 and s = 0, entries 2 and 3 move to 1 and 2, and Ridimensiona(2) then
    // drops entry 3.
    for (int r = s + 2; r <= L; ++r)
        for (int i = primo; i <= ultimo; ++i)
            tabella(i, r - 1) = tabella(i, r);
    tabella.Ridimensiona(L - 1);
}

// A box's value rounded to the nearest integer (halves to even), within the 16-bit range.
std::int16_t Valore16(const StatoSchede &stato, Casella c) {
    // Under the default rounding mode nearbyint rounds halves to even, so 2.5 gives 2 and 3.5
    // gives 4.
    const double v = std::nearbyint(ValoreTesto(stato.Testo(c)));
    constexpr double minimo = std::numeric_limits<std::int16_t>::min();
    constexpr double massimo = std::numeric_limits<std::int16_t>::max();
    // Clamping before the cast keeps an out-of-range value inside the int16 range; for example 1e6
    // becomes 32767.
    return static_cast<std::int16_t>(std::clamp(v, minimo, massimo));
}

void EliminaRiga(std::vector<std::string> &lista, int &selezionata, int s) {
    // The callers have already removed the matching table entry, so the list and the tables shrink
    // together.
    lista.erase(lista.begin() + s);
    // A list box has no selection after its selected line is removed.
    selezionata = -1;
}
} // namespace

// --- "Colonne Filtro" ---

std::string RigaColonnaFiltro(const StatoSchede &stato) {
    // Every ticked value is followed by a comma, so numbers 3 and 7 with points 0 and 2 give "3,7,
    // Punti: 0,2,".
    std::string riga;
    for (int n = 1; n <= 90; ++n)
        if (stato.chkNumeriCF[static_cast<std::size_t>(n - 1)]) riga += std::to_string(n) + ",";
    riga += "  Punti: ";
    for (int p = 0; p < 6; ++p)
        if (stato.chkPuntiCF[static_cast<std::size_t>(p)]) riga += std::to_string(p) + ",";
    return riga;
}

void AggiungiColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c) {
    // The line is pushed first so that L, the new list size, is also the index of the new entry:
    // the first add writes entry 1.
    stato.list2.push_back(RigaColonnaFiltro(stato));
    const int L = static_cast<int>(stato.list2.size());
    c.aColonneFiltro.Ridimensiona(L);
    c.aPuntiFiltro.Ridimensiona(L);
    // A ticked number counts whether or not its box is enabled.
    for (int n = 1; n <= 90; ++n)
        if (stato.chkNumeriCF[static_cast<std::size_t>(n - 1)]) c.aColonneFiltro(n, L) = true;
    // Point box p (0..5) goes to element p + 1. The filter reads that element as "sharing exactly
    // p numbers is acceptable".
    for (int p = 0; p < 6; ++p)
        c.aPuntiFiltro(p + 1, L) = stato.chkPuntiCF[static_cast<std::size_t>(p)];
}

void EliminaColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c) {
    const int s = Selezionata(stato.list2, stato.list2Selezionata);
    if (s < 0) return;
    // Both tables drop the same entry before the list line goes.
    TogliVoce(c.aColonneFiltro, s, 1, 90);
    TogliVoce(c.aPuntiFiltro, s, 1, 6);
    EliminaRiga(stato.list2, stato.list2Selezionata, s);
}

void ModificaColonnaFiltro(StatoSchede &stato, CondizioniAccettate &c) {
    // With no line selected the delete does nothing, so this acts as a plain add.
    EliminaColonnaFiltro(stato, c);
    AggiungiColonnaFiltro(stato, c);
}

void AzzeraColonnaFiltro(StatoSchede &stato) {
    // Only the controls are cleared; the list and the tables stay as they are.
    stato.chkNumeriCF = {};
    stato.chkPuntiCF = {};
}

void ResettaColonneFiltro(StatoSchede &stato, CondizioniAccettate &c) {
    stato.list2.clear();
    stato.list2Selezionata = -1;
    AzzeraColonnaFiltro(stato);
    // Dimensiona(0) leaves entry 0 alone, with every element zero or false.
    c.aColonneFiltro.Dimensiona(0);
    c.aPuntiFiltro.Dimensiona(0);
}

// --- "Sezioni" ---

std::string RigaSezione(const StatoSchede &stato) {
    // The line uses the box texts as they are typed, while the table receives the rounded values
    // from Valore16.
    return "Da " + stato.Testo(Casella::SezioneDa) + " a " + stato.Testo(Casella::SezioneA) +
           ", min " + stato.Testo(Casella::SezioneMin) + " max " +
           stato.Testo(Casella::SezioneMax) + ", c.min " + stato.Testo(Casella::SezioneCMin) +
           " c.max " + stato.Testo(Casella::SezioneCMax);
}

void AggiungiSezione(StatoSchede &stato, CondizioniAccettate &c) {
    stato.list3.push_back(RigaSezione(stato));
    const int L = static_cast<int>(stato.list3.size());
    c.aSezioni.Ridimensiona(L);
    c.aSezioni(1, L) = Valore16(stato, Casella::SezioneDa);
    c.aSezioni(2, L) = Valore16(stato, Casella::SezioneA);
    c.aSezioni(3, L) = Valore16(stato, Casella::SezioneMin);
    c.aSezioni(4, L) = Valore16(stato, Casella::SezioneMax);
    // Consecutive limits as counts of consecutive pairs.
    c.aSezioni(5, L) = static_cast<std::int16_t>(Valore16(stato, Casella::SezioneCMin) - 1);
    c.aSezioni(6, L) = static_cast<std::int16_t>(Valore16(stato, Casella::SezioneCMax) - 1);
}

void EliminaSezione(StatoSchede &stato, CondizioniAccettate &c) {
    const int s = Selezionata(stato.list3, stato.list3Selezionata);
    if (s < 0) return;
    TogliVoce(c.aSezioni, s, 1, 6);
    EliminaRiga(stato.list3, stato.list3Selezionata, s);
}

void ModificaSezione(StatoSchede &stato, CondizioniAccettate &c) {
    EliminaSezione(stato, c);
    AggiungiSezione(stato, c);
}

void AzzeraSezione(StatoSchede &stato) {
    stato.Testo(Casella::SezioneDa) = "1";
    stato.Testo(Casella::SezioneA) = "90";
    stato.Testo(Casella::SezioneMin) = "0";
    stato.Testo(Casella::SezioneMax) = "6";
    stato.Testo(Casella::SezioneCMin) = "1";
    stato.Testo(Casella::SezioneCMax) = "6";
}

void ResettaSezioni(StatoSchede &stato, CondizioniAccettate &c) {
    stato.list3.clear();
    stato.list3Selezionata = -1;
    AzzeraSezione(stato);
    c.aSezioni.Dimensiona(0);
}

// --- "SequelePD" ---

std::string RigaSequela(const StatoSchede &stato) {
    // Empty signs add nothing to the line, so "P", "D" and an empty third sign give "PD".
    std::string riga = stato.command11[0] + stato.command11[1] + stato.command11[2];
    riga += ";  Passo: ";
    riga += VociCombo8.at(static_cast<std::size_t>(stato.combo8));
    riga += "; Presenze: ";
    for (int k = 0; k < 6; ++k)
        if (stato.check2[static_cast<std::size_t>(k)]) riga += std::to_string(k) + ",";
    return riga;
}

bool AggiungiSequela(StatoSchede &stato, CondizioniAccettate &c) {
    // Only the first two signs must be set. A missing third sign is stored as 0, which makes it a
    // two-sign sequence.
    if (stato.command11[0].empty() || stato.command11[1].empty()) return false;
    stato.list4.push_back(RigaSequela(stato));
    const int L = static_cast<int>(stato.list4.size());
    c.aSequelePD.Ridimensiona(L);
    c.aPresenzeSequelePD.Ridimensiona(L);
    for (int i = 0; i < 3; ++i) {
        const std::string &segno = stato.command11[static_cast<std::size_t>(i)];
        // The codes are 1 for P, 2 for D and 0 for none, the same codes OccorrenzeSequenza
        // compares against parities.
        c.aSequelePD(i + 1, L) = segno == "P" ? 1 : segno == "D" ? 2 : 0;
    }
    // The list position of combo8 is stored as the step, so position 0 is "N" and the reset value
    // 1 is step 1.
    c.aSequelePD(4, L) = static_cast<std::int16_t>(stato.combo8);
    for (int k = 0; k < 6; ++k)
        c.aPresenzeSequelePD(k + 1, L) = stato.check2[static_cast<std::size_t>(k)];
    return true;
}

void EliminaSequela(StatoSchede &stato, CondizioniAccettate &c) {
    const int s = Selezionata(stato.list4, stato.list4Selezionata);
    if (s < 0) return;
    TogliVoce(c.aSequelePD, s, 1, 4);
    TogliVoce(c.aPresenzeSequelePD, s, 1, 6);
    EliminaRiga(stato.list4, stato.list4Selezionata, s);
}

bool ModificaSequela(StatoSchede &stato, CondizioniAccettate &c) {
    EliminaSequela(stato, c);
    // If the new sequence is refused, the entry already deleted is not restored.
    return AggiungiSequela(stato, c);
}

bool AzzeraSequela(StatoSchede &stato) {
    stato.command11 = {};
    stato.combo8 = 1;
    // This is checked before clearing, so the result shows whether any presence box was ticked.
    const bool cambiata = std::any_of(stato.check2.begin(), stato.check2.end(),
                                      [](bool spuntata) { return spuntata; });
    stato.check2 = {};
    return cambiata;
}

void ResettaSequele(StatoSchede &stato, CondizioniAccettate &c) {
    stato.list4.clear();
    stato.list4Selezionata = -1;
    AzzeraSequela(stato);
    c.aSequelePD.Dimensiona(0);
    c.aPresenzeSequelePD.Dimensiona(0);
}

void CambiaSegno(StatoSchede &stato, int i) {
    if (i < 0 || i > 2) return;
    std::string &segno = stato.command11[static_cast<std::size_t>(i)];
    // Any text other than "" or "P" becomes empty.
    segno = segno.empty() ? "P" : segno == "P" ? "D" : "";
}
