#pragma once

#include <QString>

// A simple one-sound player: starts a WAV file without waiting; a new file or Stop ends the
// sound before. Independent of the sound manager's slots, though it plays into the same
// output stream. It shows nothing: a file that is
// missing or unreadable, or no device, plays nothing.
namespace gamutor::SamplePlayer {

void PlayFile(const QString& fileName);
void Stop();
// True while a file started here is sounding.
bool IsPlaying();

} // namespace gamutor::SamplePlayer
