#pragma once
class Form28;

// "Accetta": turns the sheets of the window into the accepted conditions. False when the
// acceptance stops and the window must stay open.
bool AccettaSchede(Form28 &finestra);
