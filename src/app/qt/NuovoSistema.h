#pragma once
// "Nuovo": empties the system in memory so that a new one can be started. It offers to save
// an unsaved system first (asking again after a failed save). The column size, the minimum
// distance, nIntegrali, bGaranzia100, the stored rows of aRidotte, the fixed numbers and the
// condition sheets are left as they are.
void Nuovo();
