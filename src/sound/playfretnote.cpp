// Single notes from the fretboard, played without waiting.
#include "playfretnote.h"

#include <QDir>

#include "platform/programstate.h"
#include "sampleplayer.h"
#include "theory/notes.h"

namespace gamutor {

QString OctaveSampleFile(const QString& programFolder, int midi)
{
    return programFolder + QStringLiteral("/Octaves/") + QString::number(midi - kLowestOctaveSample)
        + QStringLiteral(".wav");
}

QString AudioFolderOf(const QString& programFolder)
{
    return programFolder + QDir::separator() + QStringLiteral("Audio") + QDir::separator();
}

QString AudioSampleFile(const QString& audioFolder, int n)
{
    return audioFolder + QString::number(n) + QStringLiteral(".wav");
}

void PlayFretNote(SamplePlayer& player, const QString& noteName, int octave)
{
    int m = theory::CNoteToNumber(noteName.toStdString());
    if (octave >= 3 && octave <= 5)
        m += 12 * (octave - 2);
    else if (octave == 1)
        m -= 12; // A1 to B1 of the lowest tunings: Octaves/-3.wav to -1.wav
    player.PlayFile(OctaveSampleFile(mMain::ProgramFolder, kLowestOctaveSample + m));
}

void StopFretNote(SamplePlayer& player)
{
    player.Stop();
}

} // namespace gamutor
