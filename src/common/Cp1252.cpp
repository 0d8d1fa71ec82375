/*
 * Converts between Windows-1252 bytes and UTF-8 through one 32-entry table for 0x80..0x9F. All
 * other bytes below 0x100 are the code point of the same value.
 */
#include "Cp1252.h"

#include <cstdint>

namespace {
// 0x80..0x9F; 0 marks the five undefined bytes, kept as the C1 control of the same value.
constexpr char16_t Alti[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Every value passed here is a byte or a table entry below 0x10000, so at most three UTF-8 bytes
// are needed.
void AggiungiUtf8(std::string &s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string Cp1252InUtf8(std::string_view byte) {
    std::string s;
    s.reserve(byte.size());
    for (unsigned char b : byte) {
        std::uint32_t c = b;
        // A table entry of 0 leaves the byte as the C1 code point of the same value: 0x81 becomes
        // U+0081, written as C2 81.
        if (b >= 0x80 && b < 0xA0 && Alti[b - 0x80] != 0) c = Alti[b - 0x80];
        AggiungiUtf8(s, c);
    }
    return s;
}

std::string Utf8InCp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t c;
        int lunghezza;
        // The lead byte gives the sequence length and its own payload bits. The following bytes
        // each add their low six bits.
        if (b < 0x80) {
            c = b;
            lunghezza = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            lunghezza = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            lunghezza = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            lunghezza = 4;
        } else {
            // A byte that cannot start a sequence becomes one '?', and decoding resumes at the
            // next byte.
            s += '?';
            ++i;
            continue;
        }
        // A sequence cut short by the end of the input gives one '?' and ends the output.
        if (i + static_cast<std::size_t>(lunghezza) > utf8.size()) {
            s += '?';
            break;
        }
        for (int k = 1; k < lunghezza; ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(lunghezza);
        // ASCII and 0xA0..0xFF have the same value in both encodings.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            s += static_cast<char>(c);
            continue;
        }
        char trovato = '?';
        // Reverse lookup in the table. Zero entries are skipped, so they never match.
        for (int k = 0; k < 32; ++k)
            if (Alti[k] != 0 && Alti[k] == c) trovato = static_cast<char>(0x80 + k);
        // C1 code points go back to their own byte, so C2 81 decodes to 0x81 and a round trip of
        // an undefined byte returns it unchanged.
        if (trovato == '?' && c >= 0x80 && c < 0xA0) trovato = static_cast<char>(c);
        s += trovato;
    }
    return s;
}
