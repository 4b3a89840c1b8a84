// The Install command: merges the data packs of the DataPacks folder.
#include "frmgamutor.h"

namespace gamutor {
void frmGamutor::cmdInstall_Click() {}
QStringList frmGamutor::GetAvailableDataPacks() { return {}; }
}  // namespace gamutor
