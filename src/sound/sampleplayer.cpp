#include "sampleplayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <vector>

#include "audiooutput.h"
#include "wavreader.h"

namespace gamutor {

SamplePlayer::~SamplePlayer()
{
    Stop();
}

void SamplePlayer::Stop()
{
    // A sounding note fades out and its voice goes once it has; a quiet one goes at once.
    if (AudioOutputDevice* device = m_device.data()) {
        if (device->isPlaying()) {
            QObject::disconnect(device, &AudioOutputDevice::bufferDone, nullptr, nullptr);
            QObject::connect(device, &AudioOutputDevice::bufferDone, device, &QObject::deleteLater);
            device->reset();
        } else {
            delete device;
        }
    }
    m_device = nullptr;
    m_playing = false;
}

void SamplePlayer::PlayFile(const QString& fileName)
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
        device.get(), &AudioOutputDevice::bufferDone, device.get(), [this] { m_playing = false; });
    m_playing = device->play();
    m_device = device.release();
}

bool SamplePlayer::IsPlaying() const
{
    return m_playing && m_device;
}

} // namespace gamutor
