// sound_bench: run with a PulseAudio server reachable (XDG_RUNTIME_DIR or PULSE_SERVER) for
// the cases on the Qt output.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "messagerecorder.h"
#include "platform/messageservice.h"
#include "sound/audiooutput.h"
#include "sound/fakeaudiooutput.h"
#include "sound/msoundmanager.h"

using namespace gamutor;
namespace sm = gamutor::mSoundManager;

namespace {

// A shipped sample: 1.5 s of E4, 16-bit mono at 44.1 kHz.
const QString kSample = QStringLiteral(GAMUTOR_PROGRAM_DIR "/Octaves/28.wav");

void drain()
{
    while (sm::AnyBufferPlaying())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void loadSample(benchmark::State& state)
{
    for (auto _ : state) {
        if (!sm::LoadSoundBuffer(1, kSample, 0)) {
            state.SkipWithError("the sample did not load (is the program folder built?)");
            break;
        }
    }
    state.SetLabel(sm::Buffers(1).hWaveOut ? "device opened" : "no device");
    state.SetBytesProcessed(
        std::int64_t(state.iterations()) * std::int64_t(sm::Buffers(1).Data.size()));
    sm::ShutdownSoundManager();
}

void BM_LoadSoundBuffer_FakeOutput(benchmark::State& state)
{
    ScopedFakeAudio fake;
    loadSample(state);
}
BENCHMARK(BM_LoadSoundBuffer_FakeOutput)->Unit(benchmark::kMicrosecond);

void BM_LoadSoundBuffer_QtOutput(benchmark::State& state)
{
    loadSample(state);
}
BENCHMARK(BM_LoadSoundBuffer_QtOutput)->Unit(benchmark::kMicrosecond);

// From the call to the first frames the device has taken; the sound is then stopped and its
// end delivered outside the timing.
void BM_PlayToFirstFrames_QtOutput(benchmark::State& state)
{
    if (!sm::LoadSoundBuffer(1, kSample, 0) || !sm::DeviceOf(1)) {
        state.SkipWithError("no output device: no sound server reachable");
        sm::ShutdownSoundManager();
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!sm::PlaySoundBuffer(1)) {
            state.SkipWithError("the output did not start");
            break;
        }
        while (sm::DeviceOf(1)->bytesHandedOut() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        sm::StopSoundBuffer(1);
        drain();
    }
    sm::ShutdownSoundManager();
}
BENCHMARK(BM_PlayToFirstFrames_QtOutput)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

void BM_PlaySoundBuffer_FakeOutput(benchmark::State& state)
{
    ScopedFakeAudio fake;
    sm::LoadSoundBuffer(1, kSample, 0);
    for (auto _ : state) {
        sm::PlaySoundBuffer(1);
        state.PauseTiming();
        sm::StopSoundBuffer(1);
        drain();
        state.ResumeTiming();
    }
    sm::ShutdownSoundManager();
}
BENCHMARK(BM_PlaySoundBuffer_FakeOutput)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ScopedMessageRecorder messages;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
