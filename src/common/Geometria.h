#pragma once
// The original's units: twips (1,440 to the inch, 15 to a pixel at 96 dpi) and colours
// written &H00BBGGRR.
#include <cstdint>

constexpr int TwipsInPixel(int twips) {
    return (twips + 7) / 15;
}
// Turns &H00BBGGRR into 0xRRGGBB.
constexpr std::uint32_t ColoreDaBgr(std::uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
