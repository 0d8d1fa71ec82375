#pragma once
// The number statistics computed literally: each number walks back on its own from the
// range's last draw, and each column is listed value by value from the largest down. Slow,
// kept as the oracle of the tests and the benchmark.
#include "StatisticheNumeri.h"

StatisticheNumeri CalcolaStatisticheNumeriSemplice(std::span<const Estrazione> estrazioni,
                                                   MisuraNumeri misura, bool ultime, long long N);
