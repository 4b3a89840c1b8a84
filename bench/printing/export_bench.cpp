// Figures for the File menu's exports of the window: each command end to end (composition,
// encoding, the whole-file write), a print to a PDF file beside them, and the files' sizes.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "messagerecorder.h"
#include "platform/messageservice.h"
#include "printing/pageexport.h"
#include "scripteddialogs.h"
#include "windowfixture.h"

using namespace gamutor;

namespace {

frmGamutor* g_window = nullptr;
QString g_folder;

QString fileIn(const QString& name)
{
    return QDir(g_folder).filePath(name);
}

void runExport(benchmark::State& state, const char* action, const QString& name, int scale)
{
    testing::ScopedDialogs dialogs;
    auto* command = g_window->findChild<QAction*>(QString::fromLatin1(action));
    for (auto _ : state) {
        dialogs.answerSave(fileIn(name));
        dialogs->scales.enqueue(scale);
        command->trigger();
    }
    state.counters["bytes"] = double(QFileInfo(fileIn(name)).size());
}

void BM_ExportPdf(benchmark::State& state)
{
    runExport(state, "mExportPdf", QStringLiteral("page.pdf"), 0);
}

void BM_ExportPng(benchmark::State& state)
{
    runExport(state, "mExportImage", QStringLiteral("window.png"), int(state.range(0)));
}

void BM_ExportSvg(benchmark::State& state)
{
    runExport(state, "mExportImage", QStringLiteral("window.svg"), 0);
}

void BM_ExportMusicXml(benchmark::State& state)
{
    runExport(state, "mExportMusicXml", QStringLiteral("scale.musicxml"), 0);
}

// The print of the same page to a PDF file, for comparison: on the paper the exports use
// (the locale's), so both sides lay out the same sheet.
void BM_PrintToPdfFile(benchmark::State& state)
{
    const QString pdf = fileIn(QStringLiteral("printed.pdf"));
    testing::ScopedDialogs dialogs;
    const auto toPdf = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(ExportPageLayout());
        return true;
    };
    for (auto _ : state) {
        dialogs.answerPrint(toPdf);
        g_window->cmdPrint_Click();
    }
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}

} // namespace

BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportPng)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportSvg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportMusicXml)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintToPdfFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes the user's choices: keep them away from the real ones.
    QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", userFolders.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QTemporaryDir folder;
    g_folder = folder.path();
    const QString problem = testing::createLibrary(folder.path(), testing::standardScales());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "cannot build the library: %s\n", qPrintable(problem));
        return 1;
    }
    ScopedMessageRecorder messages;
    g_window = testing::startProgramIn(folder.path());
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!messages->texts().isEmpty())
        std::printf("messages: %s\n", qPrintable(messages->texts().join(QStringLiteral(" | "))));
    testing::stopProgram();
    return 0;
}
