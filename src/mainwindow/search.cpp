// The Search dialogue of the Tools menu.
#include "frmgamutor.h"

namespace gamutor {
void frmGamutor::mSearch_Click() {}
}  // namespace gamutor
