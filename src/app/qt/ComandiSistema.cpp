#include "ComandiSistema.h"

// Writing systems to files comes with the saved-system feature.
void SalvaConNome() {}
