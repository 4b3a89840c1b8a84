#include "sampleplayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <vector>

#include "audiooutput.h"
#include "wavreader.h"

namespace gamutor::SamplePlayer {

namespace {

// The voice is a child of the application object so that it never outlives it.
QPointer<AudioOutputDevice> g_device;
bool g_playing = false;

} // namespace

void Stop()
{
    // A sounding note fades out and its voice goes once it has; a quiet one goes at once.
    if (AudioOutputDevice* device = g_device.data()) {
        if (device->isPlaying()) {
            QObject::disconnect(device, &AudioOutputDevice::bufferDone, nullptr, nullptr);
            QObject::connect(device, &AudioOutputDevice::bufferDone, device, &QObject::deleteLater);
            device->reset();
        } else {
            delete device;
        }
    }
    g_device = nullptr;
    g_playing = false;
}

void PlayFile(const QString& fileName)
{
    Stop();
    if (!QCoreApplication::instance())
        return;
    wav::WaveFile file = wav::ReadWaveFile(QFile::encodeName(fileName).toStdString());
    if (file.error() != wav::WavError::None)
        return;
    // A voice of its own in the output stream that the sound manager's slots play into.
    auto device = audioBackend().open(file.header.format, file.data.data(), file.data.size());
    if (!device)
        return;
    device->setParent(QCoreApplication::instance());
    QObject::connect(
        device.get(), &AudioOutputDevice::bufferDone, device.get(), [] { g_playing = false; });
    g_playing = device->play();
    g_device = device.release();
}

bool IsPlaying()
{
    return g_playing && g_device;
}

} // namespace gamutor::SamplePlayer
