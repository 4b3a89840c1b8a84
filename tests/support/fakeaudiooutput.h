#pragma once

#include <QByteArray>
#include <QVector>
#include <functional>
#include <memory>

#include "sound/audiooutput.h"

namespace gamutor {

// The test stand-in for the audio output: voices that play nothing, keep a log of what was
// asked of them and come back when the test says so (or at once, through the event loop,
// with autoFinish). Its clock moves only when the test moves it; a voice's `started` comes
// at once from playAt, with the frame asked for (or the clock, when that is later).
class FakeAudioBackend : public AudioBackend {
public:
    enum class Kind { Open, Write, Reset, Close };
    struct Event {
        Kind kind;
        int device; // 1, 2, ... in the order of opening
        qsizetype length; // bytes of a write (a play)
        std::uint64_t frame = 0; // the frame a play or a stop was asked for
    };

    FakeAudioBackend();
    ~FakeAudioBackend() override;

    std::unique_ptr<AudioOutputDevice> open(
        const wav::WaveFormat& format, const std::uint8_t* data, std::size_t length) override;
    std::uint64_t frameClock() const override;
    int frameRate() const override { return 44100; }
    void release() override;

    void advanceClock(std::uint64_t frames);
    int releaseCount() const;

    // The next opens fail (no device can be opened).
    void setFailOpen(bool on);
    // Voices open, but every play fails, as on a stream whose server has gone.
    void setFailWrite(bool on);
    // Every play comes back by itself through the event loop, as if it had been played.
    void setAutoFinish(bool on);
    // Runs right after every successful play, with the voice (its number and itself) and the
    // bytes it plays.
    using WriteHook
        = std::function<void(int id, const AudioOutputDevice* device, const QByteArray& bytes)>;
    void setOnWrite(WriteHook hook);

    // Ends the playing buffer of a device as if it had been played to its end; false when
    // that device is not playing. The end reaches the listener through the event loop.
    bool finish(int device);
    // Ends every playing buffer; how many there were.
    int finishAll();

    QVector<int> playingDevices() const;
    bool isOpen(int device) const;
    QByteArray lastWrite(int device) const;
    wav::WaveFormat formatOf(int device) const;
    const QVector<Event>& events() const;
    QVector<Event> eventsOf(Kind kind) const;
    int openCount() const;
    void clearEvents();

    struct State;

private:
    std::shared_ptr<State> d;
};

// Installs a FakeAudioBackend for its lifetime and puts the previous backend back.
class ScopedFakeAudio {
public:
    ScopedFakeAudio();
    ~ScopedFakeAudio();
    ScopedFakeAudio(const ScopedFakeAudio&) = delete;
    ScopedFakeAudio& operator=(const ScopedFakeAudio&) = delete;
    FakeAudioBackend& operator*() { return *m_fake; }
    FakeAudioBackend* operator->() { return m_fake; }

private:
    FakeAudioBackend* m_fake;
    std::unique_ptr<AudioBackend> m_previous;
};

} // namespace gamutor
