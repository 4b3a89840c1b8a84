#include "msoundmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <array>

#include "audiooutput.h"
#include "platform/messageservice.h"
#include "wavreader.h"

namespace gamutor::mSoundManager {

SoundManagerNotifier* SoundNotifier = nullptr;

namespace {

// Index 0 is never used and stays empty.
std::array<SoundBuffer, kBufferCount + 1> g_buffers;
// Owned by the sound window; a slot's pointer goes null if the window goes first.
std::array<QPointer<AudioOutputDevice>, kBufferCount + 1> g_devices;
QPointer<QObject> g_soundWindow;
std::int32_t g_lastHandle = 0;
int g_shutdowns = 0;

bool validIndex(int index)
{
    return index >= 1 && index <= kBufferCount;
}

void notify(void (SoundManagerNotifier::*operation)(int), int index)
{
    if (SoundNotifier && !(g_buffers[std::size_t(index)].Flags & FlagSilent))
        (SoundNotifier->*operation)(index);
}

void show(const std::string& text)
{
    showMessage(QString::fromStdString(text));
}

void releaseDevice(int index)
{
    delete g_devices[std::size_t(index)].data();
    g_devices[std::size_t(index)] = nullptr;
    g_buffers[std::size_t(index)].hWaveOut = 0;
}

} // namespace

const SoundBuffer& Buffers(int Index)
{
    return g_buffers[validIndex(Index) ? std::size_t(Index) : 0];
}

bool LoadSoundBuffer(int Index, const QString& FileName, std::int32_t Flags)
{
    if (!validIndex(Index))
        return false;
    UnloadSoundBuffer(Index);

    auto source = wav::FileSource::open(QFile::encodeName(FileName).toStdString());
    if (!source) {
        show(wav::ErrorMessage(wav::WavError::CannotOpen));
        return false;
    }
    const wav::WaveHeader header = wav::ReadWaveHeader(*source);
    if (header.error != wav::WavError::None) {
        show(wav::ErrorMessage(header));
        return false;
    }
    if (!g_soundWindow && !CreateSoundWindow())
        return false;
    std::vector<std::uint8_t> data;
    const wav::WavError dataError = wav::ReadWaveData(*source, header, data);
    source.reset();
    if (dataError != wav::WavError::None) {
        show(wav::ErrorMessage(dataError));
        return false;
    }

    // The listener may have filled the slot again while it heard of the unload.
    if (g_buffers[std::size_t(Index)].State != BufferEmpty)
        UnloadSoundBuffer(Index);
    SoundBuffer& buffer = g_buffers[std::size_t(Index)];
    buffer.Data = std::move(data);

    // The open's result is not examined: without a device the slot is loaded all the same.
    if (auto device = audioBackend().open(header.format, buffer.Data.data(), buffer.Data.size())) {
        const std::int32_t handle = ++g_lastHandle;
        device->setParent(g_soundWindow);
        // The end comes back through the event loop, like a message posted to a window.
        QObject::connect(
            device.get(), &AudioOutputDevice::bufferDone, g_soundWindow,
            [handle] { SoundWindowProc(handle); }, Qt::QueuedConnection);
        g_devices[std::size_t(Index)] = device.release();
        buffer.hWaveOut = handle;
    }
    buffer.Header = WaveHeader {};
    buffer.Header.lpData = buffer.Data.data();
    buffer.Header.dwBufferLength = std::uint32_t(buffer.Data.size());
    buffer.State = BufferLoaded;
    buffer.Flags = Flags;

    notify(&SoundManagerNotifier::SoundLoaded, Index);
    if (Flags & FlagPlayWhenLoaded)
        PlaySoundBuffer(Index);
    return true;
}

bool PlaySoundBuffer(int Index)
{
    if (!validIndex(Index))
        return false;
    StopSoundBuffer(Index);
    SoundBuffer& buffer = g_buffers[std::size_t(Index)];
    if (buffer.State != BufferLoaded || buffer.hWaveOut == 0)
        return false;
    AudioOutputDevice* device = g_devices[std::size_t(Index)];
    // A device that cannot play after all (no sound server) counts as one that never opened.
    if (!device || !device->play()) {
        releaseDevice(Index);
        return false;
    }
    buffer.State = BufferPlaying;
    notify(&SoundManagerNotifier::SoundPlayStart, Index);
    return true;
}

void StopSoundBuffer(int Index)
{
    if (Index == -1) {
        for (int i = 1; i <= kBufferCount; ++i)
            StopSoundBuffer(i);
        return;
    }
    if (!validIndex(Index) || g_buffers[std::size_t(Index)].State != BufferPlaying)
        return;
    // The state stays playing until the device's end has been delivered.
    if (AudioOutputDevice* device = g_devices[std::size_t(Index)])
        device->reset();
}

void UnloadSoundBuffer(int Index)
{
    if (Index == -1) {
        for (int i = 1; i <= kBufferCount; ++i) {
            if (g_buffers[std::size_t(i)].State != BufferEmpty)
                UnloadSoundBuffer(i);
        }
        return;
    }
    if (!validIndex(Index) || g_buffers[std::size_t(Index)].State == BufferEmpty)
        return;
    StopSoundBuffer(Index);
    releaseDevice(Index);
    SoundBuffer& buffer = g_buffers[std::size_t(Index)];
    std::vector<std::uint8_t>().swap(buffer.Data);
    buffer.Header = WaveHeader {};
    buffer.State = BufferEmpty;
    notify(&SoundManagerNotifier::SoundUnloaded, Index);
}

void ShutdownSoundManager()
{
    UnloadSoundBuffer(-1);
    ++g_shutdowns;
    audioBackend().release();
    // Ends that were still on their way are dropped with the window.
    delete g_soundWindow.data();
    g_soundWindow = nullptr;
}

bool CreateSoundWindow()
{
    if (g_soundWindow || !QCoreApplication::instance())
        return false;
    g_soundWindow = new QObject(QCoreApplication::instance());
    g_soundWindow->setObjectName(QStringLiteral("Soundmanager Window"));
    return true;
}

bool HasSoundWindow()
{
    return !g_soundWindow.isNull();
}

void SoundWindowProc(std::int32_t hWaveOut)
{
    const int index = FindBufferByDevice(hWaveOut);
    if (index == 0)
        return;
    notify(&SoundManagerNotifier::SoundPlayEnd, index);
    SoundBuffer& buffer = g_buffers[std::size_t(index)];
    // The listener may have released or refilled the slot while it heard of the end.
    if (buffer.hWaveOut != hWaveOut)
        return;
    buffer.State = BufferLoaded;
    if (buffer.Flags & FlagUnloadWhenDone)
        UnloadSoundBuffer(index);
}

int FindBufferByDevice(std::int32_t hWaveOut)
{
    if (hWaveOut == 0)
        return 0;
    for (int i = 1; i <= kBufferCount; ++i) {
        if (g_buffers[std::size_t(i)].hWaveOut == hWaveOut)
            return i;
    }
    return 0;
}

bool AnyBufferPlaying()
{
    for (int i = 1; i <= kBufferCount; ++i) {
        if (g_buffers[std::size_t(i)].State == BufferPlaying)
            return true;
    }
    return false;
}

int ShutdownCount()
{
    return g_shutdowns;
}

AudioOutputDevice* DeviceOf(int Index)
{
    return validIndex(Index) ? g_devices[std::size_t(Index)].data() : nullptr;
}

} // namespace gamutor::mSoundManager
