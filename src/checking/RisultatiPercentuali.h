#pragma once
// What the win-percentage window shows: the result captions Perc5, Perc4, Perc3, Perc2
// (elements 2..5, by the count of forecast numbers drawn) and the captions of GaranziaMin and
// GaranziaMax. The values are the window's design texts until a computation writes them;
// unloading the window brings them back. The listing copies them while bPercentualiCalcolate
// holds.
#include <array>
#include <string>

struct RisultatiPercentuali {
    // Element m (2..5) of each array; elements 0 and 1 are unused.
    using Celle = std::array<std::string, 6>;
    Celle Perc5{"", "", "-", "-", "-", "-"};
    Celle Perc4{"", "", "-", "-", "-", "-"};
    Celle Perc3{"", "", "-", "-", "-", "-"};
    Celle Perc2{"", "", "-", "-", "-", "-"};
    std::string GaranziaMin = "nessuna";
    std::string GaranziaMax = "nessuna";
};
