#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "wavreader.h"

namespace gamutor {

// One output device: plays one buffer of sample bytes at a time, in the format it was
// opened with, and says when the buffer has come back.
class AudioOutputDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts playing `length` bytes at `data` from their beginning. The bytes stay owned by
    // the caller and must live until bufferDone or until the device is destroyed. False when
    // the device cannot play at all (then no bufferDone follows).
    virtual bool write(const std::uint8_t* data, std::size_t length) = 0;
    // Stops at once; a buffer that was playing comes back with bufferDone.
    virtual void reset() = 0;
    // Bytes handed to the output since the last write.
    virtual qint64 bytesHandedOut() const = 0;

signals:
    // The buffer of the last write has come back: played to its end, or reset. Exactly once
    // per successful write; never emitted by the destructor.
    void bufferDone();
};

// Opens output devices. Production: one Qt audio sink per device on the default output.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // nullptr when no device can be opened for this format.
    virtual std::unique_ptr<AudioOutputDevice> open(const wav::WaveFormat& format) = 0;
};

// The backend in force; the Qt one until another is installed.
AudioBackend& audioBackend();
// Installs a backend (nullptr restores the Qt one) and returns the previous one.
std::unique_ptr<AudioBackend> setAudioBackend(std::unique_ptr<AudioBackend> backend);

} // namespace gamutor
