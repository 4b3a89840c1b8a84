// The Help menu entry (and F1): the help file beside the program, in a window of this one.
#include "frmgamutor.h"
#include "help/modhtmlhelp.h"
#include "platform/programstate.h"
#include "platform/toolwindow.h"

namespace gamutor {
void frmGamutor::mHelpFile_Click()
{
    if (!modHTMLHelp::OpenHelp(mMain::ProgramFolder, this))
        return;
    if (QWidget* help
        = findChild<QWidget*>(QStringLiteral("HelpWindow"), Qt::FindDirectChildrenOnly)) {
        KeepBeside(help, this, QStringLiteral("Help"));
        CloseOnEscape(help);
    }
}
} // namespace gamutor
