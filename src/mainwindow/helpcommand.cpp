// The Help menu entry.
#include "frmgamutor.h"

namespace gamutor {
void frmGamutor::mHelpFile_Click() {}
}  // namespace gamutor
