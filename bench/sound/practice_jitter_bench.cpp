// How evenly a practice run's notes land on the output stream while the user-interface thread
// is busy: 200 notes at 300 BPM, four to the beat (50 ms apart), with the event loop blocked
// for 30 ms at a time every 40 ms. Prints how late the latest note began against its planned
// frame; the goal is none beyond one audio buffer (512 frames). Runs on the sound server when
// there is one, else on SDL's dummy output.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "sound/scheduledplayer.h"

using namespace gamutor;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")
        && qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    const QString sample = QStringLiteral(GAMUTOR_PROGRAM_DIR "/Octaves/12.wav");
    TimedPass pass;
    for (int i = 0; i < 200; ++i)
        pass.sounds.push_back({ sample, 0.05 * i, 0.05, i });
    pass.length = 0.05 * 200;

    auto player = MakeScheduledPlayer(&app);
    int heard = 0;
    QObject::connect(player.get(), &ScheduledPlayer::soundStarted, [&](int) { ++heard; });
    QObject::connect(player.get(), &ScheduledPlayer::finished, &app, &QCoreApplication::quit);
    QTimer busy;
    busy.setInterval(40);
    QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(30); });
    if (!player->start(pass, nullptr)) {
        std::printf("practice jitter: no output (%s)\n", qPrintable(player->error()));
        return 0;
    }
    busy.start();
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    app.exec();
    std::printf("practice jitter: %d of 200 notes heard in %.1f s; latest start %lld frames "
                "(%.2f ms) after its planned frame (goal: at most 512 frames)\n",
        heard, clock.elapsed() / 1000.0, static_cast<long long>(player->maxLateFrames()),
        player->maxLateFrames() * 1000.0 / 44100.0);
    return 0;
}
