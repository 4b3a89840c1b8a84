// The Print command of the main window.
#include "frmgamutor.h"

namespace gamutor {
void frmGamutor::cmdPrint_Click() {}
void frmGamutor::PrintWrapped(DrawingSurface&, const QString&, int, int, int, const QFont&, const QColor&) {}
}  // namespace gamutor
