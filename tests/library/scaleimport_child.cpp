// Runs one scale file import in its own process, so that a test can kill it halfway:
//   scaleimport_child <program folder> <scale file>
// Every scale of the file is written under a new type "Imported"; prints "merging" before
// the write and "added <n>" or the error after it.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "library/scaleimport.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || !QDir::setCurrent(args[1])) {
        std::fprintf(stderr, "usage: scaleimport_child <program folder> <scale file>\n");
        return 2;
    }
    const gamutor::scalefiles::FileReading reading = gamutor::scalefiles::LoadScaleFile(args[2]);
    if (!reading.problem.isEmpty()) {
        std::printf("%s\n", qPrintable(reading.problem));
        return 1;
    }
    std::printf("merging\n");
    std::fflush(stdout);
    gamutor::scaleimport::WriteResult result;
    const gamutor::RunError error = gamutor::scaleimport::WriteScales(
        reading.scales, { std::nullopt, QStringLiteral("Imported") }, &result);
    if (error)
        std::printf("%s\n", qPrintable(error.description));
    else
        std::printf("added %d\n", result.added);
    return error ? 1 : 0;
}
