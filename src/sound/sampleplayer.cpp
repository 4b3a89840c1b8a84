#include "sampleplayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <vector>

#include "audiooutput.h"
#include "wavreader.h"

namespace gamutor::SamplePlayer {

namespace {

// The device is a child of the application object so that it never outlives it.
QPointer<AudioOutputDevice> g_device;
std::vector<std::uint8_t> g_data;
bool g_playing = false;

} // namespace

void Stop()
{
    delete g_device.data();
    g_device = nullptr;
    g_playing = false;
    std::vector<std::uint8_t>().swap(g_data);
}

void PlayFile(const QString& fileName)
{
    Stop();
    if (!QCoreApplication::instance())
        return;
    wav::WaveFile file = wav::ReadWaveFile(QFile::encodeName(fileName).toStdString());
    if (file.error() != wav::WavError::None)
        return;
    auto device = audioBackend().open(file.header.format);
    if (!device)
        return;
    g_data = std::move(file.data);
    device->setParent(QCoreApplication::instance());
    QObject::connect(
        device.get(), &AudioOutputDevice::bufferDone, device.get(), [] { g_playing = false; });
    g_playing = device->write(g_data.data(), g_data.size());
    g_device = device.release();
}

bool IsPlaying()
{
    return g_playing && g_device;
}

} // namespace gamutor::SamplePlayer
