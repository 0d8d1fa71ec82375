#pragma once
// Presets the condition sheets from the forecast; every click on the number board ends here.
void PreimpostaCondizioni();
