#include "printdialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace gamutor {

namespace {

PrintDialogHook& hook()
{
    static PrintDialogHook current;
    return current;
}

} // namespace

bool ShowPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (hook())
        return hook()(printer, parent);
    // One page, always: no page ranges or selection to offer; "print to file" writes a PDF.
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogHook setPrintDialogHook(PrintDialogHook next)
{
    PrintDialogHook previous = std::move(hook());
    hook() = std::move(next);
    return previous;
}

ScopedPrintDialogHook::ScopedPrintDialogHook(PrintDialogHook next)
    : m_previous(setPrintDialogHook(std::move(next)))
{
}

ScopedPrintDialogHook::~ScopedPrintDialogHook()
{
    setPrintDialogHook(std::move(m_previous));
}

} // namespace gamutor
