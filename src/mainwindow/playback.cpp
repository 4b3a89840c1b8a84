// Scale playback, the sound status line and the single-note clicks of the main window.
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <array>
#include <vector>

#include "app/mmain.h"
#include "frmgamutor.h"
#include "platform/datacontrol.h"
#include "platform/picturebox.h"
#include "platform/recordset.h"
#include "sound/msoundmanager.h"

namespace gamutor {

namespace {

// The waits running now, innermost last (a second Listen runs inside the first one's wait).
std::vector<QEventLoop*> g_waits;
constexpr int kSoundReported = 1;

// Every wait looks again at what it waits for; an outer one does so once the inner returns.
void wakeWaits()
{
    for (QEventLoop* loop : g_waits)
        loop->exit(kSoundReported);
}

// Runs the event loop until the end of the sound is reported. A wait for a sound that can no
// longer end (its slot was released, nothing plays) ends at once. False when the program is
// leaving or the window has gone: the caller stops where it is.
bool waitForSound(const QPointer<frmGamutor>& window)
{
    while (window && !window->SoundFinished && mSoundManager::AnyBufferPlaying()) {
        QEventLoop loop;
        QObject::connect(window.data(), &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
        g_waits.push_back(&loop);
        // The application's exit ends every running loop with its own code, and a loop
        // started after it returns -1 at once.
        const int result = loop.exec();
        std::erase(g_waits, &loop);
        if (result != kSoundReported)
            return false;
    }
    return !window.isNull();
}

void setStatus(QLabel* label, const QString& caption, const QColor& color)
{
    if (!label)
        return;
    label->setText(caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

const QColor kStatusBlue(0, 0, 255);
const QColor kStatusGrey(127, 127, 127);

// Sounding pitch of each open string (MIDI numbers), string 1 (high E) first.
constexpr std::array<int, 6> kOpenStrings = { 64, 59, 55, 50, 45, 40 };

} // namespace

void frmGamutor::cmdListen_Click()
{
    PlayToneNotes();
}

void frmGamutor::PlayToneNotes()
{
    const QPointer<frmGamutor> self(this);
    const int session = mSoundManager::ShutdownCount();
    // The window closing or letting go of the sound manager ends the sequence.
    auto goOn = [&] { return !self.isNull() && mSoundManager::ShutdownCount() == session; };
    auto stop = [&] {
        mSoundManager::UnloadSoundBuffer(-1);
        if (self && Picture1)
            Picture1->hide();
    };

    // The sequence keeps what it reads here, whatever the user changes while it plays.
    Recordset* row = Data1 ? Data1->recordset() : nullptr;
    const QString typeName = row ? row->value(9).toString() : QString();
    const QVariant pattern = row ? row->value(5) : QVariant();
    const QString steps = pattern.toString();
    const int length = int(steps.size());
    const QString keyName = KeyName();
    const qint16 keyNumber = CNoteToNumber(keyName);
    const QString audioFolder = AudioFolder;

    // The sample of position n sounds the key raised by the first n steps: 0.wav is C3 and
    // every file one semitone above the one before.
    auto fileOfPosition = [&](int n) {
        int semitones = keyNumber;
        for (int i = 0; i < n && i < length; ++i) {
            const QChar c = steps.at(i);
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                semitones += c.unicode() - '0';
        }
        return semitones;
    };
    auto startNote = [&](int slot, int file, int image) {
        const QString name = QString::number(file) + QStringLiteral(".wav");
        mSoundManager::LoadSoundBuffer(slot, audioFolder + name, 0);
        if (!goOn())
            return;
        PlayMultiSounds(slot, name);
        if (!goOn())
            return;
        FlashNotes(QStringLiteral("img") + QString::number(image), CurrentNote);
    };

    QString lastPlayed;
    int rootImage = -1;
    bool rootPlayed = false;

    for (int n = 0; n <= 15; ++n) {
        const QString note = ScaleArray(keyNumber, typeName, pattern, qint16(n));
        if (!goOn())
            return stop();
        if (n <= length) {
            // Strings 1 and 2 only; every note name is on them at least twice.
            for (int i = 0; i < 32; ++i) {
                if (!img[std::size_t(i)] || img[std::size_t(i)]->tag() != note)
                    continue;
                const int slot = i < 16 ? 1 : 2;
                CurrentNote = note;
                if (img[std::size_t(i)]->tag() == keyName) {
                    // A root is waited for right after it starts.
                    if (note != lastPlayed) {
                        startNote(slot, fileOfPosition(n), i);
                        if (!goOn() || !waitForSound(self) || !goOn())
                            return stop();
                        rootImage = i;
                        rootPlayed = true;
                        lastPlayed = note;
                    }
                } else {
                    // Any other note waits for the one before; its second place waits for it.
                    if (!waitForSound(self) || !goOn())
                        return stop();
                    if (note != lastPlayed) {
                        startNote(slot, fileOfPosition(n), i);
                        if (!goOn())
                            return stop();
                        lastPlayed = note;
                    }
                }
            }
        }
        if (n == length && rootPlayed) {
            // A pattern that does not come back to the root ends on the root it began with.
            CurrentNote = CNumberToNote(keyNumber);
            if (!waitForSound(self) || !goOn())
                return stop();
            if (CurrentNote != lastPlayed) {
                startNote(1, keyNumber, rootImage);
                if (!goOn() || !waitForSound(self) || !goOn())
                    return stop();
                rootPlayed = false;
            }
            lastPlayed = note;
        }
        if (Picture1)
            Picture1->hide();
    }
    mSoundManager::UnloadSoundBuffer(-1);
}

void frmGamutor::PlayMultiSounds(int pIndex, const QString& txtSoundFile)
{
    Q_UNUSED(txtSoundFile);
    mSoundManager::PlaySoundBuffer(pIndex);
}

void frmGamutor::SoundLoaded(int BufferIndex)
{
    Q_UNUSED(BufferIndex);
    setStatus(lblStatus, QStringLiteral("Loaded"), kStatusBlue);
}

void frmGamutor::SoundPlayStart(int BufferIndex)
{
    Q_UNUSED(BufferIndex);
    setStatus(lblStatus, QStringLiteral("Playing: ") + CurrentNote, kStatusBlue);
    SoundFinished = false;
}

void frmGamutor::SoundPlayEnd(int BufferIndex)
{
    Q_UNUSED(BufferIndex);
    setStatus(lblStatus, QStringLiteral("Stopped"), kStatusBlue);
    SoundFinished = true;
    wakeWaits();
}

void frmGamutor::SoundUnloaded(int BufferIndex)
{
    Q_UNUSED(BufferIndex);
    setStatus(lblStatus, QStringLiteral("Standby"), kStatusGrey);
    // A slot released while it played never reports its end: the waits look again.
    wakeWaits();
}

void frmGamutor::img_Click(int index)
{
    if (index < 0 || index >= int(img.size()) || !img[std::size_t(index)])
        return;
    mMain::PlayFretNote(img[std::size_t(index)]->tag(), OctaveOfPosition(index));
    emit fretNoteClicked(img[std::size_t(index)]->tag());
}

int frmGamutor::OctaveOfPosition(int index)
{
    if (index < 0 || index >= 96)
        return 0;
    // Octave numbers go up at C; MIDI 60 is C4.
    const int midi = kOpenStrings[std::size_t(index / 16)] + index % 16;
    return midi / 12 - 1;
}

} // namespace gamutor
