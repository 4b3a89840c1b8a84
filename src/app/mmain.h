#pragma once

#include <QString>

#include "platform/programstate.h"

// Program-wide procedures of the program: start-up and the folders it works from. The state
// they fix is in platform/programstate.h, below the windows that read it.
namespace gamutor::mMain {

// The folder the executable lies in (QCoreApplication::applicationDirPath()).
QString ApplicationFolder();

// Entry point: fixes the folders and starts the program; returns once the window is shown.
void Main();
void SetWorkingFolder();
// This platform has no drive letters: always "".
QString GetMappedDrive(const QString& path);
void StartApplication();

} // namespace gamutor::mMain
