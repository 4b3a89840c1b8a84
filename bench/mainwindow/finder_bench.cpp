// Figures for the scale finder window over a library of 100,000 rows: one toggle of a note
// (the search, its result lines handed to the list, and the list laid out), for a few sizes
// of note set. The goal is a finder update under 20 ms. First, the finder opened over
// 300,000 rows: how long until its lines come, and the longest wait between two turns of the
// window's event loop meanwhile (goal under 50 ms). Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

#include "../loopgaps.h"
#include "finder/frmscalefinder.h"
#include "messagerecorder.h"
#include "platform/messageservice.h"
#include "windowfixture.h"

using namespace gamutor;

namespace {

frmGamutor* g_window = nullptr;
frmScaleFinder* g_finder = nullptr;

constexpr int kRows = 100000;
constexpr int kIndexRows = 300000;

// Random patterns of 3 to 8 notes, with steps that add up to an octave.
std::vector<testing::ScaleRow> largeLibrary(int count)
{
    std::mt19937 random(13);
    const int sizes[] = { 7, 7, 7, 5, 6, 8, 3, 4, 4, 3 };
    std::vector<testing::ScaleRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int size = sizes[i % 10];
        std::vector<int> steps(static_cast<std::size_t>(size), 1);
        for (int left = 12 - size; left > 0; --left)
            ++steps[random() % steps.size()];
        QString pattern;
        bool fits = true;
        for (int s : steps) {
            fits = fits && s <= 9;
            pattern += QChar(u'0' + s);
        }
        if (!fits)
            pattern = QStringLiteral("2212221");
        rows.push_back(
            { QStringLiteral("Scale %1").arg(i), pattern, 1 + i % 3, QString(), size <= 4 });
    }
    return rows;
}

// Chooses the first notes of the C major scale but one, then times the toggle that adds the
// last (the one that takes it away again is not timed).
void BM_FinderToggleOverALargeLibrary(benchmark::State& state)
{
    static const int kMajor[] = { 0, 2, 4, 5, 7, 9, 11 };
    const int base = int(state.range(0));
    while (theory::NoteCount(g_finder->chosen()) > 0) {
        for (int p = 0; p < 12; ++p) {
            if (g_finder->chosen() & theory::PitchBit(p))
                g_finder->toggleNote(p);
        }
    }
    for (int k = 0; k < base - 1; ++k)
        g_finder->toggleNote(kMajor[k]);
    auto* list = g_finder->findChild<QListView*>(QStringLiteral("lstResults"));
    for (auto _ : state) {
        g_finder->toggleNote(kMajor[base - 1]);
        list->doItemsLayout();
        state.PauseTiming();
        g_finder->toggleNote(kMajor[base - 1]);
        list->doItemsLayout();
        state.ResumeTiming();
    }
    g_finder->toggleNote(kMajor[base - 1]);
    state.counters["lines"] = double(list->model()->rowCount());
    g_finder->toggleNote(kMajor[base - 1]);
}

} // namespace

BENCHMARK(BM_FinderToggleOverALargeLibrary)
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScopedMessageRecorder messages;
    {
        QTemporaryDir large;
        const QString problem = testing::createLibrary(large.path(), largeLibrary(kIndexRows));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "cannot build the library: %s\n", qPrintable(problem));
            return 1;
        }
        for (int round = 1; round <= 3; ++round) {
            frmGamutor* window = testing::startProgramIn(large.path());
            QCoreApplication::processEvents();
            bench::LoopGaps gaps;
            QElapsedTimer opening;
            opening.start();
            // The click makes and shows the window (not the index's work); the wait from
            // its return until the lines come is the index build's.
            window->findChild<QAction*>(QStringLiteral("mScaleFinder"))->trigger();
            const double clickMs = opening.nsecsElapsed() / 1e6;
            gaps.start();
            if (!testing::waitForScaleIndex(window))
                return 1;
            const double arrivedMs = opening.nsecsElapsed() / 1e6;
            std::printf("finder over %d rows, round %d: the click %.1f ms, lines after %.1f ms, "
                        "longest wait of the window's event loop meanwhile %.1f ms\n",
                kIndexRows, round, clickMs, arrivedMs, gaps.stop());
            testing::stopProgram();
        }
    }
    QTemporaryDir folder;
    const QString problem = testing::createLibrary(folder.path(), largeLibrary(kRows));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "cannot build the library: %s\n", qPrintable(problem));
        return 1;
    }
    g_window = testing::startProgramIn(folder.path());
    QCoreApplication::processEvents();

    // The masks are made once per change of the library: the first opening pays for them.
    QElapsedTimer opening;
    opening.start();
    g_window->findChild<QAction*>(QStringLiteral("mScaleFinder"))->trigger();
    if (!testing::waitForScaleIndex(g_window))
        return 1;
    std::printf("opening the finder on %d rows, masks included: %lld ms\n", kRows,
        static_cast<long long>(opening.elapsed()));
    g_finder = g_window->findChild<frmScaleFinder*>();
    if (!g_finder)
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testing::stopProgram();
    return 0;
}
