#pragma once

#include <QPointer>
#include <QString>

namespace gamutor {

class AudioOutputDevice;

// A simple one-sound player: starts a WAV file without waiting; a new file or Stop ends the
// sound before. Independent of the sound manager's slots, though it plays into the same
// output stream. It shows nothing: a file that is missing or unreadable, or no device, plays
// nothing. Its owner going ends the sound.
class SamplePlayer {
public:
    SamplePlayer() = default;
    ~SamplePlayer();
    SamplePlayer(const SamplePlayer&) = delete;
    SamplePlayer& operator=(const SamplePlayer&) = delete;

    void PlayFile(const QString& fileName);
    void Stop();
    // True while a file started here is sounding.
    bool IsPlaying() const;

private:
    // The voice is a child of the application object so that it never outlives it.
    QPointer<AudioOutputDevice> m_device;
    bool m_playing = false;
};

} // namespace gamutor
