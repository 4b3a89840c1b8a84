#pragma once

#include <QString>
#include <memory>

namespace gamutor {
class LibraryConnection;
}

// Program-wide procedures and state of the program: start-up and the folders it works from.
namespace gamutor::mMain {

// The folder of the program file; everything the program reads is found relative to it.
extern QString ProgramFolder;
// ProgramFolder, the separator and "GamutorDB97.mdb".
extern QString DatabasePath;
extern bool ShowNoteNames;
// Opened once at start-up and kept for the whole run.
extern std::unique_ptr<LibraryConnection> SharedConnection;

inline const QString kLibraryFileName = QStringLiteral("GamutorDB97.mdb");

// The folder the executable lies in (QCoreApplication::applicationDirPath()).
QString ApplicationFolder();

// Entry point: fixes the folders and starts the program; returns once the window is shown.
// False when the user's library could not be created (the message has been shown): the
// program then ends without a window.
bool Main();
void SetWorkingFolder();
// This platform has no drive letters: always "".
QString GetMappedDrive(const QString& path);
bool FontExists(const QString& name);
void StartApplication();

// Plays Octaves/m.wav without waiting; a missing file plays nothing and shows nothing.
void PlayFretNote(const QString& noteName, int octave);
// Stops the note PlayFretNote started (the Update command does this).
void StopFretNote();

}  // namespace gamutor::mMain
