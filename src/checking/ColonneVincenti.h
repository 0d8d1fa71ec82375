#pragma once
// The winning lines of the last check. A check can find millions of winning combinations,
// so the lines are not stored as texts: each winning column keeps a copy of its row, and
// each (column, wheel, class) one record with the number of identical lines it stands for.
// A line's text is made when it is asked for.
//
// The lines are read in the order of the sorted list that shows them: ascending text,
// ignoring case. Every line starts with the class word and the wheel, then the row number
// as text, so the order is by class word, by wheel name, then by row number compared as
// text (row 10 before row 2). Records are kept in one bucket per class and wheel, and the
// check appends columns in that text order of their row numbers, so no sorting is needed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One winning line: the class word, "  su ", the wheel's name, "  SCHEDINA:", the row
// number (riga from 0, shown from 1) with a blank before it and a dot after it, blanks up
// to eleven characters, then the row's text unchanged.
std::string RigaVincente(int classe, int ruota, std::int64_t riga, std::string_view testo);
void RigaVincente(int classe, int ruota, std::int64_t riga, std::string_view testo,
                  std::string &linea);

// Whether row number a (from 0) comes before row number b in the text order of the lines
// (their numbers from 1 compared as decimal texts).
bool PrimaNelTesto(std::int64_t a, std::int64_t b);

class ColonneVincenti {
  public:
    ColonneVincenti();
    ColonneVincenti(ColonneVincenti &&) noexcept;
    ColonneVincenti &operator=(ColonneVincenti &&) noexcept;
    ~ColonneVincenti();

    // No lines; the memory is given back.
    void Svuota();
    // Empties the list for a check of rows stored with `passo` numbers.
    void Inizia(int passo);

    // Copies a winning column: row `riga` (from 0) with its `passo` numbers, or its text.
    // Returns the column's index for Aggiungi.
    std::uint32_t AggiungiColonna(std::int64_t riga, const std::uint8_t *numeri);
    std::uint32_t AggiungiColonna(std::int64_t riga, std::string_view testo);
    // `conteggio` identical lines of class `classe` (1..5) on wheel `ruota` (1..11) for a
    // column. Within one class and wheel, columns must come in the text order of their row
    // numbers (PrimaNelTesto).
    void Aggiungi(std::uint32_t colonna, int classe, int ruota, int conteggio);

    std::int64_t Linee() const { return linee_; }
    // Line i (from 0) in the list's order.
    void Linea(std::int64_t i, std::string &linea) const;
    std::string Linea(std::int64_t i) const;

    // Bytes in use, for the benchmarks.
    std::size_t MemoriaUsata() const;

  private:
    struct Dati;
    std::unique_ptr<Dati> d_;
    std::int64_t linee_ = 0;
};
