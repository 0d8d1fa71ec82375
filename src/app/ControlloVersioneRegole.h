#pragma once
// Rules of the new-version check that need no network and no files: the update descriptor,
// the local name of the download, version texts and the signed release manifest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// update.txt: line 1 the address of the new program file, line 2 the base name of its local
// copy, line 3 unused. Missing lines read as empty.
struct DescrittoreAggiornamento {
    std::string indirizzo;
    std::string nomeBase;
};

// Reads the descriptor's text (lines ended by CR LF, LF or CR). Nothing when it holds a
// fourth line: such a descriptor ends the check.
std::optional<DescrittoreAggiornamento> LeggiDescrittore(std::string_view testo);

// The base name may hold only letters, digits, '.', '_' and '-', and never "..": it names a
// file of the program folder and nothing else. An empty name is allowed (the copy is ".upd").
bool NomeBaseValido(std::string_view nome);

// Only https addresses are downloaded; blanks and control characters are refused.
bool IndirizzoValido(std::string_view indirizzo);

// Major, minor and revision, each a signed 16-bit number.
struct VersioneProgramma {
    std::int16_t maggiore = 0;
    std::int16_t minore = 0;
    std::int16_t revisione = 0;
    auto operator<=>(const VersioneProgramma &) const = default;
};

// "2.0.35" → 2, 0, 35. Nothing for an empty or malformed text.
std::optional<VersioneProgramma> LeggiVersione(std::string_view testo);

// True when `versione` is higher than `propria`, number by number; an empty or unreadable
// version is never higher.
bool VersionePiuAlta(std::string_view versione, std::string_view propria);

// The manifest published beside a release file and signed with it: its version and the
// SHA-256 of the file, as lines "versione=2.0.36" and "sha256=<64 hex digits>".
struct ManifestoRilascio {
    std::string versione;
    std::string sha256; // lower-case hex
};

// Both keys exactly once and nothing else (blank lines aside); nothing otherwise.
std::optional<ManifestoRilascio> LeggiManifesto(std::string_view testo);
