// Runs one data pack merge in its own process, so that a test can kill it halfway:
//   pack_import_child <program folder> <pack path>
// Prints each message the merge shows, one per line.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "library/moddatapackimport.h"
#include "messagerecorder.h"
#include "platform/messageservice.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || !QDir::setCurrent(args[1])) {
        std::fprintf(stderr, "usage: pack_import_child <program folder> <pack path>\n");
        return 2;
    }
    gamutor::ScopedMessageRecorder recorder;
    std::printf("merging\n");
    std::fflush(stdout);
    gamutor::modDataPackImport::ImportDataPack(args[2]);
    for (const QString& text : recorder->texts())
        std::printf(
            "%s\n", qPrintable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    return 0;
}
