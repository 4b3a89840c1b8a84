// Runs the start-up rule with the real writability check and prints what it decided, so a
// test can run it as another user: place, library path, created, error, one per line.
#include <QCoreApplication>
#include <cstdio>

#include "app/librarylocation.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER USER_FOLDER\n", argv[0]);
        return 2;
    }
    const gamutor::LibraryLocation location = gamutor::DecideLibraryLocation(
        QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const bool user = location.place == gamutor::LibraryLocation::Place::UserFolder;
    std::printf("%s\n%s\n%d\n%s\n", user ? "user" : "program",
        location.databasePath.toLocal8Bit().constData(), int(location.created),
        location.error.description.toLocal8Bit().constData());
    return 0;
}
