// The Install command of the real main window against the raw set-based merge of the same
// files, the refresh of Data1 over the merged library, and the start-up of the program over
// that library with its peak memory.
//   install_bench [DIR]        everything, on generated files in DIR or a temporary folder
//   install_bench startup DIR  (internal) one start-up over DIR's library, in a process of its own
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "app/mmain.h"
#include "mainwindow/frmgamutor.h"
#include "mergesupport.h"
#include "messagerecorder.h"
#include "packfixture.h"
#include "paintwatch.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"

using namespace gamutor;
using mergesupport::median;

namespace {

constexpr int kLibraryScales = 10000;
constexpr int kPackScales = 300000;
constexpr int kPackTypes = 1000;
constexpr int kRounds = 3;

using gamutor::testing::FirstPaint;

void startIn(const QString& folder)
{
    QDir::setCurrent(folder);
    mMain::ProgramFolder = folder;
    mMain::DatabasePath = folder + QDir::separator() + mMain::kLibraryFileName;
    mMain::StartApplication();
}

void stop()
{
    delete frmGamutor::instance();
    mMain::SharedConnection.reset();
}

DataControl* data1()
{
    return frmGamutor::instance()->findChild<DataControl*>(QStringLiteral("Data1"));
}

// Run in a process of its own, so that its peak memory is the start-up's alone.
int startUpOnce(const QString& folder, QElapsedTimer& timer)
{
    ScopedMessageRecorder messages;
    FirstPaint watcher;
    qApp->installEventFilter(&watcher);
    startIn(folder);
    while (!watcher.painted && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&watcher);
    const double ms = timer.nsecsElapsed() / 1e6;
    const double atPaint = mergesupport::peakMemoryMb();
    // Then every row, as a walk to the last scale or the first search reads them.
    timer.start();
    const int rows = data1()->recordset() ? data1()->recordset()->recordCount() : -1;
    const double readMs = timer.nsecsElapsed() / 1e6;
    std::printf(
        "%.1f %.1f %.1f %d %.1f\n", ms, atPaint, mergesupport::peakMemoryMb(), rows, readMs);
    stop();
    return 0;
}

int benchInstall(const QString& folder)
{
    const QString pristine = folder + QStringLiteral("/pristine-library.mdb");
    const QString library = folder + QDir::separator() + mMain::kLibraryFileName;
    const QString pack = folder + QStringLiteral("/DataPacks/DataPack_Generated.mdb");
    std::printf("generating a library of 10,000 scales and a pack of 300,000 scales and 1,000 "
                "types...\n");
    std::fflush(stdout);
    QDir().mkpath(folder + QStringLiteral("/DataPacks"));
    QString error
        = packfixture::makeGenerated(pristine, 50, kLibraryScales, 1, QStringLiteral("Generated"));
    if (error.isEmpty())
        error = packfixture::makeGenerated(
            pack, kPackTypes, kPackScales, 1, QStringLiteral("Pack"), false);
    if (!error.isEmpty()) {
        std::printf("fixture failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString expected = QString::number(kLibraryScales + kPackScales);
    auto scales = [&] {
        return packfixture::scalar(library, QStringLiteral("SELECT count(*) FROM Scales"));
    };

    // Both sides in the started window over a fresh copy of the library, each to the same
    // end: the merged rows in the library and in Data1. Install refreshes Data1 itself; the
    // statements are followed by the same refresh, timed apart. The order alternates from
    // round to round, so that neither side always meets the files cold.
    std::vector<double> byStatement;
    std::vector<double> statementRefreshes;
    std::vector<double> byInstall;
    std::vector<double> refreshes;
    const auto statementSide = [&]() -> bool {
        mergesupport::copyFresh(pristine, library);
        ScopedMessageRecorder recorder;
        startIn(folder);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        error = mergesupport::mergeByStatement(library, pack);
        byStatement.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        data1()->refresh();
        statementRefreshes.push_back(timer.nsecsElapsed() / 1e6);
        Recordset* rs = data1()->recordset();
        const bool ok = error.isEmpty() && scales() == expected && rs
            && rs->recordCount() == expected.toInt();
        stop();
        if (!ok)
            std::printf("statement merge failed: %s\n", qPrintable(error));
        return ok;
    };
    const auto installSide = [&]() -> bool {
        mergesupport::copyFresh(pristine, library);
        ScopedMessageRecorder recorder;
        startIn(folder);
        QCoreApplication::processEvents();
        auto* install
            = frmGamutor::instance()->findChild<QPushButton*>(QStringLiteral("cmdInstall"));
        QElapsedTimer timer;
        timer.start();
        install->click();
        byInstall.push_back(timer.nsecsElapsed() / 1e6);
        Recordset* rs = data1()->recordset();
        if (!recorder->texts().value(0).startsWith(QStringLiteral("Imported data pack"))
            || scales() != expected || !rs || rs->recordCount() != expected.toInt()) {
            std::printf(
                "install failed: %s\n", qPrintable(recorder->texts().join(QLatin1Char(' '))));
            stop();
            return false;
        }
        // A refresh of its own after Install, for comparison with the statements' one.
        timer.start();
        data1()->refresh();
        refreshes.push_back(timer.nsecsElapsed() / 1e6);
        stop();
        return true;
    };
    for (int round = 0; round < kRounds; ++round) {
        const bool statementsFirst = round % 2 == 0;
        const bool ok = statementsFirst ? statementSide() && installSide()
                                        : installSide() && statementSide();
        if (!ok)
            return 1;
        std::printf("  round %d (%s first): Install %.1f ms; statements %.1f ms + refresh %.1f "
                    "ms; a refresh after Install %.1f ms\n",
            round + 1, statementsFirst ? "statements" : "Install", byInstall.back(),
            byStatement.back(), statementRefreshes.back(), refreshes.back());
        std::fflush(stdout);
    }
    const double installMs = median(byInstall);
    const double statementMs = median(byStatement);
    const double statementRefreshMs = median(statementRefreshes);
    std::vector<double> statementTotals;
    for (std::size_t i = 0; i < byStatement.size(); ++i)
        statementTotals.push_back(byStatement[i] + statementRefreshes[i]);
    const double statementTotalMs = median(statementTotals);
    std::printf("300,000 scales + 1,000 types into 10,000 scales (median of %d, the order "
                "alternating):\n",
        kRounds);
    std::printf("  Install, click to message, with its refresh  %8.1f ms\n", installMs);
    std::printf("  set-based statements                         %8.1f ms\n", statementMs);
    std::printf("  then Data1's refresh over the merged rows    %8.1f ms\n", statementRefreshMs);
    std::printf("  statements and refresh                       %8.1f ms\n", statementTotalMs);
    std::printf("  ratio, Install to statements and refresh     %8.2f x   (goal: at most 1.50 x)\n",
        installMs / statementTotalMs);
    std::printf("  a Data1 refresh after Install, 310,000 rows  %8.1f ms   (goal: under 300 ms)\n",
        median(refreshes));

    // The merged library stays for the start-up runs.
    std::vector<double> startUps;
    std::vector<double> peaksAtPaint;
    std::vector<double> peaksAllRead;
    std::vector<double> readsOfAll;
    for (int round = 0; round < kRounds; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("startup"), folder });
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::printf("start-up run failed\n");
            return 1;
        }
        double ms = 0;
        double atPaint = 0;
        double allRead = 0;
        int rows = 0;
        double readMs = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf %d %lf", &ms,
                &atPaint, &allRead, &rows, &readMs)
                != 5
            || rows != expected.toInt()) {
            std::printf("start-up run gave no figures\n");
            return 1;
        }
        startUps.push_back(ms);
        peaksAtPaint.push_back(atPaint);
        peaksAllRead.push_back(allRead);
        readsOfAll.push_back(readMs);
    }
    std::printf("start-up over 310,000 scales (median of %d, from main() with the QApplication):\n",
        kRounds);
    std::printf("  to the first painted window          %8.1f ms   (goal: under 500 ms)\n",
        median(startUps));
    std::printf("  peak memory at the first paint       %8.1f MB   (goal: under 120 MB)\n",
        median(peaksAtPaint));
    std::printf("  then reading every other row         %8.1f ms\n", median(readsOfAll));
    std::printf("  peak memory with every row read      %8.1f MB\n", median(peaksAllRead));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes the user's choices: keep them away from the real ones.
    QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", userFolders.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("startup"))
        return startUpOnce(args[2], sinceMain);
    // A folder named on the command line keeps the files for a look afterwards.
    if (args.size() == 2)
        return benchInstall(QDir(args[1]).absolutePath());
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    return benchInstall(dir.path());
}
