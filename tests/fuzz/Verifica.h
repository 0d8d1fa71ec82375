#pragma once
// A property a harness checks on what a reader accepted: a failed one is a finding, reported
// like a sanitizer's with the input that caused it.
#include <cstdio>
#include <cstdlib>

#define VERIFICA(condizione)                                                                       \
    do {                                                                                           \
        if (!(condizione)) {                                                                       \
            std::fprintf(stderr, "%s:%d: proprietà violata: %s\n", __FILE__, __LINE__,             \
                         #condizione);                                                             \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
