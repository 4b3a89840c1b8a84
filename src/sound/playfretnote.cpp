// Single notes from the fretboard, played without waiting.
#include "playfretnote.h"

#include "platform/programstate.h"
#include "sampleplayer.h"
#include "theory/notes.h"

namespace gamutor::mMain {

void PlayFretNote(const QString& noteName, int octave)
{
    int m = theory::CNoteToNumber(noteName.toStdString());
    if (octave >= 3 && octave <= 5)
        m += 12 * (octave - 2);
    else if (octave == 1)
        m -= 12; // A1 to B1 of the lowest tunings: Octaves/-3.wav to -1.wav
    SamplePlayer::PlayFile(
        ProgramFolder + QStringLiteral("/Octaves/") + QString::number(m) + QStringLiteral(".wav"));
}

void StopFretNote()
{
    SamplePlayer::Stop();
}

} // namespace gamutor::mMain
