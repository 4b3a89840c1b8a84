#pragma once

#include <QString>
#include <memory>

namespace gamutor {
class LibraryConnection;
}

// The program-wide state that mMain fixes at start-up and every window reads: the folders
// the program works from, the shared connection and the choice of note names. It lives
// below the windows so that they read it without depending on the start-up code.
namespace gamutor::mMain {

// The folder of the program file; everything the program reads is found relative to it.
extern QString ProgramFolder;
// ProgramFolder, the separator and "GamutorDB97.mdb".
extern QString DatabasePath;
extern bool ShowNoteNames;
// Opened once at start-up and kept for the whole run.
extern std::unique_ptr<LibraryConnection> SharedConnection;

inline const QString kLibraryFileName = QStringLiteral("GamutorDB97.mdb");

bool FontExists(const QString& name);

} // namespace gamutor::mMain
