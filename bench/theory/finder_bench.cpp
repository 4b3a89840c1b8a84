// Figures for the scale finder over a library of 100,000 rows: one search (what each typed
// note or toggle costs) for a few sizes of note set, and the one-off ordering of the rows
// made on each change of the library. The goal is a search under 20 ms.
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

#include "theory/finder.h"
#include "theory/pitchmask.h"

using namespace gamutor::theory;

namespace {

constexpr int kRows = 100000;

// Rows like the shipped library's: seven-note scales, pentatonics, hexatonics, triads and
// sevenths, each a random pattern of its size with steps from 1 to 4 summing to 12.
std::vector<LibraryEntry> makeRows()
{
    std::mt19937 random(13);
    const int sizes[] = { 7, 7, 7, 5, 6, 8, 3, 4, 4, 3 };
    std::vector<LibraryEntry> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int size = sizes[i % 10];
        PitchMask mask = 1;
        while (NoteCount(mask) < size)
            mask |= PitchBit(int(random() % 12));
        rows.push_back({ "Scale " + std::to_string(random() % 100000), mask, size <= 4,
            double(random() % 5000) });
    }
    return rows;
}

const ScaleFinder& finder()
{
    static const ScaleFinder f(makeRows());
    return f;
}

void BM_FindOverALargeLibrary(benchmark::State& state)
{
    const ScaleFinder& f = finder();
    const PitchMask chosen = *MaskOfPattern(state.range(0) == 1 ? "5"
            : state.range(0) == 3                               ? "435"
            : state.range(0) == 5                               ? "22323"
                                                                : "2212221");
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<FinderMatch> found = f.Find(chosen, true);
        lines = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = double(f.entries().size());
    state.counters["lines"] = double(lines);
}

void BM_OrderRowsOnLibraryChange(benchmark::State& state)
{
    const std::vector<LibraryEntry> rows = makeRows();
    for (auto _ : state) {
        ScaleFinder f(rows);
        benchmark::DoNotOptimize(&f);
    }
}

void BM_ChordsOfAScale(benchmark::State& state)
{
    const ScaleFinder& f = finder();
    const std::vector<int> scale = ScalePitchClasses("2212221", 0);
    for (auto _ : state) {
        const auto chords = f.ChordsOf(scale);
        benchmark::DoNotOptimize(chords.data());
    }
}

} // namespace

BENCHMARK(BM_FindOverALargeLibrary)->Arg(1)->Arg(3)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderRowsOnLibraryChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordsOfAScale)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
