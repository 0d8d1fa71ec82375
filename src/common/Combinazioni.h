#pragma once
// Number of k-combinations of n, as the running product r = r * (n - i) / (i + 1).
double CalcolaCombinazioni(int n, int k);
