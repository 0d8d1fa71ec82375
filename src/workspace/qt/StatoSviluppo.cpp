/*
 * Keeps one enumeration state as a function-local static, shared by every caller.
 */
#include "StatoSviluppo.h"

StatoEnumerazione &StatoSviluppo() {
    static StatoEnumerazione stato;
    return stato;
}
