#pragma once
// The forecast from pairs: the first `quanti` distinct numbers met when the pairs of a wheel
// are taken by value from the highest down, equal values in ascending pair index, each pair
// giving its smaller number first.
#include "TabellaCoppie.h"

#include <vector>

// Fewer numbers than asked only when more than 90 are asked; none for quanti <= 0.
std::vector<int> NumeriDaAmbi(const TabellaCoppie &tabella, int ruota, int quanti);
