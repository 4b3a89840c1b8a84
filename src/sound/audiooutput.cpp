#include "audiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace gamutor {

namespace {

// Feeds the sink in push mode: the first bytes go out inside write(), so playback starts
// without waiting for the sink's own pull timer.
class QtAudioOutputDevice : public AudioOutputDevice {
public:
    QtAudioOutputDevice(const QAudioDevice& device, const QAudioFormat& format)
        : m_format(format)
    {
        m_sink = new QAudioSink(device, format, this);
        // Enough to ride over a busy moment of the user-interface thread.
        m_sink->setBufferSize(format.bytesForDuration(200000));
        m_tick.setInterval(10);
        connect(&m_tick, &QTimer::timeout, this, &QtAudioOutputDevice::pump);
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // A sink that stops on its own (the server went away) gives the buffer back.
            if (m_playing && state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
                finish();
        });
    }

    ~QtAudioOutputDevice() override
    {
        m_playing = false;
        m_sink->stop();
    }

    bool write(const std::uint8_t* data, std::size_t length) override
    {
        if (m_playing) {
            m_playing = false;
            m_tick.stop();
            m_sink->stop();
        }
        const qint64 frame = qMax(1, m_format.bytesPerFrame());
        m_data = data;
        m_length = qint64(length) - qint64(length) % frame;
        m_pos = 0;
        m_durationUs = m_format.durationForBytes(m_length);
        m_io = m_sink->start();
        // Without a sound server start() fails at once and never reports a state change.
        if (!m_io || m_sink->error() != QAudio::NoError
            || m_sink->state() == QAudio::StoppedState) {
            m_sink->stop();
            m_io = nullptr;
            return false;
        }
        m_playing = true;
        m_started.start();
        feed();
        m_tick.start();
        return true;
    }

    void reset() override
    {
        if (m_playing)
            finish();
    }

    qint64 bytesHandedOut() const override { return m_pos; }

private:
    void feed()
    {
        if (!m_io || m_pos >= m_length)
            return;
        const qint64 frame = qMax(1, m_format.bytesPerFrame());
        qint64 n = qMin<qint64>(m_sink->bytesFree(), m_length - m_pos);
        n -= n % frame;
        if (n <= 0)
            return;
        const qint64 written = m_io->write(reinterpret_cast<const char*>(m_data + m_pos), n);
        if (written > 0)
            m_pos += written;
    }

    void pump()
    {
        if (!m_playing)
            return;
        feed();
        if (m_pos < m_length)
            return;
        // The sink goes idle while its last 100 ms or so are still to be heard; the end is
        // when the played position covers the whole buffer. The second test is a backstop
        // for a server that stops reporting.
        const bool heard = m_sink->processedUSecs() + 1000 >= m_durationUs;
        const bool overdue = m_started.elapsed() * 1000 > m_durationUs + 1000000;
        if (heard || overdue)
            finish();
    }

    void finish()
    {
        m_playing = false;
        m_tick.stop();
        m_sink->stop();
        m_io = nullptr;
        emit bufferDone();
    }

    QAudioFormat m_format;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_io = nullptr;
    QTimer m_tick;
    QElapsedTimer m_started;
    const std::uint8_t* m_data = nullptr;
    qint64 m_length = 0;
    qint64 m_pos = 0;
    qint64 m_durationUs = 0;
    bool m_playing = false;
};

bool toQtFormat(const wav::WaveFormat& f, QAudioFormat& out)
{
    QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
    if (f.formatTag == wav::kFormatPcm) {
        switch (f.bitsPerSample) {
        case 8:
            sample = QAudioFormat::UInt8;
            break;
        case 16:
            sample = QAudioFormat::Int16;
            break;
        case 32:
            sample = QAudioFormat::Int32;
            break;
        default:
            return false;
        }
    } else if (f.formatTag == wav::kFormatIeeeFloat && f.bitsPerSample == 32) {
        sample = QAudioFormat::Float;
    } else {
        return false;
    }
    if (f.channels < 1 || f.channels > 8 || f.samplesPerSec < 1000 || f.samplesPerSec > 384000
        || f.blockAlign != f.channels * (f.bitsPerSample / 8))
        return false;
    out.setSampleFormat(sample);
    out.setChannelCount(f.channels);
    out.setSampleRate(int(f.samplesPerSec));
    return true;
}

class QtAudioBackend : public AudioBackend {
public:
    std::unique_ptr<AudioOutputDevice> open(const wav::WaveFormat& format) override
    {
        QAudioFormat qtFormat;
        if (!toQtFormat(format, qtFormat))
            return nullptr;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(qtFormat))
            return nullptr;
        return std::make_unique<QtAudioOutputDevice>(device, qtFormat);
    }
};

std::unique_ptr<AudioBackend>& current()
{
    static std::unique_ptr<AudioBackend> backend = std::make_unique<QtAudioBackend>();
    return backend;
}

} // namespace

AudioBackend& audioBackend()
{
    return *current();
}

std::unique_ptr<AudioBackend> setAudioBackend(std::unique_ptr<AudioBackend> backend)
{
    if (!backend)
        backend = std::make_unique<QtAudioBackend>();
    std::swap(current(), backend);
    return backend;
}

} // namespace gamutor
