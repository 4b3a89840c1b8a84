// How evenly a practice run's notes sound while the user-interface thread is busy: 200 notes
// at 300 BPM, four to the beat (50 ms apart), with the event loop blocked for 30 ms at a time
// every 40 ms. The output goes to SDL's disk driver, which writes every frame the device is
// given to a file in real time; the notes' onsets are found in that file, so the figure is
// when each note became audible, not when the player says it began. The notes alternate
// between two steady levels, so that each onset is one exact frame. Prints how far the
// latest onset lies from its planned frame (the goal is none beyond one audio buffer, 512
// frames), beside the player's own account; exits non-zero when fewer notes sounded than
// were planned.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sound/scheduledplayer.h"

using namespace gamutor;

namespace {

constexpr int kNotes = 200;
constexpr int kApartFrames = 2205; // 50 ms at 44.1 kHz
constexpr double kLevels[2] = { 0.3, 0.6 };

// One second of a steady level, as a 16-bit mono WAVE file at 44.1 kHz.
bool writeSteady(const QString& path, double level)
{
    constexpr int frames = 44100;
    QByteArray b;
    auto put16 = [&](int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto put32 = [&](quint32 v) { put16(int(v & 0xffff)), put16(int(v >> 16)); };
    b.append("RIFF");
    put32(36 + frames * 2);
    b.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(44100 * 2);
    put16(2);
    put16(16);
    b.append("data");
    put32(frames * 2);
    for (int i = 0; i < frames; ++i)
        put16(int(std::lround(level * 32767.0)));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(b) == b.size();
}

std::vector<float> deviceFrames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> out(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(float));
    return out;
}

// Where each note begins. The first: the first sound after silence. Each next: the first
// frame off the last note's steady level, which is where that note's fade and the next
// note begin together; it counts when, once the fade is over, the next note's level holds.
std::vector<std::size_t> onsets(const std::vector<float>& x)
{
    constexpr std::size_t fade = 44100 * 3 / 1000 + 8;
    std::vector<std::size_t> out;
    std::size_t at = 0;
    while (at < x.size() && std::abs(x[at]) < 0.001f)
        ++at;
    for (int n = 0; n < kNotes + 1 && at + fade < x.size(); ++n) {
        const float level = float(kLevels[n % 2]);
        if (std::abs(x[at + fade] - level) > 0.01f)
            break;
        out.push_back(at);
        at += fade;
        while (at < x.size() && std::abs(x[at] - x[at - 1]) < 0.001f)
            ++at;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(device));
    QCoreApplication app(argc, argv);
    const QString notes[2] = { folder.filePath(QStringLiteral("low.wav")),
        folder.filePath(QStringLiteral("high.wav")) };
    if (!writeSteady(notes[0], kLevels[0]) || !writeSteady(notes[1], kLevels[1])) {
        std::printf("practice jitter: cannot write the notes into %s\n", qPrintable(folder.path()));
        return 1;
    }
    TimedPass pass;
    for (int i = 0; i < kNotes; ++i)
        pass.sounds.push_back({ notes[i % 2], 0.05 * i, 0.05, i });
    pass.length = 0.05 * kNotes;

    auto player = MakeScheduledPlayer(&app);
    int started = 0;
    QObject::connect(player.get(), &ScheduledPlayer::soundStarted, [&](int) { ++started; });
    QObject::connect(player.get(), &ScheduledPlayer::finished, &app, &QCoreApplication::quit);
    QTimer busy;
    busy.setInterval(40);
    QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(30); });
    if (!player->start(pass, nullptr)) {
        std::printf("practice jitter: no output (%s)\n", qPrintable(player->error()));
        return 1;
    }
    busy.start();
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    app.exec();
    busy.stop();
    // A tenth of a second more, so that the last note is in the file whole.
    const qint64 until = QFile(device).size() + 4410 * qint64(sizeof(float));
    QElapsedTimer more;
    more.start();
    while (QFile(device).size() < until && more.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const std::vector<std::size_t> heard = onsets(deviceFrames(device));
    long long latest = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) {
        const long long planned = (long long)heard.front() + (long long)i * kApartFrames;
        latest = std::max(latest, std::llabs((long long)heard[i] - planned));
    }
    std::printf("practice jitter: %zu of %d notes sounded in %.1f s (the player reported %d);\n"
                "  the farthest onset lies %lld frames (%.2f ms) from its planned frame, as "
                "the device was given them (goal: at most 512 frames);\n"
                "  the player's own account of its latest start: %lld frames\n",
        heard.size(), kNotes, clock.elapsed() / 1000.0, started, latest, latest * 1000.0 / 44100.0,
        static_cast<long long>(player->maxLateFrames()));
    if (int(heard.size()) < kNotes || started < kNotes) {
        std::printf("practice jitter: fewer notes sounded than were planned\n");
        return 1;
    }
    return 0;
}
