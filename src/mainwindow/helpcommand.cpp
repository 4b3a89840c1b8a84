// The Help menu entry (and F1): the help file beside the program, in a window of this one.
#include "frmgamutor.h"
#include "help/modhtmlhelp.h"
#include "platform/programstate.h"

namespace gamutor {
void frmGamutor::mHelpFile_Click()
{
    modHTMLHelp::OpenHelp(mMain::ProgramFolder, this);
}
} // namespace gamutor
