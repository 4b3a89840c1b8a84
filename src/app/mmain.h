#pragma once

#include <QString>

#include "platform/programstate.h"

// Program-wide procedures of the program: start-up and the folders it works from. The state
// they fix is in platform/programstate.h, below the windows that read it.
namespace gamutor::mMain {

// The folder the executable lies in (QCoreApplication::applicationDirPath()).
QString ApplicationFolder();

// Entry point: fixes the folders and starts the program; returns once the window is shown.
// False when the user's library could not be created (the message has been shown): the
// program then ends without a window.
bool Main();
// Main with another program folder than the executable's (the start-up benchmark's probe).
bool MainIn(const QString& folder);
void SetWorkingFolder();
void SetWorkingFolder(const QString& folder);
// Opens the shared connection and shows the main window (ending a run before, if any).
void StartApplication();
// Closes the main window and the shared connection; main() runs it before the
// QApplication ends, since both need it.
void EndApplication();

} // namespace gamutor::mMain
