#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace gamutor {

// Lets the user choose and set up the printer; true when they asked to print, false when
// they cancelled. The printer passed in is the one that then receives the page.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

// Stands in for the dialog (tests configure the printer, or answer a cancel, without a modal
// dialog). An empty hook brings the real dialog back. Returns the previous hook.
using PrintDialogHook = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintDialogHook setPrintDialogHook(PrintDialogHook hook);

// Installs a hook for the lifetime of the object and puts the previous one back.
class ScopedPrintDialogHook {
public:
    explicit ScopedPrintDialogHook(PrintDialogHook hook);
    ~ScopedPrintDialogHook();
    ScopedPrintDialogHook(const ScopedPrintDialogHook&) = delete;
    ScopedPrintDialogHook& operator=(const ScopedPrintDialogHook&) = delete;

private:
    PrintDialogHook m_previous;
};

} // namespace gamutor
